// Formula engine benchmarks.
//  - value() per call on a set of formulas, against the same formulas in
//    muparser in the same run; the ratio (ours / muparser time) per formula
//    is printed at the end, below 1 meaning faster.
//  - compile time of formulas that grow in length, per family, printed as a
//    table of microseconds per compilation.

#include "expr/Parser.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The aim for every formula: at most this fraction of muparser's time.
constexpr double TargetRatio = 0.8;

struct Formula {
    const char* name;
    std::string ours;
    std::string muparser;
};

// 40 operations: checked at start-up by counting the compiled chain.
const char* const Forty =
    "sin(x)*cos(x)+x^2/(1+x^4)-sqrt(abs(x))*exp(-x*x)+ln(x*x+1)/(2+cos(3*x))"
    "-max(x,0.5)*min(x,2)+arctan(x)*(x-1)*(x+1)/(x*x+3)+x^3-2*x+sinh(x/4)";

const std::vector<Formula>& formulas() {
    static const std::vector<Formula> list = [] {
        std::vector<Formula> v = {
            {"x*x", "x*x", "x*x"},
            {"cos(x)", "cos(x)", "cos(x)"},
            {"2*cos(3*x)", "2*cos(3*x)", "2*cos(3*x)"},
            {"sqrt(abs(x))+x^3-1/(1+x*x)", "sqrt(abs(x))+x^3-1/(1+x*x)", "sqrt(abs(x))+x^3-1/(1+x*x)"},
            {"sin(x)^2+cos(x)^2", "sin(x)^2+cos(x)^2", "sin(x)^2+cos(x)^2"},
            {"max(x,0.5)*ln(x+10)", "max(x,0.5)*ln(x+10)", "max(x,0.5)*ln(x+10)"},
            {"sqrt(x)", "sqrt(x)", "sqrt(x)"},
            {"x^3-2*x", "x^3-2*x", "x^3-2*x"},
            {"abs(sin(x))/2", "abs(sin(x))/2", "abs(sin(x))/2"},
        };
        std::string mu = Forty;
        for (std::size_t p; (p = mu.find("arctan")) != std::string::npos;) mu.replace(p, 6, "atan");
        v.push_back({"40 operations", Forty, mu});
        return v;
    }();
    return list;
}

// Arguments cycle through 1024 values in [0.5, 1.5), where every formula is
// defined. Taking them from a table keeps the loop free of a floating-point
// chain of its own, so that the evaluation is what is measured.
const double* arguments() {
    static const std::vector<double> xs = [] {
        std::vector<double> v(1024);
        for (int i = 0; i < 1024; ++i) v[i] = 0.5 + i / 1024.0;
        return v;
    }();
    return xs.data();
}

void oursValue(benchmark::State& state, const Formula& f) {
    TParser p;
    p.setExpression(f.ours);
    const double* xs = arguments();
    unsigned i = 0;
    for (auto _ : state) {
        p.setX(xs[i++ & 1023]);
        benchmark::DoNotOptimize(p.value());
    }
}

void muparserValue(benchmark::State& state, const Formula& f) {
    mu::Parser p;
    double x = 0.5;
    p.DefineVar("x", &x);
    p.SetExpr(f.muparser);
    const double* xs = arguments();
    unsigned i = 0;
    for (auto _ : state) {
        x = xs[i++ & 1023];
        benchmark::DoNotOptimize(p.Eval());
    }
}

// Families of formulas that grow: chains of one operator (the plain
// recognisers try every cut of them again and again), nested brackets and
// calls, and texts rejected only at their end.
struct Family {
    const char* name;
    std::function<std::string(int)> make;
};

std::string repeat(const std::string& head, const std::string& unit, const std::string& tail, int length) {
    std::string s = head;
    while (s.size() + unit.size() + tail.size() <= static_cast<std::size_t>(length)) s += unit;
    return s + tail;
}

const std::vector<Family>& families() {
    static const std::vector<Family> list = {
        {"x-x-...-x", [](int n) { return repeat("x", "-x", "", n); }},
        {"x+x+...+x", [](int n) { return repeat("x", "+x", "", n); }},
        {"x/x/.../x", [](int n) { return repeat("x", "/x", "", n); }},
        {"x-x-...-x-", [](int n) { return repeat("x", "-x", "-", n); }},
        {"((...(x)...))", [](int n) { const int d = (n - 1) / 2; return std::string(d, '(') + "x" + std::string(d, ')'); }},
        {"(x-(x-(...)))", [](int n) {
             std::string s;
             const int d = (n - 1) / 4;
             for (int i = 0; i < d; ++i) s += "(x-";
             return s + "x" + std::string(d, ')');
         }},
        {"sin(sin(...))", [](int n) {
             std::string s;
             const int d = (n - 1) / 5;
             for (int i = 0; i < d; ++i) s += "sin(";
             return s + "x" + std::string(d, ')');
         }},
        {"E-E-...-E*", [](int n) { return repeat("E", "-E", "*", n); }},
        {"x+-x+-...", [](int n) { return repeat("x", "+-x", "", n); }},
    };
    return list;
}

