#pragma once

#include <QSize>

// Before the application object exists: when no platform is chosen, or the
// offscreen one is, run offscreen without fake frame margins on a screen of
// the given size (by default large enough for the window at its place).
// The settings are set aside first (setSettingsAside).
void prepareHeadless(QSize screen = QSize(1600, 1000));

// Keeps the settings of this process (the pupil, the folder last saved
// into) in a temporary folder of its own instead of the user's: the tests and
// the drivers of the window never read or change the user's settings.
void setSettingsAside();

// Reads a screen size written "WIDTHxHEIGHT" (such as 1366x768).
bool parseScreenSize(const QString& text, QSize& size);
