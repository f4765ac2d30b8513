#include "SaveFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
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

QString fileNamePart(const QString& text)
{
    QString part;
    for (const QChar c : text) {
        const bool refused = c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                             c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph ||
                             QStringLiteral("/\\:*?\"<>|").contains(c);
        if (!refused)
            part += c;
    }
    // Blanks of every kind become plain blanks, then the ends go.
    part = part.simplified();
    while (!part.isEmpty() && (part.front() == u'-' || part.front() == u' '))
        part.remove(0, 1);
    while (!part.isEmpty() && (part.back() == u'-' || part.back() == u' ' || part.back() == u'.'))
        part.chop(1);
    if (!part.isEmpty() && part.count(u'.') == part.size())
        part.clear();
    return part;
}

QString suggestedFileName(const QString& figureName, const QDateTime& when, const QString& suffix, const Pupil& pupil)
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
    // The surname: the first word of the name as a class list writes it.
    const QString surname = fileNamePart(pupil.name.simplified().section(QLatin1Char(' '), 0, 0));
    if (!surname.isEmpty())
        words << surname;
    QString schoolClass = pupil.schoolClass;
    schoolClass.remove(QRegularExpression(QStringLiteral("\\s")));
    schoolClass = fileNamePart(schoolClass);
    if (!schoolClass.isEmpty())
        words << schoolClass;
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
