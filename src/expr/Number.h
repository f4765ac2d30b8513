#pragma once
// Numeric literals of formulas: an optional sign, digits, an optional "." with
// digits, an optional exponent "E" [sign] digits, where the digit part may be
// empty ("." and "E5" are 0) but the text is neither empty nor a sign alone;
// and the names "PI" and "-PI".

#include <string_view>

namespace exprdetail {

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Calls emit(end) for the ends p (start < p <= limit) at which text[start, p)
// is a numeric literal and accept(p) holds. Only ends that a longer literal
// cannot swallow are offered, which is every end a following operator or the
// limit can meet.
template <class Accept, class Emit>
void forEachNumberEnd(std::string_view t, int start, int limit, Accept&& accept, Emit&& emit) {
    const char* s = t.data();
    if (s[start] == 'P') {
        if (start + 2 <= limit && s[start + 1] == 'I' && accept(start + 2)) emit(start + 2);
        return;
    }
    int i = start;
    if (s[i] == '+' || s[i] == '-') {
        ++i;
        if (s[start] == '-' && i + 2 <= limit && s[i] == 'P' && s[i + 1] == 'I') {
            if (accept(i + 2)) emit(i + 2);
            return;
        }
    }
    int j = i;
    while (j < limit && isDigit(s[j])) ++j;
    // Inside a run of digits the next character is a digit, so only the end
    // of the run can be followed by an operator or the limit.
    if (j > i && accept(j)) emit(j);
    int mantissaEnd = j;
    if (j < limit && s[j] == '.') {
        int f = j + 1;
        while (f < limit && isDigit(s[f])) ++f;
        if (accept(f)) emit(f);
        mantissaEnd = f;
    }
    if (mantissaEnd < limit && s[mantissaEnd] == 'E') {
        int e = mantissaEnd + 1;
        if (e < limit && (s[e] == '+' || s[e] == '-')) ++e;
        int d = e;
        while (d < limit && isDigit(s[d])) ++d;
        if (d > e && accept(d)) emit(d);
    }
}

// True when the whole of text is a numeric literal.
bool isNumberText(std::string_view text);

// The value of a literal accepted by isNumberText: the nearest double; an
// empty digit part is 0; a magnitude beyond the double range is infinite.
double numberValue(std::string_view text);

} // namespace exprdetail
