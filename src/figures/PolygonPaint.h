#pragma once
// The painting of the regular polygon and its base disc, on any drawing: the
// window paints them on its surface, the convergence experiment on a copy of
// its own, by the same routines.
#include "platform/surface/Canvas.h"

#include <QPoint>
#include <vector>

namespace figures {

// The polygon's blue.
inline constexpr Color PolygonBlue = rgb(0, 0, 255);

// The corners of the polygon of `sides` sides and size s about the centre
// (cx, cy): vertex k at the angle θ = 2k·pi / sides, (cx + trunc(sin θ ·
// 50s), cy − trunc(cos θ · 50s)), the offsets truncated towards zero.
// Requires sides >= 3.
QPoint PolygonVertex(int cx, int cy, int k, int sides, double size, double pi);
std::vector<QPoint> PolygonVertices(int cx, int cy, int sides, double size, double pi);

// The base: a disc of radius round(51s) pixels about the centre, a little
// larger than the polygon's circumscribed circle (50s pixels), in the base
// colour with a 2-pixel outline, then filled from the centre.
void PaintPolygonDisc(Canvas& drawing, int cx, int cy, double size);

// The outline in a 2-pixel blue pen, from the top point (cx, cy − round(50s))
// through the vertices in turn.
void PaintPolygonOutline(Canvas& drawing, int cx, int cy, double size, const std::vector<QPoint>& vertices);

// The inside of the outline, filled blue from the centre.
void FillPolygon(Canvas& drawing, int cx, int cy);

} // namespace figures
