// Monte Carlo and the segment sums on the figure between the graphs: the
// walks over the fill lines, the entries a count examines, the counts'
// bounds, reproducibility from a fresh window, and knob releases that fail.
// Expected numbers are worked out by hand or with
// tests/models/methods_model.py.
#include "Form.h"
#include "OpenWindow.h"
#include "curves/Curves.h"
#include "measure/CurveMatrix.h"
#include "entry/Entry.h"
#include "measure/MonteCarlo.h"
#include "measure/PointSlider.h"
#include "platform/Results.h"
#include "measure/SegmentSums.h"
#include "state/Errors.h"
#include "state/FigureKind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<std::int64_t> lines(std::initializer_list<std::int64_t> l) { return l; }

} // namespace

// The first measurement starts 10 lines left of the left limit and goes in
// steps of 40 as long as the next line lies within the right limit; a knob
// walk takes every line strictly between the limits.
TEST(SegmentWalks, StayWithinTheFillLimits)
{
    // limits -1 and 1 over a range from -3: lines 2030, 2070, ..., 3990
    const std::vector<std::int64_t> first = segments::FirstWalk(2000, 4000, 40);
    ASSERT_EQ(first.size(), 50u);
    EXPECT_EQ(first.front(), 2030);
    EXPECT_EQ(first.back(), 3990);
    EXPECT_EQ(first[1] - first[0], 40);

    struct Case {
        std::int64_t left, right;
        int step;
        std::vector<std::int64_t> want;
    };
    const Case firstCases[] = {
        {0, 100, 40, lines({30, 70})},
        {2000, 2000, 40, lines({})},
        {2000, 2029, 40, lines({})},
        {2000, 2030, 40, lines({2030})}, // a line on the right limit is taken
        {2000, 2100, 0, lines({})},
        {2000, 2100, -4, lines({})},
    };
    for (const Case& c : firstCases)
        EXPECT_EQ(segments::FirstWalk(c.left, c.right, c.step), c.want) << c.left << ".." << c.right << " by " << c.step;

    const Case knobCases[] = {
        {2000, 4000, 324, lines({2324, 2648, 2972, 3296, 3620, 3944})},
        {2000, 2100, 50, lines({2050})}, // 2100 itself is a limit
        {2000, 2100, 49, lines({2049, 2098})},
        {2000, 2100, 100, lines({})},
        {2000, 2000, 16, lines({})},
        {2000, 2100, 0, lines({})},
        {2000, 2100, -16, lines({})},
    };
    for (const Case& c : knobCases)
        EXPECT_EQ(segments::KnobWalk(c.left, c.right, c.step), c.want) << c.left << ".." << c.right << " by " << c.step;
    // the densest knob walk: 124 lines, the last at 3984
    const std::vector<std::int64_t> dense = segments::KnobWalk(2000, 4000, 16);
    ASSERT_EQ(dense.size(), 124u);
    EXPECT_EQ(dense.back(), 3984);
}

TEST(SegmentWalks, LengthsAreWholePixelsOverFifty)
{
    AppState s;
    s.FillLineTopY[7] = 100;
    s.FillLineBottomY[7] = -3;
    s.FillLineY1[7] = 231;
    s.FillLineY2[7] = 178;
    const segments::Lengths l = segments::PairLengths(s, 7);
    EXPECT_DOUBLE_EQ(l.base, 103.0 / 50);
    EXPECT_DOUBLE_EQ(l.figure, 53.0 / 50);
    // either end may be the upper one
    s.FillLineY1[7] = 178;
    s.FillLineY2[7] = 231;
    EXPECT_DOUBLE_EQ(segments::PairLengths(s, 7).figure, 53.0 / 50);
}

