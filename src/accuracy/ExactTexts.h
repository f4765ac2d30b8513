#pragma once
// Number texts of the accuracy window, beside the window's own F(v, d): the
// exact values with more digits, the signed per cent of a relative error,
// whole numbers in groups of three. Decimal comma; a negative value has the
// minus sign "−".
#include <QString>
#include <cstdint>

namespace exacttext {

// v with up to `digits` significant digits, trailing zeros dropped:
// 12.566370614 gives "12,5664", 7.9524 gives "7,9524", 16 gives "16",
// −0.824132 gives "−0,824132".
QString Significant(double v, int digits = 6);
// v with exactly `decimals` decimals: Decimals(28.2743338823, 5) gives
// "28,27434", the form of the exact area, its absolute errors and the Monte
// Carlo interval wherever an error is worked out from them.
QString Decimals(double v, int decimals = 5);
// Whole numbers in groups of three digits: 32988 gives "32 988".
QString Grouped(std::int64_t v);
// A pixel count that may end in a half (an area by the shoelace formula):
// 25980.5 gives "25 980,5".
QString HalfPixels(double v);
// A relative error in per cent with its sign, rounded to 2 decimals:
// 0.005234 gives "+0,52 %", −0.013 gives "−1,30 %".
QString Percent(double relative);
// Russian noun after a count: Plural(5, "строка", "строки", "строк").
QString Plural(std::int64_t n, const char* one, const char* few, const char* many);

} // namespace exacttext
