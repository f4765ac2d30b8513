// The table of kinds: how each figure and its base are drawn at a size, and
// the known base, which is the base as drawn. Sides and areas worked out by
// hand from the pixel sizes (round(k s), halves to even; 50 pixels a unit).
#include "state/FigureKind.h"
#include "state/KindGeometry.h"

#include <gtest/gtest.h>

using namespace geometry;

TEST(KindGeometry, KnownBaseIsTheBaseAsDrawn)
{
    const double pi = 3.1415;
    struct Case {
        const char* kind;
        double size;
        QSize figure, base;
        bool round;
        double width, height, radius, area;
    };
    const Case cases[] = {
        // a square's base: 130 pixels are 2.6 units, not round(2.6) = 3
        {kind::Square, 1.3, {130, 130}, {130, 130}, false, 2.6, 2.6, 0, 6.76},
        {kind::Square, 5, {500, 500}, {500, 500}, false, 10, 10, 0, 100},
        // 250 x 125 pixels: 5 x 2.5, not 5 x round(2.5) = 2
        {kind::Rectangle, 2.5, {250, 125}, {250, 125}, false, 5, 2.5, 0, 12.5},
        // 133 x round(66.5) = 66 pixels
        {kind::Rectangle, 1.33, {133, 66}, {133, 66}, false, 2.66, 1.32, 0, 3.5112},
        {kind::Circle, 1.7, {170, 170}, {170, 170}, true, 0, 0, 1.7, pi * 1.7 * 1.7},
        // 1.333: 133 pixels across, a radius of 1.33
        {kind::Circle, 1.333, {133, 133}, {133, 133}, true, 0, 0, 1.33, pi * 1.33 * 1.33},
        {kind::Ellipse, 2.5, {250, 125}, {250, 125}, false, 5, 2.5, 0, 12.5},
        {kind::CircleInSquare, 1.3, {130, 130}, {130, 130}, false, 2.6, 2.6, 0, 6.76},
        // round(211.5) = 212 for the figure; the base circle 300 across
        {kind::SquareInCircle, 3, {212, 212}, {300, 300}, true, 0, 0, 3, pi * 9},
        {kind::SquareInCircle, 2, {141, 141}, {200, 200}, true, 0, 0, 2, pi * 4},
    };
    for (const Case& c : cases) {
        const QString k = QString::fromUtf8(c.kind);
        const auto drawing = ShapeKindAt(k, c.size);
        ASSERT_TRUE(drawing) << c.kind;
        EXPECT_EQ(drawing->figure.pixels, c.figure) << c.kind << " " << c.size;
        EXPECT_EQ(drawing->base.pixels, c.base) << c.kind << " " << c.size;
        const auto base = KnownBaseOf(k, c.size, pi);
        ASSERT_TRUE(base) << c.kind;
        EXPECT_EQ(base->round, c.round) << c.kind << " " << c.size;
        EXPECT_DOUBLE_EQ(base->width, c.width) << c.kind << " " << c.size;
        EXPECT_DOUBLE_EQ(base->height, c.height) << c.kind << " " << c.size;
        EXPECT_DOUBLE_EQ(base->radius, c.radius) << c.kind << " " << c.size;
        EXPECT_NEAR(base->area, c.area, 1e-12) << c.kind << " " << c.size;
    }

    // The polygon's disc is painted with radius round(51 s): 102 pixels at
    // size 2 (2.04 units), round(66.3) = 66 at 1.3.
    for (const auto& [size, radius] : {std::pair{2.0, 2.04}, std::pair{1.3, 1.32}}) {
        const auto disc = KnownBaseOf(QString::fromUtf8(kind::Polygon), size, pi);
        ASSERT_TRUE(disc);
        EXPECT_TRUE(disc->round);
        EXPECT_DOUBLE_EQ(disc->radius, radius);
        EXPECT_NEAR(disc->area, pi * radius * radius, 1e-12);
    }

    // Kinds without a table row: their bases are worked out elsewhere.
    for (const char* k : {kind::Picture, kind::HandDrawn, kind::Curves, kind::LandPlot, "Квадрат "}) {
        EXPECT_FALSE(ShapeKindAt(QString::fromUtf8(k), 2)) << k;
        EXPECT_FALSE(KnownBaseOf(QString::fromUtf8(k), 2, pi)) << k;
    }
}

// The base slides down until its top is 50 x BoxTop pixels below the plane
// centre, rounding halves to even.
TEST(KindGeometry, BaseStopLine)
{
    EXPECT_EQ(BaseStopLine(278, 2), 378);
    EXPECT_EQ(BaseStopLine(278, 2.5), 403);
    EXPECT_EQ(BaseStopLine(278, 0.65), 310); // 310.5 rounds to even
    EXPECT_EQ(BaseStopLine(278, 5), 528);
}
