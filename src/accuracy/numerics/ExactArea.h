#pragma once
// The exact areas of the figures, in square plane units (50 pixels a unit),
// worked out from the figures as the window draws them: the shapes from
// their pixel sizes, polygons and drawn contours from their corners, the
// pictures from their pixels, and the region between two graphs by
// quadrature on the program's own formula engine. Plain C++, no window.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace accuracy {

// Pixels per plane unit.
inline constexpr double PixelsPerUnit = 50;
// The plane shows values up to this far from the axes.
inline constexpr double PlaneLimit = 4.9;
// The land-plot map is drawn at 1.4 plane units per 50 pixels.
inline constexpr double LandPlotUnitsPer50Pixels = 1.4;

// The two outlines a shape control draws: a box (rectangle, square) or an
// oval (ellipse, circle) inscribed in it.
enum class Outline { Box, Oval };

// The area of a shape `width` x `height` pixels: W·H / 50² for a box,
// π·(W / 100)·(H / 100) for an oval, with the true π.
double shapeArea(Outline outline, int width, int height);

struct Point {
    double x = 0, y = 0;
};

// The area of the closed polygon through `corners` in order, the last
// joined back to the first (shoelace formula), in the coordinates' units
// squared; never negative, whichever way round the corners run.
double shoelace(const std::vector<Point>& corners);

// The number of pixels of colour `rgb` (0xRRGGBB) in a 32-bit image of
// `width` x `height` pixels whose rows lie `stride` words apart; the high
// byte of every pixel is ignored.
std::int64_t countPixels(const std::uint32_t* bits, int width, int height, std::ptrdiff_t stride,
                         std::uint32_t rgb);

// The area of `pixels` pixels of a picture drawn at `unitsPer50Pixels`
// plane units per 50 pixels (1 on the plane, 1.4 on the land-plot map).
double pixelArea(std::int64_t pixels, double unitsPer50Pixels = 1.0);

// The region between the graphs of f1 and f2 over [a, b]: the integral of
// |f1 − f2|, split where f1 − f2 changes sign, each piece to a relative
// accuracy of 1e-9. Where f1 − f2 cannot be evaluated at a lone point of the
// scan (1/√|x − 0,4| at 0,4) the region is split there too, and each side
// integrated up to the point with nodes that never touch it; where it
// cannot be evaluated on a stretch, there is no area.
struct CurveArea {
    enum class Outcome {
        Exact,      // `area` holds the area
        NoFormula,  // a formula does not compile (`message` is the compiler's)
        Undefined,  // a function has no value somewhere in [a, b]
        Random,     // a formula draws random numbers: no area is fixed
        Unbounded,  // the quadrature cannot reach the accuracy: the difference
                    // grows without bound near `failingAt`, or is too wild
        Costly,     // the work would take more evaluations than allowed (a
                    // fast oscillation): ask again with a larger allowance
    };
    Outcome outcome = Outcome::Exact;
    double area = 0;
    double error = 0;  // the quadrature's error estimate
    // Where f1 − f2 changes sign inside (a, b), in increasing order.
    std::vector<double> crossings;
    // Whether f1 (index 0) and f2 (index 1) leave ±PlaneLimit in [a, b], and
    // the first x found where they do.
    bool beyond[2] = {false, false};
    double beyondAt[2] = {0, 0};
    // For NoFormula, Undefined and Random: the function concerned (1 or 2;
    // 0 when it is their difference that overflows) and, but for NoFormula,
    // the x where it happened; for Unbounded the x the quadrature could not
    // get past.
    int failing = 0;
    double failingAt = 0;
    std::string message;  // the compiler's or the evaluator's message
    // Points where f1 − f2 has no value and the region was split, in order.
    std::vector<double> gaps;
    std::int64_t evaluations = 0;  // of f1 − f2, each of both formulas
};

// How much work curveArea() may do: evaluations of f1 − f2 (250 000 of them
// keep the exact area within about 50 ms of a handler; a figure between
// ordinary graphs takes 5 000 to 40 000), and a flag that, once set, abandons
// the work as Costly.
struct CurveWork {
    std::int64_t evaluations = 250000;
    const std::atomic<bool>* cancel = nullptr;
};
// The allowance of work done away from the window: 20 000 000 evaluations,
// a few seconds (sin(20000x) over ±4,9 takes 2 600 000).
inline constexpr std::int64_t BackgroundEvaluations = 20000000;
// No limit but the cancel flag.
inline constexpr std::int64_t Unlimited = INT64_MAX;

// `f1` and `f2` are formulas of the program's formula language in x;
// requires a <= b (a == b is an empty region of area 0).
CurveArea curveArea(const std::string& f1, const std::string& f2, double a, double b, const CurveWork& work = {});

} // namespace accuracy
