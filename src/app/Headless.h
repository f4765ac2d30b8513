#pragma once

#include <QSize>

// Before the application object exists: when no platform is chosen, or the
// offscreen one is, run offscreen without fake frame margins on a screen of
// the given size (by default large enough for the window at its place).
void prepareHeadless(QSize screen = QSize(1600, 1000));

// Reads a screen size written "WIDTHxHEIGHT" (such as 1366x768).
bool parseScreenSize(const QString& text, QSize& size);