// A count examines the first McPointCount entries, but never more than the
// last pass wrote; bounds are inclusive, and either graph may be the upper.
TEST(MonteCarloCount, ExaminesOnlyTheCurrentPassWithInclusiveBounds)
{
    AppState s;
    struct Entries {
        int points, tab, examined;
    };
    for (const Entries& e : {Entries{6100, 6001, 6001}, Entries{420, 6001, 420}, Entries{6100, 10000, 6100},
                             Entries{6100, 25000, 6100}, Entries{25000, 25000, 20000}, Entries{6100, 0, 0},
                             Entries{-5, 100, 0}}) {
        s.McPointCount = e.points;
        s.TabCount = e.tab;
        EXPECT_EQ(montecarlo::ExaminedEntries(s), e.examined) << e.points << " of " << e.tab;
    }

    s.BoxLeft = -1;
    s.BoxRight = 1;
    s.BoxBottom = 0;
    s.BoxTop = 2;
    struct Point {
        double x, y, low, high;
        bool base, figure;
    };
    const Point points[] = {
        {0, 0, 0, 0, true, true},           // on both graphs and the base's edge
        {1, 2, 2, 1, true, true},           // the corner; f1 the upper graph
        {-1, 1, 0.5, 1.5, true, true},      // the left edge
        {0.5, 1.5, 0.25, 1.4999, true, false},
        {0.5, 0.2, 0.25, 2, true, false},   // below the lower graph
        {1.0000001, 1, 0, 2, false, false}, // right of the limits
        {0.3, -0.0001, -1, 1, false, true}, // below the base, between the graphs
    };
    const int n = int(std::size(points));
    for (int k = 1; k <= n; ++k) {
        const Point& p = points[k - 1];
        s.McPointX[k] = p.x;
        s.McPointY[k] = p.y;
        s.McLowY[k] = p.low;
        s.McHighY[k] = p.high;
        EXPECT_EQ(montecarlo::InBase(s, k), p.base) << k;
        EXPECT_EQ(montecarlo::InFigure(s, k), p.figure) << k;
    }
    // An entry an earlier pass left beyond them is not counted.
    s.McPointX[n + 1] = 0;
    s.McPointY[n + 1] = 1;
    s.McLowY[n + 1] = 0;
    s.McHighY[n + 1] = 2;
    std::vector<bool> order;
    const montecarlo::Count c =
        montecarlo::CountEntries(s, n, [&](double, double, bool figure) { order.push_back(figure); });
    EXPECT_EQ(c.base, 5);
    EXPECT_EQ(c.figure, 4);
    // every base point is painted before the first figure point
    ASSERT_EQ(order.size(), 9u);
    EXPECT_EQ(std::count(order.begin(), order.begin() + 5, false), 5);
    EXPECT_EQ(std::count(order.begin() + 5, order.end(), true), 4);
}

namespace {

// A window in which the region between y = x*x and y = 2 over -1 .. 1
// (range -3 .. 3) has been plotted and filled.
struct FilledFigure : ::testing::Test {
    ScriptPlatform platform;
    std::unique_ptr<TForm1> form;

    void SetUp() override { form = filledWindow(platform); }

    static std::unique_ptr<TForm1> filledWindow(ScriptPlatform& platform)
    {
        auto f = openWindow(platform);
        f->entry->Label22Click();
        f->entry->Label7Click();
        f->w.Edit2.setText(QStringLiteral("2"));
        f->curves->Image26Click();
        f->w.Edit5.setText(QStringLiteral("-1"));
        f->w.Edit6.setText(QStringLiteral("1"));
        f->curves->Label9Click();
        return f;
    }
    TForm1& f() { return *form; }
};

} // namespace

// The generator is seeded once per window and never again: two fresh
// windows that take the same road draw the same samples and count the same.
TEST_F(FilledFigure, MonteCarloIsReproducibleFromAFreshWindow)
{
    ScriptPlatform otherPlatform;
    std::unique_ptr<TForm1> other = filledWindow(otherPlatform);
    for (TForm1* w : {form.get(), other.get()}) {
        w->monteCarlo->Label45Click();
        w->monteCarlo->Image19MouseDown(8, 8);
        w->monteCarlo->Image19MouseUp();
    }
    // the first count of the model: 5004 of 6001; the release: 4051 of 4860
    EXPECT_EQ(f().s.AreaByMonteCarlo, other->s.AreaByMonteCarlo);
    EXPECT_EQ(f().s.MeasureFigurePoints[1], 4051);
    EXPECT_EQ(other->s.MeasureFigurePoints[1], 4051);
    EXPECT_EQ(f().s.MeasureBasePoints[1], 4860);
    EXPECT_EQ(f().s.RandomSeed, other->s.RandomSeed);
    for (int k : {1, 2, 3000, 6001})
        EXPECT_EQ(f().s.McPointY[k], other->s.McPointY[k]) << k;
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_TRUE(otherPlatform.boxes.empty());
}

