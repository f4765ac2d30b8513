// Costs of the point-matrix command's first count and of the point-spacing
// knob: a press and a release (repaint, count, row, mean) at the densest and
// the widest spacing, and a zeroing click.
#include "BenchWindow.h"
#include "figures/Figures.h"
#include "measure/Measure.h"
#include "measure/PointSlider.h"
#include "platform/Results.h"

namespace {

// The window on the real platform past its opening card.
TForm1& window() { return bench::window<QtPlatform, bench::passOpeningCard>(); }

// A square of the given size with its base slid away, counted once.
void squareMeasured(TForm1& f, const char* size)
{
    f.figures->Image10Click();
    f.w.LabeledEdit1.setText(QString::fromUtf8(size));
    f.figures->Label19Click();
    for (int i = 0; i < 80; ++i)
        f.t.Timer5.fire();
    f.measure->Label51Click();
}

// The knob at `left` (40 gives spacing 4, 126 spacing 13), released.
void release(TForm1& f, int left)
{
    f.slider->Image9MouseDown(8, 8);
    f.slider->Image9MouseMove(left - f.w.Image9.left());
    f.slider->Image9MouseUp();
}

// The point-matrix command on a square of size 2 and of size 5 (whose base
// reaches below the window): base values, the count, readouts and grids.
// Each count starts on a window refreshed outside the timing, as after the
// base shift, with the polygon painted again by a new size.
void countAgain(benchmark::State& state, TForm1& f)
{
    state.PauseTiming();
    f.d.WindowRefresh();
    if (f.s.FigureName == QStringLiteral("Многоугольник"))
        f.w.LabeledEdit3.setText(f.w.LabeledEdit3.text() == QStringLiteral("4") ? QStringLiteral("4,0")
                                                                               : QStringLiteral("4"));
    state.ResumeTiming();
    f.measure->Label51Click();
}

void FirstCountSquare(benchmark::State& state)
{
    TForm1& f = window();
    squareMeasured(f, state.range(0) == 2 ? "2" : "5");
    for (auto _ : state)
        countAgain(state, f);
}
BENCHMARK(FirstCountSquare)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond);

void FirstCountPolygon(benchmark::State& state)
{
    TForm1& f = window();
    f.figures->Image14Click();
    f.w.LabeledEdit2.setText(QStringLiteral("8"));
    f.w.LabeledEdit3.setText(QStringLiteral("4"));
    for (auto _ : state)
        countAgain(state, f);
}
BENCHMARK(FirstCountPolygon)->Unit(benchmark::kMillisecond);

void KnobReleaseSquare(benchmark::State& state)
{
    TForm1& f = window();
    squareMeasured(f, state.range(1) == 2 ? "2" : "5");
    const int left = int(state.range(0));
    for (auto _ : state) {
        // a long series costs more per row: keep it short
        if (f.s.MeasureCount >= 50)
            f.results->StartSeries();
        release(f, left);
    }
}
BENCHMARK(KnobReleaseSquare)->Args({40, 2})->Args({126, 2})->Args({40, 5})->Unit(benchmark::kMillisecond);

// The polygon is painted again before each count: disc, outline, fills.
void KnobReleasePolygon(benchmark::State& state)
{
    TForm1& f = window();
    f.figures->Image14Click();
    f.w.LabeledEdit2.setText(QStringLiteral("8"));
    f.w.LabeledEdit3.setText(QStringLiteral("4"));
    f.measure->Label51Click();
    for (auto _ : state) {
        if (f.s.MeasureCount >= 50)
            f.results->StartSeries();
        release(f, 40);
    }
}
BENCHMARK(KnobReleasePolygon)->Unit(benchmark::kMillisecond);

// Zeroing a row of a series of 20 measurements.
void ZeroingClick(benchmark::State& state)
{
    TForm1& f = window();
    for (auto _ : state) {
        state.PauseTiming();
        squareMeasured(f, "2");
        for (int i = 0; i < 20; ++i)
            release(f, 84);
        f.w.Sg.select(0, 7);
        state.ResumeTiming();
        f.results->SgClick();
    }
}
BENCHMARK(ZeroingClick)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
