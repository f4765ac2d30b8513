#pragma once
// What each operation computes and when it fails: shared by the evaluation
// of one point (runSteps) and of many at once (runBatch), so that both give
// the same double, bit for bit, and fail on the same inputs.
//
// Failures throw an EEvaluationError kind. Every failure of the operations
// marked "total" below shows as a result that is not finite, so that a
// batch can find it by looking at the results alone; the others may throw.

#include "Parser.h"

#include <cmath>
#include <stdexcept>

namespace exprdetail {

// A result that left the finite doubles without a more specific cause:
// NaN comes from an invalid operation, infinity from overflow.
[[noreturn]] void nonFinite(double r);
// x/0 is a division by zero, 0/0 an invalid operation.
[[noreturn]] void divideByZero(double a);
[[noreturn]] void invalidOperation();
// LN of a negative number is invalid, that of 0 a division by zero.
[[noreturn]] void lnDomain(double a);

// These may throw (from out-of-line code).
double intPower(double a, double b);
double power(double a, double b);
double modulo(double a, double b);
double intDivide(double a, double b);
double ph(double a);
double random(double a, const RandomSource& source);

constexpr double TwoTo63 = 9223372036854775808.0;

// Total: a/0 is infinite or NaN.
inline double divide(double a, double b) {
    if (b == 0) [[unlikely]]
        divideByZero(a);
    return a / b;
}
inline double quotient(double a, double b) { return a / b; }

// Total: the sine and cosine of arguments whose magnitude reaches 2^63 are 0.
inline double sine(double a) { return std::fabs(a) >= TwoTo63 ? 0.0 : std::sin(a); }
inline double cosine(double a) { return std::fabs(a) >= TwoTo63 ? 0.0 : std::cos(a); }

// Total: the logarithm of 0 is -inf, of a negative number NaN.
inline double lnChecked(double a) {
    if (a <= 0) [[unlikely]]
        lnDomain(a);
    return std::log(a);
}
inline double lnPlain(double a) { return std::log(a); }

// Total: the square root of a negative number is NaN.
inline double sqrtChecked(double a) {
    if (a < 0) [[unlikely]]
        invalidOperation();
    return std::sqrt(a);
}
inline double sqrtPlain(double a) { return std::sqrt(a); }

inline double heav(double a) { return a >= 0 ? 1.0 : 0.0; }
inline double sign(double a) { return a < 0 ? -1.0 : (a > 0 ? 1.0 : 0.0); }
inline double zero(double a) { return a == 0 ? 0.0 : 1.0; }
inline double maximum(double a, double b) { return a >= b ? a : b; }
inline double minimum(double a, double b) { return a >= b ? b : a; }

} // namespace exprdetail
