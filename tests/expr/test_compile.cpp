// Formulas as the user types them: accepted or not, the value at a given x
// or the exact error text; and the operations a formula compiles into.

#include "expr/Parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

std::string plusOnes(int pluses) {
    std::string s = "1";
    for (int i = 0; i < pluses; ++i) s += "+1";
    return s;
}

// n copies of x added as a balanced tree: level k of the operation table
// holds 2^(k-1) sums, so 128 leaves need 64 positions on level 7.
std::string balancedSum(int leaves) {
    if (leaves == 1) return "x";
    return "(" + balancedSum(leaves / 2) + ")+(" + balancedSum(leaves / 2) + ")";
}

std::string nested(int depth) {
    std::string s = "x";
    for (int i = 0; i < depth; ++i) s = "sin(" + s + ")";
    return s;
}

const std::string Syntax = "Error parsing expression:\r";

struct Case {
    std::string text;
    double x;
    double value;        // expected value when error is empty
    std::string error;   // expected message, empty when the formula evaluates
};

const double Sqrt2 = 1.4142135623730951;
const double Pi = 3.141592653589793;

const std::vector<Case> Cases = {
    // blanks, brackets, upper case
    {" x+1 ", 2, 3, ""},
    {"x + 1", 2, 0, "Expression has blanks"},
    {"x\t+1", 2, 0, Syntax + "X\t\r1"},
    {"   ", 0, 0, Syntax},
    {"(x+1", 0, 0, "Missing brackets in expression"},
    {")x(", 0, 0, Syntax + ")X("},
    {"((x))", 4, 4, ""},
    {"(x+1)*(x-1)", 3, 8, ""},
    {"sin((x))", 0, 0, ""},
    // what is not an expression, and the text the error shows
    {"2x", 0, 0, Syntax + "2X"},
    {"x+", 0, 0, Syntax + "X+"},
    {"x+*2", 0, 0, Syntax + "X+\r2"},
    {"+x", 0, 0, Syntax + "+X"},
    {"x+-y", 0, 0, Syntax + "X+\rY"},
    {"2*-x", 0, 0, Syntax + "2\r-X"},
    {"2^3^2", 0, 0, Syntax + "2^3\r2"},
    {"x^-x", 0, 0, Syntax + "X\r-X"},
    {"-", 0, 0, Syntax + "\r "},
    {"PIX", 0, 0, Syntax + "PIX"},
    {"DIV2", 0, 0, Syntax + "DIV2"},
    {"max(x)", 1, 0, Syntax + "MAX(X)"},
    {"sin(x,1)", 1, 0, Syntax + "X,1\r "},
    {"sin(x+)", 1, 0, Syntax + "X+\r)"},
    {"0,5", 0, 0, Syntax + "0,5"},
    // grouping
    {"x-1-2", 10, 7, ""},
    {"2/4/2", 0, 0.25, ""},
    {"2/4*2", 0, 1, ""},
    {"(2^3)^2", 0, 64, ""},
    {"-x-1", 2, -3, ""},
    {"-x^2", 3, -9, ""},
    {"2*-3", 0, -6, ""},
    {"x+-y+1", 2, 3, ""},
    {"x*3DIV2", 5, 5, ""},
    {"x/2DIV3", 12, 2, ""},
    {"x^(-x)", 2, 0.25, ""},
    {"+5", 0, 5, ""},
    // numbers, constants and variables
    {"x", 2.5, 2.5, ""},
    {"2*x", 3, 6, ""},
    {"E", 0, 0, ""},
    {"E-1", 0, 0, ""}, // the number 0, not E minus 1
    {"E5", 0, 0, ""},
    {".", 0, 0, ""},
    {"1.5E+1", 0, 15, ""},
    {"PI", 0, Pi, ""},
    {"pi", 0, Pi, ""},
    {"-PI", 0, -Pi, ""},
    {"x^-1", 4, 0.25, ""},
    {"x^0.5", 2.25, 1.5, ""},
    // functions
    {"max(x,1)", 3, 3, ""},
    {"max(min(x,1),2)", 0, 2, ""},
    {"MAX(1,2)", 0, 2, ""},
    {"MIN(1,2)", 0, 1, ""},
    {"HEAV(0)", 0, 1, ""},
    {"HEAV(-0.1)", 0, 0, ""},
    {"SIGN(0)", 0, 0, ""},
    {"SIGN(-3)", 0, -1, ""},
    {"ZERO(0)", 0, 0, ""},
    {"ZERO(3)", 0, 1, ""},
    {"ABS(-2.5)", 0, 2.5, ""},
    {"SQRT(2.25)", 0, 1.5, ""},
    {"EXP(0)+LN(1)", 0, 1, ""},
    {"ARCTAN(1)*4", 0, Pi, ""},
    {"SIN(0)+COS(0)+TAN(0)", 0, 1, ""},
    {"SINH(0)+COSH(0)", 0, 1, ""},
    {"SIN(x)", 9223372036854775808.0, 0, ""}, // 2^63 and beyond read as 0
    {"COS(1E19)", 0, 0, ""},
    // DIV, MOD and powers
    {"7DIV2", 0, 3, ""},
    {"-7DIV2", 0, -3, ""},
    {"7MOD2", 0, 1, ""},
    {"-7MOD2", 0, -1, ""},
    {"7.9MOD2", 0, 1, ""},
    {"7DIV0.5", 0, 0, "Division by zero"},
    {"7MOD0.9", 0, 0, "Division by zero"},
    {"1E19DIV2", 0, 0, "Invalid floating point operation"},
    {"0^0", 0, 1, ""},
    {"0^-1", 0, 0, "Floating point division by zero"},
    {"0^0.5", 0, 0, ""},
    {"0^-0.5", 0, 0, "Floating point division by zero"},
    {"(-2)^3", 0, -8, ""},
    {"(-2)^0.5", 0, 0, "Invalid floating point operation"},
    {"2^0.5", 0, Sqrt2, ""},
    {"2^-2", 0, 0.25, ""},
    {"x^x", 3, 27, ""},
    // floating-point errors
    {"1/x", 0, 0, "Floating point division by zero"},
    {"0/0", 0, 0, "Invalid floating point operation"},
    {"LN(x)", 0, 0, "Floating point division by zero"},
    {"LN(x)", -1, 0, "Invalid floating point operation"},
    {"SQRT(x)", -1, 0, "Invalid floating point operation"},
    {"EXP(x)", 1000, 0, "Floating point overflow"},
    {"x*x", 1e200, 0, "Floating point overflow"},
    {"x^5", 1e100, 0, "Floating point overflow"},
    {"SINH(x)", 1000, 0, "Floating point overflow"},
    {"x*x", 1e-200, 0, ""}, // underflow is silent
    {"EXP(x)", -1000, 0, ""},
    // limits of the operation table
    {plusOnes(20), 0, 21, ""},
    {plusOnes(21), 0, 0, "Expression contains too many nestings"},
    {nested(20), 0, 0, ""},
    {nested(21), 0, 0, "Expression contains too many nestings"},
    {balancedSum(64), 1, 64, ""},
    {balancedSum(128), 1, 0, "Expression is too complex"},
};

