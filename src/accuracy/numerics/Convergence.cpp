/*
 * Fits power laws to error samples on log–log axes, judges whether the samples span enough to give
 * a slope, and finds constants for reference lines through their middle. It also lists the
 * densities that sweeps try, and runs Monte Carlo and segment sweeps over a region between two
 * graphs. Each sweep measures the relative error against the exact area, reports progress as a
 * fraction of the work, and returns early with `stopped` set when progress returns false.
 */
#include "Convergence.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace accuracy::convergence {

namespace {

// Only samples whose logarithms can be taken are used: positive N, an error that isExact does not
// accept, and both finite.
bool hasLogarithm(const Sample& s)
{
    return s.n > 0 && !isExact(s.error) && std::isfinite(s.n) && std::isfinite(s.error);
}

// Halves to even, as the window rounds.
long long roundEven(double v) { return std::llrint(v); }

} // namespace

// The intercept is the natural log of the constant, as fitPowerLaw sets it, so this is e^intercept
// · N^slope.
double Fit::at(double n) const { return std::exp(intercept) * std::pow(n, slope); }

namespace {

// The mean of log N and of log error over the samples that have both.
struct LogMeans {
    double n = 0, error = 0;
    int count = 0;
};
LogMeans logMeans(const std::vector<Sample>& samples)
{
    LogMeans means;
    for (const Sample& s : samples)
        if (hasLogarithm(s)) {
            means.n += std::log(s.n);
            means.error += std::log(s.error);
            ++means.count;
        }
    if (means.count > 0) {
        means.n /= means.count;
        means.error /= means.count;
    }
    return means;
}

} // namespace

// Least squares of log error on log N. For example, samples (10, 0.1) and (1000, 0.01) give slope
// ln(0.1)/ln(100) = −0.5.
std::optional<Fit> fitPowerLaw(const std::vector<Sample>& samples)
{
    const LogMeans means = logMeans(samples);
    if (means.count < 2)
        return std::nullopt;
    double sxx = 0, sxy = 0;
    for (const Sample& s : samples)
        if (hasLogarithm(s)) {
            const double dx = std::log(s.n) - means.n;
            sxx += dx * dx;
            sxy += dx * (std::log(s.error) - means.error);
        }
    // All at one N: no line through them has a slope.
    if (!(sxx > 1e-24))
        return std::nullopt;
    Fit f;
    f.slope = sxy / sxx;
    f.intercept = means.error - f.slope * means.n;
    f.used = means.count;
    return f;
}

SlopeSupport slopeSupport(const std::vector<Sample>& samples)
{
    std::set<double> densities;
    for (const Sample& s : samples)
        if (hasLogarithm(s))
            densities.insert(s.n);
    SlopeSupport support;
    support.densities = int(densities.size());
    if (!densities.empty())
        support.span = *densities.rbegin() / *densities.begin();
    // moreNeeded is whichever is larger: the densities still missing, or one when the span is too
    // narrow. Too few densities over a wide span still ask for all that are missing.
    const int missing = std::max(0, SlopeLeastDensities - support.densities);
    const bool narrow = !(support.span >= SlopeLeastSpan);
    support.moreNeeded = std::max(missing, narrow ? 1 : 0);
    return support;
}

std::optional<Fit> fitSlope(const std::vector<Sample>& samples)
{
    if (!slopeSupport(samples).enough())
        return std::nullopt;
    return fitPowerLaw(samples);
}

std::optional<double> throughMiddle(const std::vector<Sample>& samples, double exponent)
{
    const LogMeans means = logMeans(samples);
    if (means.count == 0)
        return std::nullopt;
    // Solves ln C = mean log error − exponent · mean log N, so the line C · N^exponent passes
    // through the point of mean logs.
    return std::exp(means.error - exponent * means.n);
}

double rootMeanSquare(const std::vector<double>& values)
{
    if (values.empty())
        return 0;
    double sum = 0;
    for (double v : values)
        sum += v * v;
    return std::sqrt(sum / double(values.size()));
}

double relativeErrorOf(double area, double exact) { return std::fabs(area - exact) / std::fabs(exact); }

// ---------------------------------------------------------------- densities

