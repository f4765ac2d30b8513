/*
 * Reads and writes the pupil and the last save folder through a fresh QSettings opened on every
 * call, and lets tests and drivers move the INI file elsewhere.
 */
#include "UserSettings.h"
#include "SaveFile.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// Set only by useSettingsFolder, and it guards clearSettings.
bool setAside = false;

QSettings settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("areameter"),
                     QStringLiteral("areameter"));
}

const QString PupilKey = QStringLiteral("pupil/name");
const QString ClassKey = QStringLiteral("pupil/class");
const QString FolderKey = QStringLiteral("files/lastFolder");

} // namespace

Pupil storedPupil()
{
    const QSettings s = settings();
    return {s.value(PupilKey).toString(), s.value(ClassKey).toString()};
}

void storePupil(const Pupil& pupil)
{
    QSettings s = settings();
    s.setValue(PupilKey, pupil.name.trimmed());
    s.setValue(ClassKey, pupil.schoolClass.trimmed());
}

QString lastSaveFolder() { return settings().value(FolderKey).toString(); }

void storeLastSaveFolder(const QString& folder)
{
    QSettings s = settings();
    // The folder is stored absolute, so a relative folder keeps its meaning after the working
    // folder changes.
    s.setValue(FolderKey, QFileInfo(folder).absoluteFilePath());
}

QString saveFolder()
{
    const QString last = lastSaveFolder();
    // A folder since removed, or one that is not a folder, falls back to the documents folder.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return documentsFolder();
}

void useSettingsFolder(const QString& folder)
{
    // setPath affects settings opened afterwards; since settings() opens anew each time, every
    // later call uses `folder`.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
    setAside = true;
}

void clearSettings()
{
    if (!setAside)
        return;
    QSettings s = settings();
    s.clear();
}
