/*
 * Carries out a compiled Program's operations and reports numeric failures as EEvaluationError
 * kinds. execFor maps an op code to an Exec value. oneOperandStep and twoOperandStep hand out a
 * step function per Exec, which computes the operation and then passes its result through checked.
 * The integer, power, remainder and PH routines and the error helpers are shared by those steps. A
 * NaN result becomes an invalid operation and an infinite one an overflow.
 */
#include "Program.h"
#include "Routines.h"

#include <climits>
#include <cmath>
#include <stdexcept>

// Each evaluation error kind only fixes its message text.
EInvalidFloatOperation::EInvalidFloatOperation() : EEvaluationError("Invalid floating point operation") {}
EFloatDivisionByZero::EFloatDivisionByZero() : EEvaluationError("Floating point division by zero") {}
EFloatOverflow::EFloatOverflow() : EEvaluationError("Floating point overflow") {}
EDivisionByZero::EDivisionByZero() : EEvaluationError("Division by zero") {}

namespace exprdetail {

// Arithmetic codes map one by one; every other code, the calls, maps to XTan offset by the
// routine, so the function Execs must follow FunctionId order starting at XTan.
Exec execFor(OpCode code, FunctionId routine) {
    switch (code) {
    case OpNegate: return XNegate;
    case OpAdd: return XAdd;
    case OpSubtract: return XSubtract;
    case OpMultiply: return XMultiply;
    case OpDivide: return XDivide;
    case OpMod: return XMod;
    case OpDiv: return XDiv;
    case OpIntPower: return XIntPower;
    case OpPower: return XPower;
    case OpSquare: return XSquare;
    case OpCube: return XCube;
    case OpFourth: return XFourth;
    default: break;
    }
    return static_cast<Exec>(XTan + static_cast<int>(routine));
}

void invalidOperation() { throw EInvalidFloatOperation(); }

namespace {

[[noreturn]] void zeroDivide() { throw EFloatDivisionByZero(); }
[[noreturn]] void overflow() { throw EFloatOverflow(); }

} // namespace

// NaN means an invalid operation and any other value an overflow; 1e308*10 gives an infinity and
// reports overflow.
void nonFinite(double r) {
    if (std::isnan(r)) invalidOperation();
    overflow();
}

// A value of 0 or NaN in a is an invalid operation; any other a is a division by zero.
void divideByZero(double a) {
    if (a == 0 || std::isnan(a)) invalidOperation();
    zeroDivide();
}

void lnDomain(double a) {
    if (a < 0) invalidOperation();
    zeroDivide(); // 0 (or -0), the only others that reach here
}

namespace {

// Truncation toward zero to a 64-bit integer; outside that range (or NaN)
// it is an invalid operation.
long long truncToInt64(double v) {
    // The negated test also catches NaN, and 2^63 itself is excluded because it does not fit a
    // long long. 1e19 is invalid, 2.9 gives 2 and -2.9 gives -2.
    if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0)) invalidOperation();
    return static_cast<long long>(v);
}

// Nearest integer with ties to even: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2 because its
// floor, -3, is odd.
double roundHalfEven(double t) {
    double r = std::floor(t);
    const double diff = t - r;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0)) r += 1.0;
    return r;
}

} // namespace

// a raised to the truncated exponent by repeated squaring, lowest bit first,
// in extended precision, so that only a final result beyond the double range
// counts as overflow.
[[gnu::noinline]] double intPower(double a, double b) {
    // Exponent 0 gives 1 for any base, NaN and 0 included.
    const long long n = truncToInt64(b);
    if (n == 0) return 1.0;
    // Negated in unsigned arithmetic, so the smallest long long is handled. For base 2 and
    // exponent -3: e is 3, r goes 2 then 8, and the reciprocal gives 0.125.
    unsigned long long e = n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    long double base = a, r = 1.0L;
    for (;;) {
        if (e & 1) r *= base;
        e >>= 1;
        if (e == 0) break;
        base *= base;
    }
    if (n < 0) {
        if (r == 0) {
            if (a == 0) zeroDivide();
            overflow(); // the power underflowed, so its reciprocal is beyond range
        }
        r = 1.0L / r;
    }
    return static_cast<double>(r);
}

// 0 to the power 0 is 1, since that test comes first. Integral exponents within the int range go
// to intPower, so (-8)^3 is -512. Otherwise a negative or NaN operand is invalid, as in (-8)^0.5,
// and a zero base with a negative fractional exponent divides by zero.
[[gnu::noinline]] double power(double a, double b) {
    if (b == 0) return 1.0;
    if (a == 0 && b > 0) return 0.0;
    if (std::trunc(b) == b && std::fabs(b) <= 2147483647.0) return intPower(a, b);
    if (std::isnan(a) || std::isnan(b) || a < 0) invalidOperation(); // logarithm of a negative base
    if (a == 0) zeroDivide();                                          // logarithm of 0
    return std::pow(a, b);                                             // e^(b ln a)
}

// Both operands are truncated and the remainder takes the sign of the dividend: 7 MOD -3 is 1, -7
// MOD 3 is -1, and 7.9 MOD 2 is 1.
[[gnu::noinline]] double modulo(double a, double b) {
    const long long ta = truncToInt64(a), tb = truncToInt64(b);
    if (tb == 0) throw EDivisionByZero();
    if (tb == -1) return 0.0; // also for the smallest integer, whose quotient overflows
    return static_cast<double>(ta % tb);
}

// The quotient is truncated toward zero, so -7 DIV 2 is -3; a divisor that truncates to 0, such as
// 0.5, throws.
[[gnu::noinline]] double intDivide(double a, double b) {
    const long long ta = truncToInt64(a), tb = truncToInt64(b);
    if (tb == 0) throw EDivisionByZero();
    if (tb == -1) return -static_cast<double>(ta); // exact, also for the smallest integer
    return static_cast<double>(ta / tb);
}

