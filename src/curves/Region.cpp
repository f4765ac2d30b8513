#include "Region.h"
#include "state/Numbers.h"

#include <algorithm>
#include <cstdint>

namespace curves {

QRect BaseRectangle(const AppState& s)
{
    auto window = [](double v) { return int(std::clamp<std::int64_t>(Round(v), -100000, 100000)); };
    const int cx = s.PlaneCentreX, cy = s.PlaneCentreY;
    const int x1 = window(50 * s.BoxLeft + cx), x2 = window(50 * s.BoxRight + cx);
    const int y1 = window(cy - 50 * s.BoxBottom), y2 = window(cy - 50 * s.BoxTop);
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

} // namespace curves
