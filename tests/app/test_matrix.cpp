// The point-matrix pass: where it looks, how it marks, and the polygon's
// base beside the figure.
#include "Form.h"
#include "OpenWindow.h"
#include "figures/Figures.h"
#include "measure/Measure.h"
#include "state/FigureKind.h"

#include <gtest/gtest.h>

namespace {

struct Matrix : WindowTest<> {
    // A square of size 1 with its base slid down beside it: figure
    // [864, 963] x [228, 327], base [864, 963] x [328, 427].
    void squareWithBaseBelow()
    {
        f().figures->Image10Click();
        f().w.LabeledEdit1.setText(QStringLiteral("1"));
        f().figures->Label19Click();
        for (int i = 0; i < 15; ++i)
            f().t.Timer5.fire();
        ASSERT_EQ(f().w.Shape5.top(), 328);
    }
};

} // namespace

// Points outside the window never show a colour; a box far larger than the
// window (here 40 000 indices each way) counts what the window shows, no more
// and no less, and does so at once.
TEST_F(Matrix, BoxBeyondTheWindowCountsWhatTheWindowShows)
{
    squareWithBaseBelow();
    f().s.PointStep = 7;
    for (double half : {1.0, 1000.0}) {
        f().d.WindowRefresh();
        f().s.BoxLeft = f().s.BoxBottom = -half;
        f().s.BoxRight = f().s.BoxTop = half;
        f().measure->MatrixCount();
        // 15 x 15 figure points; 14 rows (r = -21..-8) of 15 base points
        EXPECT_EQ(f().s.FigurePoints, 225) << half;
        EXPECT_EQ(f().s.BasePoints, 210) << half;
    }
}

// The lattice of a shape kind is not cut to a range about the box: a box
// that misses the figure, or covers only part of it, still counts every
// grid point of the figure and of its base.
TEST_F(Matrix, TheBoxDoesNotCutTheLatticeOfAShapeKind)
{
    squareWithBaseBelow();
    f().s.PointStep = 7;
    struct Box {
        double left, right, bottom, top;
    };
    for (const Box b : {Box{-1, 1, 1.5, 3}, Box{-1, 1, -1, -0.175}, Box{-0.25, 0.25, 0, 0}}) {
        f().d.WindowRefresh();
        f().s.BoxLeft = b.left;
        f().s.BoxRight = b.right;
        f().s.BoxBottom = b.bottom;
        f().s.BoxTop = b.top;
        f().measure->MatrixCount();
        // x = 914 + 7i in 864..963: i = -7..7; the figure's rows
        // y = 278 - 7r in 228..327: r = -7..7; the base's in 328..427:
        // r = -21..-8.
        EXPECT_EQ(f().s.FigurePoints, 15 * 15) << b.bottom;
        EXPECT_EQ(f().s.BasePoints, 14 * 15) << b.bottom;
    }
}

// With step 1 a hit marks the next point of its row before it is tested, so
// only every other point of a row is counted: 50 of the 100 in each of the
// figure's and the base's 100 rows.
TEST_F(Matrix, StepOneCountsEveryOtherPointOfARow)
{
    squareWithBaseBelow();
    f().s.PointStep = 1;
    f().measure->MatrixCount();
    EXPECT_EQ(f().s.FigurePoints, 100 * 50);
    EXPECT_EQ(f().s.BasePoints, 100 * 50);
    // Row 278: x = 864, 866, .. 962 are hit, each marking its right-hand
    // neighbour.
    EXPECT_EQ(f().d.ReadPixel(864, 278), colors::FigureHit);
    EXPECT_EQ(f().d.ReadPixel(925, 278), colors::FigureHit);
    EXPECT_EQ(f().d.ReadPixel(963, 278), colors::FigureHit);
    EXPECT_EQ(f().d.ReadPixel(963, 427), colors::BaseHit);
}

// Before any measurement the spacing is 0: every grid point is the centre,
// counted once and then marked.
TEST_F(Matrix, SpacingZeroCountsTheCentreOnce)
{
    squareWithBaseBelow();
    ASSERT_EQ(f().s.PointStep, 0);
    f().measure->MatrixCount();
    EXPECT_EQ(f().s.FigurePoints, 1);
    EXPECT_EQ(f().s.BasePoints, 0);
}

// The polygon's base for the base shift: a circle of the polygon's size,
// its centre 2 units right of the plane centre: width round(100 * 2) = 200,
// left round(200 + 917 - 100) = 1017, top round(278 - 100) = 178.
TEST_F(Matrix, PolygonBaseStandsBesideTheFigure)
{
    f().figures->Image14Click();
    f().w.LabeledEdit2.setText(QStringLiteral("5"));
    f().w.LabeledEdit3.setText(QStringLiteral("2"));
    ASSERT_EQ(f().d.ReadPixel(930, 290), rgb(0, 0, 255));
    f().figures->Label19MouseDown();
    const Shape& base = f().w.Shape5;
    EXPECT_TRUE(base.visible());
    EXPECT_EQ(base.shapeKind(), ShapeKind::Circle);
    EXPECT_EQ(base.brushColor(), colors::Base);
    EXPECT_EQ(base.bounds(), QRect(1017, 178, 200, 200));
    // the refresh took the disc and the pentagon away
    EXPECT_EQ(f().d.ReadPixel(930, 290), colors::PlaneBackground);
    EXPECT_EQ(f().d.ReadPixel(1117, 300), colors::Base);
}
