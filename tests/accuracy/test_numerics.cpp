// The numerics of the exact areas and of the methods' accuracy, without a
// window. Expected values come from closed forms worked out here.
#include "accuracy/numerics/ExactArea.h"
#include "accuracy/numerics/Interval.h"
#include "accuracy/numerics/Quadrature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <atomic>
#include <functional>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <random>
#include <string>
#include <vector>

using namespace accuracy;

namespace {

constexpr double Pi = std::numbers::pi;

// The root of cos x = x² in (0, 1), by Newton's method from 0.8.
double cosSquareCrossing()
{
    double r = 0.8;
    for (int i = 0; i < 50; ++i)
        r -= (std::cos(r) - r * r) / (-std::sin(r) - 2 * r);
    return r;
}

} // namespace

// ---------------------------------------------------------------- quadrature

TEST(Quadrature, ClosedFormsToOnePartInABillion)
{
    struct Case {
        const char* name;
        std::function<double(double)> f;
        double a, b, exact;
    };
    const std::vector<Case> cases = {
        {"x^3", [](double x) { return x * x * x; }, 0, 2, 4},
        {"x^5 - 2x", [](double x) { return std::pow(x, 5) - 2 * x; }, -1, 3, (729.0 - 1) / 6 - 8},
        {"7 (constant)", [](double) { return 7.0; }, -2, 0.5, 17.5},
        {"sin", [](double x) { return std::sin(x); }, 0, Pi, 2},
        {"cos 3x", [](double x) { return std::cos(3 * x); }, 0, 1, std::sin(3.0) / 3},
        {"sin^2 over a long range", [](double x) { return std::sin(x) * std::sin(x); }, 0, 10 * Pi, 5 * Pi},
        {"exp", [](double x) { return std::exp(x); }, 0, 1, std::numbers::e - 1},
        {"1/x right of 0", [](double x) { return 1 / x; }, 1, 10, std::log(10.0)},
        {"1/x left of 0", [](double x) { return 1 / x; }, -5, -0.5, -std::log(10.0)},
        {"1/x close to 0", [](double x) { return 1 / x; }, 0.001, 1, std::log(1000.0)},
        {"|x - 0.3| (a kink)", [](double x) { return std::fabs(x - 0.3); }, -1, 1, (1.3 * 1.3 + 0.7 * 0.7) / 2},
        {"|sin x| (kinks at 0 and pi)", [](double x) { return std::fabs(std::sin(x)); }, -1, 4,
         (1 - std::cos(1.0)) + 2 + (1 - std::cos(4.0 - Pi))},
        {"sqrt x (steep at 0)", [](double x) { return std::sqrt(x); }, 0, 1, 2.0 / 3},
        {"reversed limits", [](double x) { return x * x; }, 2, -1, -3},
    };
    for (const Case& c : cases) {
        const Quadrature q = integrate(c.f, c.a, c.b);
        EXPECT_TRUE(q.converged) << c.name;
        EXPECT_NEAR(q.value, c.exact, 1e-9 * std::fabs(c.exact)) << c.name;
        EXPECT_LE(q.error, 1e-9 * std::fabs(c.exact)) << c.name;
    }
}

TEST(Quadrature, APoleInsideIsNotConverged)
{
    // 1/x over [-1, 2] has no finite integral: the halving never settles.
    const Quadrature q = integrate([](double x) { return 1 / x; }, -1, 2);
    EXPECT_FALSE(q.converged);
    EXPECT_NEAR(q.hardestAt, 0, 1e-3);
}

