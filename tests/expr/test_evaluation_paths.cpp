// The evaluation of one point (value()) and of many at once (valuesAtX())
// against a plain evaluation of the listed chain, on many generated formulas
// and arguments, ordinary and extreme: the same double bit for bit, the same
// error text at the same point, RND drawn in the same order.

#include "ListingEvaluator.h"
#include "expr/Parser.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Trees of every operation and routine, bracketed so that most compile.
class TreeGenerator {
public:
    explicit TreeGenerator(unsigned seed, bool withRandom) : rng_(seed), withRandom_(withRandom) {}

    // Asks for depth 1 to 4, but each level stops at an atom one time in four, so many trees are
    // shallower than that.
    std::string next() { return tree(1 + pick(4)); }

private:
    std::mt19937 rng_;
    bool withRandom_;
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    template <std::size_t N> const char* any(const char* const (&list)[N]) { return list[pick(N)]; }

    std::string atom() {
        // Besides plain cells and constants, the atoms include values near the double limits
        // (1E308, 1E-308) and 7E18, close to the 64-bit integer range, so DIV and MOD meet large
        // operands.
        static const char* const atoms[] = {"x", "x", "x", "X", "A", "T", "0", "1", "2", "3", "4", "0.5", "2.5", "-1",
                                            "-3", "PI", "-PI", "1E308", "1E-308", "7E18", "1E10", "-0", "5."};
        return any(atoms);
    }

    std::string tree(int depth) {
        if (depth == 0 || pick(4) == 0) return atom();
        switch (pick(7)) {
        case 0: return "-(" + tree(depth - 1) + ")";
        case 1:
        case 2: {
            static const char* const f1[] = {"SIN", "COS", "TAN", "SINH", "COSH", "ARCTAN", "EXP", "LN", "SQRT",
                                             "ABS", "HEAV", "SIGN", "ZERO", "PH", "RND"};
            const char* f = any(f1);
            // Without random draws RND becomes SQRT, so the share of one-argument routines stays
            // the same.
            if (!withRandom_ && std::string(f) == "RND") f = "SQRT";
            return std::string(f) + "(" + tree(depth - 1) + ")";
        }
        case 3: return std::string(pick(2) ? "MAX" : "MIN") + "(" + tree(depth - 1) + "," + tree(depth - 1) + ")";
        case 4: { // powers: integral exponents take their own operations
            static const char* const exps[] = {"2", "3", "4", "5", "-1", "-2", "0", "0.5", "1.5", "x", "(-3)"};
            return "(" + tree(depth - 1) + ")^" + any(exps);
        }
        default: {
            static const char* const ops[] = {"+", "-", "*", "/", "DIV", "MOD", "+", "-", "*", "/", "^"};
            return "(" + tree(depth - 1) + ")" + any(ops) + "(" + tree(depth - 1) + ")";
        }
        }
    }
};

// Builds 80 arguments: 25 fixed edge values (signed zeros, the largest double, the smallest
// subnormal, infinities, NaN, values near 2^63 and 2^31, and the overflow edges of exp), 40
// uniform values in [-10, 10), and 15 powers of ten with exponents in [-320, 320), so some come
// out infinite or subnormal. Even i gives a positive sign, odd i a negative one.
std::vector<double> arguments(std::mt19937& rng) {
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> xs = {0.0, -0.0, 1.0, -1.0, 0.5, 2.0, 3.0, -2.5, 1e-300, -1e-300, 1e300, -1e300,
                              1.7976931348623157e308, 710.0, -745.0, 9.3e18, -9.3e18, 9223372036854775808.0,
                              2147483648.0, 4.9e-324, 1.5707963267948966, 3.141592653589793, inf, -inf,
                              std::numeric_limits<double>::quiet_NaN()};
    std::uniform_real_distribution<double> small(-10, 10), exponent(-320, 320);
    for (int i = 0; i < 40; ++i) xs.push_back(small(rng));
    for (int i = 0; i < 15; ++i) xs.push_back((i % 2 ? -1 : 1) * std::pow(10.0, exponent(rng)));
    return xs;
}

// The program's generator: seed := seed * 134775813 + 1 (mod 2^32).
struct Lcg {
    std::uint32_t seed = 0;
    double next() {
        seed = seed * 134775813u + 1u;
        return seed / 4294967296.0;
    }
};

struct Seen {
    bool ok = false;
    double value = 0;
    std::string message;
};