// Divides by the first constant and keeps the signed distance from the nearest integer, with ties
// to even, which lies in [-0.5, 0.5]. It then scales that distance by the second constant. A
// non-finite quotient is reported before rounding.
[[gnu::noinline]] double ph(double a) {
    const double t = a / 0.6366197723675814;
    if (!std::isfinite(t)) nonFinite(t);
    return (t - roundHalfEven(t)) * 6.283185307179586;
}

// A missing source is a logic_error rather than an evaluation error. The operand is truncated
// first, so 3.7 scales the draw by 3.
[[gnu::noinline]] double random(double a, const RandomSource& source) {
    if (!source) throw std::logic_error("RND has no random source");
    return std::trunc(a) * source();
}

namespace {

// What each operation computes, for one point.
template <Exec X> inline double compute1(double a) {
    if constexpr (X == XNegate) return -a;
    else if constexpr (X == XSquare) return a * a;
    else if constexpr (X == XCube) return (a * a) * a;
    else if constexpr (X == XFourth) return (a * a) * (a * a);
    else if constexpr (X == XTan) return std::tan(a);
    else if constexpr (X == XSin) return sine(a);
    else if constexpr (X == XCos) return cosine(a);
    else if constexpr (X == XSinh) return std::sinh(a);
    else if constexpr (X == XCosh) return std::cosh(a);
    else if constexpr (X == XArctan) return std::atan(a);
    else if constexpr (X == XExp) return std::exp(a);
    else if constexpr (X == XLn) return lnChecked(a);
    else if constexpr (X == XSqrt) return sqrtChecked(a);
    else if constexpr (X == XAbs) return std::fabs(a);
    else if constexpr (X == XHeav) return heav(a);
    else if constexpr (X == XSign) return sign(a);
    else if constexpr (X == XZero) return zero(a);
    else if constexpr (X == XPh) return ph(a);
    else static_assert(X == XNegate, "not an operation of one operand");
}

template <Exec X> inline double compute2(double a, double b) {
    if constexpr (X == XAdd) return a + b;
    else if constexpr (X == XSubtract) return a - b;
    else if constexpr (X == XMultiply) return a * b;
    else if constexpr (X == XDivide) return divide(a, b);
    else if constexpr (X == XMod) return modulo(a, b);
    else if constexpr (X == XDiv) return intDivide(a, b);
    else if constexpr (X == XIntPower) return intPower(a, b);
    else if constexpr (X == XPower) return power(a, b);
    else if constexpr (X == XMax) return maximum(a, b);
    else if constexpr (X == XMin) return minimum(a, b);
    else static_assert(X == XAdd, "not an operation of two operands");
}

// Step results pass through here, so a NaN or infinite result throws instead of reaching a cell.
inline double checked(double r) {
    if (!std::isfinite(r)) [[unlikely]]
        nonFinite(r);
    return r;
}

// The step functions handed out below: compute, then check.
template <Exec X> double one(double a) { return checked(compute1<X>(a)); }
template <Exec X> double two(double a, double b) { return checked(compute2<X>(a, b)); }

// Whatever the argument's size, the cosine or sine of a number is finite
// (0 from 2^63 on, infinity included); only NaN fails. The library routine
// is then the last call, made without a frame of our own.
template <> double one<XCos>(double a) {
    if (std::isnan(a)) [[unlikely]]
        invalidOperation();
    if (std::fabs(a) >= TwoTo63) [[unlikely]]
        return 0.0;
    return std::cos(a);
}
template <> double one<XSin>(double a) {
    if (std::isnan(a)) [[unlikely]]
        invalidOperation();
    if (std::fabs(a) >= TwoTo63) [[unlikely]]
        return 0.0;
    return std::sin(a);
}

} // namespace

// Returns nullptr for any Exec that is not a one-operand operation; twoOperandStep does the same
// for two operands.
OneOperand oneOperandStep(Exec e) {
    switch (e) {
    case XNegate: return one<XNegate>;
    case XSquare: return one<XSquare>;
    case XCube: return one<XCube>;
    case XFourth: return one<XFourth>;
    case XTan: return one<XTan>;
    case XSin: return one<XSin>;
    case XCos: return one<XCos>;
    case XSinh: return one<XSinh>;
    case XCosh: return one<XCosh>;
    case XArctan: return one<XArctan>;
    case XExp: return one<XExp>;
    case XLn: return one<XLn>;
    case XSqrt: return one<XSqrt>;
    case XAbs: return one<XAbs>;
    case XHeav: return one<XHeav>;
    case XSign: return one<XSign>;
    case XZero: return one<XZero>;
    case XPh: return one<XPh>;
    default: return nullptr;
    }
}

TwoOperands twoOperandStep(Exec e) {
    switch (e) {
    case XAdd: return two<XAdd>;
    case XSubtract: return two<XSubtract>;
    case XMultiply: return two<XMultiply>;
    case XDivide: return two<XDivide>;
    case XMod: return two<XMod>;
    case XDiv: return two<XDiv>;
    case XIntPower: return two<XIntPower>;
    case XPower: return two<XPower>;
    case XMax: return two<XMax>;
    case XMin: return two<XMin>;
    default: return nullptr;
    }
}

// Applies the same finiteness rule to a cell that is read directly rather than produced by a step.
double readSingle(const double* cell) {
    const double v = *cell;
    if (!std::isfinite(v)) [[unlikely]]
        nonFinite(v); // a lone number beyond the double range, or a non-finite variable
    return v;
}

} // namespace exprdetail
