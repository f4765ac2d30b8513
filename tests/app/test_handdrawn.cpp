// The hand-drawn figure: halves, pacing and the capacity of a contour; the
// count over its base (SweepCount) with its scale and spacing rules.
#include "Form.h"
#include "OpenWindow.h"
#include "figures/HandDrawn.h"
#include "measure/Measure.h"
#include "measure/SweepCount.h"
#include "state/FigureKind.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numeric>

namespace {

constexpr Color Orange = rgb(255, 140, 75);
constexpr Color Blue = rgb(0, 0, 255);

// A scenario platform that also keeps the pauses asked for.
struct RecordingPlatform : ScriptPlatform {
    std::vector<int> pauses;
    void pause(int ms) override { pauses.push_back(ms); }
};

struct HandDrawing : WindowTest<RecordingPlatform> {
    Picture& plane() { return f().w.Image6; }

    void press(int x, int y) { f().mouseDown(plane(), {MouseButton::Left, x, y}); }
    void move(int x, int y) { f().mouseMove(plane(), {MouseButton::Left, x, y}); }
    void release(int x, int y) { f().mouseUp(plane(), {MouseButton::Left, x, y}); }
    void draw(const std::vector<QPoint>& points)
    {
        press(points.front().x() - 5, points.front().y());
        for (const QPoint& p : points)
            move(p.x(), p.y());
        release(points.back().x(), points.back().y());
    }
    int pausedMs() const { return std::accumulate(platform.pauses.begin(), platform.pauses.end(), 0); }
};

} // namespace

// ---------------------------------------------------------------- numerics

TEST(HandDrawnNumbers, FirstHalfRoundsHalvesToEven)
{
    const struct {
        int n, h;
    } cases[] = {{7, 4}, {5, 2}, {3, 2}, {4, 2}, {9, 4}, {11, 6}, {2, 1}, {1, 0}, {0, 0}, {20000, 10000}};
    for (const auto& c : cases)
        EXPECT_EQ(handdrawn::FirstHalf(c.n), c.h) << c.n;
}

// 8 ms a point of the first half, 4 of the second, as long as the whole
// trace fits in 3 s; beyond that the pauses add up to 3 s, the first half
// keeping its share of the time (to within one wait), in waits of at most
// 8 ms.
TEST(HandDrawnNumbers, TracePausesKeepThePacingWithinThreeSeconds)
{
    EXPECT_EQ(handdrawn::TracePauses(4, 3), (std::vector<int>{8, 8, 8, 8, 4, 4, 4}));
    std::vector<int> full(250, 8);
    full.resize(500, 4);
    EXPECT_EQ(handdrawn::TracePauses(250, 250), full);
    EXPECT_TRUE(handdrawn::TracePauses(0, 0).empty());

    const struct {
        int first, second;
        int total, firstShare; // ms of the whole trace and of its first half
    } cases[] = {
        {250, 250, 3000, 2000},       // exactly 3 s: unchanged
        {251, 250, 3000, 2008 * 3000 / 3008},
        {1000, 1000, 3000, 2000},     // 12 s nominal
        {10000, 10000, 3000, 2000},   // the largest contour, 120 s nominal
        {10000, 9999, 3000, 80000LL * 3000 / 119996},
    };
    for (const auto& c : cases) {
        const std::vector<int> p = handdrawn::TracePauses(c.first, c.second);
        ASSERT_EQ(int(p.size()), c.first + c.second);
        EXPECT_EQ(std::accumulate(p.begin(), p.end(), 0), c.total) << c.first;
        EXPECT_NEAR(std::accumulate(p.begin(), p.begin() + c.first, 0), c.firstShare, 8) << c.first;
        for (int i = 0; i < int(p.size()); ++i) {
            ASSERT_GE(p[i], 0);
            ASSERT_LE(p[i], 8);
        }
    }
}

TEST(SweepNumbers, ScanRules)
{
    const struct {
        double width, height, size;
        int scale, step;
        int wantScale, wantStep;
    } cases[] = {
        {1.32, 1.32, 0, 40, 7, 80, 7}, // a small base
        {5, 5, 5, 40, 7, 40, 7},       // nothing small: the scale stays
        {5, 4, 5, 40, 7, 80, 7},       // a side of 4 is small
        {5, 5, 4, 33, 3, 80, 3},       // so is a figure size of 4
        {5, 5, 4.5, 33, 3, 33, 3},
        {5, 5, 5, 40, 2, 280, 1},      // spacing 2 becomes 1, and 1 scans at 280
        {1, 1, 1, 40, 1, 280, 1},
    };
    for (const auto& c : cases) {
        const sweep::Scan s = sweep::ScanRules(c.width, c.height, c.size, c.scale, c.step);
        EXPECT_EQ(s.scale, c.wantScale) << c.width << " " << c.height << " " << c.size << " " << c.step;
        EXPECT_EQ(s.step, c.wantStep) << c.width << " " << c.height << " " << c.size << " " << c.step;
    }
}

