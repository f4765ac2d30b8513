#include "SaveFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

QString saveWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk, a size limit) is seen
    // at once: through the buffer it would be lost and the shortened file
    // put in place of the earlier one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        written += n;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}

QString saveFailedText(const QString& path, const QString& reason)
{
    return QString::fromUtf8(SaveFailed) + QLatin1Char('\n') + QDir::toNativeSeparators(path) +
           QStringLiteral(": ") + reason;
}

QString suggestedFileName(const QString& figureName, const QDateTime& when, const QString& suffix)
{
    QStringList words{QStringLiteral("площадь")};
    QString word;
    for (const QChar c : figureName.toLower() + QLatin1Char(' ')) {
        if (c.isLetterOrNumber()) {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    words << when.toString(QStringLiteral("yyyy-MM-dd-HHmm"));
    return words.join(QLatin1Char('-')) + QLatin1Char('.') + suffix;
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}
