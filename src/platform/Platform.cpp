/*
 * Gives choosePrinter its default: no printer, as when cancelled.
 */
#include "Platform.h"

std::unique_ptr<PrintTarget> Platform::choosePrinter(const QString&) { return nullptr; }
