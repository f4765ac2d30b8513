/*
 * Checks and converts numeric literal text. isNumberText accepts a text only when forEachNumberEnd
 * offers an end at exactly its length. numberValue handles "PI" and "-PI" directly, then strips
 * one sign and treats a literal with no digit before its exponent as zero. Every other literal
 * goes through from_chars, with a C-locale strtod_l used when the value leaves the double range.
 */
#include "Number.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace exprdetail {

bool isNumberText(std::string_view text) {
    if (text.empty()) return false;
    const int n = static_cast<int>(text.size());
    bool found = false;
    // Only an end equal to the full length is accepted, so "12+" is rejected even though "12" is a
    // literal.
    forEachNumberEnd(text, 0, n, [n](int p) { return p == n; }, [&](int) { found = true; });
    return found;
}

namespace {

// Locale-independent conversion for the rare literals that leave the range
// of from_chars (overflow to infinity, underflow to zero).
double convertOutOfRange(const std::string& text) {
    // The C locale is created once, on the first out-of-range literal, and reused after that.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return strtod_l(text.c_str(), nullptr, cLocale);
}

} // namespace

double numberValue(std::string_view text) {
    if (text == "PI") return 3.141592653589793;
    if (text == "-PI") return -3.141592653589793;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    bool hasDigit = false;
    for (char c : text) {
        // Digits after "E" do not count, so "E5" and "-.E3" take the zero path below.
        if (c == 'E') break;
        if (isDigit(c)) { hasDigit = true; break; }
    }
    // The sign is kept, so "-." gives -0.0.
    if (!hasDigit) return negative ? -0.0 : 0.0;
    double v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    // from_chars leaves v unchanged when the value is out of range, so strtod_l supplies the
    // infinity or zero instead.
    if (r.ec == std::errc::result_out_of_range) v = convertOutOfRange(std::string(text));
    return negative ? -v : v;
}

} // namespace exprdetail