TEST(Quadrature, ANodeWithoutAFiniteValueIsAFindingWithNoNumber)
{
    using F = Quadrature::Finding;
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        std::function<double(double)> f;
        F finding;
        double from, to;  // where the node must lie
    } cases[] = {
        // Not a number on a stretch the first rule already samples.
        {"NaN right of 0,7", [=](double x) { return x > 0.7 ? nan : x; }, F::NotANumber, 0.7, 1},
        // Not a number on a stretch only the halving finds: the estimate
        // would otherwise be taken for converged or ordered wrongly.
        {"NaN near 0,1", [=](double x) { return std::fabs(x - 0.1) < 1e-3 ? nan : std::sin(40 * x); },
         F::NotANumber, 0.099, 0.101},
        {"infinity left of 0,2", [=](double x) { return x < 0.2 ? -inf : 1.0; }, F::Infinite, 0, 0.2},
        // Every node finite, their weighted sum beyond the numbers.
        {"1e308 everywhere", [](double) { return 1.7e308; }, F::Overflow, 0, 1},
    };
    for (const auto& c : cases) {
        const Quadrature q = integrate(c.f, 0, 1);
        EXPECT_EQ(q.finding, c.finding) << c.name;
        EXPECT_FALSE(q.converged) << c.name;
        EXPECT_EQ(q.value, 0) << c.name;
        EXPECT_EQ(q.error, 0) << c.name;
        EXPECT_GE(q.findingAt, c.from) << c.name;
        EXPECT_LE(q.findingAt, c.to) << c.name;
    }
    EXPECT_EQ(integrate([](double x) { return x; }, 0, 1).finding, F::None);
}

TEST(Quadrature, IntegrableSingularitiesAtTheEnds)
{
    struct Case {
        const char* name;
        std::function<double(double)> f;
        double a, b, exact;
    };
    // Each integrand has no finite value at a singular end: a node there
    // would throw.
    const auto noEnd = [](std::function<double(double)> f, double end) {
        return [=](double x) {
            if (x == end)
                throw std::domain_error("node on the singular end");
            return f(x);
        };
    };
    const std::vector<Case> cases = {
        {"1/sqrt x", noEnd([](double x) { return 1 / std::sqrt(x); }, 0), 0, 1, 2},
        {"1/sqrt(1 - x)", noEnd([](double x) { return 1 / std::sqrt(1 - x); }, 1), 0, 1, 2},
        {"1/sqrt(x - 3)", noEnd([](double x) { return 1 / std::sqrt(x - 3); }, 3), 3, 4, 2},
        {"ln x", noEnd([](double x) { return std::log(x); }, 0), 0, 1, -1},
        {"x^-0.8", noEnd([](double x) { return std::pow(x, -0.8); }, 0), 0, 2, 5 * std::pow(2.0, 0.2)},
        // and an ordinary integrand is not harmed
        {"x^2", [](double x) { return x * x; }, -1, 2, 3},
    };
    for (const Case& c : cases) {
        const Quadrature q = integrateToEnds(c.f, c.a, c.b);
        EXPECT_TRUE(q.converged) << c.name;
        EXPECT_NEAR(q.value, c.exact, 1e-9 * std::fabs(c.exact)) << c.name;
    }
    // 1/x at 0 has no finite integral: unconverged there, never infinite.
    const Quadrature pole = integrateToEnds([](double x) { return 1 / x; }, 0, 1);
    EXPECT_FALSE(pole.converged);
    EXPECT_TRUE(std::isfinite(pole.value));
    EXPECT_NEAR(pole.hardestAt, 0, 1e-6);
}

TEST(Quadrature, EmptyIntervalAndIntegrandErrors)
{
    EXPECT_EQ(integrate([](double) { return 1.0; }, 3, 3).value, 0);
    // An error of the integrand leaves the call as it came.
    EXPECT_THROW(integrate([](double x) -> double { if (x > 0.5) throw std::runtime_error("no"); return x; }, 0, 1),
                 std::runtime_error);
}

// ---------------------------------------------------------------- shoelace and pixels

