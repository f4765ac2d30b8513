#include "Program.h"

#include <climits>
#include <cmath>
#include <stdexcept>

EInvalidFloatOperation::EInvalidFloatOperation() : EEvaluationError("Invalid floating point operation") {}
EFloatDivisionByZero::EFloatDivisionByZero() : EEvaluationError("Floating point division by zero") {}
EFloatOverflow::EFloatOverflow() : EEvaluationError("Floating point overflow") {}
EDivisionByZero::EDivisionByZero() : EEvaluationError("Division by zero") {}

namespace exprdetail {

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

namespace {

[[noreturn]] void invalidOperation() { throw EInvalidFloatOperation(); }
[[noreturn]] void zeroDivide() { throw EFloatDivisionByZero(); }
[[noreturn]] void overflow() { throw EFloatOverflow(); }

} // namespace

// A result that left the finite doubles without a more specific cause:
// NaN comes from an invalid operation, infinity from overflow.
void nonFinite(double r) {
    if (std::isnan(r)) invalidOperation();
    overflow();
}

// x/0 is a division by zero, 0/0 an invalid operation.
void divideByZero(double a) {
    if (a == 0 || std::isnan(a)) invalidOperation();
    zeroDivide();
}

namespace {

// Truncation toward zero to a 64-bit integer; outside that range (or NaN)
// it is an invalid operation.
long long truncToInt64(double v) {
    if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0)) invalidOperation();
    return static_cast<long long>(v);
}

// a raised to the truncated exponent by repeated squaring, lowest bit first,
// in extended precision, so that only a final result beyond the double range
// counts as overflow.
[[gnu::noinline]] double intPower(double a, double b) {
    const long long n = truncToInt64(b);
    if (n == 0) return 1.0;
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

[[gnu::noinline]] double power(double a, double b) {
    if (b == 0) return 1.0;
    if (a == 0 && b > 0) return 0.0;
    if (std::trunc(b) == b && std::fabs(b) <= 2147483647.0) return intPower(a, b);
    if (std::isnan(a) || std::isnan(b) || a < 0) invalidOperation(); // logarithm of a negative base
    if (a == 0) zeroDivide();                                          // logarithm of 0
    return std::pow(a, b);                                             // e^(b ln a)
}

[[gnu::noinline]] double modulo(double a, double b) {
    const long long ta = truncToInt64(a), tb = truncToInt64(b);
    if (tb == 0) throw EDivisionByZero();
    if (tb == -1) return 0.0; // also for the smallest integer, whose quotient overflows
    return static_cast<double>(ta % tb);
}

[[gnu::noinline]] double intDivide(double a, double b) {
    const long long ta = truncToInt64(a), tb = truncToInt64(b);
    if (tb == 0) throw EDivisionByZero();
    if (tb == -1) return -static_cast<double>(ta); // exact, also for the smallest integer
    return static_cast<double>(ta / tb);
}

inline double divide(double a, double b) {
    if (b == 0) [[unlikely]]
        divideByZero(a);
    return a / b;
}

constexpr double TwoTo63 = 9223372036854775808.0;

double roundHalfEven(double t) {
    double r = std::floor(t);
    const double diff = t - r;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0)) r += 1.0;
    return r;
}

[[gnu::noinline]] double ph(double a) {
    const double t = a / 0.6366197723675814;
    if (!std::isfinite(t)) nonFinite(t);
    return (t - roundHalfEven(t)) * 6.283185307179586;
}

// The logarithm of a negative number is invalid, that of 0 a division by zero.
[[gnu::noinline]] void lnDomain(double a) {
    if (a < 0) invalidOperation();
    if (a == 0) zeroDivide();
}

[[gnu::noinline]] double random(double a, const RandomSource& source) {
    if (!source) throw std::logic_error("RND has no random source");
    return std::trunc(a) * source();
}

} // namespace

// The whole chain from op on, with every routine.
double runFrom(const Operation* op, const Operation* const end, const RandomSource& rnd) {
    for (; op != end; ++op) {
        const double a = *op->a;
        double r;
        switch (op->exec) {
        case XNegate: r = -a; break;
        case XAdd: r = a + *op->b; break;
        case XSubtract: r = a - *op->b; break;
        case XMultiply: r = a * *op->b; break;
        case XDivide: r = divide(a, *op->b); break;
        case XMod: r = modulo(a, *op->b); break;
        case XDiv: r = intDivide(a, *op->b); break;
        case XIntPower: r = intPower(a, *op->b); break;
        case XPower: r = power(a, *op->b); break;
        case XSquare: r = a * a; break;
        case XCube: r = (a * a) * a; break;
        case XFourth: r = (a * a) * (a * a); break;
        case XTan: r = std::tan(a); break;
        case XSin: r = std::fabs(a) >= TwoTo63 ? 0.0 : std::sin(a); break;
        case XCos: r = std::fabs(a) >= TwoTo63 ? 0.0 : std::cos(a); break;
        case XSinh: r = std::sinh(a); break;
        case XCosh: r = std::cosh(a); break;
        case XArctan: r = std::atan(a); break;
        case XExp: r = std::exp(a); break;
        case XLn:
            if (a <= 0) [[unlikely]]
                lnDomain(a);
            r = std::log(a);
            break;
        case XSqrt:
            if (a < 0) [[unlikely]]
                invalidOperation();
            r = std::sqrt(a);
            break;
        case XAbs: r = std::fabs(a); break;
        case XHeav: r = a >= 0 ? 1.0 : 0.0; break;
        case XSign: r = a < 0 ? -1.0 : (a > 0 ? 1.0 : 0.0); break;
        case XZero: r = a == 0 ? 0.0 : 1.0; break;
        case XPh: r = ph(a); break;
        case XRnd: r = random(a, rnd); break;
        case XMax: r = a >= *op->b ? a : *op->b; break;
        case XMin: r = a >= *op->b ? *op->b : a; break;
        default: __builtin_unreachable();
        }
        if (!std::isfinite(r)) [[unlikely]]
            nonFinite(r);
        *op->r = r;
    }
    return *end[-1].r;
}


double readSingle(const double* cell) {
    const double v = *cell;
    if (!std::isfinite(v)) [[unlikely]]
        nonFinite(v); // a lone number beyond the double range, or a non-finite variable
    return v;
}

} // namespace exprdetail