TEST(Formulas, AcceptValueOrExactError) {
    TParser p;
    for (const Case& c : Cases) {
        SCOPED_TRACE("formula \"" + c.text + "\" at x = " + std::to_string(c.x));
        std::string error;
        double v = 0;
        try {
            p.setExpression(c.text);
            p.setX(c.x);
            v = p.value();
        } catch (const std::exception& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error);
        if (c.error.empty()) {
            EXPECT_DOUBLE_EQ(v, c.value);
        }
    }
}

TEST(Formulas, CompilationErrorsHaveTheirKinds) {
    TParser p;
    EXPECT_THROW(p.setExpression("x + 1"), EExpressionHasBlanks);
    EXPECT_THROW(p.setExpression("(x"), EMissMatchingBracket);
    EXPECT_THROW(p.setExpression("2x"), ESyntaxError);
    EXPECT_THROW(p.setExpression(plusOnes(21)), ETooManyNestings);
    EXPECT_THROW(p.setExpression(balancedSum(128)), EExpressionTooComplex);
    try {
        p.setExpression("2x");
    } catch (const EMathParserError& e) {
        EXPECT_STREQ(e.what(), "Error parsing expression:\r2X");
    }
}

// The chain in evaluation order: "code [FUNCTION] operands", @i the result of
// the i-th operation.
struct Chain {
    const char* text;
    const char* listing;
};

