// The numerics of the convergence experiment, without a window: the power-law
// fit, the densities the knobs offer, and the sweeps of the segment sums and
// of Monte Carlo. Expected numbers come from closed forms and from the
// theory in tests/models/convergence_model.py, which checks the tolerances
// on plain models.
#include "accuracy/numerics/Convergence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

using namespace accuracy::convergence;

namespace {

constexpr double Pi = std::numbers::pi;

// The region between x(2 − x) and 0 over [0, 2], base 2 × 1: area 4/3.
Region smoothEnds()
{
    Region r;
    r.f1 = [](double x) { return x * (2 - x); };
    r.f2 = [](double) { return 0.0; };
    r.left = 0, r.right = 2, r.bottom = 0, r.top = 1;
    return r;
}

// The unit disc between sqrt(1 − x²) and −sqrt(1 − x²), base 2 × 2: area π.
Region disc()
{
    Region r;
    r.f1 = [](double x) { return std::sqrt(std::max(0.0, 1 - x * x)); };
    r.f2 = [](double x) { return -std::sqrt(std::max(0.0, 1 - x * x)); };
    r.left = -1, r.right = 1, r.bottom = -1, r.top = 1;
    return r;
}

std::map<long, double> byN(const std::vector<Sample>& samples)
{
    std::map<long, double> m;
    for (const Sample& s : samples)
        m[std::lround(s.n)] = s.error;
    return m;
}

// The spacing pairs (h, 2h) the segment knob offers, as numbers of strips
// across a width of 2.
std::vector<std::pair<long, long>> halvings()
{
    std::vector<std::pair<long, long>> pairs;
    for (int step = 16; 2 * step <= 196; step += 4)
        pairs.push_back({std::lrint(2 / (step * 0.001)), std::lrint(2 / (2 * step * 0.001))});
    return pairs;
}

} // namespace

// ---------------------------------------------------------------- the fit

TEST(ConvergenceFit, RecoversExactPowerLaws)
{
    const struct {
        double c, slope;
    } cases[] = {{0.8, -0.5}, {3.0, -1.0}, {0.02, -2.0}, {1.0, -1.5}, {0.3, 0.25}};
    for (const auto& c : cases) {
        std::vector<Sample> samples;
        for (double n : {10.0, 37.0, 500.0, 1000.0, 64000.0})
            samples.push_back({n, c.c * std::pow(n, c.slope)});
        const auto fit = fitPowerLaw(samples);
        ASSERT_TRUE(fit) << c.slope;
        EXPECT_NEAR(fit->slope, c.slope, 1e-12);
        EXPECT_NEAR(std::exp(fit->intercept), c.c, 1e-10 * c.c);
        EXPECT_EQ(fit->used, 5);
        EXPECT_NEAR(fit->at(200), c.c * std::pow(200.0, c.slope), 1e-10 * c.c);
    }
}

TEST(ConvergenceFit, LeavesOutWhatHasNoLogarithmAndNeedsTwoDistinctN)
{
    // An exact count (error 0) and a count with no points lie off the line.
    const std::vector<Sample> samples = {{100, 0.1}, {400, 0.05}, {1600, 0.0}, {0, 0.3}, {6400, 0.0125}};
    const auto fit = fitPowerLaw(samples);
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->used, 3);
    EXPECT_NEAR(fit->slope, -0.5, 1e-12);

    EXPECT_FALSE(fitPowerLaw({}));
    EXPECT_FALSE(fitPowerLaw({{100, 0.1}}));
    EXPECT_FALSE(fitPowerLaw({{100, 0.1}, {100, 0.2}, {100, 0.05}}));
    EXPECT_FALSE(fitPowerLaw({{100, 0.1}, {200, 0.0}}));
}

