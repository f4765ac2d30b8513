/*
 * Formats numbers for the accuracy window's texts. Each function builds its digits in the
 * point-separated form that std::to_chars and QString::number write whatever the process locale,
 * then swaps in DecimalSeparator. Any leading hyphen becomes the typographic minus.
 */
#include "ExactTexts.h"
#include "platform/state/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace exacttext {

namespace {
const QString Minus = QStringLiteral("−");

QString withMinus(QString text)
{
    // Only a hyphen in front is replaced, so the exponent of a general-form text such as "1e-05"
    // keeps its hyphen.
    if (text.startsWith(u'-'))
        text.replace(0, 1, Minus);
    return text;
}
} // namespace

QString Significant(double v, int digits)
{
    // The general form of printf's "%.*g" as the "C" locale writes it,
    // whatever the process locale is.
    char buffer[64];
    // Zero is passed as +0.0, so −0.0 prints as "0" and not "−0". std::to_chars writes no
    // terminator.
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, v == 0 ? 0.0 : v, std::chars_format::general, digits);
    // The length is therefore taken from the returned end pointer.
    QString text = QString::fromLatin1(buffer, written.ptr - buffer);
    text.replace(u'.', DecimalSeparator);
    return withMinus(text);
}

QString Decimals(double v, int decimals)
{
    QString text = QString::number(v, 'f', decimals);
    text.replace(u'.', DecimalSeparator);
    return withMinus(text);
}

QString Grouped(std::int64_t v)
{
    QString digits = QString::number(std::llabs(v));
    // Spaces are inserted from the right, so earlier positions stay valid. 1234567 has size 7: an
    // insert at 4 gives "1234 567", then an insert at 1 gives "1 234 567".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u' ');
    return v < 0 ? Minus + digits : digits;
}

QString HalfPixels(double v)
{
    const double whole = std::trunc(v);
    QString text = Grouped(std::int64_t(whole));
    // Any fractional part is written as ",5", so callers pass whole or half values. Truncation
    // goes toward zero: −3.5 gives "−3" and then "−3,5".
    if (v != whole)
        text += QStringLiteral(",5");
    return text;
}

QString Percent(double relative)
{
    const double v = 100 * relative;
    // The sign comes from the unrounded value. 0.00001 gives v = 0.001, so it prints "+0,00 %",
    // while exactly 0 prints "0,00 %" with no sign.
    const QString sign = v > 0 ? QStringLiteral("+") : v < 0 ? Minus : QString();
    QString digits = QString::number(std::fabs(v), 'f', 2);
    digits.replace(u'.', DecimalSeparator);
    return sign + digits + QStringLiteral(" %");
}

QString Plural(std::int64_t n, const char* one, const char* few, const char* many)
{
    const std::int64_t m10 = std::llabs(n) % 10, m100 = std::llabs(n) % 100;
    // Examples: 1 and 21 take `one`; 2 to 4 and 22 take `few`; 11 to 14, 5 and 0 take `many`.
    const char* word = m10 == 1 && m100 != 11                             ? one
                       : m10 >= 2 && m10 <= 4 && (m100 < 12 || m100 > 14) ? few
                                                                          : many;
    return QString::fromUtf8(word);
}

} // namespace exacttext
