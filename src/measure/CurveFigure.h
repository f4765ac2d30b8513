#pragma once
// Painting steps that the measuring methods repeat on the figure between the
// graphs, before they count it again: the fill lines of the last plot and the
// base rectangle around the region.
#include <cstdint>

class DrawingSurface;
struct AppState;

namespace curvefigure {

// The tabulation index of a fill limit v: Round((v - ArgStart) / ArgStep),
// the point whose fill line lies in the column of v.
double LimitIndex(const AppState& s, double v);

// The fill lines Round(FillLeft) .. Round(FillRight), one pixel wide in the
// figure colour, pumping events after each. The base rows of the lines
// (FillLineTopY, FillLineBottomY) are left as they are.
void DrawFigureLines(DrawingSurface& d, const AppState& s);

// The base over the box BoxLeft .. BoxRight x BoxBottom .. BoxTop: brush in
// the base colour, pen one pixel wide in the colour the last drawing left
// (normally the figure colour of the fill lines). A box far beyond the
// window paints no further than just outside it.
void PaintBase(DrawingSurface& d, const AppState& s);

} // namespace curvefigure
