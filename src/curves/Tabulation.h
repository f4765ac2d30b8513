#pragma once
// Tabulation of the two functions: plain numerics over the shared state and
// the two formula parsers, callable without a window.
#include "expr/Parser.h"
#include "platform/state/AppState.h"

#include <vector>

namespace curves {

// The most points a tabulation holds (the capacity of its arrays).
inline constexpr int MaxPoints = DoubleArray20k::Capacity;
// The tabulation step in plane units.
inline constexpr double Step = 0.001;
// Plotted values beyond ±4.9 units are painted on the clip rows just
// outside the plane picture.
inline constexpr double ClipValue = 4.9;

// The number of turns of the loop "x := start; while x < end: x := x + step"
// with x accumulating rounding error, as every tabulation walks. Counting
// stops at MaxPoints + 1: a range that needs more (or a step that never
// moves x on) gives MaxPoints + 1.
int PointsInRange(double start, double end, double step);

// The functions' own values at the tabulated points, before painting clamps
// them to ±4.9, with the arguments read back from the first parser (index 0
// unused, as in the state's arrays).
struct OwnValues {
    std::vector<double> f1, f2, x;
    int count() const { return int(f1.size()) - 1; }
};

// Tabulates f1 and f2 at n points from `start` by `step`: for point i the
// values go to ValuesF1[i] and ValuesF2[i], the arguments read back from the
// parsers to ArgsF1[i] and ArgsF2[i], and the argument after the step to
// TabX1[i] and TabX2[i]; TabCount counts along. An evaluation error ends the
// tabulation with the points before it written and TabCount at the failing
// point. Requires n <= MaxPoints.
OwnValues Tabulate(AppState& s, TParser& f1, TParser& f2, double start, int n, double step);

// The window row of a fill line's end at function value v: the true row
// round(centreY - 50 v), clamped to the rows just outside the window,
// -1 .. height, so that a line never walks further than the window is high
// and what it paints on the window stays the same.
int FillLineRow(double v, int centreY, int height);

// The window row of a graph point at value v: centreY - round(50 v), or a
// row just outside the window (-1 or height) for a value beyond it, so that
// no value left unclamped by a failed plot makes the repaint fail.
int GraphRow(double v, int centreY, int height);

} // namespace curves