// A slope only from three different N at least, the largest at least twice
// the smallest; otherwise how many more different N are wanted: the ones
// missing to three, and one at least where the N lie closer than a factor 2.
TEST(ConvergenceFit, ASlopeWantsThreeDifferentNSpanningAFactorOfTwo)
{
    const struct {
        const char* what;
        std::vector<Sample> samples;
        int densities;
        double span;
        int more;
    } cases[] = {
        {"nothing", {}, 0, 0, 3},
        {"one N", {{100, 0.1}, {100, 0.2}}, 1, 1, 2},
        {"two N a factor 4 apart", {{100, 0.1}, {400, 0.05}}, 2, 4, 1},
        {"two N close together", {{100, 0.1}, {150, 0.05}}, 2, 1.5, 1},
        {"seven measurements at three close N", {{100, 0.1}, {110, 0.09}, {120, 0.2}, {100, 0.1}, {110, 0.1},
                                                   {120, 0.08}, {100, 0.11}}, 3, 1.2, 1},
        {"three N, exactly a factor 2", {{100, 0.1}, {150, 0.08}, {200, 0.07}}, 3, 2, 0},
        {"three N just short of a factor 2", {{100, 0.1}, {150, 0.08}, {199, 0.07}}, 3, 1.99, 1},
        // Exact counts and counts without points are not on the line, so
        // their N do not count.
        {"an exact count does not count", {{100, 0.1}, {200, 0.07}, {400, 0.0}}, 2, 2, 1},
        {"no points does not count", {{0, 0.3}, {100, 0.1}, {200, 0.07}}, 2, 2, 1},
        {"ten N over a factor 3,25", {{4, 0.1}, {5, 0.1}, {6, 0.1}, {7, 0.1}, {8, 0.1}, {9, 0.1}, {10, 0.1},
                                      {11, 0.1}, {12, 0.1}, {13, 0.1}}, 10, 3.25, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SlopeSupport support = slopeSupport(c.samples);
        EXPECT_EQ(support.densities, c.densities);
        EXPECT_NEAR(support.span, c.span, 1e-12);
        EXPECT_EQ(support.moreNeeded, c.more);
        EXPECT_EQ(support.enough(), c.more == 0);
        EXPECT_EQ(fitSlope(c.samples).has_value(), c.more == 0);
    }
    // Where it is given, it is the fit through the samples: 0,1 · (N/100)^−1/2.
    const auto fit = fitSlope({{100, 0.1}, {400, 0.05}, {1600, 0.025}});
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->slope, -0.5, 1e-12);
    // Two N a factor 4 apart make a line, but no slope to give.
    EXPECT_TRUE(fitPowerLaw({{100, 0.1}, {400, 0.05}}));
    EXPECT_FALSE(fitSlope({{100, 0.1}, {400, 0.05}}));
}

TEST(ConvergenceFit, ErrorsAtTheRoundingOfTheNumbersCountAsExact)
{
    // A straight-line region measured by the segment sums: the midpoint rule
    // is exact, and the errors are the rounding of the sums (1e-16 … 1e-14).
    const std::vector<Sample> rounding = {{10, 2.2e-16}, {100, 4.4e-15}, {1000, 1.3e-14}, {125, 0.0}};
    EXPECT_FALSE(fitPowerLaw(rounding));
    EXPECT_FALSE(throughMiddle(rounding, -2));
    Region line;
    line.f1 = [](double x) { return 0.3 * x + 0.7; };
    line.f2 = [](double) { return 0.0; };
    line.left = 0, line.right = 2, line.bottom = 0, line.top = 2;
    const Sweep sweep = segmentSweep(line, 2.0, segmentSpacings());
    ASSERT_EQ(sweep.samples.size(), 32u);
    for (const Sample& s : sweep.samples)
        EXPECT_TRUE(isExact(s.error)) << s.n << ": " << s.error;
    EXPECT_FALSE(fitPowerLaw(sweep.samples));
    // Next to real errors, the exact ones are left out of the line.
    std::vector<Sample> mixed = {{100, 0.1}, {400, 0.05}, {1600, 0.025}, {6400, 9e-13}};
    const auto fit = fitPowerLaw(mixed);
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->used, 3);
    EXPECT_NEAR(fit->slope, -0.5, 1e-12);
    EXPECT_FALSE(isExact(1.1e-12));
}

TEST(ConvergenceFit, ReferenceLineThroughTheMiddleOfTheData)
{
    // The geometric means: N = sqrt(100 · 10 000) = 1 000, error
    // sqrt(0.1 · 0.001) = 0.01; so C · 1000^(−1/2) = 0.01.
    const std::vector<Sample> samples = {{100, 0.1}, {10000, 0.001}, {300, 0.0}};
    const auto half = throughMiddle(samples, -0.5);
    ASSERT_TRUE(half);
    EXPECT_NEAR(*half * std::pow(1000.0, -0.5), 0.01, 1e-15);
    const auto first = throughMiddle(samples, -1.0);
    ASSERT_TRUE(first);
    EXPECT_NEAR(*first / 1000.0, 0.01, 1e-15);
    EXPECT_FALSE(throughMiddle({{100, 0.0}}, -0.5));
}

