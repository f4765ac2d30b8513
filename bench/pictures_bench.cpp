// Costs of measuring the two pictures: the land plot's base and plot passes
// (with events pumped after every lattice row), a knob release that lays a
// new base, and the point matrix on the picture figure.
#include "BenchWindow.h"
#include "figures/LandPlot.h"
#include "figures/PictureFigure.h"
#include "measure/Measure.h"
#include "measure/PointSlider.h"
#include "platform/Results.h"

namespace {

// The window on the real platform past its opening card.
TForm1& window() { return bench::window<QtPlatform, bench::passOpeningCard>(); }

// The first base: spacing 12 about the plane centre, 374 points on the map.
void LandPlotFirstBase(benchmark::State& state)
{
    TForm1& f = window();
    for (auto _ : state) {
        state.PauseTiming();
        f.landPlot->Image24Click();
        state.ResumeTiming();
        f.landPlot->Label17Click();
    }
}
BENCHMARK(LandPlotFirstBase)->Unit(benchmark::kMillisecond);

// The plot pass after the first base: 241 x 321 lattice points read back,
// the row and the mean of the series.
void LandPlotPlotPass(benchmark::State& state)
{
    TForm1& f = window();
    for (auto _ : state) {
        state.PauseTiming();
        f.landPlot->Image24Click();
        f.landPlot->Label17Click();
        state.ResumeTiming();
        f.landPlot->Label32Click();
    }
}
BENCHMARK(LandPlotPlotPass)->Unit(benchmark::kMillisecond);

// A knob release at `left` (38: spacing 11, 188: spacing 53) with the plot
// pass that follows it.
void LandPlotKnobAndPass(benchmark::State& state)
{
    TForm1& f = window();
    f.landPlot->Image24Click();
    f.landPlot->Label17Click();
    f.landPlot->Label32Click();
    const int left = int(state.range(0));
    for (auto _ : state) {
        if (f.s.ResultRows >= 50) {
            state.PauseTiming();
            f.landPlot->Image24Click();
            f.landPlot->Label17Click();
            f.landPlot->Label32Click();
            state.ResumeTiming();
        }
        f.landPlot->Image27MouseDown();
        f.landPlot->Image27MouseMove(left - f.w.Image27.left());
        f.landPlot->Image27MouseUp();
        f.landPlot->Label32Click();
    }
}
BENCHMARK(LandPlotKnobAndPass)->Arg(38)->Arg(188)->Unit(benchmark::kMillisecond);

// The picture figure: the point-matrix command at spacing 7 and a knob
// release at the densest spacing, 4.
void PictureFigureCount(benchmark::State& state)
{
    TForm1& f = window();
    for (auto _ : state) {
        state.PauseTiming();
        f.picture->Image20Click();
        state.ResumeTiming();
        f.measure->Label51Click();
    }
}
BENCHMARK(PictureFigureCount)->Unit(benchmark::kMillisecond);

void PictureFigureKnob(benchmark::State& state)
{
    TForm1& f = window();
    f.picture->Image20Click();
    f.measure->Label51Click();
    for (auto _ : state) {
        if (f.s.MeasureCount >= 50)
            f.results->StartSeries();
        f.slider->Image9MouseDown(8, 8);
        f.slider->Image9MouseMove(40 - f.w.Image9.left());
        f.slider->Image9MouseUp();
    }
}
BENCHMARK(PictureFigureKnob)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
