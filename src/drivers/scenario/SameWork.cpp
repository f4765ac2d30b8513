/*
 * Tells whether two saved works hold the same items and, if not, says how they differ. Both byte
 * arrays are parsed with work::Reader and their keys are compared one by one. Keys whose values
 * both start with "png:" are decoded and compared pixel by pixel, so a different encoding of the
 * same picture does not count as a difference. Every other value is compared as raw bytes and
 * shown shortened.
 */
#include "SameWork.h"
#include "platform/work/WorkText.h"

#include <QImage>
#include <QStringList>

namespace {

QString shortened(const QByteArray& v)
{
    // Keeps at most the first 80 bytes and marks a longer value with an ellipsis, so one long
    // value cannot flood the report.
    const QString s = QString::fromUtf8(v.left(80));
    return v.size() > 80 ? s + QStringLiteral("…") : s;
}

QString imageDifference(const QByteArray& expected, const QByteArray& actual)
{
    QImage a, b;
    // The caller has already checked the "png:" prefix, so mid(4) drops exactly those four
    // characters before the base64 PNG is decoded.
    a.loadFromData(QByteArray::fromBase64(expected.mid(4)), "PNG");
    b.loadFromData(QByteArray::fromBase64(actual.mid(4)), "PNG");
    // Reports the actual size against the expected one, for example "a picture of 10 x 20,
    // expected 12 x 20".
    if (a.size() != b.size())
        return QStringLiteral("a picture of %1 x %2, expected %3 x %4")
            .arg(b.width())
            .arg(b.height())
            .arg(a.width())
            .arg(a.height());
    // Both pictures are brought to one pixel format so that pixel() compares colours, not how they
    // are stored.
    a = a.convertToFormat(QImage::Format_RGB32);
    b = b.convertToFormat(QImage::Format_RGB32);
    long long n = 0;
    QString first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && n++ == 0)
                first = QStringLiteral("the first at %1 %2: expected %3, got %4")
                            .arg(x)
                            .arg(y)
                            .arg(QColor(a.pixel(x, y)).name(), QColor(b.pixel(x, y)).name());
    // Empty when the pixels match even though the encoded bytes differed; the caller then notes
    // nothing for that key.
    return n ? QStringLiteral("%1 pixels differ, %2").arg(n).arg(first) : QString();
}

} // namespace

QString workDifference(const QByteArray& expected, const QByteArray& actual)
{
    // Identical bytes need no parsing and always count as the same work.
    if (expected == actual)
        return {};
    try {
        const work::Reader e(expected), a(actual);
        QStringList differences;
        auto note = [&](const QString& text) { differences << text; };
        for (const QString& key : e.keys()) {
            if (!a.has(key)) {
                note(QStringLiteral("%1: missing now").arg(key));
                continue;
            }
            const QByteArray ev = e.raw(key), av = a.raw(key);
            if (ev == av)
                continue;
            if (ev.startsWith("png:") && av.startsWith("png:")) {
                const QString d = imageDifference(ev, av);
                if (!d.isEmpty())
                    note(QStringLiteral("%1: %2").arg(key, d));
                continue;
            }
            note(QStringLiteral("%1: expected %2, got %3").arg(key, shortened(ev), shortened(av)));
        }
        // Keys present only in the actual work are reported after those of the saved one.
        for (const QString& key : a.keys())
            if (!e.has(key))
                note(QStringLiteral("%1: not in the saved work").arg(key));
        if (differences.isEmpty())
            return {};
        const qsizetype n = differences.size();
        // The count covers every difference, but the list is cut to six; with 9 differences the
        // text reads "9 items differ: " followed by six items and "…".
        if (n > 6)
            differences = differences.mid(0, 6) << QStringLiteral("…");
        return QStringLiteral("%1 items differ: %2").arg(n).arg(differences.join(QStringLiteral("; ")));
    } catch (const work::Fault& f) {
        return QStringLiteral("the saved work cannot be read: ") + f.reason();
    }
}
