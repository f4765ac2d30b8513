#pragma once
#include <QString>
#include <cstdint>

// Rounding to the nearest integer, halves to even. A value that is not finite
// or does not fit raises "Invalid floating point operation".
std::int64_t Round(double v);
// Round for values stored in 32-bit integer fields (same errors).
int RoundInt(double v);
// Truncation towards zero, with the same errors.
std::int64_t Trunc(double v);
// Integer division rounded down (towards minus infinity) and up; b != 0.
inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
inline std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

// Floating-point arithmetic that reports faults the way the platform does:
// invalid operation, division by zero and overflow raise their errors;
// underflow and inexact results are silent.
double Checked(double result);       // raises on NaN (invalid op) or infinity (overflow)
double Divide(double a, double b);   // a / b with the platform's errors
double SqrtChecked(double v);

// Number texts, with the comma as decimal separator.
// F(v, d): v rounded to 4 significant digits, fixed notation with d decimals
// (12.5664, 3 gives "12,570"); from 10 000 upwards the exponent form.
QString F(double v, int d);
// Fixed(v, p, d): the same with p significant digits.
QString Fixed(double v, int precision, int digits);
// R(v): two significant digits, three decimals, fixed notation for every
// value (1.4142 gives "1,400", 123 gives "120,000").
QString R(double v);
// G(v): general text, up to 15 significant digits, no trailing zeros.
QString G(double v);
// Whole numbers: plain decimal.
QString I(std::int64_t v);

// Text to number as the platform converts what the user typed: blanks around
// are allowed, the decimal separator is the comma, an exponent may follow.
// Otherwise raises "'<text>' is not a valid floating point value".
double StrToFloat(const QString& text);
bool TryStrToFloat(const QString& text, double& out);
// Text to integer, raising "'<text>' is not a valid integer value".
int StrToInt(const QString& text);
// Whether a number field holds no text at all (blanks at most): the entry
// refuses it with the field's own message rather than converting it.
bool IsBlank(const QString& text);

inline constexpr char16_t DecimalSeparator = u',';