const Chain Chains[] = {
    {"2*cos(3*x)", "5 3 X; 14 COS @1; 5 2 @2"},
    {"-x^2", "11 X; 2 @1"},
    {"x^-1", "9 X -1"},
    {"x-1-2", "4 X 1; 4 @1 2"},
    {"-x-1", "2 X; 4 @1 1"},
    {"(x+1)*(x-1)", "3 X 1; 4 X 1; 5 @1 @2"},
    {"x", "0 X"},
    {"((x))", "0 X"},
    {"2.5", "0 2.5"},
    {"E-1", "0 0"},
    {"-PI", "0 -3.141592653589793"},
    {"sin((x))", "14 SIN X"},
    {"max(min(x,1),2)", "15 MIN X 1; 15 MAX @1 2"},
    {"sin(x)+cos(x*x)", "5 X X; 14 SIN X; 14 COS @1; 3 @2 @3"},
    {"a+b+c", "3 B C; 3 A @1"},
    {"a-b-c", "4 A B; 4 @1 C"},
    {"a*b/c", "6 B C; 5 A @1"},
    {"a/b*c", "6 A B; 5 @1 C"},
    {"a/b/c", "6 A B; 6 @1 C"},
    {"x*3DIV2", "8 3 2; 5 X @1"},
    {"x/2DIV3", "6 X 2; 8 @1 3"},
    {"7MOD2", "7 7 2"},
    {"x+-y+1", "2 Y; 3 @1 1; 3 X @2"},
    {"x^0.5", "10 X 0.5"},
    {"x^2", "11 X"},
    {"x^2.0", "11 X"},
    {"x^3", "12 X"},
    {"x^4", "13 X"},
    {"x^5", "9 X 5"},
    {"x^0", "9 X 0"},
    {"x^PI", "10 X 3.141592653589793"},
    {"x^x", "10 X X"},
    {"x^-2147483648", "9 X -2147483648"},
    {"x^2147483648", "10 X 2147483648"},
    {"-2^2", "11 2; 2 @1"}, // a negation of the power, not (-2)^2
    {"E5", "0 0"},
};

TEST(Formulas, OpCodesAndChainOrder) {
    TParser p;
    for (const Chain& c : Chains) {
        SCOPED_TRACE(c.text);
        p.setExpression(c.text);
        EXPECT_EQ(p.listing(), c.listing);
    }
}

TEST(Formulas, NamesOfAssignedVariablesComeBeforeNumbers) {
    // Names are looked up before numbers, so a variable may shadow a number
    // or PI; with an operator inside its name it is still one variable.
    TParser p;
    p.assignVariable("E5", 7);
    p.assignVariable("PI", 3);
    p.assignVariable("XDIVY", 11);
    const Chain chains[] = {
        {"E5", "0 E5"}, {"PI*2", "5 PI 2"}, {"-PI", "0 -3.141592653589793"}, {"XDIVY", "0 XDIVY"},
        {"XDIVY+1", "3 XDIVY 1"}, {"x^E5", "9 X E5"},
    };
    for (const Chain& c : chains) {
        SCOPED_TRACE(c.text);
        p.setExpression(c.text);
        EXPECT_EQ(p.listing(), c.listing);
    }
    p.setExpression("x^E5"); // E5 read as a number decides the code, the cell is the variable
    p.setX(2);
    EXPECT_EQ(p.value(), 128);
}

} // namespace
