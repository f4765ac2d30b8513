#pragma once
// The figure between the graphs as the window holds it: plain functions
// over the shared state, callable without a window.
#include "platform/state/AppState.h"

#include "platform/surface/Canvas.h"

#include <QRect>
#include <cstdint>

namespace curves {

// The base rectangle as it is painted over the box BoxLeft .. BoxRight x
// BoxBottom .. BoxTop: the window pixels from round(centre + 50 x edge) on
// each side, the right and the lower edge excluded. A box far beyond the
// window gives a rectangle that reaches no further than just outside it.
QRect BaseRectangle(const AppState& s);
// The same for a box left .. right x bottom .. top about the centre (cx, cy).
QRect BaseRectangle(int cx, int cy, double left, double right, double bottom, double top);

// The plane's edge, in plane units either side of its centre.
inline constexpr double PlaneEdge = 5;

// Whether a fill line between the fill limits (FillLeft .. FillRight) has
// an end beyond the plane's edge: such a region is not wholly on the plane,
// and no count of what the plane shows can measure it.
bool RegionLeavesPlane(const AppState& s);

// The painting of the figure between the graphs, on any drawing: the window
// paints it on its surface, the convergence experiment on a copy of its own.
//
// The base rectangle wholly in the base colour (its outline one pixel wide
// included), leaving the pen and brush in that colour.
void PaintBaseRectangle(Canvas& drawing, const QRect& base);
// One fill line from (x1, y1) to (x2, y2), one pixel wide in the figure
// colour (its end point not painted), leaving the pen so.
void PaintFillLine(Canvas& drawing, int x1, int y1, int x2, int y2);

} // namespace curves
