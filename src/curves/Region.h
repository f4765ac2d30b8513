#pragma once
// The figure between the graphs as the window holds it: plain functions
// over the shared state, callable without a window.
#include "state/AppState.h"

#include <QRect>

namespace curves {

// The base rectangle as it is painted over the box BoxLeft .. BoxRight x
// BoxBottom .. BoxTop: the window pixels from round(centre + 50 x edge) on
// each side, the right and the lower edge excluded. A box far beyond the
// window gives a rectangle that reaches no further than just outside it.
QRect BaseRectangle(const AppState& s);

// The plane's edge, in plane units either side of its centre.
inline constexpr double PlaneEdge = 5;

// Whether a fill line between the fill limits (FillLeft .. FillRight) has
// an end beyond the plane's edge: such a region is not wholly on the plane,
// and no count of what the plane shows can measure it.
bool RegionLeavesPlane(const AppState& s);

} // namespace curves
