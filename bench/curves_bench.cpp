// Costs of the curve figure: the plot pumped after every point against the
// same plot without pumping, the tabulation through the formula evaluator
// against the same formulas as C++ lambdas, the matrix-of-points solver and
// the fill.
#include "BenchWindow.h"
#include "curves/Curves.h"
#include "curves/Tabulation.h"

#include <cmath>

namespace {

// Two functions over -5 .. 5 entered.
void enterFunctions(TForm1& form)
{
    form.w.Edit1.setText(QStringLiteral("x*x"));
    form.w.Edit2.setText(QStringLiteral("cos(x)"));
    form.w.Edit3.setText(QStringLiteral("-5"));
    form.w.Edit4.setText(QStringLiteral("5"));
}

// Such a window on the real platform and on one that pumps nothing.
TForm1& pumpedForm() { return bench::window<QtPlatform, enterFunctions>(); }
TForm1& quietForm() { return bench::window<ScriptPlatform, enterFunctions>(); }

// The plot-and-prepare picture: 10 000 points of each function tabulated,
// both graphs painted with the fill lines, events pumped after every point
// of the second graph.
void PlotPumped(benchmark::State& state)
{
    TForm1& f = pumpedForm();
    for (auto _ : state)
        f.curves->Image26Click();
}
BENCHMARK(PlotPumped)->Unit(benchmark::kMillisecond);

// The same work on a platform that pumps nothing.
void PlotNotPumped(benchmark::State& state)
{
    TForm1& f = quietForm();
    for (auto _ : state)
        f.curves->Image26Click();
}
BENCHMARK(PlotNotPumped)->Unit(benchmark::kMillisecond);

// The tabulation of "x*x" and "cos(x)" over -5 .. 5 through the evaluator ...
void TabulateFormulas(benchmark::State& state)
{
    AppState s;
    TParser p1, p2;
    p1.setExpression("x*x");
    p2.setExpression("cos(x)");
    const int n = curves::PointsInRange(-5, 5, curves::Step);
    for (auto _ : state) {
        curves::Tabulate(s, p1, p2, -5, n, curves::Step);
        benchmark::DoNotOptimize(s.ValuesF2[n]);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(TabulateFormulas)->Unit(benchmark::kMicrosecond);

// ... and the same loop with the formulas written in C++.
void TabulateLambdas(benchmark::State& state)
{
    AppState s;
    const auto f1 = [](double x) { return x * x; };
    const auto f2 = [](double x) { return std::cos(x); };
    const int n = curves::PointsInRange(-5, 5, curves::Step);
    for (auto _ : state) {
        std::vector<double> own1(std::size_t(n) + 1), own2(std::size_t(n) + 1), ownx(std::size_t(n) + 1);
        double x = -5;
        for (int i = 1; i <= n; ++i) {
            s.TabCount = i;
            s.ValuesF1[i] = f1(x);
            s.ArgsF1[i] = x;
            s.ValuesF2[i] = f2(x);
            s.ArgsF2[i] = x;
            own1[std::size_t(i)] = s.ValuesF1[i];
            own2[std::size_t(i)] = s.ValuesF2[i];
            ownx[std::size_t(i)] = s.ArgsF1[i];
            x = x + curves::Step;
            s.TabX1[i] = x;
            s.TabX2[i] = x;
        }
        benchmark::DoNotOptimize(own2.data());
        benchmark::DoNotOptimize(s.ValuesF2[n]);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(TabulateLambdas)->Unit(benchmark::kMicrosecond);

// The matrix-of-points solver: its plot, then 701 x 701 places read back.
void MatrixOfPointsSolver(benchmark::State& state)
{
    TForm1& f = pumpedForm();
    for (auto _ : state) {
        f.d.WindowRefresh();
        f.curves->Label58Click();
    }
}
BENCHMARK(MatrixOfPointsSolver)->Unit(benchmark::kMillisecond);

// The fill between the limits -2 and 2: the graphs painted again, 10 000
// random points, 4 001 fill lines, each step pumping events.
void Fill(benchmark::State& state)
{
    TForm1& f = pumpedForm();
    f.curves->Image26Click();
    f.w.Edit5.setText(QStringLiteral("-2"));
    f.w.Edit6.setText(QStringLiteral("2"));
    for (auto _ : state)
        f.curves->Label9Click();
}
BENCHMARK(Fill)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
