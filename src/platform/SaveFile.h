#pragma once
// Writing an output file whole or not at all, and the names it suggests.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "UserSettings.h"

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

// The name a save dialog suggests: "площадь", the figure, the pupil's
// surname and the class where they are known, and the date and time, for
// example площадь-круг-Иванов-7Б-2026-12-17-1430.csv; the figure's name in
// lower case, its words joined by "-", without punctuation; the surname is
// the first word of the pupil's name, the class without blanks, each without
// what a file system may refuse in a name (fileNamePart).
QString suggestedFileName(const QString& figureName, const QDateTime& when, const QString& suffix,
                          const Pupil& pupil = {});

// `text` made fit to stand in a file's name: without path separators,
// control characters and the characters some file systems refuse
// (: * ? " < > |), blanks and dashes at either end taken off, and no name
// of dots alone.
QString fileNamePart(const QString& text);

// The user's documents folder (the home folder where there is none).
QString documentsFolder();
