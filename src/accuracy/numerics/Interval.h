#pragma once
// How far a measurement may be trusted: the 95 % interval of a Monte Carlo
// count and the relative error of an area against the exact one.
#include <algorithm>
#include <optional>

namespace accuracy {

// 1.96: the normal quantile that leaves 2.5 % on either side.
inline constexpr double Z95 = 1.96;

struct Interval {
    double centre = 0;
    double halfWidth = 0;
    // The area of the base: no figure in it is smaller than 0 or larger.
    double base = 0;
    // Whether the formula gives an interval at all: with no figure point, or
    // every point a figure point, p(1 − p) = 0 and its width 0 says nothing
    // about how far the count may be trusted.
    bool given = true;
    // centre ± halfWidth, kept within 0 … Sо.
    double low() const { return std::max(centre - halfWidth, std::min(0.0, base)); }
    double high() const { return std::min(centre + halfWidth, std::max(0.0, base)); }
    // The bounds belong to the interval; an interval not given holds nothing.
    bool contains(double v) const { return given && low() <= v && v <= high(); }
};

// The 95 % interval of a count of Nф figure points among Nо base points in a
// base of area Sо: with p = Nф / Nо, Sо·p ± 1.96·Sо·√(p(1 − p) / Nо), its
// ends kept within 0 … Sо. No interval without a base point; p is taken no
// larger than 1; at p = 0 or 1 the interval is not `given`.
std::optional<Interval> monteCarloInterval(int basePoints, int figurePoints, double baseArea);

// (area − exact) / exact, signed: above 0 when the area is too large; 0 when
// there is no exact area to compare with.
double relativeError(double area, double exact);

} // namespace accuracy
