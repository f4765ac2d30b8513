// Costs of drawing a figure with the mouse and measuring it: one recorded
// movement (the blue line and the plane shown again), the release of the
// largest contour (halves and traces, pauses skipped) and the point-matrix
// count of a drawn disc.
#include "BenchWindow.h"
#include "figures/HandDrawn.h"
#include "measure/Measure.h"

#include <cmath>

namespace {

// The window with the pen chosen; pauses are skipped so that only the work
// is measured.
void choosePen(TForm1& form)
{
    bench::passOpeningCard(form);
    form.handDrawn->Image16Click();
}

// The mouse on the plane of that window.
struct Fixture {
    TForm1& form = bench::window<ScriptPlatform, choosePen>();
    void press(int x, int y) { form.mouseDown(form.w.Image6, {MouseButton::Left, x, y}); }
    void move(int x, int y) { form.mouseMove(form.w.Image6, {MouseButton::Left, x, y}); }
    void release(int x, int y) { form.mouseUp(form.w.Image6, {MouseButton::Left, x, y}); }
};

QPoint onCircle(int i, int n, int radius)
{
    const double a = 2 * M_PI * i / n;
    return {245 + int(std::lround(radius * std::cos(a))), 242 - int(std::lround(radius * std::sin(a)))};
}

// One movement while the button is held: a short blue line on the plane
// picture, which then shows again on the window.
void DrawMove(benchmark::State& state)
{
    Fixture f;
    f.press(245, 100);
    int i = 0;
    for (auto _ : state) {
        const QPoint p = onCircle(i++ % 400, 400, 120);
        f.move(p.x(), p.y());
        if (f.form.s.TabCount >= 19000) {
            f.release(p.x(), p.y());
            f.press(p.x(), p.y());
        }
    }
    f.release(245, 100);
}
BENCHMARK(DrawMove)->Unit(benchmark::kMicrosecond);

// The release of a contour of 20 000 points round a circle of radius 150
// pixels: box, halves and both traces.
void ReleaseOf20000Points(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        state.PauseTiming();
        f.press(245, 100);
        for (int i = 0; i < 20000; ++i) {
            const QPoint p = onCircle(i, 20000, 150);
            f.form.s.TabCount = i + 1;
            f.form.s.ContourX[i + 1] = p.x();
            f.form.s.ContourY[i + 1] = p.y();
        }
        state.ResumeTiming();
        f.release(245, 100);
    }
}
BENCHMARK(ReleaseOf20000Points)->Unit(benchmark::kMillisecond);

// The point-matrix command on a drawn disc of radius 150 pixels (base 306
// pixels a side): base, 20 000 / 2 chords and the count with spacing 7.
void MeasureDrawnDisc(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        state.PauseTiming();
        f.press(245, 100);
        for (int i = 0; i < 2000; ++i) {
            const QPoint p = onCircle(i, 2000, 150);
            f.form.s.TabCount = i + 1;
            f.form.s.ContourX[i + 1] = p.x();
            f.form.s.ContourY[i + 1] = p.y();
        }
        f.release(245, 100);
        state.ResumeTiming();
        f.form.measure->Label51Click();
    }
}
BENCHMARK(MeasureDrawnDisc)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
