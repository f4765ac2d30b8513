#pragma once
// Whether a window equals the one whose work was saved: both as work files
// (every state field, every control's visibility, caption, text and place,
// every grid cell, the drawing and the plane picture pixel for pixel, what
// the parts beside the window remember), compared item by item.
#include <QByteArray>
#include <QString>

// An empty text when `actual` holds the same work as `expected`; otherwise
// how many items differ and the first few of them (a picture with the number
// of pixels that differ and the first one).
QString workDifference(const QByteArray& expected, const QByteArray& actual);
