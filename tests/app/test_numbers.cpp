// Rounding, the random generator, number texts and number conversion.
#include "state/AppState.h"
#include "state/Errors.h"
#include "state/Numbers.h"
#include "accuracy/ExactTexts.h"

#include <gtest/gtest.h>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// Runs f and returns the message of the std::exception it throws, or "(no error)" if it returns
// normally; a throw of any other type is not caught here and fails the test instead of passing for
// "no error".
template <class F>
std::string errorOf(F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

TEST(Random, FirstValuesFromProgramStart)
{
    // The expectations show each call first advances the seed and then returns the new seed
    // divided by 2^32: from 0 the seed becomes 1, giving 1/2^32 ≈ 2.328e-10, then 134775814/2^32 ≈
    // 0.03138.
    std::uint32_t seed = 0;
    // seed 1, then 1 * 134775813 + 1, then that * 134775813 + 1 (mod 2^32).
    EXPECT_DOUBLE_EQ(NextRandom(seed), 2.3283064365386963e-10);
    EXPECT_EQ(seed, 1u);
    EXPECT_DOUBLE_EQ(NextRandom(seed), 0.031379939522594213);
    EXPECT_EQ(seed, 134775814u);
    EXPECT_DOUBLE_EQ(NextRandom(seed), 0.8610484672244638);
}

TEST(Random, StaysInUnitIntervalAcrossTheWrap)
{
    // The largest seed makes the very next step wrap past 2^32, so the checks also cover results
    // just after the overflow; division by 2^32 can never yield 1 because the seed stays below
    // 2^32.
    std::uint32_t seed = 0xFFFFFFFFu;
    for (int i = 0; i < 1000; ++i) {
        const double r = NextRandom(seed);
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(Round, HalvesGoToEven)
{
    // Exact halves go to the even neighbour (2.5 → 2, 241.5 → 242), other values to the nearest
    // integer (3.5001 → 4); 1e15 + 0.5 is still exactly representable, so it too is a tie and goes
    // to even.
    const struct {
        double v;
        std::int64_t r;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {914.5, 914},
                 {3.4999, 3}, {3.5001, 4}, {-3.7, -4}, {241.5, 242}, {1e15 + 0.5, 1000000000000000}};
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.v), c.r) << c.v;
}

TEST(Round, NonFiniteOrHugeIsAnInvalidOperation)
{
    // NaN, infinity and anything beyond the int64 range (1e19 > 9.22e18) raise the platform's
    // invalid-operation message.
    EXPECT_EQ(errorOf([] { Round(NAN); }), "Invalid floating point operation");
    EXPECT_EQ(errorOf([] { Round(INFINITY); }), "Invalid floating point operation");
    EXPECT_EQ(errorOf([] { Round(1e19); }), "Invalid floating point operation");
    // The 32-bit form refuses 3e9 because it exceeds 2147483647, while truncation cuts toward
    // zero, so -2.9 gives -2.
    EXPECT_EQ(errorOf([] { RoundInt(3e9); }), "Invalid floating point operation");
    EXPECT_EQ(Trunc(-2.9), -2);
}

TEST(NumberTexts, FixedWithFourSignificantDigits)
{
    const struct {
        double v;
        int d;
        const char* text;
    } cases[] = {
        {3.14159, 3, "3,142"},   {12.5664, 3, "12,570"}, {0.33333, 3, "0,333"}, {12.5664, 5, "12,57000"},
        {12.3456, 3, "12,350"},  {16, 3, "16,000"},      {0, 3, "0,000"},       {-2.5, 1, "-2,5"},
        {0.0006, 3, "0,001"},    {0.0004, 3, "0,000"},   {-0.0004, 3, "0,000"}, {9.99951, 3, "10,000"},
        {999.95, 2, "1000,00"},  {1234.5678, 0, "1235"}, {0.12345, 6, "0,123500"}, {3.1415, 4, "3,1420"},
    };
    // Each failure names the value and the digit count, since the table rows are otherwise
    // anonymous.
    for (const auto& c : cases)
        EXPECT_EQ(F(c.v, c.d).toStdString(), c.text) << c.v << " d=" << c.d;
    // From 10 000 upwards the exponent form.
    EXPECT_TRUE(F(12345.6, 3).contains('E'));
    EXPECT_TRUE(F(9999.5, 3).contains('E')); // rounds to 10 000
    EXPECT_FALSE(F(9999.4, 3).contains('E'));
}

TEST(NumberTexts, TwoSignificantDigitsWithThreeDecimals)
{
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {1.4142, "1,400"}, {-0.5, "-0,500"}, {0.0123, "0,012"}, {-3, "-3,000"},
        {2.456, "2,500"},  {3, "3,000"},     {5, "5,000"},      {-4.96, "-5,000"},
        // ties (exact in binary) round away from zero
        {0.125, "0,130"}, {-2.25, "-2,300"}, {4.5, "4,500"},
        // 99,5 and more stay in fixed notation
        {99.4, "99,000"}, {99.5, "100,000"}, {-99.5, "-100,000"}, {120, "120,000"}, {123.456, "120,000"},
        {150, "150,000"}, {-250, "-250,000"}, {999.9, "1000,000"}, {1234567, "1200000,000"},
        {1e20, "100000000000000000000,000"},
        // values that round to zero lose their sign; 0,0005 is a tie at the third decimal
        {0.0004, "0,000"}, {-0.0004, "0,000"}, {0.00049, "0,000"}, {1e-300, "0,000"}, {0.0005, "0,001"},
        {-0.0005, "-0,001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R(c.v).toStdString(), c.text) << c.v;
}

TEST(NumberTexts, GeneralForm)
{
    const struct {
        double v;
        const char* text;
    } cases[] = {{0.5, "0,5"},        {3.1415, "3,1415"},   {16, "16"},          {-7, "-7"},
                 {0.1 + 0.2, "0,3"},  {1e-5, "0,00001"},    {1e-6, "1E-6"},      {1.5e20, "1,5E20"},
                 {0, "0"},            {123456789012345.0, "123456789012345"},
                 {1234567890123456.0, "1,23456789012346E15"}, {2.0 / 3.0, "0,666666666666667"}};
    for (const auto& c : cases)
        EXPECT_EQ(G(c.v).toStdString(), c.text) << c.v;
}

TEST(NumberConversion, CommaNumbersWithBlanksSignAndExponent)
{
    const struct {
        const char* text;
        double v;
    } ok[] = {{"2,5", 2.5}, {" -3 ", -3}, {"+4", 4}, {",5", 0.5}, {"5,", 5}, {"1e2", 100}, {"1,5E-1", 0.15}};
    // A comma is the decimal point, and blanks around the text, a leading sign, a missing integer
    // or fraction part, and an exponent in either letter case are all accepted.
    for (const auto& c : ok)
        EXPECT_DOUBLE_EQ(StrToFloat(QString::fromUtf8(c.text)), c.v) << c.text;
    // Refused are a dot, a lone comma or sign, an exponent without digits, trailing words, several
    // numbers and a value past the double range ("1e400"); the message quotes the text exactly as
    // given.
    for (const char* bad : {"", "2.5", ",", "-", "1e", "x^2", "1,2,3", "3 4", "1e400"})
        EXPECT_EQ(errorOf([&] { StrToFloat(QString::fromUtf8(bad)); }),
                  std::string("'") + bad + "' is not a valid floating point value");
}

// The process locale switched for the life of the object (LC_ALL), as Qt
// switches it at start-up to what LANG and LC_* say; the earlier one comes
// back after. The locales other than C come from the folder LOCPATH names
// (the build tree's, made by make deps).
class ProcessLocale {
public:
    // The current LC_ALL name is copied into a string before switching, because the buffer
    // setlocale returns may be overwritten by the next call; if the requested locale is
    // unavailable, setlocale returns null and leaves the locale unchanged, so switched_ stays
    // false.
    explicit ProcessLocale(const char* name) : earlier_(std::setlocale(LC_ALL, nullptr))
    {
        switched_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    // Restoring the recorded locale keeps the switch from leaking into tests that run later in the
    // same process.
    ~ProcessLocale() { std::setlocale(LC_ALL, earlier_.c_str()); }
    bool switched() const { return switched_; }
    // localeconv follows the current LC_NUMERIC, so this shows whether the switch actually reached
    // the C library.
    std::string decimalPoint() const { return std::localeconv()->decimal_point; }

private:
    std::string earlier_;
    bool switched_ = false;
};

TEST(NumberConversion, TheSameInEveryLocale)
{
    // What the window reads from a typed text: a value, or none (refused).
    const struct {
        const char* text;
        std::optional<double> v;
    } cases[] = {
        {"2,5", 2.5},       {"-0,25", -0.25},   {"5", 5},          {" 3", 3},          {"3 ", 3},
        {"\u00a02,5", 2.5}, {"+4", 4},          {",5", 0.5},       {"5,", 5},          {"1,5E-1", 0.15},
        {"2,5e+1", 25},     {"1e-400", 0},      {"2,5x", {}},      {"2,5,1", {}},      {"", {}},
        {"-", {}},          {"2.5", {}},        {"2..5", {}},      {"2,,5", {}},       {"1 000", {}},
        {"2 5", {}},        {"1e", {}},         {"e5", {}},        {"1e400", {}},      {"-1e400", {}},
        {",", {}},          {"+-1", {}},        {"0x10", {}},      {"inf", {}},        {"nan", {}},
        {"2,5\u00a0000", {}},
    };
    // Texts the program writes, and what each says in every locale.
    const auto written = [] {
        // A lambda, so the texts are written afresh under each locale rather than once under the
        // first one.
        return std::vector<std::string>{
            F(3.14159, 3).toStdString(),           F(12345.6, 3).toStdString(),
            G(0.1 + 0.2).toStdString(),            G(1.5e20).toStdString(),
            R(-0.5).toStdString(),                 Fixed(2.5, 4, 2).toStdString(),
            exacttext::Significant(1.17323).toStdString(), exacttext::Significant(-0.824132).toStdString(),
            exacttext::Significant(2.5e-7).toStdString(),  exacttext::Percent(-0.013).toStdString(),
            exacttext::HalfPixels(25980.5).toStdString(),
        };
    };
    // Some expected texts use their own minus sign (U+2212) and exponent style, so these must
    // match byte for byte regardless of the locale's decimal point.
    const std::vector<std::string> want = {"3,142",   "1,235E4",   "0,3",     "1,5E20",  "-0,500",  "2,50",
                                           "1,17323", "−0,824132", "2,5e-07", "−1,30 %", "25 980,5"};
    // Without LOCPATH the failure is only recorded; the first locale other than C then stops the
    // test at its ASSERT.
    if (!std::getenv("LOCPATH"))
        ADD_FAILURE() << "LOCPATH is not set: run through CTest, which points it at the build tree's locales";
    const struct {
        const char* name;
        const char* point; // the C library's decimal point there
    } locales[] = {{"C", "."}, {"ru_RU.UTF-8", ","}, {"de_DE.UTF-8", ","}, {"en_US.UTF-8", "."}};
    for (const auto& l : locales) {
        SCOPED_TRACE(l.name);
        const ProcessLocale locale(l.name);
        ASSERT_TRUE(locale.switched()) << "the locale " << l.name << " is not available (LOCPATH)";
        // The switch is real: the C library's own conversions now follow it.
        ASSERT_EQ(locale.decimalPoint(), l.point);
        for (const auto& c : cases) {
            // A sentinel that no case produces, so a successful read has visibly overwritten it.
            double v = -12345;
            const bool read = TryStrToFloat(QString::fromUtf8(c.text), v);
            EXPECT_EQ(read, c.v.has_value()) << "\"" << c.text << "\"";
            if (read && c.v) {
                // Exact equality plus the sign check also pin "1e-400", which underflows to +0,
                // and "-0,25", whose sign must survive.
                EXPECT_EQ(v, *c.v) << "\"" << c.text << "\"";
                EXPECT_EQ(std::signbit(v), std::signbit(*c.v)) << "\"" << c.text << "\"";
            }
            // Every refused text must also make the throwing form fail with the same message,
            // keeping the two entry points in step.
            if (!read)
                EXPECT_EQ(errorOf([&] { StrToFloat(QString::fromUtf8(c.text)); }),
                          std::string("'") + c.text + "' is not a valid floating point value");
        }
        EXPECT_EQ(written(), want);
    }
}

TEST(FloatingPoint, FaultsRaiseThePlatformErrors)
{
    // A nonzero value over zero reports division by zero whatever its sign, while 0/0 and the
    // square root of -1 report an invalid operation.
    EXPECT_EQ(errorOf([] { Divide(1, 0); }), "Floating point division by zero");
    EXPECT_EQ(errorOf([] { Divide(-1, 0); }), "Floating point division by zero");
    EXPECT_EQ(errorOf([] { Divide(0, 0); }), "Invalid floating point operation");
    // 1e308 / 1e-308 exceeds the largest double and reports overflow.
    EXPECT_EQ(errorOf([] { Divide(1e308, 1e-308); }), "Floating point overflow");
    EXPECT_EQ(errorOf([] { SqrtChecked(-1); }), "Invalid floating point operation");
    EXPECT_DOUBLE_EQ(Divide(3, 4), 0.75);
    // 1e-310 is subnormal, yet the division raises nothing: underflow is not treated as a fault.
    EXPECT_DOUBLE_EQ(Divide(1e-300, 1e10), 1e-310); // underflow is silent
}
