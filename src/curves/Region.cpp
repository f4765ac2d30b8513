#include "Region.h"
#include "platform/state/FigureKind.h"
#include "platform/state/Numbers.h"

#include <algorithm>
#include <cstdint>

namespace curves {

QRect BaseRectangle(const AppState& s)
{
    return BaseRectangle(s.PlaneCentreX, s.PlaneCentreY, s.BoxLeft, s.BoxRight, s.BoxBottom, s.BoxTop);
}

QRect BaseRectangle(int cx, int cy, double left, double right, double bottom, double top)
{
    auto window = [](double v) { return int(std::clamp<std::int64_t>(Round(v), -100000, 100000)); };
    const int x1 = window(50 * left + cx), x2 = window(50 * right + cx);
    const int y1 = window(cy - 50 * bottom), y2 = window(cy - 50 * top);
    // Right and bottom edges excluded, whichever way round the corners come.
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

bool RegionLeavesPlane(const AppState& s)
{
    const double top = s.PlaneCentreY - 50 * PlaneEdge, bottom = s.PlaneCentreY + 50 * PlaneEdge;
    const std::int64_t from = std::max<std::int64_t>(Round(s.FillLeft), 1);
    const std::int64_t to = std::min<std::int64_t>(Round(s.FillRight), IntArray20k::Capacity);
    for (std::int64_t i = from; i <= to; ++i)
        for (int row : {s.FillLineY1[i], s.FillLineY2[i]})
            if (row < top || row > bottom)
                return true;
    return false;
}

void PaintBaseRectangle(Canvas& drawing, const QRect& base)
{
    drawing.pen.width = 1;
    drawing.pen.color = colors::Base;
    drawing.brush.color = colors::Base;
    drawing.rectangle(base.left(), base.top(), base.right() + 1, base.bottom() + 1);
}

void PaintFillLine(Canvas& drawing, int x1, int y1, int x2, int y2)
{
    static const Color figure = *figureColor(QString::fromUtf8(kind::Curves));
    // One pixel wide, whatever the sight or the root dots left on the pen:
    // a wider line would spill over the edges of the base.
    drawing.pen.color = figure;
    drawing.pen.width = 1;
    drawing.line(x1, y1, x2, y2);
}

} // namespace curves
