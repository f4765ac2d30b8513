#include "Numbers.h"
#include "Errors.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

[[noreturn]] void invalidOp() { throw AppError(errtext::InvalidOp); }

// The decimal digits of |v| (no leading zeros, at least one digit) and the
// position of the decimal point: |v| = 0.<digits> * 10^exponent. The value is
// first rounded to 18 significant digits, as the platform's conversion does.
struct Decimal {
    std::string digits;
    int exponent = 0;
    bool negative = false;
    bool zero() const { return digits.empty(); }
};

Decimal toDecimal(double v)
{
    Decimal d;
    d.negative = std::signbit(v);
    v = std::fabs(v);
    if (v == 0.0)
        return d;
    // 18 significant digits, correctly rounded, "d.ddd...e±xx" in every
    // locale (std::to_chars never reads the process locale).
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 17);
    const std::string s(buf, written.ptr);
    const auto e = s.find('e');
    int exp10 = 0;
    const char* expFirst = s.c_str() + e + 1;
    if (*expFirst == '+')
        ++expFirst;
    std::from_chars(expFirst, s.c_str() + s.size(), exp10);
    for (char c : s.substr(0, e))
        if (c >= '0' && c <= '9')
            d.digits.push_back(c);
    d.exponent = exp10 + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Keep n significant digits, rounding half away from zero.
