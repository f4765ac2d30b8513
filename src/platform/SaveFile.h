#pragma once
// Writing an output file whole or not at all, and the names it suggests.
#include <QByteArray>
#include <QDateTime>
#include <QString>

// Writes `bytes` to `path` through a temporary file beside it that replaces
// the file only once everything is written: on any failure (a folder
// without write permission, a full disk, a path that is a folder) nothing of
// the new file is left and an earlier file of that name stays as it was.
// Returns an empty text on success, else the system's reason.
QString saveWhole(const QString& path, const QByteArray& bytes);

// The first line of the error box of a failed save.
inline constexpr const char* SaveFailed = "Не удалось сохранить файл.";
// The error box's text: that line, then the file and the system's reason.
QString saveFailedText(const QString& path, const QString& reason);

// The name a save dialog suggests: "площадь", the figure and the date and
// time, for example площадь-квадрат-2026-12-16-1430.csv; the figure's name
// in lower case, its words joined by "-", without punctuation.
QString suggestedFileName(const QString& figureName, const QDateTime& when, const QString& suffix);

// The user's documents folder (the home folder where there is none).
QString documentsFolder();
