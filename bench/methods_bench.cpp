// Costs of Monte Carlo and of the segment sums on the figure between
// y = x*x/5 and y = sin(x) over -4.9 .. 4.9 (range -5 .. 5, 10 000 tabulated
// points): the first counts, the knobs at their largest sample and densest
// spacing, and the counting pass alone.
#include "BenchWindow.h"
#include "curves/Curves.h"
#include "measure/MonteCarlo.h"
#include "measure/SegmentSums.h"

namespace {

// The figure plotted and filled.
void plotAndFill(TForm1& form)
{
    form.w.Edit1.setText(QStringLiteral("x*x/5"));
    form.w.Edit2.setText(QStringLiteral("sin(x)"));
    form.w.Edit3.setText(QStringLiteral("-5"));
    form.w.Edit4.setText(QStringLiteral("5"));
    form.curves->Image26Click();
    form.w.Edit5.setText(QStringLiteral("-4,9"));
    form.w.Edit6.setText(QStringLiteral("4,9"));
    form.curves->Label9Click();
}

// Such a window on the real platform (events pumped, pauses slept) and on
// one that pumps nothing and skips pauses.
TForm1& pumpedForm() { return bench::window<QtPlatform, plotAndFill>(); }
TForm1& quietForm() { return bench::window<ScriptPlatform, plotAndFill>(); }

// "Вычислить  площать методом Монте-Карло ": base and 9 801 fill lines
// painted again (pumped), 6 100 points counted and painted.
void MonteCarloFirstCount(benchmark::State& state)
{
    TForm1& f = pumpedForm();
    for (auto _ : state)
        f.monteCarlo->Label45Click();
}
BENCHMARK(MonteCarloFirstCount)->Unit(benchmark::kMillisecond);

// The knob dragged to its largest sample (4 800 points of the knob's track)
// and released: the press paints lines and graphs again and draws a fresh
// sample of 10 000 points; the release counts 4 800 and adds a row.
void MonteCarloKnobLargest(benchmark::State& state)
{
    TForm1& f = pumpedForm();
    f.monteCarlo->Label45Click();
    for (auto _ : state) {
        if (f.s.MeasureCount >= 50)
            f.monteCarlo->Label45Click();
        f.monteCarlo->Image19MouseDown(8, 8);
        f.monteCarlo->Image19MouseMove(200);
        f.monteCarlo->Image19MouseUp();
    }
}
BENCHMARK(MonteCarloKnobLargest)->Unit(benchmark::kMillisecond);

// The release alone, at the knob's largest sample: the count of 4 800
// entries with its painting, the readouts, the row and the mean.
void MonteCarloKnobRelease(benchmark::State& state)
{
    TForm1& f = pumpedForm();
    f.monteCarlo->Label45Click();
    f.monteCarlo->Image19MouseDown(8, 8);
    f.monteCarlo->Image19MouseMove(200);
    f.monteCarlo->Image19MouseUp();
    for (auto _ : state) {
        if (f.s.MeasureCount >= 50)
            f.monteCarlo->Label45Click();
        f.s.DragActive = true;
        f.s.MeasureCount += 1;
        f.monteCarlo->Image19MouseUp();
    }
}
BENCHMARK(MonteCarloKnobRelease)->Unit(benchmark::kMillisecond);

// The counting pass alone over the largest first sample, 6 100 entries.
void MonteCarloCountPass(benchmark::State& state)
{
    TForm1& f = pumpedForm();
    f.s.McPointCount = 6100;
    for (auto _ : state)
        f.monteCarlo->MonteCarloCount();
    state.SetItemsProcessed(state.iterations() * 6100);
}
BENCHMARK(MonteCarloCountPass)->Unit(benchmark::kMicrosecond);

// "Вычислить площадь суммой  отрезков": 245 segment pairs 40 lines apart,
// each with its 1 ms pause and the screen brought up to date ...
void SegmentFirstWalk(benchmark::State& state)
{
    TForm1& f = pumpedForm();
    for (auto _ : state)
        f.segments->Label18Click();
}
BENCHMARK(SegmentFirstWalk)->Unit(benchmark::kMillisecond);

// ... and the same walk without the pauses: its own cost.
void SegmentFirstWalkNoPauses(benchmark::State& state)
{
    TForm1& f = quietForm();
    for (auto _ : state)
        f.segments->Label18Click();
}
BENCHMARK(SegmentFirstWalkNoPauses)->Unit(benchmark::kMillisecond);

// The segment knob at its densest spacing (16 lines, 612 segments): the
// press draws a fresh sample and paints the base columns and the figure, the
// release walks and adds a row.
void SegmentKnobDensest(benchmark::State& state)
{
    TForm1& f = pumpedForm();
    f.segments->Label18Click();
    for (auto _ : state) {
        if (f.s.MeasureCount >= 50)
            f.segments->Label18Click();
        f.segments->Image8MouseDown(8, 8);
        f.segments->Image8MouseMove(-200);
        f.segments->Image8MouseUp();
    }
}
BENCHMARK(SegmentKnobDensest)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