const int Lengths[] = {10, 30, 100, 300, 1000};

void compileFormula(benchmark::State& state, const std::string& text) {
    TParser p;
    for (auto _ : state) {
        try {
            p.setExpression(text);
        } catch (const EMathParserError&) {
        }
    }
}

// Keeps the smallest CPU time of the repetitions of each benchmark: the
// least disturbed measurement on a shared machine.
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ns; // benchmark name -> CPU time per iteration in ns
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Aggregate && r.aggregate_name == "min")
                ns[r.run_name.function_name] = r.GetAdjustedCPUTime() * unitNs(r.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

private:
    static double unitNs(benchmark::TimeUnit u) {
        switch (u) {
        case benchmark::kSecond: return 1e9;
        case benchmark::kMillisecond: return 1e6;
        case benchmark::kMicrosecond: return 1e3;
        default: return 1;
        }
    }
};

int operations(const std::string& text) {
    TParser p;
    p.setExpression(text);
    const std::string l = p.listing();
    int n = l.empty() ? 0 : 1;
    for (char c : l) n += c == ';';
    return n;
}

} // namespace

double smallest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

benchmark::internal::Benchmark* repeated(benchmark::internal::Benchmark* b) {
    return b->Repetitions(5)->DisplayAggregatesOnly(true)->ComputeStatistics("min", smallest);
}

int main(int argc, char** argv) {
    for (const Formula& f : formulas()) {
        repeated(benchmark::RegisterBenchmark(("value/ours/" + std::string(f.name)).c_str(), oursValue, f));
        repeated(benchmark::RegisterBenchmark(("value/muparser/" + std::string(f.name)).c_str(), muparserValue, f));
    }
    for (const Family& fam : families())
        for (int len : Lengths)
            repeated(benchmark::RegisterBenchmark(
                         ("compile/" + std::string(fam.name) + "/" + std::to_string(len)).c_str(), compileFormula,
                         fam.make(len)))
                ->Unit(benchmark::kMicrosecond);

    // Repetitions of different benchmarks interleaved, so that ours and
    // muparser meet the same conditions on a shared machine.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    std::printf("\nEvaluation, CPU ns per value() call, least of 5 repetitions (ratio = ours / muparser; below 1 is faster)\n");
    std::printf("%-30s %10s %10s %8s %8s\n", "formula", "ours", "muparser", "ratio", "target");
    int reached = 0, measured = 0;
    for (const Formula& f : formulas()) {
        const auto a = collector.ns.find("value/ours/" + std::string(f.name));
        const auto b = collector.ns.find("value/muparser/" + std::string(f.name));
        if (a == collector.ns.end() || b == collector.ns.end()) continue;
        const double ratio = a->second / b->second;
        ++measured;
        reached += ratio <= TargetRatio;
        std::printf("%-30s %10.2f %10.2f %8.2f %5s%.1f %s\n", f.name, a->second, b->second, ratio, "<= ", TargetRatio,
                    ratio <= TargetRatio ? "reached" : "NOT reached");
    }
    std::printf("target value() <= %.1f x muparser: reached on %d of %d formulas\n", TargetRatio, reached, measured);
    std::printf("(the 40-operation formula compiles to %d operations)\n", operations(Forty));

    std::printf("\nCompilation, CPU us per setExpression() by formula length, least of 5 repetitions\n%-16s", "family");
    for (int len : Lengths) std::printf("%9d", len);
    std::printf("\n");
    for (const Family& fam : families()) {
        std::printf("%-16s", fam.name);
        for (int len : Lengths) {
            const auto it = collector.ns.find("compile/" + std::string(fam.name) + "/" + std::to_string(len));
            if (it == collector.ns.end())
                std::printf("%9s", "-");
            else
                std::printf("%9.1f", it->second / 1000.0);
        }
        std::printf("\n");
    }
    benchmark::Shutdown();
    return 0;
}
