// The picture figure and the land plot: their pictures as the window shows
// them, the lattices of the land plot, and the picture figure's area against
// the area its picture really has.
#include "ColourRegion.h"
#include "Form.h"
#include "OpenWindow.h"
#include "art/Artwork.h"
#include "figures/Figures.h"
#include "figures/LandPlot.h"
#include "figures/PictureFigure.h"
#include "state/KindGeometry.h"
#include "measure/Measure.h"
#include "measure/PointSlider.h"
#include "state/FigureKind.h"

#include <QSet>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr Color FigureGreen = rgb(0, 200, 0);
constexpr Color BaseColour = rgb(210, 255, 255);
constexpr Color PlotGreen = rgb(35, 177, 77);

// A platform that runs one handler in the middle of a long pass, as a click
// that arrives while the pass pumps events.
struct PumpingPlatform : ScriptPlatform {
    std::function<void()> atPump;
    void pumpEvents() override
    {
        if (auto handler = std::exchange(atPump, nullptr))
            handler();
    }
};

struct Pictures : WindowTest<PumpingPlatform> {
    // Pixels of the window surface of colour `c` in `area`, their 4-connected
    // groups and their bounding box; and how many of that colour lie on the
    // rest of the client area.
    struct Region : ColourRegion {
        int outside = 0;
    };
    Region regionOnSurface(Color c, const QRect& area)
    {
        Region r{colourRegion(area.width(), area.height(), [&](int x, int y) {
            return f().d.ReadPixel(area.left() + x, area.top() + y) == c;
        })};
        for (int y = 0; y < f().clientHeight(); ++y)
            for (int x = 0; x < f().clientWidth(); ++x)
                if (!area.contains(x, y) && f().d.ReadPixel(x, y) == c)
                    ++r.outside;
        return r;
    }
};

} // namespace

// The picture figure as the window shows it: exactly two colours, the figure
// one connected shape, the base all around it up to the picture's edges, and
// neither colour anywhere else on the window, where it would be counted too.
TEST_F(Pictures, PictureFigureOnTheWindowIsOneShapeOnItsBase)
{
    f().picture->Image20Click();
    const QRect pic = f().w.ProizvolRisunok.windowRect();
    ASSERT_EQ(pic, QRect(738, 150, 315, 206));

    int others = 0, edgeNotBase = 0;
    for (int y = pic.top(); y <= pic.bottom(); ++y)
        for (int x = pic.left(); x <= pic.right(); ++x) {
            const Color c = f().d.ReadPixel(x, y);
            if (c != FigureGreen && c != BaseColour)
                ++others;
            const bool edge = x == pic.left() || x == pic.right() || y == pic.top() || y == pic.bottom();
            if (edge && c != BaseColour)
                ++edgeNotBase;
        }
    EXPECT_EQ(others, 0);
    EXPECT_EQ(edgeNotBase, 0);

    const Region figure = regionOnSurface(FigureGreen, pic);
    EXPECT_EQ(figure.groups, 1);
    EXPECT_EQ(figure.outside, 0);
    // a shape, not a speck nor the whole picture
    EXPECT_GT(figure.pixels, pic.width() * pic.height() * 3 / 10);
    EXPECT_LT(figure.pixels, pic.width() * pic.height() * 7 / 10);
    const Region base = regionOnSurface(BaseColour, pic);
    EXPECT_EQ(base.outside, 0);
    EXPECT_EQ(figure.pixels + base.pixels, pic.width() * pic.height());
    // the figure is exactly the picture's own shape
    const QImage art = art::picture(QStringLiteral("ProizvolRisunok"));
    int artFigure = 0;
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            artFigure += (art.pixel(x, y) & 0xFFFFFFu) == FigureGreen;
    EXPECT_EQ(figure.pixels, artFigure);
}

