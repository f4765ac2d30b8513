#pragma once
// Checks of how the window looks, which the scenario runner can make after
// every line: every caption on screen shows whole, and the commands of the
// strip along the top lie apart, none on or under another.
#include <QStringList>

class MainForm;

namespace windowcheck {

// Captions on screen that are cut, as "name: what".
QStringList cutCaptions(const MainForm& form);
// Commands of the strip `Panel1` that overlap one another or lie under a
// control above the strip, as "A overlaps B" or "A lies under B".
QStringList overlappingCommands(const MainForm& form);
// Both.
QStringList faults(const MainForm& form);

} // namespace windowcheck