TEST(ConvergenceFit, RootMeanSquare)
{
    EXPECT_DOUBLE_EQ(rootMeanSquare({3, -4}), std::sqrt(12.5));
    EXPECT_DOUBLE_EQ(rootMeanSquare({0.5}), 0.5);
    EXPECT_EQ(rootMeanSquare({}), 0);
}

// ---------------------------------------------------------------- densities

TEST(ConvergenceDensities, TheKnobsSpacingsAndTheSampleSizes)
{
    // The point knob stops between 40 and 126: Round(Left / 10) is 4 … 13.
    EXPECT_EQ(matrixSpacings(), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // The segment knob stops between 12 and 57: 4 (Left − 8) steps of 0,001.
    const std::vector<double> seg = segmentSpacings();
    ASSERT_EQ(seg.size(), 46u);
    for (std::size_t i = 0; i < seg.size(); ++i)
        EXPECT_NEAR(seg[i], 0.016 + 0.004 * double(i), 1e-15);
    EXPECT_EQ(monteCarloSizes(), (std::vector<int>{500, 1000, 2000, 4000, 8000, 16000, 32000, 64000}));
}

TEST(ConvergenceDensities, TheExperimentsGeneratorIsTheProgramsFormula)
{
    // From seed 0 the program's generator gives these first numbers.
    Generator g(0);
    EXPECT_EQ(g.next(), 2.3283064365386963e-10);
    EXPECT_EQ(g.next(), 0.031379939522594213);
    EXPECT_EQ(g.next(), 0.8610484672244638);
}

// ---------------------------------------------------------------- segment sums

TEST(ConvergenceSegments, SmoothEndsFallAsTheSquareOfTheSpacing)
{
    // The midpoint rule on a parabola is exact but for W h² |f''| / 24 with
    // h = 2 / N: 2 / (3 N²), a relative error of 1 / (2 N²).
    const Sweep sweep = segmentSweep(smoothEnds(), 4.0 / 3, segmentSpacings());
    ASSERT_FALSE(sweep.stopped);
    ASSERT_EQ(sweep.samples.size(), 32u); // 46 spacings, 14 of them rounding to an N already measured
    for (const Sample& s : sweep.samples)
        EXPECT_NEAR(s.error, 1 / (2 * s.n * s.n), 1e-13) << s.n;
    EXPECT_EQ(sweep.samples.front().n, 125); // 2 / 0.016
    EXPECT_EQ(sweep.samples.back().n, 10);   // 2 / 0.196, rounded
    // A factor near 4 per halving of the spacing: exactly the square of the
    // ratio of the numbers of strips, 4 where they halve exactly.
    const auto errors = byN(sweep.samples);
    for (const auto& [n1, n2] : halvings()) {
        const double factor = errors.at(n2) / errors.at(n1);
        EXPECT_NEAR(factor, double(n1 * n1) / double(n2 * n2), 1e-9) << n1 << " " << n2;
        if (n1 == 2 * n2) {
            EXPECT_NEAR(factor, 4, 1e-9);
        }
        EXPECT_GT(factor, 3.7);
        EXPECT_LT(factor, 4.45);
    }
    const auto fit = fitPowerLaw(sweep.samples);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->slope, -2, 1e-9);
}

TEST(ConvergenceSegments, RoundEndsFallByTwoRootTwoPerHalving)
{
    // Near a round end the chord grows as the square root of the distance,
    // and the midpoint rule's error is c h^(3/2) (1 + O(h)): a factor near
    // 2^(3/2) per halving. The model finds the factor over (N1 / N2)^(3/2)
    // between 0,993 and 0,999 at these N, and a fitted slope of −1,495.
    const Sweep sweep = segmentSweep(disc(), Pi, segmentSpacings());
    const auto errors = byN(sweep.samples);
    for (const auto& [n1, n2] : halvings()) {
        const double factor = errors.at(n2) / errors.at(n1);
        EXPECT_NEAR(factor / std::pow(double(n1) / double(n2), 1.5), 1, 0.03) << n1 << " " << n2;
        if (n1 == 2 * n2) {
            EXPECT_NEAR(factor, 2 * std::sqrt(2.0), 0.1) << n1;
        }
    }
    const auto fit = fitPowerLaw(sweep.samples);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->slope, -1.5, 0.05);
}