// Only evaluation errors are caught; any other exception leaves the test and fails it.
Seen valueOf(TParser& p) {
    Seen s;
    try {
        s.value = p.value();
        s.ok = true;
    } catch (const EEvaluationError& e) {
        s.message = e.what();
    }
    return s;
}

// Compares bit patterns, so 0 and -0 differ and a NaN matches only a NaN with the same bits.
bool same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

TEST(EvaluationPaths, OnePointAgreesWithThePlainChain) {
    for (bool withRandom : {false, true}) {
        // Both generators start from seed 0; the parser draws from one through its callback and
        // the reference from the other, so after every point the two seeds must be equal, which
        // checks both the number and the order of RND draws.
        Lcg engineDraws, referenceDraws;
        TParser p([&] { return engineDraws.next(); });
        p.setA(-0.75);
        p.setT(1e200);
        // The two passes use different seeds, so the random pass tries other formulas as well.
        TreeGenerator gen(withRandom ? 11u : 5u, withRandom);
        std::mt19937 rng(3);
        int compiled = 0, failures = 0, values = 0, mismatches = 0;
        for (int f = 0; f < 1500; ++f) {
            const std::string text = gen.next();
            try {
                p.setExpression(text);
            } catch (const EMathParserError&) {
                // Texts that do not compile are skipped; only compiled ones count toward the
                // threshold below.
                continue;
            }
            ++compiled;
            const std::string listing = p.listing();
            for (double x : arguments(rng)) {
                p.setX(x);
                const Seen got = valueOf(p);
                const ListedOutcome want = evaluateListing(listing, p, [&] { return referenceDraws.next(); });
                values += want.ok;
                failures += !want.ok;
                if (got.ok != want.ok || (got.ok && !same(got.value, want.value)) || got.message != want.message ||
                    engineDraws.seed != referenceDraws.seed) {
                    if (++mismatches <= 10)
                        ADD_FAILURE() << text << " at x = " << x << ": " << (got.ok ? std::to_string(got.value) : got.message)
                                      << " against " << (want.ok ? std::to_string(want.value) : want.message);
                    // After a mismatch the reference generator takes the engine's state, so one
                    // divergence in draws is reported once instead of at every later point.
                    referenceDraws = engineDraws;
                }
            }
        }
        EXPECT_EQ(mismatches, 0);
        // Both outcomes in quantity, or the comparison means little.
        EXPECT_GT(compiled, 1000);
        EXPECT_GT(values, 10000);
        // Each formula is tried at all 80 arguments, so these floors require both successful
        // values and errors in large numbers.
        EXPECT_GT(failures, 2500);
    }
}

