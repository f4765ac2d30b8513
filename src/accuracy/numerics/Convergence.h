#pragma once
// How fast each method's error falls as it uses more points: the sweeps of
// an experiment over the densities the window's knobs offer, and the fit of
// a power law error ≈ C · N^slope to what they give. Plain C++, no window:
// the region between two graphs comes in as two functions, and the random
// numbers from a generator of the experiment's own.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace accuracy::convergence {

// One measurement of an experiment or of the pupil: the number of points
// it used (base points Nо, or for the segment sums the number of segments)
// and its relative error |S − S*| / S*.
struct Sample {
    double n = 0;
    double error = 0;
    bool operator==(const Sample&) const = default;
};

// Relative errors below this are the rounding of the numbers, not an error
// of the method: such a measurement counts as exact.
inline constexpr double ExactBelow = 1e-12;
inline bool isExact(double error) { return error < ExactBelow; }

// The least-squares line through (ln N, ln error): error ≈ exp(intercept) ·
// N^slope. Samples that are exact (an error below ExactBelow) or have no
// points have no logarithm and are left out.
struct Fit {
    double slope = 0;
    double intercept = 0;  // natural logarithm of C
    int used = 0;          // the samples the line goes through
    double at(double n) const;
    bool operator==(const Fit&) const = default;
};
// Nothing when fewer than two samples with different N are left.
std::optional<Fit> fitPowerLaw(const std::vector<Sample>& samples);

// Whether measurements can carry a slope: a line through the points of one
// or two densities, or of densities close together, says nothing about how
// the error falls. A slope is given only from at least SlopeLeastDensities
// different N, the largest at least SlopeLeastSpan times the smallest; only
// the samples the fit would use (with a logarithm) count.
inline constexpr int SlopeLeastDensities = 3;
inline constexpr double SlopeLeastSpan = 2.0;
struct SlopeSupport {
    int densities = 0;   // different N among the samples
    double span = 0;     // largest N / smallest N; 0 without samples
    // How many more different N the samples need at the least: the
    // densities missing to SlopeLeastDensities, and at least one where the N
    // spread over less than SlopeLeastSpan (one N far enough out settles it).
    int moreNeeded = SlopeLeastDensities;
    bool enough() const { return moreNeeded == 0; }
    bool operator==(const SlopeSupport&) const = default;
};
SlopeSupport slopeSupport(const std::vector<Sample>& samples);
// The power-law fit where the samples can carry a slope, else nothing.
std::optional<Fit> fitSlope(const std::vector<Sample>& samples);

// The line C · N^exponent through the middle of the samples (the mean of
// ln N and the mean of ln error, over the samples with a logarithm); C, or
// nothing when no sample has one.
std::optional<double> throughMiddle(const std::vector<Sample>& samples, double exponent);

// The root mean square of the values.
double rootMeanSquare(const std::vector<double>& values);

// The experiment's own random numbers: the program's generator (seed :=
// seed · 134775813 + 1 mod 2^32, number seed / 2^32), started from a seed of
// the experiment's choosing, so that the window's sequence is never drawn.
class Generator {
public:
    explicit Generator(std::uint32_t seed) : seed_(seed) {}
    double next()
    {
        seed_ = seed_ * 134775813u + 1u;
        return double(seed_) / 4294967296.0;
    }
    std::uint32_t seed() const { return seed_; }

private:
    std::uint32_t seed_;
};

// ---------------------------------------------------------------- densities

// The spacings of the point matrix that its knob offers: Round(Left / 10)
// pixels at its positions Left = 40 … 126, that is 4 to 13.
std::vector<int> matrixSpacings();
// The segment spacings that the knob of the segment sums offers: 4 · (Left −
// 8) tabulation steps of 0,001 at its positions Left = 12 … 57, that is 16
// to 196 steps, 0,016 to 0,196 units.
std::vector<double> segmentSpacings();
// The sample sizes of the Monte Carlo sweep: 500, 1 000, 2 000, … doubling
// up to 64 000.
std::vector<int> monteCarloSizes();
// How often Monte Carlo is repeated at each size; the error at that size is
// the root mean square of the repetitions' errors.
inline constexpr int MonteCarloRepetitions = 10;

// ---------------------------------------------------------------- sweeps

// The region between the graphs of f1 and f2 over [left, right], in its base,
// the rectangle [left, right] × [bottom, top] of area Sо.
struct Region {
    std::function<double(double)> f1, f2;
    double left = 0, right = 0, bottom = 0, top = 0;
    double baseArea() const { return (right - left) * (top - bottom); }
};

// Told how far a sweep has come (0 to 1); false stops it.
using Progress = std::function<bool(double done)>;

struct Sweep {
    std::vector<Sample> samples;
    bool stopped = false;
};

// Monte Carlo as the window counts it: n points (x, y) thrown uniformly into
// the base, x first, then y, each from two numbers of `random`; a point
// counts for the figure when its y lies between f1(x) and f2(x), bounds
// included, either graph the upper one; S = Nф / n · Sо. At each size the
// count is repeated `repetitions` times with fresh points, and its sample is
// (n, root mean square of the relative errors).
Sweep monteCarloSweep(const Region& region, double exact, const std::vector<int>& sizes, int repetitions,
                      Generator& random, const Progress& progress = {});

// The segment sums at each spacing h: the width of the region in N =
// max(1, Round(width / h)) equal strips, one segment across the figure in
// the middle of each and one across the base beside it; Dф the summed
// lengths |f1 − f2| of the figure's segments, Dо = N · (top − bottom) of the
// base's, and S = Dф / Dо · Sо (the midpoint rule). Spacings that round to a
// number of strips already measured give no second sample.
Sweep segmentSweep(const Region& region, double exact, const std::vector<double>& spacings,
                   const Progress& progress = {});

// |area − exact| / |exact|; requires exact ≠ 0.
double relativeErrorOf(double area, double exact);

} // namespace accuracy::convergence
