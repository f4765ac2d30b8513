/*
 * Builds the results export as semicolon-separated text: csvField quotes one cell when needed,
 * csvLine joins cells into one CRLF-ended record, and resultsCsv walks a ResultsSnapshot block by
 * block (header facts, the series grid, the method comparison, the Monte Carlo interval, the
 * convergence slopes) and returns it all as UTF-8 bytes.
 */
#include "Csv.h"
#include "platform/state/Numbers.h"

QString csvField(const QString& text)
{
    // A cell is quoted when it holds the separator, a quote or a line break, or starts or ends
    // with whitespace, so a reader neither splits nor trims it; an empty cell stays bare.
    const bool quoted = text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')) ||
                        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
                        (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!quoted)
        return text;
    QString out = text;
    // Inner quotes are doubled, so a"b is written as "a""b".
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString csvLine(const QStringList& fields)
{
    QStringList out;
    for (const QString& f : fields)
        out << csvField(f);
    // An empty field list yields only the CRLF, a blank line, which resultsCsv uses to separate
    // its blocks.
    return out.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}

namespace {

QString optionalText(const std::optional<double>& v, QString (*text)(double))
{
    // An absent value becomes an empty cell, which keeps the columns aligned.
    return v ? text(*v) : QString();
}

QString percentCell(double relative) { return percentText(relative); }

} // namespace

QByteArray resultsCsv(const ResultsSnapshot& snapshot)
{
    const ResultsSnapshot& s = snapshot;
    QString text;
    text += csvLine({s.program, s.taken.toString(QStringLiteral("dd.MM.yyyy HH:mm"))});
    // Whose work it is, where the pupil has said.
    if (!s.pupil.isEmpty())
        text += csvLine({QStringLiteral("Ученик"), s.pupil});
    if (!s.schoolClass.isEmpty())
        text += csvLine({QStringLiteral("Класс"), s.schoolClass});
    text += csvLine({QStringLiteral("Фигура"), figureTitle(s.figure)});
    for (const auto& [label, value] : s.parameters)
        text += csvLine({label, value});

    // The series as the results grid shows it, each row with its relative
    // error worked out from the area in the row.
    text += csvLine({});
    for (int row = 0; row < s.series.size(); ++row) {
        QStringList cells = s.series[row];
        // With an exact area known, each row gets a relative-error column. Short rows are padded
        // with empty cells to six, so the error always lands in the seventh column. Row 0 gets the
        // column title instead of an error, and each error is worked from the unpadded row.
        if (s.exactArea) {
            while (cells.size() < 6)
                cells << QString();
            cells << (row == 0 ? QStringLiteral("Относительная погрешность, %")
                               : optionalText(rowError(s, s.series[row]), percentCell));
        }
        text += csvLine(cells);
    }

    // The exact area, then one row per method with its area as the
    // comparison grid shows it and the errors of that area.
    text += csvLine({});
    if (s.exactArea)
        text += csvLine({QStringLiteral("Точная площадь"), exactAreaText(*s.exactArea)});
    if (!s.comparison.isEmpty()) {
        text += csvLine({QStringLiteral("Метод"), QStringLiteral("Площадь"),
                         QStringLiteral("Отклонение от среднего трёх методов"), QStringLiteral("Что это за площадь"),
                         QStringLiteral("Абсолютная погрешность"), QStringLiteral("Относительная погрешность, %")});
        // One line for each of the three methods. A method with no shown area gives only its name,
        // two empty cells and the reason text in the fourth column.
        for (int m = 0; m < 3; ++m) {
            const std::optional<ShownArea> a = shownArea(s, m);
            if (!a) {
                text += csvLine({methodName(m), QString(), QString(), noAreaText(s, m)});
                continue;
            }
            text += csvLine({methodName(m), a->area, a->deviation, areaKind(s, m),
                             optionalText(absoluteError(s, a->area), absoluteText),
                             optionalText(relativeError(s, a->area), percentCell)});
        }
        if (s.mean)
            text += csvLine({QStringLiteral("Среднее трёх методов"), s.mean->area, s.mean->deviation,
                             QStringLiteral("среднее трёх методов"),
                             optionalText(absoluteError(s, s.mean->area), absoluteText),
                             optionalText(relativeError(s, s.mean->area), percentCell)});
    }
    if (s.monteCarlo) {
        const ResultsSnapshot::Interval& c = *s.monteCarlo;
        QStringList header{QStringLiteral("Монте-Карло, последний счёт"), QStringLiteral("Nф"),
                           QStringLiteral("Nо"),
                           QStringLiteral("Sо"),
                           QStringLiteral("Центр 95 % интервала"),
                           QStringLiteral("Полуширина"),
                           QStringLiteral("От"),
                           QStringLiteral("До")};
        const IntervalTexts i = intervalTexts(c);
        QStringList row{QString(), I(c.figurePoints), I(c.basePoints), F(c.baseArea, 3), i.centre, i.halfWidth,
                        i.low, i.high};
        // The coverage column is added to header and row together, so both lines keep the same
        // width.
        if (s.exactArea) {
            header << QStringLiteral("Точная площадь в интервале");
            row << (c.coversExact ? QStringLiteral("да") : QStringLiteral("нет"));
        }
        text += csvLine(header);
        text += csvLine(row);
    }
    // The last convergence experiment's slopes, with the words of the
    // window "Сходимость методов".
    bool slopes = false;
    // The slope block is written only when at least one method has a slope, and a method without
    // one gets no line.
    for (const auto& slope : s.experimentSlopes)
        slopes = slopes || slope.has_value();
    if (slopes) {
        text += csvLine({QStringLiteral("Опыт сходимости"), QStringLiteral("Наклон ошибки по N"),
                         QStringLiteral("Словами")});
        for (int m = 0; m < 3; ++m)
            if (const auto& slope = s.experimentSlopes[std::size_t(m)])
                text += csvLine({methodName(m), slopeText(*slope), conv::SlopeWords(*slope)});
    }
    // A fixed three-byte prefix goes ahead of the UTF-8 encoded text.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}
