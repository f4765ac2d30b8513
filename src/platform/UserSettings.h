#pragma once
// What the program keeps between starts in the user's settings (an INI file
// in the user's configuration folder, ~/.config/areameter/areameter.ini):
// the pupil and the class the outputs name, and the folder an output was
// last saved into.
#include <QString>

struct Pupil {
    QString name;         // as typed: "Иванов Пётр"
    QString schoolClass;  // as typed: "7 Б"
    bool isEmpty() const { return name.isEmpty() && schoolClass.isEmpty(); }
    bool operator==(const Pupil&) const = default;
};

// The pupil and the class last given (empty texts before any).
Pupil storedPupil();
// Keeps them, blanks around each text taken off.
void storePupil(const Pupil& pupil);

// The folder the last output was saved into; empty before any.
QString lastSaveFolder();
// Keeps the folder of a file just saved.
void storeLastSaveFolder(const QString& folder);
// Where a save dialog opens: the folder last saved into while it still
// exists, else the user's documents folder.
QString saveFolder();

// Keeps the settings in `folder` instead of the user's configuration folder
// from now on: the tests and the drivers of the window, which must never
// read or change the settings of the user who runs them.
void useSettingsFolder(const QString& folder);
// Forgets every setting, so that a test or a scenario starts as on a fresh
// account; only once useSettingsFolder has put them aside (the user's own
// are never cleared).
void clearSettings();
