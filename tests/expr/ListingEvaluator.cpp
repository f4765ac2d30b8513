/*
 * Replays a listing one entry at a time, in the order written. Entries are separated by "; ", and
 * each holds an op code, a routine name for codes 14 and 15, and up to two operands. An operand is
 * a variable read from the parser, a literal number, or "@i" for the i-th earlier result. Every
 * result passes through checkFinite before it is stored, so a NaN or infinity at any step becomes
 * the matching message. Only Failure is caught into ListedOutcome::message; other exceptions, such
 * as the logic_error for an unknown routine or a missing random source, leave evaluateListing.
 */
#include "ListingEvaluator.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

// Carries one of the fixed messages below; it is the only exception type evaluateListing turns
// into an outcome.
struct Failure {
    const char* message;
};

[[noreturn]] void fail(const char* m) { throw Failure{m}; }
const char* const Invalid = "Invalid floating point operation";
const char* const ZeroDivide = "Floating point division by zero";
const char* const Overflow = "Floating point overflow";
const char* const IntegerZeroDivide = "Division by zero";

// NaN counts as invalid and either infinity as overflow; an underflow to 0, such as 1e-200
// squared, passes.
double checkFinite(double r) {
    if (std::isnan(r)) fail(Invalid);
    if (std::isinf(r)) fail(Overflow);
    return r;
}

long long toInteger(double v) {
    // The accepted range is [-2^63, 2^63), so the cast stays within long long. The test is negated
    // so that NaN, which fails both comparisons, also gives Invalid. The cast truncates toward
    // zero, so 7.9 becomes 7.
    if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0)) fail(Invalid);
    return static_cast<long long>(v);
}

// Repeated squaring in extended precision, lowest bit first.
double integerPower(double a, double b) {
    const long long n = toInteger(b);
    if (n == 0) return 1.0;
    // Negating in unsigned arithmetic gives the magnitude even for the lowest long long, whose
    // negation has no signed value.
    unsigned long long e = n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    long double base = a, r = 1.0L;
    // For 2^-2, e = 2: the first pass skips r and squares base to 4, the second multiplies r by 4
    // and stops, and the inversion below gives 0.25.
    while (true) {
        if (e & 1) r *= base;
        e >>= 1;
        if (e == 0) break;
        base *= base;
    }
    if (n < 0) {
        // A product of 0 cannot be inverted. It means either a zero base, reported as a division
        // by zero, or an underflow whose inverse would be too large, reported as overflow.
        if (r == 0) fail(a == 0 ? ZeroDivide : Overflow);
        r = 1.0L / r;
    }
    return static_cast<double>(r);
}

double anyPower(double a, double b) {
    // Order matters: any base to the power 0, including 0^0, gives 1 before the zero-base rule,
    // and a positive power of 0 gives 0 without calling pow.
    if (b == 0) return 1.0;
    if (a == 0 && b > 0) return 0.0;
    // Integral exponents within int range take the squaring path, so (-2)^3 = -8 works, while a
    // negative base with a fractional exponent, as in (-2)^0.5, fails just below.
    if (std::trunc(b) == b && std::fabs(b) <= 2147483647.0) return integerPower(a, b);
    if (std::isnan(a) || std::isnan(b) || a < 0) fail(Invalid);
    // Only a zero base with a negative non-integral exponent reaches this, as in 0^-0.5.
    if (a == 0) fail(ZeroDivide);
    return std::pow(a, b);
}

// Rounds ties to the even neighbour: 2.5 gives r = 2, d = 0.5 and fmod 0, so it stays 2; 3.5 gives
// r = 3 and fmod 1, so it becomes 4.
double halfEven(double t) {
    double r = std::floor(t);
    const double d = t - r;
    if (d > 0.5 || (d == 0.5 && std::fmod(r, 2.0) != 0)) r += 1.0;
    return r;
}

