#include "Csv.h"

QString csvField(const QString& text)
{
    const bool quoted = text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')) ||
                        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
                        (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!quoted)
        return text;
    QString out = text;
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString csvLine(const QStringList& fields)
{
    QStringList out;
    for (const QString& f : fields)
        out << csvField(f);
    return out.join(QLatin1Char(';')) + QStringLiteral("\r\n");
}

QByteArray resultsCsv(const ResultsSnapshot& snapshot)
{
    QString text;
    text += csvLine({snapshot.program, snapshot.taken.toString(QStringLiteral("dd.MM.yyyy HH:mm"))});
    text += csvLine({QStringLiteral("Фигура"), figureTitle(snapshot.figure)});
    for (const auto& [label, value] : snapshot.parameters)
        text += csvLine({label, value});

    text += csvLine({});
    for (const QStringList& row : snapshot.series)
        text += csvLine(row);

    text += csvLine({});
    for (const QStringList& row : snapshot.comparison)
        text += csvLine(row);
    if (snapshot.mean)
        text += csvLine({QStringLiteral("Среднее значение площади"), snapshot.mean->area, QStringLiteral("±"),
                         snapshot.mean->deviation});
    if (snapshot.exactArea) {
        text += csvLine({QStringLiteral("Точная площадь"), exactAreaText(*snapshot.exactArea)});
        bool header = false;
        for (int m = 0; m < 3; ++m) {
            if (!snapshot.relativeErrors[m])
                continue;
            if (!header)
                text += csvLine({QStringLiteral("Метод"), QStringLiteral("Относительная погрешность, %")});
            header = true;
            text += csvLine({QString::fromUtf8(MethodNames[m]), percentText(*snapshot.relativeErrors[m])});
        }
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}