TEST(Shoelace, AreasOfPolygonsEitherWayRound)
{
    struct Case {
        const char* name;
        std::vector<Point> corners;
        double area;
    };
    const std::vector<Case> cases = {
        {"unit square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"triangle 4 x 3", {{10, 10}, {14, 10}, {10, 13}}, 6},
        {"triangle the other way", {{10, 10}, {10, 13}, {14, 10}}, 6},
        // An L of three unit squares: not convex.
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
        // Far from the origin the sum keeps every digit.
        {"far away", {{1e6, 1e6}, {1e6 + 3, 1e6}, {1e6 + 3, 1e6 + 2}, {1e6, 1e6 + 2}}, 6},
        {"two points", {{0, 0}, {5, 5}}, 0},
        {"on a line", {{0, 0}, {1, 1}, {2, 2}}, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(shoelace(c.corners), c.area) << c.name;
}

TEST(Pixels, CountsOneColourIgnoringTheHighByteAndThePadding)
{
    // 3 x 2 pixels in rows of 4 words; the padding word holds the colour too.
    const std::uint32_t green = 0x00C800, base = 0xD2FFFF;
    const std::uint32_t bits[] = {0xFF000000u | green, base, green, green,  //
                                  base, 0x12000000u | green, base, green};
    EXPECT_EQ(countPixels(bits, 3, 2, 4, green), 3);
    EXPECT_EQ(countPixels(bits, 3, 2, 4, base), 3);
    // 2 500 pixels make a square unit on the plane; on the map 1.4² of them.
    EXPECT_DOUBLE_EQ(pixelArea(2500), 1);
    EXPECT_NEAR(pixelArea(2500, 1.4), 1.96, 1e-12);
}

// ---------------------------------------------------------------- between two graphs

TEST(CurveArea, RegionsWithClosedForms)
{
    const double r = cosSquareCrossing();
    // ∫|cos x − x²| over [−1, 1]: cos x above x² on (−r, r), below outside.
    const double cosSquare = 4 * std::sin(r) - 4 * r * r * r / 3 + 2.0 / 3 - 2 * std::sin(1.0);
    struct Case {
        const char* f1;
        const char* f2;
        double a, b, area;
        std::vector<double> crossings;
    };
    const std::vector<Case> cases = {
        {"cos(x)", "x^2", -1, 1, cosSquare, {-r, r}},
        {"x^2", "0", -1, 2, 3, {}},
        {"sin(x)", "0", -1, 2, 2 - std::cos(1.0) - std::cos(2.0), {0}},
        {"x*x", "2", -1, 1, 10.0 / 3, {}},
        {"2", "x*x", -1, 1, 10.0 / 3, {}},
        // both sides of the axis, and a kink of abs() inside the formula
        {"abs(x-0.5)", "0.25", 0, 1, 0.125, {0.25, 0.75}},
        {"x", "x", -2, 2, 0, {}},
        {"x^2", "0", 1.5, 1.5, 0, {}},
    };
    for (const Case& c : cases) {
        const CurveArea got = curveArea(c.f1, c.f2, c.a, c.b);
        const std::string name = std::string(c.f1) + " / " + c.f2;
        ASSERT_EQ(got.outcome, CurveArea::Outcome::Exact) << name << ": " << got.message;
        EXPECT_NEAR(got.area, c.area, 1e-9 * std::max(1.0, c.area)) << name;
        ASSERT_EQ(got.crossings.size(), c.crossings.size()) << name;
        for (std::size_t i = 0; i < c.crossings.size(); ++i)
            EXPECT_NEAR(got.crossings[i], c.crossings[i], 1e-12) << name;
        EXPECT_FALSE(got.beyond[0] || got.beyond[1]) << name;
    }
    EXPECT_NEAR(r, 0.82413, 5e-6);
    EXPECT_NEAR(cosSquare, 1.1732319, 5e-8);
}

TEST(CurveArea, AFunctionBeyondThePlaneStillHasItsArea)
{
    // x² reaches 9 over [−3, 3]: the area is that of the whole region,
    // ∫x² = 18, and x² leaves ±4.9 first just right of −3.
    const CurveArea got = curveArea("x^2", "1", -3, 3);
    ASSERT_EQ(got.outcome, CurveArea::Outcome::Exact);
    // ∫|x² − 1| over [−3, 3] = 2 (∫₁³ (x² − 1) + ∫₀¹ (1 − x²)) = 2 (20/3 + 2/3)
    EXPECT_NEAR(got.area, 44.0 / 3, 1e-9 * 44 / 3);
    EXPECT_TRUE(got.beyond[0]);
    EXPECT_FALSE(got.beyond[1]);
    EXPECT_NEAR(got.beyondAt[0], -3, 1e-9);
}

TEST(CurveArea, NoAreaWhereItCannotBeGiven)
{
    using O = CurveArea::Outcome;
    struct Case {
        const char* f1;
        const char* f2;
        double a, b;
        O outcome;
        int failing;
    };
    const std::vector<Case> cases = {
        // ln has no value left of 0, sqrt none below 0
        {"ln(x)", "0", -1, 1, O::Undefined, 1},
        {"0", "sqrt(x)", -0.5, 2, O::Undefined, 2},
        // 1/x across 0, met exactly by the scan: integrated up to 0 from both
        // sides, it grows without bound there
        {"1/x", "0", -1, 1, O::Unbounded, 0},
        // sqrt has no value on a stretch of the scan, however short
        {"sqrt(x)", "0", -0.001, 1, O::Undefined, 1},
        // random values fix no region
        {"rnd(1)", "x", 0, 1, O::Random, 1},
        {"x+", "x", 0, 1, O::NoFormula, 1},
        {"x", "", 0, 1, O::NoFormula, 2},
    };
    for (const Case& c : cases) {
        const CurveArea got = curveArea(c.f1, c.f2, c.a, c.b);
        const std::string name = std::string(c.f1) + " / " + c.f2;
        EXPECT_EQ(got.outcome, c.outcome) << name;
        EXPECT_EQ(got.failing, c.failing) << name;
        EXPECT_EQ(got.area, 0) << name;
    }
    const CurveArea ln = curveArea("ln(x)", "0", -1, 1);
    EXPECT_EQ(ln.failingAt, -1);
    EXPECT_EQ(ln.message, "Invalid floating point operation");
    EXPECT_EQ(curveArea("1/x", "0", -1, 1).failingAt, 0);
    // A pole between the points of the grid: the quadrature closes in on it
    // and either meets it or gives up there.
    for (const char* pole : {"1/(x-0.00013)", "1/(x-0.00013)^2", "tan(x)"}) {
        const CurveArea got = curveArea(pole, "0", -1, 2);
        EXPECT_TRUE(got.outcome == O::Unbounded || got.outcome == O::Undefined) << pole;
        EXPECT_NEAR(got.failingAt, pole[0] == 't' ? Pi / 2 : 0.00013, 1e-3) << pole;
        EXPECT_EQ(got.area, 0) << pole;
    }
}

TEST(CurveArea, SplitAtALonePointWithoutAValueAndIntegratedUpToIt)
{
    // The scan meets 0,4 and 3 exactly, where 1/√ divides by 0; the areas
    // are the improper integrals 2√0,4 + 2√0,6 and 2√1.
    struct Case {
        const char* f1;
        const char* f2;
        double a, b, area, gap;
    };
    const std::vector<Case> cases = {
        {"1/sqrt(abs(x-0.4))", "0", 0, 1, 2 * std::sqrt(0.4) + 2 * std::sqrt(0.6), 0.4},
        {"1/sqrt(x-3)", "0", 3, 4, 2, 3},
        {"0", "1/sqrt(4-x)", 3, 4, 2, 4},
        // ln|x| has a finite integral over its pole: 2 (ln 1 − 1) on [−1, 1]
        {"ln(abs(x))", "0", -1, 1, 2, 0},
    };
    for (const Case& c : cases) {
        const CurveArea got = curveArea(c.f1, c.f2, c.a, c.b);
        const std::string name = std::string(c.f1) + " / " + c.f2;
        ASSERT_EQ(got.outcome, CurveArea::Outcome::Exact) << name << ": " << got.message;
        EXPECT_NEAR(got.area, c.area, 1e-9 * c.area) << name;
        ASSERT_EQ(got.gaps.size(), 1u) << name;
        EXPECT_NEAR(got.gaps[0], c.gap, 1e-15) << name;
    }
}

TEST(CurveArea, FastOscillationFoundWholeWithinTheAllowanceOrNotAtAll)
{
    // sin(7000x) on ±4,9 changes sign at kπ/7000 for |k| ≤ 10 918: 21 837
    // times, more than the first scan of 19 600 steps can follow. ∫|sin(ωx)|
    // over [0, X] = (2m + 1 − cos(ωX − mπ)) / ω with m = ⌊ωX/π⌋.
    const auto absSine = [](double w, double x) {
        const double m = std::floor(w * x / Pi);
        return (2 * m + 1 - std::cos(w * x - m * Pi)) / w;
    };
    const CurveArea fast = curveArea("sin(7000*x)", "0", -4.9, 4.9, {Unlimited});
    ASSERT_EQ(fast.outcome, CurveArea::Outcome::Exact);
    EXPECT_EQ(fast.crossings.size(), 2u * 10918 + 1);
    EXPECT_NEAR(fast.area, 2 * absSine(7000, 4.9), 1e-9 * fast.area);
    EXPECT_NEAR(fast.crossings[5], (5 - 10918) * Pi / 7000, 1e-12);
    // Within a handler's allowance the work stops, with no number.
    const CurveArea bounded = curveArea("sin(20000*x)", "0", -4.9, 4.9);
    EXPECT_EQ(bounded.outcome, CurveArea::Outcome::Costly);
    EXPECT_EQ(bounded.area, 0);
    EXPECT_LE(bounded.evaluations, CurveWork{}.evaluations + 1);
    // and a cancel flag stops it at once.
    std::atomic<bool> cancel{true};
    const CurveArea cancelled = curveArea("sin(20000*x)", "0", -4.9, 4.9, {Unlimited, &cancel});
    EXPECT_EQ(cancelled.outcome, CurveArea::Outcome::Costly);
    EXPECT_LE(cancelled.evaluations, 1024);
}

// ---------------------------------------------------------------- Monte Carlo interval

TEST(MonteCarloInterval, CoversTheExactAreaNineteenTimesInTwenty)
{
    // The region between y = x² and y = 2 over [−1, 1] (area 10/3) in its
    // base [−1, 1] x [0, 2] (area 4), sampled 1 000 times with 1 000 points
    // from a generator of the test's own.
    std::mt19937_64 random(20240521);
    std::uniform_real_distribution<double> unit(0, 1);
    const double exact = 10.0 / 3;
    int covered = 0;
    for (int sample = 0; sample < 1000; ++sample) {
        int figure = 0;
        for (int k = 0; k < 1000; ++k) {
            const double x = -1 + 2 * unit(random), y = 2 * unit(random);
            figure += x * x <= y;
        }
        const auto interval = monteCarloInterval(1000, figure, 4);
        ASSERT_TRUE(interval);
        covered += interval->contains(exact);
    }
    EXPECT_GE(covered, 930);
    EXPECT_LE(covered, 970);
}

TEST(MonteCarloInterval, EdgesOfTheCount)
{
    EXPECT_FALSE(monteCarloInterval(0, 0, 4));
    // No figure point, or every point a figure point: p(1 − p) = 0, and the
    // formula gives no interval (its width 0 would claim an exact count).
    for (int hits : {0, 500}) {
        const auto none = monteCarloInterval(500, hits, 4);
        ASSERT_TRUE(none);
        EXPECT_FALSE(none->given) << hits;
        EXPECT_EQ(none->centre, hits == 0 ? 0 : 4);
        EXPECT_FALSE(none->contains(none->centre)) << hits;
    }
    // 3 of 1 000 in a base of 4: 0,012 ± 1,96 · 4 · √(0,003 · 0,997 / 1 000)
    // = 0,012 ± 0,013 56 reaches below 0; the interval stops at 0. And
    // 997 of 1 000 stops at Sо = 4.
    const double w3 = 1.96 * 4 * std::sqrt(0.003 * 0.997 / 1000);
    const auto few = monteCarloInterval(1000, 3, 4);
    ASSERT_TRUE(few && few->given);
    EXPECT_DOUBLE_EQ(few->halfWidth, w3);
    EXPECT_EQ(few->low(), 0);
    EXPECT_DOUBLE_EQ(few->high(), 0.012 + w3);
    EXPECT_FALSE(few->contains(-1e-9));
    const auto most = monteCarloInterval(1000, 997, 4);
    EXPECT_DOUBLE_EQ(most->low(), 3.988 - w3);
    EXPECT_EQ(most->high(), 4);
    EXPECT_TRUE(most->contains(4));
    EXPECT_FALSE(most->contains(4.000001));
    // Half the points: p(1 − p) is largest, 1.96 · 10 · √(0.25 / 100) = 0.98.
    const auto half = monteCarloInterval(100, 50, 10);
    EXPECT_DOUBLE_EQ(half->centre, 5);
    EXPECT_NEAR(half->halfWidth, 0.98, 1e-15);
    EXPECT_TRUE(half->contains(5.98));
    EXPECT_FALSE(half->contains(5.99));
    EXPECT_EQ(relativeError(3, 0), 0);
    EXPECT_DOUBLE_EQ(relativeError(3, 4), -0.25);
}
