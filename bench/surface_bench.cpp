// Costs of the window surface: event pumping in long loops, read-back over
// the plane, flood fill, repaint and line drawing.
#include "Form.h"
#include "Headless.h"
#include "QtPlatform.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Fixture {
    QtPlatform platform;
    TForm1 form{platform};
    Fixture()
    {
        platform.setForm(&form);
        form.show();
    }
};

// Made on first use and destroyed before the application object, which the
// window needs while it goes.
std::unique_ptr<Fixture> theFixture;

Fixture& fixture()
{
    if (!theFixture)
        theFixture = std::make_unique<Fixture>();
    return *theFixture;
}

// A handler that pumps events after each of 10 000 points, as the long
// loops of plotting and filling do.
void PumpEvents10000(benchmark::State& state)
{
    TForm1& f = fixture().form;
    for (auto _ : state)
        for (int i = 0; i < 10000; ++i)
            f.d.PumpEvents();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(PumpEvents10000)->Unit(benchmark::kMillisecond);

// Reading back every pixel of the plane picture's rectangle.
void ReadPixelOverThePlane(benchmark::State& state)
{
    TForm1& f = fixture().form;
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
    TForm1& f = fixture().form;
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
    TForm1& f = fixture().form;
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

int main(int argc, char** argv)
{
    prepareHeadless();
    QApplication app(argc, argv);
    setupApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theFixture.reset();
    return 0;
}
