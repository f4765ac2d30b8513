/*
 * Computes the corners of the regular polygon and paints its parts on whatever canvas it is
 * handed: PolygonVertices feeds PaintPolygonOutline, while the base disc and the blue fill each
 * set their own pen or brush first.
 */
#include "PolygonPaint.h"
#include "platform/state/FigureKind.h"
#include "platform/state/KindGeometry.h"
#include "platform/state/Numbers.h"

#include <cmath>

namespace figures {

QPoint PolygonVertex(int cx, int cy, int k, int sides, double size, double pi)
{
    const double radius = geometry::PolygonRadius(size);
    // Vertex k = sides gives θ = 2·pi, the top point where the outline starts; with 4 sides, k = 1
    // gives θ = pi/2, right of the centre.
    const double theta = Divide(2.0 * k * pi, sides);
    return QPoint(int(cx + Trunc(std::sin(theta) * radius)), int(cy - Trunc(std::cos(theta) * radius)));
}

std::vector<QPoint> PolygonVertices(int cx, int cy, int sides, double size, double pi)
{
    std::vector<QPoint> vertices;
    // Clamping at zero keeps a negative count from turning into a huge reserve.
    vertices.reserve(std::size_t(std::max(sides, 0)));
    for (int k = 1; k <= sides; ++k)
        vertices.push_back(PolygonVertex(cx, cy, k, sides, size, pi));
    return vertices;
}

void PaintPolygonDisc(Canvas& drawing, int cx, int cy, double size)
{
    drawing.pen.width = 2;
    drawing.pen.color = colors::Base;
    drawing.brush.color = colors::Base;
    const int r = geometry::PolygonDiscRadius(size);
    drawing.ellipse(cx - r, cy - r, cx + r, cy + r);
    drawing.floodFill(cx, cy, colors::Base);
}

void PaintPolygonOutline(Canvas& drawing, int cx, int cy, double size, const std::vector<QPoint>& vertices)
{
    drawing.pen.width = 2;
    drawing.pen.color = PolygonBlue;
    drawing.moveTo(cx, cy - RoundInt(geometry::PolygonRadius(size)));
    for (const QPoint& v : vertices)
        drawing.lineTo(v.x(), v.y());
}

void FillPolygon(Canvas& drawing, int cx, int cy)
{
    drawing.brush.color = PolygonBlue;
    drawing.floodFill(cx, cy, PolygonBlue);
}

} // namespace figures
