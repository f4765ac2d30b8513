#pragma once
// Where a colour lies in a picture: its pixels, their 4-connected groups and
// their bounding box.
#include <QPoint>
#include <QRect>

#include <cstddef>
#include <vector>

struct ColourRegion {
    int pixels = 0;
    int groups = 0;
    QRect box;
};

// The region over the w x h pixels (0, 0) .. (w - 1, h - 1) for which
// `inColour(x, y)` holds.
template <class InColour>
ColourRegion colourRegion(int w, int h, InColour inColour)
{
    ColourRegion r;
    std::vector<char> seen(std::size_t(w) * h, 0);
    std::vector<QPoint> stack;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[std::size_t(y0) * w + x0] || !inColour(x0, y0))
                continue;
            ++r.groups;
            seen[std::size_t(y0) * w + x0] = 1;
            stack.assign(1, QPoint(x0, y0));
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                ++r.pixels;
                r.box |= QRect(p, QSize(1, 1));
                for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h)
                        continue;
                    char& s = seen[std::size_t(q.y()) * w + q.x()];
                    if (!s && inColour(q.x(), q.y())) {
                        s = 1;
                        stack.push_back(q);
                    }
                }
            }
        }
    return r;
}