// The map as the window shows it: the plot one connected region of exactly
// its colour, reaching nearly to the map's edges, no other pixel of that
// colour on the whole window, and the rest a map of many colours.
TEST_F(Pictures, LandPlotOnTheWindowIsOneRegionOfItsColour)
{
    f().landPlot->Image24Click();
    const QRect map = f().w.Uchastok.windowRect();
    ASSERT_EQ(map, QRect(759, 150, 267, 201));

    const Region plot = regionOnSurface(PlotGreen, map);
    EXPECT_EQ(plot.groups, 1);
    EXPECT_EQ(plot.outside, 0);
    EXPECT_GT(plot.pixels, map.width() * map.height() * 35 / 100);
    EXPECT_LT(plot.pixels, map.width() * map.height() * 65 / 100);
    const QRect local(QPoint(0, 0), map.size());
    EXPECT_TRUE(plot.box.contains(local.adjusted(20, 20, -20, -20))) << "the plot reaches nearly to the edges";
    EXPECT_NE(plot.box, local) << "the map shows around the plot";

    QSet<Color> colours;
    for (int y = map.top(); y <= map.bottom(); ++y)
        for (int x = map.left(); x <= map.right(); ++x)
            colours.insert(f().d.ReadPixel(x, y));
    EXPECT_GE(colours.size(), 50) << "fields, water, houses, roads: a map, not a flat box";
}

