#pragma once
#include <QPoint>
#include <QRect>

// The numbers of the point-matrix count of a hand-drawn figure, plain
// functions that need no window.
namespace sweep {

// How far the painted base reaches beyond the contour box on every side.
inline constexpr int BaseMargin = 3;

// The base of a hand-drawn figure as painted on the window: the contour box
// (pixels of the plane picture, whose top-left corner is at `picture`)
// widened by BaseMargin on every side. The rectangle covers the window
// pixels [left, right) x [top, bottom), as the window's rectangles do.
QRect BaseRect(QPoint picture, double boxLeft, double boxRight, double boxBottom, double boxTop);

// The sides of that base in plane units (50 pixels a unit): the box
// widened by twice the margin.
double BaseSide(double boxLow, double boxHigh);

// Grid indices from..to (empty when from > to).
struct Span {
    long long from = 1, to = 0;
    long long count() const { return from > to ? 0 : to - from + 1; }
};

// The indices i whose coordinate centre + step × i lies in [lo, hi]. A step
// below 1 gives index 0 alone, when the centre lies in the range.
Span Indices(int lo, int hi, int centre, int step);

// The scan scale and the spacing of the count. A small base or figure
// (sides or `FigureSize` of at most 4) sets the scale 80; a spacing of 2
// becomes 1, and a spacing of 1 sets the scale 280.
struct Scan {
    int scale;
    int step;
};
Scan ScanRules(double baseWidth, double baseHeight, double figureSize, int scale, int step);

} // namespace sweep
