// Costs of the curve figure: the plot pumped after every point against the
// same plot without pumping, the tabulation through the formula evaluator
// against the same formulas as C++ lambdas, the matrix-of-points solver and
// the fill.
#include "BenchWindow.h"
#include "curves/Curves.h"
#include "curves/Tabulation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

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
// Both tabulations are repeated, interleaved with each other, and compared
// by the least and the median of their repetitions.
double smallest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
constexpr int TabulationRepetitions = 9;
BENCHMARK(TabulateFormulas)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(TabulationRepetitions)
    ->DisplayAggregatesOnly(true)
    ->ComputeStatistics("min", smallest);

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
BENCHMARK(TabulateLambdas)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(TabulationRepetitions)
    ->DisplayAggregatesOnly(true)
    ->ComputeStatistics("min", smallest);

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

// The aim for the tabulation: at most this multiple of the lambdas' time.
constexpr double TargetRatio = 1.3;

// Keeps the least and the median CPU time of the repeated benchmarks.
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> least, median; // name -> CPU time per iteration, us
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Aggregate) {
                const double t = r.GetAdjustedCPUTime(); // in the benchmark's unit, microseconds
                if (r.aggregate_name == "min")
                    least[r.run_name.function_name] = t;
                else if (r.aggregate_name == "median")
                    median[r.run_name.function_name] = t;
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    prepareHeadless();
    QApplication app(argc, argv);
    setupApplication(app);
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    const auto f = collector.least.find("TabulateFormulas"), l = collector.least.find("TabulateLambdas");
    if (f != collector.least.end() && l != collector.least.end()) {
        const double fm = collector.median["TabulateFormulas"], lm = collector.median["TabulateLambdas"];
        std::printf("\nTabulation of x*x and cos(x) at %d points, CPU us, %d interleaved repetitions\n",
                    curves::PointsInRange(-5, 5, curves::Step), TabulationRepetitions);
        std::printf("%-10s %10s %10s %8s\n", "", "formulas", "lambdas", "ratio");
        std::printf("%-10s %10.1f %10.1f %8.2f\n", "least", f->second, l->second, f->second / l->second);
        std::printf("%-10s %10.1f %10.1f %8.2f\n", "median", fm, lm, fm / lm);
        const double ratio = f->second / l->second;
        std::printf("target tabulation <= %.1f x lambdas (least): %s\n", TargetRatio,
                    ratio <= TargetRatio ? "reached" : "NOT reached");
    }
    benchmark::Shutdown();
    for (auto it = bench::closers().rbegin(); it != bench::closers().rend(); ++it)
        (*it)();
    bench::closers().clear();
    return 0;
}
