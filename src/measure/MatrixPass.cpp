#include "MatrixPass.h"
#include "platform/state/KindGeometry.h"
#include "curves/Region.h"
#include "platform/state/FigureKind.h"
#include "platform/state/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace matrix {

namespace {

// The colour the grid pass counts as figure; for a kind it does not count
// (and any other name) the figure pass finds nothing.
std::optional<Color> countedFigureColor(const QString& name)
{
    if (!geometry::CountsOnGrid(name))
        return std::nullopt;
    return figureColor(name);
}

// The grid indices from..to whose points centre + step × index fall inside
// [lo, hi]: points anywhere else are not counted, so they are skipped.
// Empty when from > to.
struct IndexRange {
    long long from, to;
};

IndexRange indicesWithin(long long from, long long to, int centre, int step, int lo, int hi)
{
    if (step == 0) {
        // Every index gives the centre itself: one point, counted once,
        // after which it no longer shows its colour.
        if (from > to || centre < lo || centre > hi)
            return {1, 0};
        return {from, from};
    }
    const double a = double(lo - centre) / step, b = double(hi - centre) / step;
    const long long first = std::max<long long>(from, (long long)std::ceil(std::min(a, b)));
    const long long last = std::min<long long>(to, (long long)std::floor(std::max(a, b)));
    return {first, last};
}

} // namespace

Scan ScanOf(const AppState& s)
{
    return {s.FigureName, s.PlaneCentreX, s.PlaneCentreY, s.BoxLeft, s.BoxRight, s.BoxBottom, s.BoxTop};
}

Counts GridPass(Canvas& drawing, const Scan& scan, int step)
{
    const std::optional<Color> figure = countedFigureColor(scan.figureName);
    long long i0 = Round(ScanScale * scan.left), i1 = Round(ScanScale * scan.right);
    long long r0 = Round(ScanScale * scan.bottom), r1 = Round(ScanScale * scan.top);
    const bool curves = isKind(scan.figureName, kind::Curves);
    // The range of 40 x box reaches only 40 x step pixels a plane unit from
    // the centre: at a small spacing it falls short of a base slid below its
    // figure, of the polygon's disc and of a figure away from the origin.
    // Every grid point of the counted area is in range instead (same origin,
    // same spacing); only colour decides which of them count.
    if (step > 0) {
        i0 = r0 = std::numeric_limits<long long>::min() / 2;
        i1 = r1 = std::numeric_limits<long long>::max() / 2;
    }
    // The count reads the drawing, wherever it lies and whatever covers it
    // on screen. The figure between the graphs is counted inside its base
    // rectangle only: a fill line in the rectangle's excluded right column
    // or spilling past its edge is no figure point, and base colour left
    // outside it by an earlier, larger base is no base point.
    QRect area(0, 0, drawing.width(), drawing.height());
    if (curves)
        area &= curves::BaseRectangle(scan.cx, scan.cy, scan.left, scan.right, scan.bottom, scan.top);
    // Grid point (i, r) is window pixel (cx + step·i, cy − step·r).
    const IndexRange cols = indicesWithin(i0, i1, scan.cx, step, area.left(), area.right());
    const IndexRange rows = indicesWithin(r0, r1, scan.cy, -step, area.top(), area.bottom());

    Counts c;
    if (figure)
        c.figure = MarkPoints(drawing, scan.cx, scan.cy, rows.from, rows.to, cols.from, cols.to, step, *figure,
                              colors::FigureHit);
    c.base = MarkPoints(drawing, scan.cx, scan.cy, rows.from, rows.to, cols.from, cols.to, step, colors::Base,
                        colors::BaseHit);
    return c;
}

int MarkPoints(Canvas& drawing, int cx, int cy, long long r0, long long r1, long long i0, long long i1, int step,
               Color wanted, Color mark)
{
    int count = 0;
    for (long long r = r0; r <= r1; ++r)
        for (long long i = i0; i <= i1; ++i) {
            const int x = int(cx + step * i), y = int(cy - step * r);
            if (drawing.pixel(x, y) == wanted) {
                drawing.setPixel(x, y, mark);
                drawing.setPixel(x + 1, y, mark);
                ++count;
            }
        }
    return count;
}

void MatrixCount(AppState& s, Canvas& drawing)
{
    s.BasePoints = 0;
    s.FigurePoints = 0;
    s.ScanScale = ScanScale;
    const Counts counts = GridPass(drawing, ScanOf(s), s.PointStep);
    s.FigurePoints = counts.figure;
    s.BasePoints = counts.base;
}

} // namespace matrix
