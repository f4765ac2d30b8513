/*
 * Lays down the shared painting steps on the drawing surface from the tabulated fill lines and the
 * scan box held in the application state.
 */
#include "CurveFigure.h"
#include "DrawingSurface.h"
#include "state/AppState.h"
#include "state/FigureKind.h"
#include "state/Numbers.h"

#include <algorithm>

namespace curvefigure {

namespace {
// Clamping to ±100000 keeps any box far off the window within int range.
int windowCoord(double v) { return int(std::clamp<std::int64_t>(Round(v), -100000, 100000)); }
} // namespace

// With ArgStart −3.14 and ArgStep 0.02, v = 0 gives index 157.
double LimitIndex(const AppState& s, double v) { return double(Round(Divide(v - s.ArgStart, s.ArgStep))); }

void DrawFigureLines(DrawingSurface& d, const AppState& s)
{
    static const Color figure = *figureColor(QString::fromUtf8(kind::Curves));
    const std::int64_t from = Round(s.FillLeft), to = Round(s.FillRight);
    for (std::int64_t i = from; i <= to; ++i) {
        // Events run between the lines: the pen is set for every one.
        d.pen().color = figure;
        d.pen().width = 1;
        d.Line(s.FillLineX1[i], s.FillLineY1[i], s.FillLineX2[i], s.FillLineY2[i]);
        d.PumpEvents();
    }
}

void PaintBase(DrawingSurface& d, const AppState& s)
{
    const int cx = s.PlaneCentreX, cy = s.PlaneCentreY;
    d.pen().width = 1;
    d.brush().color = colors::Base;
    d.Rectangle(windowCoord(50 * s.BoxLeft + cx), windowCoord(cy - 50 * s.BoxBottom), windowCoord(50 * s.BoxRight + cx),
                windowCoord(cy - 50 * s.BoxTop));
}

} // namespace curvefigure
