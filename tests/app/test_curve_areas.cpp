// The figure between two graphs measured by the point matrix: its counts Nф
// and Nо are those of tests/models/curves_model.py (the plot, the fill with
// the generator at seed 0, the base and the count at spacing 3, painted and
// counted by the model), right after the fill and after the other two
// methods have painted their points and segments; and its area comes out
// near the integral of |f1 - f2| between the fill limits, worked out here by
// Simpson's rule on the functions written in C++, independently of the
// program's formula engine.
#include "Form.h"
#include "OpenWindow.h"
#include "curves/Curves.h"
#include "measure/CurveMatrix.h"
#include "entry/Entry.h"
#include "measure/MonteCarlo.h"
#include "measure/SegmentSums.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using Fn = std::function<double(double)>;

// Simpson's rule over many steps: |f1 - f2| has kinks where the graphs
// cross, which cost it no more than a few millionths here.
double integralOfGap(const Fn& f1, const Fn& f2, double a, double b)
{
    const int n = 200000;
    const double h = (b - a) / n;
    double sum = 0;
    for (int k = 0; k <= n; ++k) {
        const double x = a + k * h;
        const double g = std::fabs(f1(x) - f2(x));
        sum += g * (k == 0 || k == n ? 1 : (k % 2 ? 4 : 2));
    }
    return sum * h / 3;
}

struct CurveCase {
    const char *f1, *f2;
    Fn g1, g2;
    const char *start, *end, *left, *right;
    // The model's counts at spacing 3 (Nо with the figure's points).
    int figurePoints, basePoints;
};

QString q(const char* s) { return QString::fromUtf8(s); }

struct CurveAreas : WindowTest<> {
    // Plots the two formulas over the range and fills between the limits.
    void plotAndFill(const CurveCase& c)
    {
        // The fill's random search of the region's height starts from the
        // seed the model starts from.
        f().s.RandomSeed = 0;
        f().entry->Label22Click();
        f().entry->Label7Click();
        f().w.Edit1.setText(q(c.f1));
        f().w.Edit2.setText(q(c.f2));
        f().w.Edit3.setText(q(c.start));
        f().w.Edit4.setText(q(c.end));
        f().curves->Image26Click();
        f().w.Edit5.setText(q(c.left));
        f().w.Edit6.setText(q(c.right));
        f().curves->Label9Click();
    }
    static double number(const char* s) { return QString::fromUtf8(s).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }
};

// Regions above, below and across the axis, graphs that cross between the
// limits, steep graphs, limits away from 0; each at least a unit wide with a
// unit² of area.
const CurveCase Regions[] = {
    {"x*x", "2", [](double x) { return x * x; }, [](double) { return 2.0; }, "-3", "3", "-1", "1", 935, 1089},
    {"-x*x", "-2", [](double x) { return -x * x; }, [](double) { return -2.0; }, "-3", "3", "-1", "1", 938, 1122},
    {"x*x-4", "0", [](double x) { return x * x - 4; }, [](double) { return 0.0; }, "-3", "3", "-2", "2", 2959, 4489},
    {"sin(x)", "0", [](double x) { return std::sin(x); }, [](double) { return 0.0; }, "-4", "4", "-3", "3", 1081, 3300},
    {"x", "x*x*x", [](double x) { return x; }, [](double x) { return x * x * x; }, "-2", "2", "-1,5", "1,5", 392, 5650},
    {"abs(x)", "3-abs(x)", [](double x) { return std::fabs(x); }, [](double x) { return 3 - std::fabs(x); }, "-3",
     "3", "-2", "2", 1427, 3350},
    {"3*sin(2*x)", "1", [](double x) { return 3 * std::sin(2 * x); }, [](double) { return 1.0; }, "-2", "2", "-1",
     "1,5", 1360, 4100},
    {"4*x", "0", [](double x) { return 4 * x; }, [](double) { return 0.0; }, "-2", "2", "0", "1", 544, 1122},
    {"exp(x)", "0", [](double x) { return std::exp(x); }, [](double) { return 0.0; }, "-3", "2", "-2", "1,5", 1163, 4292},
    {"x-1", "2", [](double x) { return x - 1; }, [](double) { return 2.0; }, "-3", "3", "1", "3", 593, 1089},
    {"cos(x)+3", "1", [](double x) { return std::cos(x) + 3; }, [](double) { return 1.0; }, "0", "5", "2", "4", 652, 1419},
    {"2*sqrt(x)", "x*x/2", [](double x) { return 2 * std::sqrt(x); }, [](double x) { return x * x / 2; }, "0",
     "4", "0,5", "2,5", 621, 1716},
};

} // namespace