std::vector<int> matrixSpacings()
{
    std::set<int> spacings;
    // Half-to-even rounding of 4.0…12.6 gives each spacing from 4 to 13 (4.5 → 4, 12.5 → 12, 12.6
    // → 13). The set drops the repeats.
    for (int left = 40; left <= 126; ++left)
        spacings.insert(int(roundEven(left / 10.0)));
    return {spacings.begin(), spacings.end()};
}

std::vector<double> segmentSpacings()
{
    std::vector<double> spacings;
    // 46 spacings from 0.016 (left 12) to 0.196 (left 57).
    for (int left = 12; left <= 57; ++left)
        spacings.push_back(4 * (left - 8) * 0.001);
    return spacings;
}

std::vector<int> monteCarloSizes()
{
    std::vector<int> sizes;
    // 500 doubled up to 64000 gives eight sizes.
    for (int n = 500; n <= 64000; n *= 2)
        sizes.push_back(n);
    return sizes;
}

// ---------------------------------------------------------------- sweeps

Sweep monteCarloSweep(const Region& r, double exact, const std::vector<int>& sizes, int repetitions,
                      Generator& random, const Progress& progress)
{
    Sweep sweep;
    const double width = r.right - r.left, height = r.top - r.bottom, base = r.baseArea();
    double total = 0;
    // The total counts every point of every repetition, so progress is a fraction of points drawn.
    // Non-positive sizes add nothing, and at least one repetition is always run.
    for (int n : sizes)
        total += double(std::max(n, 0)) * std::max(repetitions, 1);
    double done = 0;
    // The progress is told every so many points, so that a stop or a click
    // on the window is seen within a few milliseconds.
    constexpr int Chunk = 2000;
    for (int n : sizes) {
        if (n <= 0)
            continue;
        std::vector<double> errors;
        for (int rep = 0; rep < std::max(repetitions, 1); ++rep) {
            long long figure = 0;
            for (int k = 0; k < n; ++k) {
                const double x = r.left + random.next() * width;
                const double y = r.bottom + random.next() * height;
                const double low = r.f1(x), high = r.f2(x);
                // y counts in either order of f1 and f2, so the graphs may cross inside the
                // region.
                if ((high <= y && y <= low) || (low <= y && y <= high))
                    ++figure;
                if ((k + 1) % Chunk == 0 && progress && !progress((done + k + 1) / total)) {
                    sweep.stopped = true;
                    return sweep;
                }
            }
            done += n;
            // The fraction of points inside, times the base area, is the estimate. The sample's
            // error is the root mean square over the repetitions.
            errors.push_back(relativeErrorOf(double(figure) / n * base, exact));
        }
        sweep.samples.push_back({double(n), rootMeanSquare(errors)});
        if (progress && !progress(done / total)) {
            sweep.stopped = true;
            return sweep;
        }
    }
    return sweep;
}

Sweep segmentSweep(const Region& r, double exact, const std::vector<double>& spacings, const Progress& progress)
{
    Sweep sweep;
    const double width = r.right - r.left, height = r.top - r.bottom;
    std::set<long long> measured;
    for (std::size_t i = 0; i < spacings.size(); ++i) {
        const double h = spacings[i];
        if (!(h > 0))
            continue;
        // At least one strip. Two spacings that round to the same count are measured once; for
        // example, a width of 2 with h = 0.016 gives 125 strips.
        const long long n = std::max<long long>(1, roundEven(width / h));
        if (!measured.insert(n).second)
            continue;
        const double strip = width / double(n);
        double figureSum = 0;
        for (long long k = 0; k < n; ++k) {
            // Midpoint rule: each strip adds the height between the graphs at its middle.
            const double x = r.left + (double(k) + 0.5) * strip;
            figureSum += std::fabs(r.f1(x) - r.f2(x));
        }
        const double baseSum = double(n) * height;
        const double area = figureSum / baseSum * r.baseArea();
        sweep.samples.push_back({double(n), relativeErrorOf(area, exact)});
        // Progress is counted by spacing index, so skipped spacings still advance it at the next
        // measured one.
        if (progress && !progress(double(i + 1) / double(spacings.size()))) {
            sweep.stopped = true;
            return sweep;
        }
    }
    return sweep;
}

} // namespace accuracy::convergence