TEST(ConvergenceSegments, TheBaseHeightDoesNotChangeTheArea)
{
    // Dф / Dо · Sо = Dф · W / N: a taller base changes Dо and Sо alike.
    Region tall = smoothEnds();
    tall.bottom = -3;
    tall.top = 2.5;
    const Sweep a = segmentSweep(smoothEnds(), 4.0 / 3, {0.05, 0.1});
    const Sweep b = segmentSweep(tall, 4.0 / 3, {0.05, 0.1});
    ASSERT_EQ(a.samples.size(), 2u);
    ASSERT_EQ(b.samples.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(a.samples[i].n, b.samples[i].n);
        EXPECT_NEAR(a.samples[i].error, b.samples[i].error, 1e-12);
    }
}

// ---------------------------------------------------------------- Monte Carlo

TEST(ConvergenceMonteCarlo, ErrorFallsAsOneOverRootNOnADisc)
{
    // The root mean square of 10 repetitions scatters in its logarithm by
    // about 1/sqrt(20); the fitted slope over the 8 sizes by 0,050 about
    // −1/2, the mean of 5 seeds by 0,022: the band ±0,1 is 4,5 of those.
    double sum = 0;
    const int seeds = 5;
    for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
        Generator random(seed);
        const Sweep sweep = monteCarloSweep(disc(), Pi, monteCarloSizes(), MonteCarloRepetitions, random);
        ASSERT_EQ(sweep.samples.size(), 8u);
        const auto fit = fitPowerLaw(sweep.samples);
        ASSERT_TRUE(fit);
        ASSERT_EQ(fit->used, 8);
        sum += fit->slope;
        // Every size's error is of the order sigma / sqrt(n), sigma² =
        // (1 − p) / p = 4/π − 1: well within a factor of 3 either way.
        for (const Sample& s : sweep.samples) {
            const double expected = std::sqrt((4 / Pi - 1) / s.n);
            EXPECT_GT(s.error, expected / 3) << s.n;
            EXPECT_LT(s.error, expected * 3) << s.n;
        }
    }
    const double mean = sum / seeds;
    EXPECT_GE(mean, -0.6);
    EXPECT_LE(mean, -0.4);
}

TEST(ConvergenceMonteCarlo, CountsBetweenTheGraphsBoundsIncludedEitherGraphTheUpper)
{
    // The graphs are the base's own edges, either way round: every point is
    // a figure point, and the area is exact at every size.
    for (bool upsideDown : {false, true}) {
        Region whole;
        whole.f1 = [upsideDown](double) { return upsideDown ? -1.0 : 2.0; };
        whole.f2 = [upsideDown](double) { return upsideDown ? 2.0 : -1.0; };
        whole.left = 0, whole.right = 1, whole.bottom = -1, whole.top = 2;
        Generator random(7);
        const Sweep sweep = monteCarloSweep(whole, 3.0, {500, 1000}, 3, random);
        ASSERT_EQ(sweep.samples.size(), 2u);
        for (const Sample& s : sweep.samples)
            EXPECT_EQ(s.error, 0);
    }
}

TEST(ConvergenceMonteCarlo, DrawsOnlyFromItsOwnGeneratorAndRepeatsFromASeed)
{
    Generator a(42), b(42);
    const Sweep first = monteCarloSweep(disc(), Pi, {500, 1000}, 2, a);
    const Sweep second = monteCarloSweep(disc(), Pi, {500, 1000}, 2, b);
    EXPECT_EQ(first.samples, second.samples);
    // Two numbers per point: x, then y.
    Generator c(42);
    for (int i = 0; i < 2 * (500 + 1000) * 2; ++i)
        c.next();
    EXPECT_EQ(a.seed(), c.seed());
}

TEST(ConvergenceSweeps, ProgressToldAndAStopKeepsWhatWasDone)
{
    std::vector<double> told;
    Generator random(3);
    const Sweep mc = monteCarloSweep(disc(), Pi, {500, 1000, 2000}, 2, random, [&](double done) {
        told.push_back(done);
        return done < 0.3;
    });
    EXPECT_TRUE(mc.stopped);
    // After 500 · 2 of 7 000 points it goes on; after 1 000 · 2 more it is
    // past 0,3 and stops, with the two sizes it finished.
    ASSERT_EQ(mc.samples.size(), 2u);
    EXPECT_EQ(mc.samples[1].n, 1000);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_GE(told.back(), 0.3);

    int calls = 0;
    const Sweep seg = segmentSweep(smoothEnds(), 4.0 / 3, segmentSpacings(), [&](double) { return ++calls < 3; });
    EXPECT_TRUE(seg.stopped);
    EXPECT_EQ(seg.samples.size(), 3u);

    const Sweep all = segmentSweep(smoothEnds(), 4.0 / 3, {0.1}, [](double done) { return done <= 1; });
    EXPECT_FALSE(all.stopped);
}
