#include "Snapshot.h"


bool ResultsSnapshot::hasMeasurements() const
{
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
    if (name.startsWith(QLatin1Char(',')))
        return QStringLiteral("Фигура") + name;
    return name;
}

namespace {
QString withComma(QString text) { return text.replace(QLatin1Char('.'), QLatin1Char(',')); }
} // namespace

QString exactAreaText(double area) { return withComma(QString::number(area, 'f', 5)); }

QString percentText(double relativeError)
{
    QString text = withComma(QString::number(relativeError * 100, 'f', 2));
    // An error that rounds to nothing has no sign.
    if (text == QLatin1String("-0,00"))
        text = QStringLiteral("0,00");
    return text;
}
