// The parser component: its program's life, its variables, RND drawing from
// the caller's generator, and evaluation errors that damage nothing.

#include "expr/Parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

// The program's generator: seed := seed * 134775813 + 1 (mod 2^32), r = seed / 2^32.
struct Lcg {
    std::uint32_t seed = 0;
    double next() {
        seed = seed * 134775813u + 1u;
        return seed / 4294967296.0;
    }
};

TEST(Parser, ProgramLifecycle) {
    TParser p;
    EXPECT_EQ(p.value(), 0); // no text yet
    p.setExpression("x+1");
    p.setX(2);
    EXPECT_EQ(p.value(), 3);
    p.setExpression("");
    EXPECT_EQ(p.expression(), "");
    EXPECT_EQ(p.value(), 0);
    EXPECT_EQ(p.listing(), "");

    p.setExpression("x*2");
    EXPECT_THROW(p.setExpression("x+"), ESyntaxError);
    EXPECT_EQ(p.expression(), "x+"); // the failed text is kept as typed
    EXPECT_EQ(p.value(), 0);         // and the old program is gone
    EXPECT_EQ(p.x(), 2);             // variables keep their values across compilations
}

TEST(Parser, ErrorHandlerTakesCompilationErrors) {
    TParser p;
    const TCustomParser* sender = nullptr;
    std::string seen;
    p.onParserError = [&](TCustomParser& s, const EMathParserError& e) {
        sender = &s;
        seen = e.what();
    };
    EXPECT_NO_THROW(p.setExpression("(x"));
    EXPECT_EQ(sender, &p);
    EXPECT_EQ(seen, "Missing brackets in expression");
    EXPECT_EQ(p.value(), 0);
}

TEST(Parser, Variables) {
    TParser p;
    p.assignVariable("x", 1);
    EXPECT_EQ(p.readVariable("X"), 1);
    EXPECT_EQ(p.x(), 1);
    EXPECT_EQ(p.readVariable("Q"), 0);

    p.setA(2);
    p.setB(3);
    p.setC(4);
    p.setD(5);
    p.setE(6);
    p.setY(7);
    p.setT(8);
    p.setExpression("a+b*10+c*100+d*1000+e*10000+y*100000+t*1000000");
    EXPECT_EQ(p.value(), 8765432);
    p.assignVariable("t", 9);
    EXPECT_EQ(p.t(), 9);
    EXPECT_EQ(p.readVariable("E"), 6);

    // A name unknown at compilation is not a variable of that program.
    EXPECT_THROW(p.setExpression("q+1"), ESyntaxError);
    p.assignVariable("q", 5);
    EXPECT_EQ(p.readVariable("Q"), 5);
    p.setExpression("q+1");
    EXPECT_EQ(p.value(), 6);
    p.assignVariable("Q", 10); // same cell, seen without recompiling
    EXPECT_EQ(p.value(), 11);
    p.assignVariable("long_name_2", 1);
    EXPECT_EQ(p.readVariable("LONG_NAME_2"), 1);

    for (const char* bad : {"1abc", "", "a b", "x-1", "_ü"}) {
        try {
            p.assignVariable(bad, 1);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const EBadName& e) {
            EXPECT_STREQ(e.what(), bad);
        }
    }
}

TEST(Parser, RndDrawsFromTheCallersGenerator) {
    Lcg gen;
    TParser p([&gen] { return gen.next(); });
    p.setExpression("RND(5)");
    EXPECT_DOUBLE_EQ(p.value(), 5 * 2.3283064365386963e-10);
    // The caller draws in between: the sequence is one.
    EXPECT_DOUBLE_EQ(gen.next(), 0.031379939522594213);
    EXPECT_DOUBLE_EQ(p.value(), 5 * 0.8610484672244638);

    Lcg ref;
    gen = Lcg{};
    p.setExpression("RND(0.5)");
    EXPECT_EQ(p.value(), 0); // truncated to 0, but a number is still drawn
    ref.next();
    p.setExpression("RND(-2.7)");
    EXPECT_DOUBLE_EQ(p.value(), -2 * ref.next());
    p.setExpression("RND(x)+RND(x)"); // each call draws, left operand first
    p.setX(3);
    const double first = ref.next(), second = ref.next();
    EXPECT_DOUBLE_EQ(p.value(), 3 * first + 3 * second);
    EXPECT_EQ(gen.seed, ref.seed);

    for (int i = 0; i < 1000; ++i) {
        p.setExpression("RND(5)");
        const double v = p.value();
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
    }

    TParser lonely;
    lonely.setExpression("RND(5)");
    EXPECT_THROW(lonely.value(), std::logic_error);
}

