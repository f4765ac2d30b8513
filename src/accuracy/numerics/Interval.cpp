/*
 * Turns a Monte Carlo count into its 95 % interval, and an area into its signed relative error
 * against the exact one.
 */
#include "Interval.h"

#include <algorithm>
#include <cmath>

namespace accuracy {

std::optional<Interval> monteCarloInterval(int basePoints, int figurePoints, double baseArea)
{
    if (basePoints <= 0)
        return std::nullopt;
    const double n = basePoints;
    // Counts outside 0 … Nо are clamped: 12 figure points among 10 give p = 1, a half-width of 0
    // and an interval not given.
    const double p = std::clamp(figurePoints / n, 0.0, 1.0);
    return Interval{baseArea * p, Z95 * std::fabs(baseArea) * std::sqrt(p * (1 - p) / n), baseArea, p > 0 && p < 1};
}

double relativeError(double area, double exact) { return exact == 0 ? 0.0 : (area - exact) / exact; }

} // namespace accuracy
