/*
 * Runs the convergence experiment on a copy of the figure and reports each method's (N, relative
 * error) samples. CopyForExperiment fills the matrix part for every kind CopyFigure paints, and
 * the curves part only for the region between graphs. RunExperiment then sweeps the point matrix
 * first, then Monte Carlo, then the segments. It reports progress weighted across the methods that
 * apply and stops as soon as the callback returns false.
 */
#include "Experiment.h"
#include "platform/MainForm.h"
#include "expr/Parser.h"

#include <cmath>
#include <exception>

namespace accuracy {

using namespace convergence;

ExperimentInput CopyForExperiment(const MainForm& f, const FigureKey& key, double exact, std::uint32_t seed)
{
    ExperimentInput in;
    in.exact = exact;
    in.seed = seed;
    in.matrix = CopyFigure(f, key);
    // Only the region between graphs gets formulas and a box, so Monte Carlo and the segments
    // apply to nothing else.
    if (key.figure == FigureClass::Curves) {
        const AppState& s = f.s;
        in.curves = CurveCopy{key.f1, key.f2, s.BoxLeft, s.BoxRight, s.BoxBottom, s.BoxTop};
    }
    return in;
}

namespace {

// How the work of a whole experiment divides among the methods, roughly as
// their time does on a figure of size 5 (bench/convergence_bench).
double weight(conv::Method m)
{
    switch (m) {
    // The three weights add up to 1. Segments falls through to the 0.05 after the switch.
    case conv::Matrix: return 0.25;
    case conv::MonteCarlo: return 0.7;
    case conv::Segments: break;
    }
    return 0.05;
}

} // namespace

ExperimentResult RunExperiment(const ExperimentInput& in, const ExperimentProgress& progress)
{
    ExperimentResult result;
    // The total counts only the methods that apply. For a shape only the matrix applies, so the
    // total is 0.25, and halfway through its spacings it reports (0 + 0.25·0.5) / 0.25 = 0.5.
    double total = 0;
    for (int i = 0; i < conv::MethodCount; ++i)
        if (in.applies(conv::Method(i)))
            total += weight(conv::Method(i));
    double before = 0;
    // Tells the progress of method m, `done` of its own part.
    auto tell = [&](conv::Method m, double done) {
        // Without a callback the experiment always goes on. With no method applying it reports 1.
        // A false answer marks the result as stopped.
        if (!progress || progress(m, total > 0 ? (before + weight(m) * done) / total : 1))
            return true;
        result.stopped = true;
        return false;
    };

    try {
        if (in.matrix) {
            const std::vector<int> spacings = matrixSpacings();
            // Reporting 0 before the first count lets a stop come before any work.
            if (!tell(conv::Matrix, 0))
                return result;
            QImage scratch;
            for (std::size_t i = 0; i < spacings.size(); ++i) {
                const CopyCount c = CountCopy(*in.matrix, spacings[i], &scratch);
                // A spacing that finds no base point gives NaN and adds no sample.
                if (std::isfinite(c.area))
                    result.samples[conv::Matrix].push_back({double(c.basePoints), relativeErrorOf(c.area, in.exact)});
                if (!tell(conv::Matrix, double(i + 1) / double(spacings.size())))
                    return result;
            }
            // `before` grows only once a method has finished, so the next method's progress starts
            // where this one ended.
            before += weight(conv::Matrix);
        }
        if (in.curves) {
            // One generator seeded from the input serves both Monte Carlo's points and RND in the
            // formulas. The same seed therefore repeats the same run.
            Generator random(in.seed);
            // Parsers of the experiment's own: RND in a formula draws from
            // its generator too.
            TParser p1([&random] { return random.next(); }), p2([&random] { return random.next(); });
            p1.setExpression(in.curves->f1);
            p2.setExpression(in.curves->f2);
            Region region;
            region.f1 = [&p1](double x) {
                p1.setX(x);
                return p1.value();
            };
            region.f2 = [&p2](double x) {
                p2.setX(x);
                return p2.value();
            };
            region.left = in.curves->left;
            region.right = in.curves->right;
            region.bottom = in.curves->bottom;
            region.top = in.curves->top;

            const Sweep mc = monteCarloSweep(region, in.exact, monteCarloSizes(), MonteCarloRepetitions, random,
                                             [&](double done) { return tell(conv::MonteCarlo, done); });
            // Samples gathered before a stop are kept, and the segments are then skipped.
            result.samples[conv::MonteCarlo] = mc.samples;
            if (mc.stopped)
                return result;
            before += weight(conv::MonteCarlo);
            const Sweep seg = segmentSweep(region, in.exact, segmentSpacings(),
                                           [&](double done) { return tell(conv::Segments, done); });
            result.samples[conv::Segments] = seg.samples;
            if (seg.stopped)
                return result;
        }
    } catch (const std::exception& e) {
        // A formula that throws while being evaluated ends the run. Samples already collected
        // stay, and `stopped` stays false.
        result.failure = QString::fromUtf8(e.what());
    }
    return result;
}

} // namespace accuracy