// The lattice indices whose points lie strictly inside an interval: both
// ends excluded, either direction of the step, and a step of 0 (every index
// on the centre).
TEST(LandPlotLattice, IndicesStrictlyInside)
{
    struct Case {
        long long from, to;
        int centre, step, lo, hi;
        long long first, last;
    };
    const Case cases[] = {
        // the first base's columns: 914 + 12c in (759, 1026): 770 .. 1022
        {-160, 162, 914, 12, 759, 1026, -12, 9},
        // its rows: 278 - 12r in (150, 351): r = -6 (350) .. 10 (158)
        {-120, 122, 278, -12, 150, 351, -6, 10},
        // a point exactly on an edge is outside: 900 + 10c in (880, 920)
        {-5, 5, 900, 10, 880, 920, -1, 1},
        // the index range cuts the interval short
        {0, 1, 900, 10, 880, 1000, 0, 1},
        // centre left of the interval, negative step
        {-100, 100, 0, -7, 10, 30, -4, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        const landplot::IndexRange r = landplot::StrictlyInside(c.from, c.to, c.centre, c.step, c.lo, c.hi);
        EXPECT_EQ(r.from, c.first);
        EXPECT_EQ(r.to, c.last);
    }
    // no point inside
    EXPECT_EQ(landplot::StrictlyInside(-3, 3, 0, 100, 101, 199).count(), 0);
    EXPECT_EQ(landplot::StrictlyInside(-3, 3, 0, 10, 0, 1).count(), 0);
    // step 0: all indices or none
    EXPECT_EQ(landplot::StrictlyInside(-3, 3, 50, 0, 0, 100).count(), 7);
    EXPECT_EQ(landplot::StrictlyInside(-3, 3, 100, 0, 0, 100).count(), 0);

    // The first base: 22 columns by 17 rows.
    EXPECT_EQ(landplot::PointsInside(QRect(759, 150, 267, 201), 914, 278, 12, -120, 122, -160, 162), 374);
    // Every spacing leaves points inside the map (about the map's centre).
    for (int step = 11; step <= 53; ++step) {
        SCOPED_TRACE(step);
        EXPECT_GT(landplot::PointsInside(QRect(759, 150, 267, 201), 892, 250, step, -120, 120, -160, 160), 0);
    }
}

// The knob of the land plot: where it stops and the spacing each stage uses.
TEST(LandPlotLattice, KnobStopsAndSpacings)
{
    struct Case {
        int left, firstBase, dragging, released;
    };
    // left / 10, left x 0,4, left x 0,28: 12,2 48,8 34,16 at the design
    // place; 18,8 75,2 52,64 at the right stop; 3,8 15,2 10,64 at the left;
    // halves to even: 12,5 -> 12, 4,5 -> 4, 5,5 -> 6
    const Case cases[] = {{122, 12, 49, 34}, {188, 19, 75, 53}, {38, 4, 15, 11},
                          {125, 12, 50, 35}, {45, 4, 18, 13},   {55, 6, 22, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(landplot::FirstBaseSpacing(c.left), c.firstBase);
        EXPECT_EQ(landplot::DragSpacing(c.left), c.dragging);
        EXPECT_EQ(landplot::ReleaseSpacing(c.left), c.released);
    }
    // the track at 38, 176 wide: the knob stays from 38 to 38 + round(150.43)
    EXPECT_EQ(landplot::KnobLeft(500, 38, 176), 188);
    EXPECT_EQ(landplot::KnobLeft(188, 38, 176), 188);
    EXPECT_EQ(landplot::KnobLeft(187, 38, 176), 187);
    EXPECT_EQ(landplot::KnobLeft(38, 38, 176), 38);
    EXPECT_EQ(landplot::KnobLeft(-20, 38, 176), 38);
}

// Bases in plane units: the picture's rectangle at 50 pixels a unit, the map
// at 1,4 units per 50 pixels; neither rounded to whole units.
TEST(PictureBases, AreTheRectanglesInPlaneUnits)
{
    const geometry::KnownBase picture = geometry::RectangleBase(QSize(315, 206));
    EXPECT_DOUBLE_EQ(picture.width, 6.3);
    EXPECT_DOUBLE_EQ(picture.height, 4.12);
    EXPECT_NEAR(picture.area, 25.956, 1e-12);
    const landplot::Base map = landplot::BaseOf(267, 201);
    EXPECT_DOUBLE_EQ(map.width, 7.476);
    EXPECT_DOUBLE_EQ(map.height, 5.628);
    EXPECT_NEAR(map.area, 42.074928, 1e-12);
}

// The picture figure measured by the point matrix and by its knob comes out
// close to the area its picture really has, 32 988 / 2 500 = 13,195 units:
// on the fish, the lattices of spacings 4, 5 and 7 err by 1,1, 0,3 and 1,4 %
// (tests/models/pictures_model.py). A base smaller than the picture, such as
// 6 x 4 whole units, would make every area about 7,5 % too small.
TEST_F(Pictures, PictureFigureAreaIsItsPixelAreaWithinTheLattice)
{
    const QImage art = art::picture(QStringLiteral("ProizvolRisunok"));
    int pixels = 0;
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            pixels += (art.pixel(x, y) & 0xFFFFFFu) == FigureGreen;
    const double trueArea = pixels / 2500.0;

    f().picture->Image20Click();
    f().measure->Label51Click();
    EXPECT_EQ(f().s.PointStep, 7);
    EXPECT_NEAR(f().s.AreaByMatrix, trueArea, 0.02 * trueArea);

    // the knob at 40 and 50: spacings 4 and 5
    for (int left : {40, 50}) {
        SCOPED_TRACE(left);
        f().slider->Image9MouseDown(8, 8);
        f().w.Image9.setLeft(left);
        f().slider->Image9MouseUp();
        EXPECT_EQ(f().s.PointStep, left / 10);
        EXPECT_NEAR(f().s.AreaAlt, trueArea, 0.02 * trueArea);
    }
    EXPECT_EQ(f().s.MeasureCount, 2);
    EXPECT_NEAR(f().s.AreaByMatrix, trueArea, 0.02 * trueArea);
}

// The map lies above the picture figure and takes the click there, which
// hides the picture (should both ever be shown).
TEST_F(Pictures, ClickOnTheMapHidesThePictureFigure)
{
    f().landPlot->Image24Click();
    f().w.ProizvolRisunok.show();
    Control* hit = f().client().graphicAt(QPoint(892, 250));
    ASSERT_EQ(hit, &f().w.Uchastok);
    f().dispatch([&] { hit->onClick(); });
    EXPECT_FALSE(f().w.ProizvolRisunok.visible());
    EXPECT_TRUE(f().w.Uchastok.visible());
}

// Another figure chosen while the plot pass lets events in: the pass stops,
// and no row of the map lands in the new figure's series.
TEST_F(Pictures, PlotPassStopsWhenAnotherFigureIsChosen)
{
    f().landPlot->Image24Click();
    f().landPlot->Label17Click();
    platform.atPump = [&] { f().dispatch([&] { f().figures->Image10Click(); }); };
    f().dispatch([&] { f().landPlot->Label32Click(); });
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(f().s.FigureName, QString::fromUtf8(kind::Square));
    EXPECT_EQ(f().s.ResultRows, 0);
    EXPECT_EQ(f().s.MeasureCount, 0);
    EXPECT_FALSE(f().w.Panel8.visible());
    EXPECT_FALSE(f().w.Panel4.visible());
}
