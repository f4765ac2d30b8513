#pragma once
// Reading the outputs back as a teacher's programs would: a CSV parser of
// its own (fields separated by ";", quoted fields with doubled quotes, lines
// ended by CR LF), and the text and pictures of a PDF through poppler's
// pdftotext, pdfimages and pdfinfo.
#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cmath>

// The rows of a CSV text; a blank line is a row of one empty field.
inline QList<QStringList> parseCsv(const QString& text)
{
    QList<QStringList> rows;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (quoted) {
            if (c == '"' && next == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && field.isEmpty()) {
            quoted = true;
        } else if (c == ';') {
            fields << field;
            field.clear();
        } else if (c == '\r' && next == '\n') {
            fields << field;
            rows << fields;
            fields.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    if (!field.isEmpty() || !fields.isEmpty())
        rows << (fields << field);
    return rows;
}

// The CSV file's rows, after its byte-order mark (which must be there).
inline QList<QStringList> csvRows(const QByteArray& bytes, bool* bom = nullptr)
{
    const QByteArray mark("\xEF\xBB\xBF");
    if (bom)
        *bom = bytes.startsWith(mark);
    return parseCsv(QString::fromUtf8(bytes.startsWith(mark) ? bytes.mid(3) : bytes));
}

// The rows between blank rows: the figure, the series, the comparison.
inline QList<QList<QStringList>> csvSections(const QList<QStringList>& rows)
{
    QList<QList<QStringList>> sections(1);
    for (const QStringList& row : rows) {
        if (row == QStringList{QString()})
            sections.append(QList<QStringList>());
        else
            sections.last() << row;
    }
    return sections;
}

inline QString runTool(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("(%1 failed: %2)").arg(tool, QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString pdfText(const QString& path) { return runTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}); }
// The text with the page's columns kept on their lines.
inline QString pdfLayoutText(const QString& path)
{
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// A number as the outputs print it: decimal comma, a sign "+", "-" or "−".
inline double printedNumber(QString text)
{
    text = text.trimmed();
    text.replace(QChar(0x2212), QLatin1Char('-'));
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (text.startsWith(QLatin1Char('+')))
        text.remove(0, 1);
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok ? v : std::nan("");
}

// Whether an absolute and a relative error, as printed, follow from the
// area and the exact area printed beside them: the absolute error to its
// five decimals, the per cent to its two, with the sign of area − exact.
inline QString errorsFollow(const QString& area, const QString& exact, const QString& absolute,
                            const QString& percent)
{
    const double a = printedNumber(area), e = printedNumber(exact);
    const double abs = printedNumber(absolute), rel = printedNumber(percent);
    QString why;
    if (!absolute.isNull() && std::fabs(std::fabs(a - e) - abs) > 0.5e-5 + 1e-12)
        why += QStringLiteral("|%1 − %2| is not %3; ").arg(area, exact, absolute);
    const double want = (a - e) / e * 100;
    if (!(std::fabs(want - rel) <= 0.005 + 1e-9))
        why += QStringLiteral("(%1 − %2) / %2 is not %3 %; ").arg(area, exact, percent);
    const QString p = percent.trimmed();
    const bool signOk = want >= 0.005   ? p.startsWith(QLatin1Char('+'))
                        : want <= -0.005 ? (p.startsWith(QLatin1Char('-')) || p.startsWith(QChar(0x2212)))
                                         : true;
    if (!signOk)
        why += QStringLiteral("the sign of %1; ").arg(percent);
    return why;
}

// A word of a PDF page and its box, in points from the page's top left.
struct PdfWord {
    QString text;
    double left, top, right, bottom;
    double height() const { return bottom - top; }
};

// The words of a PDF's first page with their boxes (pdftotext -bbox).
inline QList<PdfWord> pdfWords(const QString& path)
{
    QList<PdfWord> words;
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                                               QStringLiteral("1"), path, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        QString text = m.captured(5);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        words << PdfWord{text, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble()};
    }
    return words;
}

// The pictures of a PDF: one "width height" per picture.
inline QStringList pdfPictures(const QString& path)
{
    QStringList out;
    const QStringList lines = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split('\n');
    for (const QString& line : lines.mid(2)) {
        const QStringList w = line.split(' ', Qt::SkipEmptyParts);
        if (w.size() > 4 && w[2] == QLatin1String("image"))
            out << w[3] + ' ' + w[4];
    }
    return out;
}

inline int pdfPages(const QString& path)
{
    for (const QString& line : runTool(QStringLiteral("pdfinfo"), {path}).split('\n'))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// The fonts of a PDF, each with whether it is embedded: "name yes".
inline QStringList pdfFonts(const QString& path)
{
    QStringList out;
    const QStringList lines = runTool(QStringLiteral("pdffonts"), {path}).split('\n');
    for (const QString& line : lines.mid(2)) {
        // name, type (of one or more words), encoding, then emb sub uni id
        const QStringList w = line.split(' ', Qt::SkipEmptyParts);
        if (w.size() >= 7)
            out << w[0] + ' ' + w[w.size() - 5];
    }
    return out;
}