double call(const std::string& name, double a, double b, const std::function<double()>& random) {
    // For arguments of magnitude 2^63 or more, SIN and COS return 0 without calling the library,
    // as for SIN at x = 2^63 or COS(1E19).
    const bool huge = std::fabs(a) >= 9223372036854775808.0;
    if (name == "TAN") return std::tan(a);
    if (name == "SIN") return huge ? 0.0 : std::sin(a);
    if (name == "COS") return huge ? 0.0 : std::cos(a);
    if (name == "SINH") return std::sinh(a);
    if (name == "COSH") return std::cosh(a);
    if (name == "ARCTAN") return std::atan(a);
    if (name == "EXP") return std::exp(a);
    if (name == "LN") {
        if (a < 0) fail(Invalid);
        if (a == 0) fail(ZeroDivide);
        return std::log(a);
    }
    if (name == "SQRT") {
        if (a < 0) fail(Invalid);
        return std::sqrt(a);
    }
    if (name == "ABS") return std::fabs(a);
    if (name == "HEAV") return a >= 0 ? 1.0 : 0.0;
    if (name == "SIGN") return a < 0 ? -1.0 : (a > 0 ? 1.0 : 0.0);
    if (name == "ZERO") return a == 0 ? 0.0 : 1.0;
    if (name == "PH") {
        // The quotient is checked first, so a non-finite one fails. The result is the quotient's
        // distance from its half-even rounding, scaled by the second constant.
        const double t = checkFinite(a / 0.6366197723675814);
        return (t - halfEven(t)) * 6.283185307179586;
    }
    if (name == "RND") {
        if (!random) throw std::logic_error("no random source");
        // The argument is truncated toward zero before it scales the draw.
        return std::trunc(a) * random();
    }
    if (name == "MAX") return a >= b ? a : b;
    if (name == "MIN") return a >= b ? b : a;
    throw std::logic_error("unknown routine " + name);
}

// Op codes as listed: 2 negate, 3 +, 4 -, 5 *, 6 /, 7 MOD, 8 DIV, 9 integer
// power, 10 power, 11 square, 12 cube, 13 fourth power, 14 call of one
// operand, 15 call of two.
double operate(int code, const std::string& routine, double a, double b, const std::function<double()>& random) {
    switch (code) {
    case 2: return -a;
    case 3: return a + b;
    case 4: return a - b;
    case 5: return a * b;
    case 6:
        // 0/0 and NaN/0 are invalid and any other x/0 is a division by zero; the comparison also
        // catches -0.
        if (b == 0) fail(a == 0 || std::isnan(a) ? Invalid : ZeroDivide);
        return a / b;
    case 7:
    case 8: {
        // Both operands are truncated first, so 7.9 MOD 2 is 7 MOD 2 = 1 and a divisor of 0.9
        // becomes 0. An operand outside the long long range, as in 1E19 DIV 2, fails as Invalid.
        const long long ia = toInteger(a), ib = toInteger(b);
        if (ib == 0) fail(IntegerZeroDivide);
        // A divisor of -1 is answered in double, because the lowest long long divided by -1 does
        // not fit. The remainder is then 0.
        if (ib == -1) return code == 7 ? 0.0 : -static_cast<double>(ia);
        // Division truncates toward zero and the remainder takes the dividend's sign: -7 DIV 2 =
        // -3 and -7 MOD 2 = -1.
        return static_cast<double>(code == 7 ? ia % ib : ia / ib);
    }
    case 9: return integerPower(a, b);
    case 10: return anyPower(a, b);
    case 11: return a * a;
    case 12: return a * a * a;
    case 13: return (a * a) * (a * a);
    default: return call(routine, a, b, random);
    }
}

} // namespace

ListedOutcome evaluateListing(const std::string& listing, const TCustomParser& parser,
                              const std::function<double()>& random) {
    std::vector<double> results;
    auto operand = [&](const std::string& word) -> double {
        // @i is 1-based, so @1 is the first entry's result. An upper-case letter or underscore
        // starts a variable, and anything else, signed numbers included, goes through strtod.
        if (word[0] == '@') return results.at(std::stoul(word.substr(1)) - 1);
        if ((word[0] >= 'A' && word[0] <= 'Z') || word[0] == '_') return parser.readVariable(word);
        return std::strtod(word.c_str(), nullptr); // written in shortest round-trip form
    };
    ListedOutcome out;
    // An empty listing counts as success with value 0.
    if (listing.empty()) {
        out.ok = true;
        return out;
    }
    try {
        std::size_t from = 0;
        while (from < listing.size()) {
            std::size_t to = listing.find("; ", from);
            if (to == std::string::npos) to = listing.size();
            std::istringstream in(listing.substr(from, to - from));
            // Skips the two-character separator; after the last entry, from passes the size and
            // the loop ends.
            from = to + 2;
            int code;
            in >> code;
            std::string routine, a, b;
            if (code == 14 || code == 15) in >> routine;
            in >> a >> b;
            if (code == 0) { // the whole program is one variable or number
                results.push_back(checkFinite(operand(a)));
                break;
            }
            const double va = operand(a);
            // One-operand codes leave b empty, so their second value is 0 and unused.
            const double vb = b.empty() ? 0.0 : operand(b);
            results.push_back(checkFinite(operate(code, routine, va, vb, random)));
        }
        out.ok = true;
        // The last entry's result is the value of the whole listing.
        out.value = results.back();
    } catch (const Failure& f) {
        out.message = f.message;
    }
    return out;
}
