// Costs of the window surface: event pumping in long loops, read-back over
// the plane, flood fill, repaint and line drawing.
#include "BenchWindow.h"

namespace {

// A handler that pumps events after each of 10 000 points, as the long
// loops of plotting and filling do.
void PumpEvents10000(benchmark::State& state)
{
    TForm1& f = bench::window<QtPlatform>();
    for (auto _ : state)
        for (int i = 0; i < 10000; ++i)
            f.d.PumpEvents();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(PumpEvents10000)->Unit(benchmark::kMillisecond);

// Reading back every pixel of the plane picture's rectangle.
void ReadPixelOverThePlane(benchmark::State& state)
{
    TForm1& f = bench::window<QtPlatform>();
    for (auto _ : state) {
        long n = 0;
        for (int y = 36; y < 520; ++y)
            for (int x = 669; x < 1160; ++x)
                n += f.d.ReadPixel(x, y) == 0;
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * 491 * 484);
}
BENCHMARK(ReadPixelOverThePlane)->Unit(benchmark::kMillisecond);

// Filling the whole client area and repainting it again.
void FloodFillAndRefresh(benchmark::State& state)
{
    TForm1& f = bench::window<QtPlatform>();
    for (auto _ : state) {
        f.d.brush().color = rgb(1, 2, 3);
        f.d.FloodFill(5, 700, rgb(9, 9, 9));
        f.d.WindowRefresh();
    }
}
BENCHMARK(FloodFillAndRefresh)->Unit(benchmark::kMillisecond);

// 10 000 vertical fill lines across the plane.
void FillLines10000(benchmark::State& state)
{
    TForm1& f = bench::window<QtPlatform>();
    f.d.pen().color = rgb(51, 153, 255);
    f.d.pen().width = 1;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            const int x = 700 + i % 400;
            f.d.Line(x, 100, x, 450);
        }
        f.d.WindowRefresh();
    }
}
BENCHMARK(FillLines10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