TEST(SweepNumbers, IndicesOfTheGridInsideARange)
{
    const struct {
        int lo, hi, centre, step;
        long long from, to;
    } cases[] = {
        {876, 941, 914, 7, -5, 3},  // x 879 .. 935
        {233, 298, 278, 7, -6, 2},  // y 236 .. 292
        {914, 914, 914, 7, 0, 0},
        {-20, -1, 0, 7, -2, -1},
        {0, 10, 5, 0, 0, 0},        // no spacing: the centre alone
    };
    for (const auto& c : cases) {
        const sweep::Span s = sweep::Indices(c.lo, c.hi, c.centre, c.step);
        EXPECT_EQ(s.from, c.from) << c.lo << ".." << c.hi;
        EXPECT_EQ(s.to, c.to) << c.lo << ".." << c.hi;
    }
    EXPECT_EQ(sweep::Indices(915, 920, 914, 7).count(), 0);
    EXPECT_EQ(sweep::Indices(6, 10, 5, 0).count(), 0);
    EXPECT_EQ(sweep::Indices(10, 5, 0, 1).count(), 0);
}

// The base around the box 210..270 x 200..260 of a picture at (669, 36):
// window pixels 876..941 x 233..298, 66 pixels = 1,32 units a side.
TEST(SweepNumbers, BaseIsTheBoxWidenedByThreePixels)
{
    EXPECT_EQ(sweep::BaseRect(QPoint(669, 36), 210, 270, 200, 260), QRect(QPoint(876, 233), QPoint(941, 298)));
    EXPECT_DOUBLE_EQ(sweep::BaseSide(210, 270), 1.32);
    EXPECT_DOUBLE_EQ(sweep::BaseSide(200, 200), 0.12);
}

// ---------------------------------------------------------------- drawing

// The trace pauses 8 ms after each point of the first half and 4 ms after
// each of the second; every pause goes to the platform.
TEST_F(HandDrawing, TraceOfSevenPointsIsPacedPointByPoint)
{
    f().handDrawn->Image16Click();
    draw({{100, 100}, {160, 100}, {200, 140}, {200, 200}, {160, 240}, {100, 240}, {60, 170}});
    EXPECT_EQ(platform.pauses, (std::vector<int>{8, 8, 8, 8, 4, 4, 4}));
    EXPECT_TRUE(f().w.Label51.visible());

    // A release that no press on the plane began (the button went down
    // elsewhere) traces nothing again.
    f().d.WindowRefresh();
    release(100, 100);
    EXPECT_EQ(platform.pauses.size(), 7u);
    EXPECT_NE(f().d.ReadPixel(669 + 130, 36 + 100), Orange);
}

// A contour takes at most 20 000 points; later movement neither draws nor
// records. Its trace still takes no more than 3 s. Most points lie outside
// the picture (they are recorded all the same), which keeps the test quick.
TEST_F(HandDrawing, ContourStopsAtTheCapacityOfTheHalves)
{
    f().handDrawn->Image16Click();
    press(-60, -50);
    for (int i = 1; i <= 19998; ++i)
        move(-50 - i % 50, -50 - i % 7);
    move(100, 100);
    move(120, 100);
    ASSERT_EQ(f().s.TabCount, 20000);
    move(140, 100);
    move(140, 140);
    EXPECT_EQ(f().s.TabCount, 20000);
    EXPECT_EQ(plane().pixel(110, 100), Blue);
    EXPECT_NE(plane().pixel(130, 100), Blue);
    EXPECT_NE(plane().pixel(140, 120), Blue);
    EXPECT_EQ(f().s.ContourX[20000], 120);

    release(140, 140);
    EXPECT_FALSE(f().s.DragActive);
    EXPECT_TRUE(f().w.Label51.visible());
    // h = 10 000; the last entry of the second half is point 20 000
    EXPECT_EQ(f().s.ArgsF1[10000], -50 - 10000 % 50);
    EXPECT_EQ(f().s.ArgsF2[10000], 120);
    EXPECT_EQ(f().s.BoxRight, 120);
    EXPECT_EQ(f().s.BoxLeft, -99);
    EXPECT_EQ(pausedMs(), 3000);
    EXPECT_EQ(f().s.ContourX[20001], 0);
}

