// The convergence experiment of «Сходимость методов» on figures of size 5:
// the whole experiment as «Провести опыт» runs it on the real platform
// (events let through between its steps, the window's timers ticking), and
// each method's part of it alone: the point matrix counting a copy of the
// figure at the knob's ten spacings, Monte Carlo with 10 × 127 500 points,
// the segment sums at the segment knob's spacings. The counter `gap_ms` is
// the longest time the whole experiment went without letting events
// through: how long a click on either window may wait.
#include "BenchWindow.h"
#include "accuracy/Accuracy.h"
#include "accuracy/Convergence.h"
#include "accuracy/Experiment.h"
#include "curves/Curves.h"
#include "expr/Parser.h"
#include "figures/Figures.h"
#include "state/FigureKind.h"

#include <QElapsedTimer>
#include <algorithm>

namespace {

// The real platform, timing the gaps between the pumps.
struct TimedPlatform : QtPlatform {
    QElapsedTimer clock;
    qint64 last = -1, longest = 0;
    void pumpEvents() override
    {
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0)
            longest = std::max(longest, now - last);
        last = now;
        QtPlatform::pumpEvents();
    }
    void start()
    {
        clock.start();
        last = 0;
        longest = 0;
    }
};

struct TimedWindow {
    TimedPlatform platform;
    TForm1 form{platform};
    TimedWindow()
    {
        platform.setForm(&form);
        form.show();
        bench::passOpeningCard(form);
    }
};

enum Figure { Square, CircleInSquare, Octagon, Region };
const char* const Names[] = {"square 5", "circle in a square 5", "octagon 5", "x*x/5-4 and 4-x*x/5 over -4.9 .. 4.9"};

// Each figure in a window of its own, drawn as the pupil draws it.
TimedWindow& windowWith(Figure figure)
{
    static std::unique_ptr<TimedWindow> made[4];
    std::unique_ptr<TimedWindow>& w = made[figure];
    if (w)
        return *w;
    w = std::make_unique<TimedWindow>();
    bench::closers().push_back([&w] { w.reset(); });
    TForm1& f = w->form;
    f.dispatch([&f, figure] {
        switch (figure) {
        case Square:
        case CircleInSquare:
            (figure == Square ? f.figures->Image10Click() : f.figures->Image17Click());
            f.w.LabeledEdit1.setText(QStringLiteral("5"));
            break;
        case Octagon:
            f.figures->Image14MouseDown();
            f.figures->Image14Click();
            f.w.LabeledEdit2.setText(QStringLiteral("8"));
            f.w.LabeledEdit3.setText(QStringLiteral("5"));
            break;
        case Region:
            f.w.Edit1.setText(QStringLiteral("x*x/5-4"));
            f.w.Edit2.setText(QStringLiteral("4-x*x/5"));
            f.w.Edit3.setText(QStringLiteral("-5"));
            f.w.Edit4.setText(QStringLiteral("5"));
            f.s.FigureName = QString::fromUtf8(kind::Curves);
            f.curves->Image26Click();
            f.w.Edit5.setText(QStringLiteral("-4,9"));
            f.w.Edit6.setText(QStringLiteral("4,9"));
            f.curves->Label9Click();
            break;
        }
    });
    f.m.NConvergence.click();
    return *w;
}

accuracy::ExperimentInput inputFor(TForm1& f)
{
    return accuracy::CopyForExperiment(f, f.accuracy->key(), f.accuracy->snapshot().exactArea, 1);
}

// «Провести опыт» as the pupil clicks it.
void WholeExperiment(benchmark::State& state)
{
    TimedWindow& w = windowWith(Figure(state.range(0)));
    qint64 gap = 0;
    for (auto _ : state) {
        w.platform.start();
        w.form.convergence->ConvRunClick();
        gap = std::max(gap, w.platform.longest);
    }
    state.counters["gap_ms"] = double(gap) / 1e6;
    state.SetLabel(Names[state.range(0)]);
}
BENCHMARK(WholeExperiment)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Taking the copy: the figure and its base painted on a drawing of its own.
void TakeCopy(benchmark::State& state)
{
    TForm1& f = windowWith(Figure(state.range(0))).form;
    for (auto _ : state)
        benchmark::DoNotOptimize(inputFor(f).matrix->drawing.width());
    state.SetLabel(Names[state.range(0)]);
}
BENCHMARK(TakeCopy)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The point matrix's part: the copy counted at the ten spacings.
void MatrixPart(benchmark::State& state)
{
    TForm1& f = windowWith(Figure(state.range(0))).form;
    accuracy::ExperimentInput in = inputFor(f);
    in.curves.reset();
    for (auto _ : state)
        benchmark::DoNotOptimize(accuracy::RunExperiment(in).samples[conv::Matrix].size());
    state.SetLabel(Names[state.range(0)]);
}
BENCHMARK(MatrixPart)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Monte Carlo's part and the segment sums' part on the region between
// the graphs, with parsers of their own.
accuracy::convergence::Region regionOf(TParser& p1, TParser& p2, const accuracy::ExperimentInput& in)
{
    p1.setExpression(in.curves->f1);
    p2.setExpression(in.curves->f2);
    accuracy::convergence::Region r;
    r.f1 = [&p1](double x) {
        p1.setX(x);
        return p1.value();
    };
    r.f2 = [&p2](double x) {
        p2.setX(x);
        return p2.value();
    };
    r.left = in.curves->left, r.right = in.curves->right, r.bottom = in.curves->bottom, r.top = in.curves->top;
    return r;
}

void MonteCarloPart(benchmark::State& state)
{
    const accuracy::ExperimentInput in = inputFor(windowWith(Region).form);
    TParser p1, p2;
    const auto region = regionOf(p1, p2, in);
    for (auto _ : state) {
        accuracy::convergence::Generator random(1);
        benchmark::DoNotOptimize(accuracy::convergence::monteCarloSweep(region, in.exact,
                                                                         accuracy::convergence::monteCarloSizes(),
                                                                         accuracy::convergence::MonteCarloRepetitions,
                                                                         random)
                                     .samples.size());
    }
}
BENCHMARK(MonteCarloPart)->Unit(benchmark::kMillisecond);

void SegmentPart(benchmark::State& state)
{
    const accuracy::ExperimentInput in = inputFor(windowWith(Region).form);
    TParser p1, p2;
    const auto region = regionOf(p1, p2, in);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            accuracy::convergence::segmentSweep(region, in.exact, accuracy::convergence::segmentSpacings())
                .samples.size());
}
BENCHMARK(SegmentPart)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
