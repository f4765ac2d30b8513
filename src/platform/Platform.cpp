#include "Platform.h"

#include <QPrinter>

std::unique_ptr<QPrinter> Platform::choosePrinter(const QString&) { return nullptr; }
