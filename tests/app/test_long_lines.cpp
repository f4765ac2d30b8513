// Lines that reach far beyond the surface: a fill line or a segment between
// two graphs where a function value is huge runs from a hundred thousand
// pixels below the plane to as far above it. Only the part within reach of
// the surface costs anything, and the pixels are those of the whole line.
// (Before, every point of the line was walked: with ends two thousand
// million pixels away a single line took minutes, and a knob press over
// 1/x drew thousands of lines of 200 000 points.)
#include "surface/Canvas.h"

#include <gtest/gtest.h>
#include <set>

namespace {

constexpr Color White = rgb(255, 255, 255);
constexpr Color Ink = rgb(10, 20, 30);
constexpr int W = 20, H = 12;
constexpr int Far = 2000000000;

using Pixels = std::set<std::pair<int, int>>;

Pixels column(int x, int y0, int y1)
{
    Pixels p;
    for (int y = y0; y <= y1; ++y)
        p.insert({x, y});
    return p;
}

Pixels row(int y, int x0, int x1)
{
    Pixels p;
    for (int x = x0; x <= x1; ++x)
        p.insert({x, y});
    return p;
}

Pixels operator+(Pixels a, const Pixels& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

} // namespace

TEST(LongLines, AreExactAndCostOnlyTheirPartNearTheSurface)
{
    const struct {
        const char* what;
        int x1, y1, x2, y2, width;
        Pixels expected;
    } cases[] = {
        {"down through the surface", 5, -Far, 5, Far, 1, column(5, 0, H - 1)},
        {"up through the surface", 7, Far, 7, -Far, 1, column(7, 0, H - 1)},
        // a thin line leaves its end point unpainted
        {"from far above to row 3", 2, -Far, 2, 3, 1, column(2, 0, 2)},
        {"from far below to row 3", 2, Far, 2, 3, 1, column(2, 4, H - 1)},
        {"from row 3 to far above", 9, 3, 9, -Far, 1, column(9, 0, 3)},
        {"across from the left", -Far, 4, Far, 4, 1, row(4, 0, W - 1)},
        {"across from the right to column 6", Far, 8, 6, 8, 1, row(8, 7, W - 1)},
        {"beside the surface", -50, -Far, -50, Far, 1, {}},
        {"wholly above it", 3, -Far, 3, -5, 1, {}},
        {"wholly below it", 3, Far, 3, H + 5, 1, {}},
        // a 3-pixel pen stamps a 3 x 3 dot on every point of the line
        {"wide, on the left edge", 0, Far, 0, -Far, 3, column(0, 0, H - 1) + column(1, 0, H - 1)},
        {"wide, ending at row 5", 10, -Far, 10, 5, 3, column(9, 0, 6) + column(10, 0, 6) + column(11, 0, 6)},
        {"wide, just beside the surface", W, -Far, W, Far, 3, column(W - 1, 0, H - 1)},
    };
    for (const auto& c : cases) {
        QImage img(W, H, QImage::Format_RGB32);
        img.fill(0xFF000000u | White);
        Canvas canvas(&img);
        canvas.pen.color = Ink;
        canvas.pen.width = c.width;
        canvas.line(c.x1, c.y1, c.x2, c.y2);
        Pixels painted;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == Ink)
                    painted.insert({x, y});
        EXPECT_EQ(painted, c.expected) << c.what;
        EXPECT_EQ(canvas.penPos(), QPoint(c.x2, c.y2)) << c.what;
    }
}