TEST(Parser, PhFollowsItsDefinition) {
    TParser p;
    for (double a : {1.0, 2.0, -1.0, 10.0, 0.0}) {
        SCOPED_TRACE(a);
        const double t = a / 0.6366197723675814;
        const double n = std::nearbyint(t); // halves to even in the default rounding mode
        p.setExpression("PH(x)");
        p.setX(a);
        EXPECT_DOUBLE_EQ(p.value(), (t - n) * 6.283185307179586);
    }
    p.setX(1);
    EXPECT_NEAR(p.value(), -2.6968, 1e-4);
    p.setX(2);
    EXPECT_NEAR(p.value(), 0.8897, 1e-4);
}

TEST(Parser, FailedEvaluationDamagesNothing) {
    TParser p;
    p.setExpression("sqrt(x)+1/x");
    p.setX(0);
    EXPECT_THROW(p.value(), EFloatDivisionByZero);
    p.setX(-1);
    EXPECT_THROW(p.value(), EInvalidFloatOperation);
    p.setX(4);
    EXPECT_DOUBLE_EQ(p.value(), 2.25);
    EXPECT_EQ(p.expression(), "sqrt(x)+1/x");
}

TEST(Parser, ErrorKinds) {
    TParser p;
    auto at = [&p](const char* text, double x) {
        p.setExpression(text);
        p.setX(x);
        return p.value();
    };
    EXPECT_THROW(at("1/x", 0), EFloatDivisionByZero);
    EXPECT_THROW(at("ln(x)", -1), EInvalidFloatOperation);
    EXPECT_THROW(at("exp(x)", 1000), EFloatOverflow);
    EXPECT_THROW(at("xDIV0", 1), EDivisionByZero);
    try {
        at("xMOD0", 1);
        FAIL();
    } catch (const EEvaluationError& e) {
        EXPECT_STREQ(e.what(), "Division by zero");
    }
}

TEST(Parser, ResultsInRangeAreNotRefused) {
    // Results that a double holds come out, whatever a careless order of the
    // arithmetic would meet on the way.
    TParser p;
    auto at = [&p](const char* text, double x) {
        p.setExpression(text);
        p.setX(x);
        return p.value();
    };
    EXPECT_EQ(at("x^1", 1e200), 1e200); // no square of the base after the last bit
    EXPECT_DOUBLE_EQ(at("x^-1", 1e-300), 1e300);
    // e^710 alone is beyond range, half the difference is not (sinh 710 by
    // 40-digit decimal arithmetic: 1.1169973830808555156e308).
    EXPECT_DOUBLE_EQ(at("SINH(x)", 710), 1.1169973830808555e308);
    // The smallest 64-bit integer divided by -1 has an exact double quotient.
    EXPECT_EQ(at("-9223372036854775808DIV-1", 0), 9223372036854775808.0);
    EXPECT_EQ(at("-9223372036854775808MOD-1", 0), 0);
    // A literal beyond the double range is an overflow, not an infinity.
    EXPECT_THROW(at("1E999", 0), EFloatOverflow);
    EXPECT_THROW(at("x+1E999", 0), EFloatOverflow);
    EXPECT_EQ(at("1E-999", 0), 0);
    // An integer power whose base power underflows has a reciprocal beyond range.
    EXPECT_THROW(at("x^-5", 1e-100), EFloatOverflow);
}

} // namespace