// A closed line drawn round a circle of radius 60 pixels about the plane
// centre, one point every 2 pixels or so: the chords join opposite points
// and make a solid disc. The 4-pixel pen reaches 2 pixels beyond the line,
// so the figure is a disc of radius 62 pixels, π · 1,24² = 4,83 units; a grid
// of 7 pixels measures it within a few per cent. (Against the unwidened box
// as its base the result would be 9 per cent too small.)
TEST_F(HandDrawing, ClosedCircleIsFilledSolidAndMeasured)
{
    f().handDrawn->Image16Click();
    const int n = 190;
    const QPoint centre(914 - 669, 278 - 36);
    std::vector<QPoint> points;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        points.emplace_back(centre.x() + int(std::lround(60 * std::cos(a))),
                            centre.y() - int(std::lround(60 * std::sin(a))));
    }
    draw(points);
    ASSERT_TRUE(f().w.Label51.visible());
    f().measure->Label51Click();
    EXPECT_TRUE(platform.boxes.empty());

    // Every pixel within 57 pixels of the centre is figure: orange, or
    // yellow where a grid point (or the pixel right of one) was counted.
    int holes = 0;
    for (int y = -57; y <= 57; ++y)
        for (int x = -57; x <= 57; ++x) {
            if (x * x + y * y > 57 * 57)
                continue;
            const Color c = f().d.ReadPixel(914 + x, 278 + y);
            holes += c != Orange && c != colors::FigureHit;
        }
    EXPECT_EQ(holes, 0);

    const double disc = M_PI * 1.24 * 1.24;
    EXPECT_NEAR(f().s.AreaByMatrix, disc, 0.04 * disc);
    EXPECT_DOUBLE_EQ(f().s.BaseArea, (126.0 / 50) * (126.0 / 50));
    // a square of 18 x 18 grid points around the disc, 126 pixels a side
    EXPECT_EQ(f().s.BasePoints, 18 * 18);
}

// ---------------------------------------------------------------- SweepCount

namespace {

// A hand-drawn figure painted by hand: the base of the box 210..270 x
// 200..260 (window [876, 942) x [233, 299)), an orange block [900, 930) x
// [250, 280) on it, and an orange pixel on a grid point below the base, as
// an earlier drawing may leave one.
struct Sweep : HandDrawing {
    void SetUp() override
    {
        HandDrawing::SetUp();
        f().handDrawn->Image16Click();
        f().s.PlaneCentreX = 914;
        f().s.PlaneCentreY = 278;
        f().s.BoxLeft = 210;
        f().s.BoxRight = 270;
        f().s.BoxBottom = 200;
        f().s.BoxTop = 260;
        f().s.BaseWidth = 1.32;
        f().s.BaseHeight = 1.32;
        f().s.ScanScale = 40;
        DrawingSurface& d = f().d;
        d.WindowRefresh();
        d.pen().width = 1;
        d.pen().color = colors::Base;
        d.brush().color = colors::Base;
        d.Rectangle(876, 233, 942, 299);
        d.pen().color = Orange;
        d.brush().color = Orange;
        d.Rectangle(900, 250, 930, 280);
        d.SetPixel(914, 320, Orange);
    }
};

} // namespace

// The grid keeps its origin and spacing and covers the base whatever size an
// earlier figure left: grid columns 900 .. 928 and rows 250 .. 278 of the
// block, 5 x 5 = 25; the base has 9 x 9 = 81 grid points, 56 of them base
// colour. The orange pixel outside the base is not counted.
TEST_F(Sweep, CountsTheWholeBaseWhateverTheFigureSize)
{
    for (double size : {0.0, 0.1, 1.0, 5.0}) {
        SetUp();
        f().s.FigureSize = size;
        f().s.PointStep = 7;
        f().measure->SweepCount();
        EXPECT_EQ(f().s.FigurePoints, 25) << size;
        EXPECT_EQ(f().s.BasePoints, 56) << size;
        EXPECT_EQ(f().s.ScanScale, 80) << size;
        EXPECT_EQ(f().d.ReadPixel(914, 320), Orange) << size;
        EXPECT_EQ(f().d.ReadPixel(900, 250), colors::FigureHit) << size;
        EXPECT_EQ(f().d.ReadPixel(879, 236), colors::BaseHit) << size;
        EXPECT_DOUBLE_EQ(f().s.BaseArea, 1.32 * 1.32) << size;
    }
}

// Spacing 2 becomes 1: each hit marks the pixel to its right, which is the
// next grid point and no longer counts. Rows through the block: 15 of its 30
// orange pixels; of the base, 12 of the 24 on the left and 6 of the 12 on the
// right. The 36 other rows: 33 of 66. Nф = 30 · 15 = 450, Nо = 30 · 18 + 36 ·
// 33 = 1728.
TEST_F(Sweep, SpacingOneCountsEveryOtherPixel)
{
    f().s.FigureSize = 1;
    f().s.PointStep = 2;
    f().measure->SweepCount();
    EXPECT_EQ(f().s.PointStep, 1);
    EXPECT_EQ(f().s.ScanScale, 280);
    EXPECT_EQ(f().s.FigurePoints, 450);
    EXPECT_EQ(f().s.BasePoints, 1728);
}