// A knob release that counts nothing is no measurement: the division error
// is reported, no row is added, and the next release takes its number.
TEST_F(FilledFigure, FailedKnobReleasesAddNoRow)
{
    f().monteCarlo->Label45Click();
    f().monteCarlo->Image19MouseDown(8, 8);
    f().monteCarlo->Image19MouseUp();
    ASSERT_EQ(f().s.ResultRows, 1);
    const int height = f().w.Sg.height();

    f().monteCarlo->Image19MouseDown(8, 8);
    f().s.TabCount = 0; // as if the pass had drawn nothing
    EXPECT_THROW(f().monteCarlo->Image19MouseUp(), AppError);
    EXPECT_EQ(f().s.MeasureCount, 1);
    EXPECT_EQ(f().s.ResultRows, 1);
    EXPECT_EQ(f().w.Sg.height(), height);
    EXPECT_FALSE(f().w.Label59.visible());

    f().segments->Label18Click();
    ASSERT_EQ(f().s.SegmentCount, 50);
    f().segments->Image8MouseDown(8, 8);
    f().s.FillRight = f().s.FillLeft; // no line between the limits: Dо = 0
    EXPECT_THROW(f().segments->Image8MouseUp(), AppError);
    EXPECT_EQ(f().s.MeasureCount, 0);
    EXPECT_EQ(f().s.ResultRows, 0);
    EXPECT_EQ(f().w.Sg.height(), 57);
    EXPECT_FALSE(f().w.Label59.visible());
    EXPECT_TRUE(platform.boxes.empty());
}

// The Monte Carlo knob measures only the region between the graphs; a
// release without an accepted press counts nothing.
TEST_F(FilledFigure, MonteCarloKnobOnlyForTheFigureBetweenGraphs)
{
    f().monteCarlo->Label45Click();
    const std::uint32_t seed = f().s.RandomSeed;
    f().s.FigureName = QString::fromUtf8(kind::HandDrawn);
    f().monteCarlo->Image19MouseDown(8, 8);
    EXPECT_FALSE(f().s.DragActive);
    EXPECT_EQ(f().s.MeasureCount, 0);
    EXPECT_EQ(f().s.RandomSeed, seed);
    f().monteCarlo->Image19MouseUp();
    EXPECT_EQ(f().s.ResultRows, 0);
    EXPECT_EQ(f().s.MeasureCount, 0);
    EXPECT_TRUE(platform.boxes.empty());
}

// The point-spacing knob on the figure between the graphs reads the limits
// again at the release: a text that is no number ends it with the
// conversion error and gives the press back.
TEST_F(FilledFigure, PointKnobReleaseWithUnreadableLimitAddsNoRow)
{
    f().curveMatrix->Label28Click();
    ASSERT_EQ(f().s.MatrixDone, 1);
    f().slider->Image9MouseDown(8, 8);
    f().slider->Image9MouseUp();
    ASSERT_EQ(f().s.ResultRows, 1);
    f().w.Edit5.setText(QStringLiteral("a"));
    f().slider->Image9MouseDown(8, 8);
    EXPECT_EQ(f().s.MeasureCount, 2);
    EXPECT_THROW(f().slider->Image9MouseUp(), AppError);
    EXPECT_EQ(f().s.MeasureCount, 1);
    EXPECT_EQ(f().s.ResultRows, 1);
    EXPECT_EQ(f().w.Sg.height(), 57 + 21);
    EXPECT_FALSE(f().w.Label59.visible());
}
