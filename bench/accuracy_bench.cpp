// Costs of the accuracy of the measurements: the exact area of the region
// between two graphs by quadrature, and the catching up after a handler
// (which runs after every handler of the window, open or not), with the
// figure unchanged and with its exact area found again.
#include "BenchWindow.h"
#include "accuracy/Accuracy.h"
#include "accuracy/numerics/ExactArea.h"
#include "curves/Curves.h"
#include <cmath>
#include "measure/MonteCarlo.h"
#include "state/FigureKind.h"

namespace {

// ∫|f1 − f2| over the limits, to 1e-9, within the allowance a handler gives
// it (cases 0 to 5: what follows a handler; sin(20000x) stops there as
// Costly, its cost the bound of every formula), and without a limit as the
// background work does it (case 6).
void CurveAreaQuadrature(benchmark::State& state)
{
    static const struct {
        const char *f1, *f2;
        double a, b;
        bool unlimited;
    } cases[] = {{"cos(x)", "x^2", -1, 1, false},
                 {"x*x/5", "sin(x)", -4.9, 4.9, false},
                 {"abs(x-0.3)", "sin(3*x)", -3, 3, false},
                 {"1/sqrt(abs(x-0.4))", "0", 0, 1, false},
                 {"sin(200*x)", "0", -4.9, 4.9, false},
                 {"sin(20000*x)", "0", -4.9, 4.9, false},
                 {"sin(20000*x)", "0", -4.9, 4.9, true}};
    const auto& c = cases[state.range(0)];
    accuracy::CurveWork work;
    if (c.unlimited)
        work.evaluations = accuracy::Unlimited;
    accuracy::CurveArea last;
    for (auto _ : state) {
        last = accuracy::curveArea(c.f1, c.f2, c.a, c.b, work);
        benchmark::DoNotOptimize(last.area);
    }
    state.counters["evaluations"] = double(last.evaluations);
    state.SetLabel(std::string(c.f1) + " / " + c.f2 + (c.unlimited ? ", no limit" : "") +
                   (last.outcome == accuracy::CurveArea::Outcome::Costly ? ": too costly, goes to the background" : ""));
}
BENCHMARK(CurveAreaQuadrature)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// The figure between y = x*x/5 and y = sin(x) over -4.9 .. 4.9, counted by
// Monte Carlo and then by the knob 20 times (20 rows in the series).
void curvesWithSeries(TForm1& form)
{
    bench::passOpeningCard(form);
    form.w.Edit1.setText(QStringLiteral("x*x/5"));
    form.w.Edit2.setText(QStringLiteral("sin(x)"));
    form.w.Edit3.setText(QStringLiteral("-5"));
    form.w.Edit4.setText(QStringLiteral("5"));
    form.s.FigureName = QString::fromUtf8(kind::Curves);
    form.curves->Image26Click();
    form.w.Edit5.setText(QStringLiteral("-4,9"));
    form.w.Edit6.setText(QStringLiteral("4,9"));
    // Handlers called here directly: the catching up after each, as the
    // window's dispatcher gives it.
    form.curves->Label9Click();
    form.accuracy->Update();
    form.monteCarlo->Label45Click();
    form.accuracy->Update();
    for (int i = 0; i < 20; ++i) {
        form.monteCarlo->Image19MouseDown(8, 8);
        form.accuracy->Update();
        form.monteCarlo->Image19MouseUp();
        form.accuracy->Update();
    }
}

// After a handler that changed nothing of the figure: the figure's key
// read, the errors and the snapshot of 20 rows made and compared.
void CatchUpFigureUnchanged(benchmark::State& state)
{
    TForm1& f = bench::window<ScriptPlatform, curvesWithSeries>();
    if (state.range(0))
        f.m.NExact.click();
    for (auto _ : state)
        f.accuracy->Update();
    state.SetLabel(std::string(state.range(0) ? "window open, " : "window closed, ") +
                   std::to_string(f.accuracy->snapshot().series.size()) + " rows");
}
BENCHMARK(CatchUpFigureUnchanged)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A contour of 20 000 points drawn wholly left of the plane picture: its
// key is a hash over every point.
void bigContour(TForm1& form)
{
    bench::passOpeningCard(form);
    form.s.FigureName = QString::fromUtf8(kind::HandDrawn);
    const int n = 20000;
    for (int i = 1; i <= n; ++i) {
        const double t = 2 * 3.141592653589793 * i / n;
        form.s.ContourX[i] = int(-300 + 200 * std::cos(t));
        form.s.ContourY[i] = int(200 + 200 * std::sin(t));
    }
    form.s.TabCount = n;
    form.accuracy->Update();
}

void CatchUpLongContour(benchmark::State& state)
{
    TForm1& f = bench::window<ScriptPlatform, bigContour>();
    for (auto _ : state)
        f.accuracy->Update();
}
BENCHMARK(CatchUpLongContour)->Unit(benchmark::kMicrosecond);

// A new figure each time: the picture figure and the land plot in turn,
// each found again from its pixels.
void CatchUpNewPicture(benchmark::State& state)
{
    TForm1& f = bench::window<ScriptPlatform>();
    bool picture = false;
    for (auto _ : state) {
        picture = !picture;
        f.s.FigureName = QString::fromUtf8(picture ? kind::Picture : kind::LandPlot);
        f.accuracy->Update();
    }
}
BENCHMARK(CatchUpNewPicture)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