// Short chains whose cheap operations (a product of two cells, the cube of
// one) the evaluation may do within the step that uses their result: every
// way of meeting them, with arguments that make either operation fail first
// (x = inf: x*0 is invalid, x*x overflows).
TEST(EvaluationPaths, OperationsDoneWithTheStepThatUsesThemAgreeWithThePlainChain) {
    const char* const products[] = {"(2*x)", "(x*x)", "(x^2)", "(x/4)", "(x*0)"};
    const char* const cube = "(x^3)";
    std::vector<std::string> texts;
    // n keeps counting across every loop, so the five products rotate. In the first pass the right
    // operand is products[0] "(2*x)" and n becomes 1, so the left operand of that pass is
    // products[1] "(x*x)".
    int n = 0;
    for (const char* op : {"+", "-", "*", "/"}) {
        for (const char* cell : {"3", "4", "0", "A"}) {
            const std::string p = products[n++ % 5];
            for (const std::string& right : {p, std::string(cube)}) {
                texts.push_back(right + op + cell);               // the operation, then a cell
                texts.push_back(std::string(cell) + op + right);  // a cell, then the operation
                texts.push_back("SIN(x)" + std::string(op) + right); // the step before, then the operation
                for (const std::string& left : {std::string(products[n % 5]), std::string(cube)})
                    texts.push_back(left + op + right); // both operands
            }
        }
    }
    for (const char* f : {"-", "SIN", "COS", "ABS", "SQRT", "EXP", "LN"})
        for (const std::string& inner : {std::string(products[n++ % 5]), std::string(cube)})
            texts.push_back(std::string(f) + "(" + inner + ")" + (n % 2 ? "" : "+1"));
    // Both failing products in one formula: at x = inf, x*0 is invalid and x*x overflows, so the
    // order of evaluation decides which error text comes out.
    texts.push_back("x*0+x*x");
    texts.push_back("x*x-x*0");

    TParser p;
    p.setA(-0.75);
    std::mt19937 rng(21);
    int mismatches = 0, values = 0, failures = 0;
    for (const std::string& text : texts) {
        p.setExpression(text);
        const std::string listing = p.listing();
        for (double x : arguments(rng)) {
            p.setX(x);
            const Seen got = valueOf(p);
            // These formulas have no RND, so the draw function only needs to return some value.
            const ListedOutcome want = evaluateListing(listing, p, [] { return 0.5; });
            values += want.ok;
            failures += !want.ok;
            if (got.ok != want.ok || (got.ok && !same(got.value, want.value)) || got.message != want.message)
                if (++mismatches <= 10)
                    ADD_FAILURE() << text << " at x = " << x << ": " << (got.ok ? std::to_string(got.value) : got.message)
                                  << " against " << (want.ok ? std::to_string(want.value) : want.message);
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(values, 5000);
    EXPECT_GT(failures, 1000);
}

TEST(EvaluationPaths, ManyPointsAgreeWithOnePointAtATime) {
    TParser p;
    p.setA(2.5);
    TreeGenerator gen(17u, false);
    std::mt19937 rng(8);
    int complete = 0, stopped = 0;
    for (int f = 0; f < 1500; ++f) {
        // The first three texts are the empty expression, a lone variable and a lone cell; after
        // that come generated trees.
        const std::string text = f < 3 ? std::string(f == 0 ? "" : f == 1 ? "x" : "A") : gen.next();
        try {
            p.setExpression(text);
        } catch (const EMathParserError&) {
            continue;
        }
        // Ordinary arguments, with the extreme ones spread among them from
        // some formula on, at a place that moves across blocks of points.
        std::vector<double> xs(700);
        std::uniform_real_distribution<double> small(-4, 4);
        for (double& x : xs) x = small(rng);
        const std::vector<double> extremes = arguments(rng);
        const int at = std::uniform_int_distribution<int>(0, 699)(rng);
        // Two formulas in three get one extreme argument at a random index, taken in turn from the
        // list; every third formula gets only ordinary arguments, so all 700 points can complete.
        if (f % 3) xs[std::size_t(at)] = extremes[std::size_t(f) % extremes.size()];
        // A marker value for x, checked after the call: evaluating many points must leave x as it
        // was.
        p.setX(-123.0);
        std::vector<double> out(xs.size(), 0.0);
        // done is the number of leading points that were evaluated before the first one that
        // fails.
        const int done = p.valuesAtX(xs.data(), out.data(), int(xs.size()));
        EXPECT_EQ(p.x(), -123.0) << text;
        int expected = int(xs.size());
        // Evaluating the points one at a time finds the index of the first failure; valuesAtX must
        // stop there, and every value it did produce must match bit for bit.
        for (int i = 0; i < int(xs.size()); ++i) {
            p.setX(xs[std::size_t(i)]);
            const Seen one = valueOf(p);
            if (!one.ok) {
                expected = i;
                break;
            }
            // Only the points valuesAtX reported are compared; the entries of out after done are
            // not checked.
            if (i < done && !same(one.value, out[std::size_t(i)])) {
                ADD_FAILURE() << text << " at x = " << xs[std::size_t(i)] << ": " << out[std::size_t(i)] << " against "
                              << one.value;
                break;
            }
        }
        EXPECT_EQ(done, expected) << text;
        (done == int(xs.size()) ? complete : stopped)++;
    }
    // Both outcomes must occur in quantity: complete runs come mostly from formulas with ordinary
    // arguments only, stopped runs from those where an extreme argument makes a point fail.
    EXPECT_GT(complete, 300);
    EXPECT_GT(stopped, 150);
}

TEST(EvaluationPaths, ManyPointsLeaveRandomDrawsToTheCaller) {
    Lcg draws;
    TParser p([&] { return draws.next(); });
    p.setExpression("x+RND(10)");
    const double xs[3] = {1, 2, 3};
    double out[3] = {};
    // A formula with RND yields no points from valuesAtX, and the caller's generator is never
    // drawn from.
    EXPECT_EQ(p.valuesAtX(xs, out, 3), 0);
    EXPECT_EQ(draws.seed, 0u); // nothing drawn
    p.setExpression("RND(x)");
    TParser lonely;
    lonely.setExpression("RND(x)");
    // A parser with no generator also yields no points for RND instead of throwing as value()
    // does.
    EXPECT_EQ(lonely.valuesAtX(xs, out, 3), 0);
}

} // namespace