void roundTo(Decimal& d, int n)
{
    if (d.zero())
        return;
    if (n < 0) {
        d.digits.clear();
        return;
    }
    if (int(d.digits.size()) <= n)
        return;
    const bool up = d.digits[n] >= '5';
    d.digits.resize(n);
    if (up) {
        int i = n - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.exponent += 1;
            d.digits.pop_back();
            if (n == 0) { // rounding 0.5 at position 0 gives one digit
                d.digits = "1";
            }
        } else {
            d.digits[i] += 1;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

char digitAt(const Decimal& d, int i) { return i >= 0 && i < int(d.digits.size()) ? d.digits[i] : '0'; }

// Scientific form of the general format: mantissa without trailing zeros,
// "E", the exponent with a minus when negative.
QString scientific(const Decimal& d)
{
    QString s;
    if (d.negative)
        s += '-';
    s += QChar(d.digits[0]);
    if (d.digits.size() > 1) {
        s += QChar(DecimalSeparator);
        s += QString::fromStdString(d.digits.substr(1));
    }
    s += 'E';
    s += QString::number(d.exponent - 1);
    return s;
}

QString special(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
}

} // namespace

std::int64_t Round(double v)
{
    if (!std::isfinite(v) || std::fabs(v) >= 9.2233720368547758e18)
        invalidOp();
    return static_cast<std::int64_t>(std::nearbyint(v)); // default mode: halves to even
}

int RoundInt(double v)
{
    const std::int64_t r = Round(v);
    if (r > INT32_MAX || r < INT32_MIN)
        invalidOp();
    return int(r);
}

std::int64_t Trunc(double v)
{
    if (!std::isfinite(v) || std::fabs(v) >= 9.2233720368547758e18)
        invalidOp();
    return static_cast<std::int64_t>(v);
}

double Checked(double result)
{
    if (std::isnan(result))
        throw AppError(errtext::InvalidOp);
    if (std::isinf(result))
        throw AppError(errtext::Overflow);
    return result;
}

double Divide(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        invalidOp();
    if (b == 0.0) {
        if (a == 0.0)
            invalidOp();
        throw AppError(errtext::ZeroDivide);
    }
    return Checked(a / b);
}

double SqrtChecked(double v)
{
    if (std::isnan(v) || v < 0)
        invalidOp();
    return std::sqrt(v);
}

namespace {

// v rounded once, to `precision` significant digits but no finer than
// `digits` decimals, in fixed notation; values of 10^precision and more in
// the exponent form when `exponentAbove` is set.
QString fixedText(double v, int precision, int digits, bool exponentAbove)
{
    if (!std::isfinite(v))
        return special(v);
    Decimal d = toDecimal(v);
    roundTo(d, std::min(precision, d.exponent + digits));
    if (d.zero())
        d.negative = false;
    if (exponentAbove && !d.zero() && d.exponent > precision)
        return scientific(d);
    QString s;
    if (d.negative)
        s += '-';
    if (d.zero() || d.exponent <= 0)
        s += '0';
    else
        for (int i = 0; i < d.exponent; ++i)
            s += QChar(digitAt(d, i));
    if (digits > 0) {
        s += QChar(DecimalSeparator);
        for (int i = 0; i < digits; ++i)
            s += QChar(d.zero() ? '0' : digitAt(d, d.exponent + i));
    }
    return s;
}

} // namespace

QString Fixed(double v, int precision, int digits) { return fixedText(v, precision, digits, true); }

QString F(double v, int d) { return Fixed(v, 4, d); }

// The messages name a bound of the argument range, which the on-screen route
// lets reach any size: always fixed, 150 gives "150,000".
QString R(double v) { return fixedText(v, 2, 3, false); }

QString G(double v)
{
    if (!std::isfinite(v))
        return special(v);
    Decimal d = toDecimal(v);
    roundTo(d, 15);
    if (d.zero())
        return QStringLiteral("0");
    if (d.exponent > 15 || d.exponent < -4)
        return scientific(d);
    QString s;
    if (d.negative)
        s += '-';
    if (d.exponent <= 0)
        s += '0';
    else
        for (int i = 0; i < d.exponent; ++i)
            s += QChar(digitAt(d, i));
    if (int(d.digits.size()) > d.exponent) {
        s += QChar(DecimalSeparator);
        for (int i = d.exponent; i < int(d.digits.size()); ++i)
            s += QChar(digitAt(d, i));
    }
    return s;
}

QString I(std::int64_t v) { return QString::number(v); }

bool TryStrToFloat(const QString& text, double& out)
{
    // The text, blanks around it aside, must be wholly one number: a sign,
    // digits with at most one decimal comma, and an exponent. It is copied
    // into the plain form std::from_chars reads (the point as separator, no
    // plus sign), which is the same in every locale of the process.
    const QString t = text.trimmed();
    std::string s;
    int i = 0;
    const int n = int(t.size());
    auto at = [&](int k) { return k < n ? t[k].unicode() : char16_t(0); };
    bool negative = false;
    if (at(i) == u'+' || at(i) == u'-')
        negative = t[i++] == u'-';
    if (negative)
        s.push_back('-');
    // Where the first significant digit stands, as a power of ten (for a
    // value too small or too large for a double).
    long long leading = 0;
    bool significant = false;
    int mantDigits = 0;
    while (at(i) >= u'0' && at(i) <= u'9') {
        significant = significant || at(i) != u'0';
        if (significant)
            ++leading;
        s.push_back(char(at(i++)));
        ++mantDigits;
    }
    if (at(i) == DecimalSeparator) {
        s.push_back('.');
        ++i;
        while (at(i) >= u'0' && at(i) <= u'9') {
            if (!significant) {
                significant = at(i) != u'0';
                if (!significant)
                    --leading;
            }
            s.push_back(char(at(i++)));
            ++mantDigits;
        }
    }
    if (mantDigits == 0)
        return false;
    long long exponent = 0;
    if (at(i) == u'e' || at(i) == u'E') {
        s.push_back('e');
        ++i;
        bool expNegative = false;
        if (at(i) == u'+' || at(i) == u'-')
            expNegative = t[i++] == u'-';
        if (expNegative)
            s.push_back('-');
        int expDigits = 0;
        while (at(i) >= u'0' && at(i) <= u'9') {
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (at(i) - u'0');
            s.push_back(char(at(i++)));
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
        if (expNegative)
            exponent = -exponent;
    }
    if (i != n)
        return false;
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (end != s.data() + s.size())
        return false;
    if (ec == std::errc::result_out_of_range) {
        // Too small for a double reads as zero, as the platform's conversion
        // does; too large is no number.
        if (!significant || leading + exponent > 0)
            return false;
        v = negative ? -0.0 : 0.0;
    } else if (ec != std::errc()) {
        return false;
    }
    if (!std::isfinite(v))
        return false;
    out = v;
    return true;
}

double StrToFloat(const QString& text)
{
    double v = 0;
    if (!TryStrToFloat(text, v))
        throw AppError(QString::fromUtf8(errtext::NotAFloat).arg(text));
    return v;
}

int StrToInt(const QString& text)
{
    bool ok = false;
    const QString t = text.trimmed();
    const int v = t.toInt(&ok, 10);
    if (!ok)
        throw AppError(QString::fromUtf8(errtext::NotAnInteger).arg(text));
    return v;
}

bool IsBlank(const QString& text) { return text.trimmed().isEmpty(); }