// Two claims per region: the counts are the model's, exactly (a count at
// another spacing, or a base or figure drawn otherwise, misses them); and
// the point matrix's area, Nф / Nо · Sо, is within 12 % of the integral.
TEST_F(CurveAreas, CountsOfTheModelAndAreasWithinTwelvePerCentOfTheIntegral)
{
    for (const CurveCase& c : Regions) {
        const double exact = integralOfGap(c.g1, c.g2, number(c.left), number(c.right));
        plotAndFill(c);
        ASSERT_TRUE(f().w.Label28.visible()) << c.f1 << " / " << c.f2;
        f().curveMatrix->Label28Click();
        EXPECT_EQ(f().s.FigurePoints, c.figurePoints) << c.f1 << " / " << c.f2 << " after the fill";
        EXPECT_EQ(f().s.BasePoints, c.basePoints) << c.f1 << " / " << c.f2 << " after the fill";
        EXPECT_NEAR(f().s.AreaByMatrix, exact, 0.12 * exact) << c.f1 << " / " << c.f2 << " after the fill";

        // The other two methods paint their points and segments over the
        // figure; the next count is not misled by them.
        f().monteCarlo->Label45Click();
        f().segments->Label18Click();
        f().curveMatrix->Label28Click();
        EXPECT_EQ(f().s.FigurePoints, c.figurePoints) << c.f1 << " / " << c.f2 << " after the methods";
        EXPECT_EQ(f().s.BasePoints, c.basePoints) << c.f1 << " / " << c.f2 << " after the methods";
        EXPECT_NEAR(f().s.AreaByMatrix, exact, 0.12 * exact) << c.f1 << " / " << c.f2 << " after the methods";
    }
    EXPECT_TRUE(platform.boxes.empty());
}

// A thin region holds too few points at spacing 3 for a useful bound on its
// area (0.1 units high, 5 pixels, two rows of the grid), but its counts are
// the model's all the same.
TEST_F(CurveAreas, ThinRegionIsMeasured)
{
    const CurveCase thin{"x*x", "x*x+0.1", [](double x) { return x * x; }, [](double x) { return x * x + 0.1; },
                         "-3", "3", "-1", "1", 63, 594};
    plotAndFill(thin);
    f().curveMatrix->Label28Click();
    EXPECT_EQ(f().s.FigurePoints, thin.figurePoints);
    EXPECT_EQ(f().s.BasePoints, thin.basePoints);
    EXPECT_GT(f().s.AreaByMatrix, 0);
    RecordProperty("thin_region_area_by_matrix_of_0_2", std::to_string(f().s.AreaByMatrix));
    EXPECT_TRUE(platform.boxes.empty());
}

// Between the limits a graph leaves the plane (x*x reaches 9 over 2 .. 3):
// the fill refuses on the error panel and offers none of the methods.
TEST_F(CurveAreas, RegionLeavingThePlaneIsRefused)
{
    const CurveCase off{"x*x", "0", [](double x) { return x * x; }, [](double) { return 0.0; }, "-3", "3", "2", "3"};
    plotAndFill(off);
    EXPECT_TRUE(f().w.Panel5.visible());
    EXPECT_EQ(f().w.Label27.caption(),
              QStringLiteral("Фигура выходит за пределы графического экрана: выберите другие пределы заливки."));
    for (Control* c : {&f().w.Label28, &f().w.Label18, &f().w.Label45, &f().w.Label9})
        EXPECT_FALSE(c->visible()) << c->name().toStdString();
    EXPECT_TRUE(f().w.Label16.visible());

    // Limits within the plane (x*x up to 4 over 1 .. 2) are filled.
    f().w.Edit5.setText(QStringLiteral("1"));
    f().w.Edit6.setText(QStringLiteral("2"));
    f().curves->Label9Click();
    EXPECT_TRUE(f().w.Label28.visible());
    f().curveMatrix->Label28Click();
    EXPECT_NEAR(f().s.AreaByMatrix, 7.0 / 3, 0.12 * 7.0 / 3);
    EXPECT_TRUE(platform.boxes.empty());
}
