#pragma once
// How far a measurement may be trusted: the 95 % interval of a Monte Carlo
// count and the relative error of an area against the exact one.
#include <optional>

namespace accuracy {

// 1.96: the normal quantile that leaves 2.5 % on either side.
inline constexpr double Z95 = 1.96;

struct Interval {
    double centre = 0;
    double halfWidth = 0;
    double low() const { return centre - halfWidth; }
    double high() const { return centre + halfWidth; }
    // The bounds belong to the interval.
    bool contains(double v) const { return low() <= v && v <= high(); }
};

// The 95 % interval of a count of Nф figure points among Nо base points in a
// base of area Sо: with p = Nф / Nо, Sо·p ± 1.96·Sо·√(p(1 − p) / Nо). No
// interval without a base point; p is taken no larger than 1.
std::optional<Interval> monteCarloInterval(int basePoints, int figurePoints, double baseArea);

// (area − exact) / exact, signed: above 0 when the area is too large; 0 when
// there is no exact area to compare with.
double relativeError(double area, double exact);

} // namespace accuracy
