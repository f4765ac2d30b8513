#pragma once
// The automatic experiment of the convergence chart: the current figure
// measured with each method that applies, at every density the window's
// knobs offer (the point matrix at every spacing of its knob, Monte Carlo at
// 500 to 64 000 points repeated and averaged as a root mean square, the
// segment sums at every spacing of their knob), each measurement as (N,
// relative error) against the exact area.
//
// It works on a copy taken when it starts: the point matrix counts a copy of
// the figure and its base painted on a drawing of its own, Monte Carlo and
// the segment sums evaluate the figure's formulas with parsers of their own,
// whose random numbers (for Monte Carlo and for RND in a formula) come from
// the experiment's generator. Nothing of the window (its state, its surface,
// its random sequence, its parsers) is read while it runs or changed by it.
#include "FigureCopy.h"
#include "accuracy/numerics/Convergence.h"
#include "ConvergenceView.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace accuracy {

// The figure between two graphs as Monte Carlo and the segment sums measure
// it: the two formulas and the base rectangle over the fill limits.
struct CurveCopy {
    std::string f1, f2;
    double left = 0, right = 0, bottom = 0, top = 0;
};

struct ExperimentInput {
    double exact = 0;  // the exact area, above 0
    std::optional<FigureCopy> matrix;
    std::optional<CurveCopy> curves;
    std::uint32_t seed = 1;
    // Whether each method measures this figure.
    bool applies(conv::Method m) const { return m == conv::Matrix ? matrix.has_value() : curves.has_value(); }
};

// The copy of the figure of `key` with the exact area it is measured against.
ExperimentInput CopyForExperiment(const MainForm& f, const FigureKey& key, double exact, std::uint32_t seed);

struct ExperimentResult {
    std::array<std::vector<convergence::Sample>, conv::MethodCount> samples;
    bool stopped = false;
    QString failure;  // why it could not go on (a formula failing at a point)
};

// Told what the experiment does now and how far it has come (0 to 1); false
// stops it.
using ExperimentProgress = std::function<bool(conv::Method now, double done)>;

ExperimentResult RunExperiment(const ExperimentInput& input, const ExperimentProgress& progress = {});

} // namespace accuracy
