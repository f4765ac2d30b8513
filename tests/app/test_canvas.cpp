// Pixel rules of the rasterizers and the flood fill.
#include "surface/Canvas.h"

#include <gtest/gtest.h>
#include <set>

namespace {

constexpr Color White = rgb(255, 255, 255);
constexpr Color Ink = rgb(10, 20, 30);
constexpr Color Fill = rgb(200, 100, 50);

struct Board {
    explicit Board(int w = 20, int h = 20) : img(w, h, QImage::Format_RGB32), canvas(&img)
    {
        img.fill(0xFF000000u | White);
        canvas.pen.color = Ink;
        canvas.brush.color = Fill;
    }
    Color at(int x, int y) const { return img.pixel(x, y) & 0xFFFFFF; }
    std::set<std::pair<int, int>> of(Color c) const
    {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (at(x, y) == c)
                    s.insert({x, y});
        return s;
    }
    QImage img;
    Canvas canvas;
};

using Pixels = std::set<std::pair<int, int>>;

} // namespace

TEST(Lines, ThinLinesLeaveTheirEndPoint)
{
    const struct {
        int x1, y1, x2, y2;
        Pixels pixels;
    } cases[] = {
        {2, 5, 6, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
        {6, 5, 2, 5, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        {4, 1, 4, 4, {{4, 1}, {4, 2}, {4, 3}}},
        {7, 7, 7, 7, {}},
        {0, 0, 6, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
    };
    for (const auto& c : cases) {
        Board b;
        b.canvas.line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(b.of(Ink), c.pixels) << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
        EXPECT_EQ(b.canvas.penPos(), QPoint(c.x2, c.y2));
    }
}

TEST(Lines, WidePensStampRoundDotsWithBothEnds)
{
    Board b;
    b.canvas.pen.width = 4;
    b.canvas.line(10, 10, 10, 10); // a zero-length line is a dot
    // A 4 x 4 block from (9, 9) to (12, 12) without its four corners.
    Pixels dot;
    for (int y = 9; y <= 12; ++y)
        for (int x = 9; x <= 12; ++x)
            if (!((x == 9 || x == 12) && (y == 9 || y == 12)))
                dot.insert({x, y});
    EXPECT_EQ(b.of(Ink), dot);

    Board two;
    two.canvas.pen.width = 2;
    two.canvas.line(0, 0, 4, 0); // dots of 2 x 2 at x = 0 ... 4, end included
    Pixels band;
    for (int x = 0; x <= 5; ++x)
        band.insert({x, 0}), band.insert({x, 1});
    EXPECT_EQ(two.of(Ink), band);

    Board three;
    three.canvas.pen.width = 3;
    three.canvas.line(5, 5, 5, 5);
    EXPECT_EQ(three.of(Ink).size(), 9u); // a full 3 x 3 block
}

TEST(Shapes, RectangleExcludesRightAndBottomEdges)
{
    Board b;
    b.canvas.rectangle(2, 2, 6, 5);
    Pixels outline, inside = {{3, 3}, {4, 3}};
    for (int y = 2; y <= 4; ++y)
        for (int x = 2; x <= 5; ++x)
            if (!inside.count({x, y}))
                outline.insert({x, y});
    EXPECT_EQ(b.of(Ink), outline);
    EXPECT_EQ(b.of(Fill), inside);

    Board clear;
    clear.canvas.pen.visible = false; // no outline: the brush covers the whole bounds
    clear.canvas.rectangle(6, 5, 2, 2);
    EXPECT_EQ(clear.of(Fill).size(), 12u);
}

TEST(Shapes, EllipseCoversPixelCentresInsideIt)
{
    Board b;
    b.canvas.pen.visible = false;
    b.canvas.ellipse(0, 0, 10, 10);
    // Row by row from the top: 4, 8, 8, 10, 10, 10, 10, 8, 8, 4 pixels.
    EXPECT_EQ(b.of(Fill).size(), 80u);
    EXPECT_EQ(b.at(0, 4), Fill);
    EXPECT_EQ(b.at(0, 2), White);
    EXPECT_EQ(b.at(3, 0), Fill);
    EXPECT_EQ(b.at(2, 0), White);
    EXPECT_EQ(b.at(10, 5), White); // right edge excluded

    Board ring;
    ring.canvas.ellipse(0, 0, 10, 10); // outline one pixel thick, brush inside
    EXPECT_EQ(ring.of(Ink).size() + ring.of(Fill).size(), 80u);
    EXPECT_EQ(ring.at(0, 4), Ink);
    EXPECT_EQ(ring.at(5, 5), Fill);
}

// Every pixel of an ellipse, its outline and its inside, follows the rule of
// pixel centres, checked here pixel by pixel in doubled integer coordinates
// for odd and even sizes, bounds partly off the image, a thick pen, and a
// disc larger than the image.
TEST(Shapes, EllipsePixelsFollowTheRuleOfCentres)
{
    auto inside = [](int x, int y, long long l, long long t, long long r, long long b) {
        const long long W = r - l, H = b - t;
        if (W <= 0 || H <= 0)
            return false;
        const __int128 ex = 2 * x + 1 - (l + r), ey = 2 * y + 1 - (t + b);
        return ex * ex * H * H + ey * ey * W * W <= (__int128)W * W * H * H;
    };
    struct Case {
        int l, t, r, b, pen;
    };
    for (const Case& e : {Case{0, 0, 10, 10, 1}, Case{1, 2, 18, 9, 1}, Case{-5, 3, 12, 40, 2}, Case{4, 4, 5, 5, 1},
                          Case{2, 1, 19, 20, 4}, Case{-100, -90, 150, 160, 2}, Case{3, 3, 3, 9, 1}}) {
        Board b(40, 40);
        b.canvas.pen.width = e.pen;
        b.canvas.ellipse(e.l, e.t, e.r, e.b);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const bool in = inside(x, y, e.l, e.t, e.r, e.b);
                const bool inner = inside(x, y, e.l + e.pen, e.t + e.pen, e.r - e.pen, e.b - e.pen);
                const Color want = !in ? White : inner ? Fill : Ink;
                ASSERT_EQ(b.at(x, y), want) << x << "," << y << " in " << e.l << " " << e.t << " " << e.r << " " << e.b;
            }
    }
}

TEST(Shapes, SquareAndCircleTakeTheLargestCentredSquare)
{
    Board b(30, 30);
    b.canvas.pen.visible = false;
    b.canvas.shape(ShapeKind::Square, 0, 0, 10, 20); // 10 x 10 at top 5
    EXPECT_EQ(b.of(Fill).size(), 100u);
    EXPECT_EQ(b.at(0, 5), Fill);
    EXPECT_EQ(b.at(9, 14), Fill);
    EXPECT_EQ(b.at(0, 4), White);
    EXPECT_EQ(b.at(0, 15), White);

    Board c(30, 30);
    c.canvas.pen.visible = false;
    c.canvas.shape(ShapeKind::Circle, 0, 0, 21, 10); // 10 x 10 at left 5
    EXPECT_EQ(c.of(Fill).size(), 80u);
    EXPECT_EQ(c.at(5, 4), Fill);
    EXPECT_EQ(c.at(4, 4), White);
}

TEST(FloodFill, FillsTheRegionBoundedByTheBorderColour)
{
    Board b;
    b.canvas.pen.color = Ink;
    b.canvas.brush.solid = false;
    b.canvas.rectangle(2, 2, 8, 8); // ink frame 6 x 6, white inside
    b.canvas.floodFill(4, 4, Ink);
    EXPECT_EQ(b.of(Fill).size(), 16u); // the 4 x 4 inside
    EXPECT_EQ(b.at(0, 0), White);

    // A seed on the border colour changes nothing.
    Board seed;
    seed.canvas.rectangle(2, 2, 8, 8);
    const QImage before = seed.img.copy();
    seed.canvas.brush.color = rgb(1, 2, 3);
    seed.canvas.floodFill(2, 2, Ink);
    EXPECT_EQ(seed.img, before);
}

TEST(FloodFill, FourConnectedOnlyAndSafeWhenBrushEqualsInterior)
{
    Board b(5, 5);
    for (auto [x, y] : {std::pair{0, 2}, {1, 1}, {2, 0}})
        b.canvas.setPixel(x, y, Ink);
    b.canvas.floodFill(0, 0, Ink);
    EXPECT_EQ(b.of(Fill), (Pixels{{0, 0}, {1, 0}, {0, 1}})); // no leak through the diagonal

    Board same(6, 6);
    same.canvas.brush.color = White; // filling white with white must end
    same.canvas.floodFill(3, 3, Ink);
    EXPECT_EQ(same.of(White).size(), 36u);

    // A border colour that never occurs: the whole image is filled.
    Board all(6, 6);
    all.canvas.floodFill(0, 0, rgb(9, 9, 9));
    EXPECT_EQ(all.of(Fill).size(), 36u);
}

// The fill against a plain breadth-first fill of the same image: random
// walls, the fill colour already inside the region, a clip rectangle that
// cuts the region (pixels beyond it are crossed but not painted), widths that
// are no multiple of four. Every pixel stays opaque.
TEST(FloodFill, MatchesAPlainFillOnRandomWalls)
{
    std::uint32_t seed = 7;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 60; ++round) {
        const int w = 5 + int(next() % 70), h = 3 + int(next() % 40);
        Board b(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint32_t r = next() % 100;
                if (r < 30)
                    b.canvas.setPixel(x, y, Ink);
                else if (r < 35)
                    b.canvas.setPixel(x, y, Fill);
            }
        const QRect clip = round % 3 == 0 ? QRect(w / 4, 0, w / 2, h) : QRect();
        const int sx = int(next() % std::uint32_t(w)), sy = int(next() % std::uint32_t(h));
        QImage want = b.img.copy();
        if ((want.pixel(sx, sy) & 0xFFFFFFu) != Ink) {
            std::vector<std::uint8_t> seen(std::size_t(w) * h, 0);
            std::vector<std::pair<int, int>> todo{{sx, sy}};
            seen[std::size_t(sy) * w + sx] = 1;
            while (!todo.empty()) {
                auto [x, y] = todo.back();
                todo.pop_back();
                if (clip.isNull() || clip.contains(x, y))
                    want.setPixel(x, y, 0xFF000000u | Fill);
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[std::size_t(ny) * w + nx] ||
                        (b.img.pixel(nx, ny) & 0xFFFFFFu) == Ink)
                        continue;
                    seen[std::size_t(ny) * w + nx] = 1;
                    todo.emplace_back(nx, ny);
                }
            }
        }
        b.canvas.setClip(clip);
        b.canvas.floodFill(sx, sy, Ink);
        ASSERT_EQ(b.img, want) << "round " << round;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(b.img.pixel(x, y) >> 24, 0xFFu) << x << "," << y;
    }
}

TEST(Canvas, MaskedPixelsAreNeitherPaintedNorCrossed)
{
    QImage img(6, 3, QImage::Format_RGB32);
    img.fill(0xFF000000u | White);
    std::vector<std::uint8_t> mask(18, 0);
    for (int y = 0; y < 3; ++y)
        mask[std::size_t(y) * 6 + 3] = 1; // a wall at column 3
    Canvas c(&img, &mask);
    c.brush.color = Fill;
    c.floodFill(0, 0, Ink);
    int filled = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            filled += (img.pixel(x, y) & 0xFFFFFF) == Fill;
    EXPECT_EQ(filled, 9); // columns 0 to 2 only
    c.setPixel(3, 1, Ink);
    EXPECT_EQ(img.pixel(3, 1) & 0xFFFFFF, White);
    EXPECT_EQ(c.pixel(-1, 0), NoColor);
}
