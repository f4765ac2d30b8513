/*
 * Works out the texts and errors that every output prints, from a ResultsSnapshot alone. Each
 * error is taken from printed texts (the area as the grid shows it and the exact area as
 * exactAreaText prints it), so a reader gets the same numbers from the page.
 */
#include "Snapshot.h"
#include "accuracy/ExactTexts.h"
#include "platform/state/Numbers.h"

#include <cmath>


bool ResultsSnapshot::hasMeasurements() const
{
    // The series' first row is its header, so two rows mean at least one measurement. Comparison
    // row 0 is a header too, and column 1 holds each method's area.
    if (series.size() > 1)
        return true;
    for (int row = 1; row < comparison.size(); ++row)
        if (comparison[row].size() > 1 && !comparison[row][1].isEmpty())
            return true;
    return false;
}

QString ResultsSnapshot::measurementsKey() const
{
    // Unit and record separators cannot occur in the window's texts.
    const QChar unit(0x1f), record(0x1e);
    QStringList parts{figure};
    for (const QStringList& row : series)
        parts << row.join(unit);
    // The empty part keeps the series apart from the comparison in the key.
    parts << QString();
    for (const QStringList& row : comparison)
        parts << row.join(unit);
    if (mean)
        parts << mean->area + unit + mean->deviation;
    return parts.join(record);
}

QString figureTitle(const QString& figureName)
{
    const QString name = figureName.trimmed();
    // The window names a figure between graphs with a leading comma, so a title needs a noun
    // before it.
    if (name.startsWith(QLatin1Char(',')))
        return QStringLiteral("Фигура") + name;
    return name;
}

namespace {

std::optional<double> number(const QString& text)
{
    double v = 0;
    if (text.trimmed().isEmpty() || !TryStrToFloat(text, v))
        return std::nullopt;
    return v;
}

// The exact area as the outputs print it.
std::optional<double> shownExact(const ResultsSnapshot& s)
{
    if (!s.exactArea || !(*s.exactArea > 0))
        return std::nullopt;
    // The exact area is parsed back from its printed text, so 3.1415926 counts as 3.14159 in every
    // error.
    const auto e = number(exactAreaText(*s.exactArea));
    if (!e || !(*e > 0))
        return std::nullopt;
    return e;
}
} // namespace

std::optional<ShownArea> shownArea(const ResultsSnapshot& s, int method)
{
    // Row 0 of the comparison is its header, so method 0 (Monte Carlo) is row 1.
    const int row = method + 1;
    if (method < 0 || method > 2 || row >= s.comparison.size())
        return std::nullopt;
    return Results::splitComparisonCell(s.comparison[row].value(1));
}

QString methodName(int method) { return Results::methodName(Results::Method(method + 1)); }

std::optional<double> absoluteError(const ResultsSnapshot& s, const QString& areaText)
{
    const auto e = shownExact(s);
    const auto a = number(areaText);
    if (!e || !a)
        return std::nullopt;
    return std::fabs(*a - *e);
}

std::optional<double> relativeError(const ResultsSnapshot& s, const QString& areaText)
{
    const auto e = shownExact(s);
    const auto a = number(areaText);
    if (!e || !a)
        return std::nullopt;
    // The error is signed and relative: an area of 3,15 against 3,14159 gives 0.00841 / 3.14159 ≈
    // +0.00268.
    return (*a - *e) / *e;
}

std::optional<double> rowError(const ResultsSnapshot& s, const QStringList& row)
{
    // The figure's area is the last column of the results grid.
    constexpr int AreaColumn = 5;
    return relativeError(s, row.value(AreaColumn));
}

QString areaKind(const ResultsSnapshot& s, int method)
{
    const int n = method >= 0 && method < 3 ? s.seriesOf[method] : 0;
    if (n < 2)
        return QStringLiteral("одно измерение");
    // Numbers ending in 1, except those ending in 11, take the singular genitive. 21 reads "из 21
    // измерения" and 11 reads "из 11 измерений".
    const bool one = n % 10 == 1 && n % 100 != 11;
    return QStringLiteral("среднее серии из %1 %2").arg(n).arg(one ? QStringLiteral("измерения")
                                                                   : QStringLiteral("измерений"));
}

QString noAreaText(const ResultsSnapshot& s, int method)
{
    // A method index out of range counts as applying, so it reads "не измерена".
    const bool applies = method < 0 || method > 2 || s.applies[std::size_t(method)];
    return applies ? QStringLiteral("не измерена") : QStringLiteral("не применяется");
}

QString exactAreaText(double area) { return exacttext::Decimals(area); }

QString absoluteText(double error) { return exacttext::Decimals(error); }

QString percentText(double relativeError, bool forSpreadsheet)
{
    // The accuracy window's form, "+0,26 %", without the unit.
    QString text = exacttext::Percent(relativeError);
    if (text.endsWith(QStringLiteral(" %")))
        text.chop(2);
    if (forSpreadsheet)
        text.replace(QChar(0x2212), QLatin1Char('-'));
    return text;
}

QString slopeText(double slope, bool forSpreadsheet)
{
    // The slope is rounded to hundredths first. A slope of −0.004 prints as "−0,00", and the sign
    // is then dropped.
    QString text = exacttext::Decimals(std::round(slope * 100) / 100, 2);
    if (text == QStringLiteral("−0,00"))
        text = QStringLiteral("0,00");
    if (forSpreadsheet)
        text.replace(QChar(0x2212), QLatin1Char('-'));
    return text;
}

IntervalTexts intervalTexts(const ResultsSnapshot::Interval& c)
{
    // The ends come from the rounded centre and half-width. For 2.123456 and 0.0123449 that gives
    // 2,12346 ± 0,01234, so the ends are 2,11112 and 2,13580.
    const auto fifth = [](double v) { return std::round(v * 1e5) / 1e5; };
    const double centre = fifth(c.centre), half = fifth(c.halfWidth);
    return {exactAreaText(centre), absoluteText(half), exactAreaText(centre - half), exactAreaText(centre + half)};
}
