// The numerics of the curve figure: the walk of the tabulation, the rows of
// the fill lines, the candidates and their grouping, the random sampling;
// and the hidden polygon check. Expected numbers are worked out by hand or
// with tests/models/curves_model.py.
#include "Form.h"
#include "OpenWindow.h"
#include "curves/Curves.h"
#include "measure/CurveMatrix.h"
#include "curves/Roots.h"
#include "curves/Sampling.h"
#include "curves/Tabulation.h"
#include "state/FigureKind.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>

using namespace curves;

TEST(CurveTabulation, CountsTheTurnsOfTheAccumulatedWalk)
{
    struct Case {
        double start, end, step;
        int points;
    };
    const Case cases[] = {
        {-2, 2, 0.001, 4001},         // x stays just below 2 after 4000 steps
        {-5, 5, 0.001, 10000},        //
        {-1, 1, 0.001, 2000},         //
        {-3, 3, 0.001, 6001},         //
        {-14.9995, 5, 0.001, 20000},  // the most the arrays hold
        {-15, 5, 0.001, 20001},       // one more: counting stops there
        {-1e300, 5, 0.001, 20001},    //
        {3, 3, 0.001, 0},             // an empty range
        {3, -3, 0.001, 0},            //
        {-3, 3, 0, 20001},            // a step that never moves x on
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointsInRange(c.start, c.end, c.step), c.points) << c.start << ".." << c.end;
}

// The tabulation evaluates both functions over all the arguments at once;
// what it leaves is what the plain walk below leaves, point by point: every
// array bit for bit, the count, the parsers' X, the error and where it came,
// the random numbers drawn and their order.
TEST(CurveTabulation, GivesWhatThePointByPointWalkGives)
{
    struct Case {
        const char *f1, *f2;
        double start;
        int n;
    };
    const Case cases[] = {
        {"x*x", "cos(x)", -5, 10000},                 //
        {"x^3-2*x", "abs(sin(x))/2", -3, 6001},       // three blocks of points and more
        {"sqrt(1-x)", "x", 0.5, 700},                 // the first function fails past x = 1
        {"x", "1/heav(-x)", -0.2, 400},               // the second fails past x = 0
        {"ln(x)", "x", -1, 10},                       // fails at the first point
        {"RND(10)+x", "x*RND(2)", -1, 300},           // draws in the walk's order
        {"2", "y", -1, 50},                           // single numbers and variables
        {"", "x", 0, 5},                              // no program: 0
        {"x^x", "PH(x)", 0.25, 1000},                 //
        {"xMOD2", "1DIV(x-1)", -2, 3000},             // DIV by 0 past x = 0, raised by the routine
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.f1) + " / " + c.f2);
        struct Run {
            std::uint32_t seed = 7;
            std::unique_ptr<AppState> s = std::make_unique<AppState>();
            TParser p1{[this] { return next(); }}, p2{[this] { return next(); }};
            std::string error;
            double next()
            {
                seed = seed * 134775813u + 1u;
                return seed / 4294967296.0;
            }
        } made, walked;
        for (Run* r : {&made, &walked}) {
            r->p1.setExpression(c.f1);
            r->p2.setExpression(c.f2);
            r->p2.setY(0.75);
        }
        OwnValues own;
        try {
            own = Tabulate(*made.s, made.p1, made.p2, c.start, c.n, Step);
        } catch (const EEvaluationError& e) {
            made.error = e.what();
        }
        AppState& w = *walked.s;
        std::vector<double> o1, o2;
        try {
            double x = c.start;
            for (int i = 1; i <= c.n; ++i) {
                w.TabCount = i;
                walked.p1.setX(x);
                walked.p2.setX(x);
                w.ValuesF1[i] = walked.p1.value();
                w.ArgsF1[i] = walked.p1.x();
                w.ValuesF2[i] = walked.p2.value();
                w.ArgsF2[i] = walked.p2.x();
                x = x + Step;
                w.TabX1[i] = x;
                w.TabX2[i] = x;
            }
        } catch (const EEvaluationError& e) {
            walked.error = e.what();
        }
        auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
        EXPECT_EQ(made.error, walked.error);
        EXPECT_EQ(made.s->TabCount, w.TabCount);
        EXPECT_EQ(made.seed, walked.seed);
        EXPECT_EQ(bits(made.p1.x()), bits(walked.p1.x()));
        EXPECT_EQ(bits(made.p2.x()), bits(walked.p2.x()));
        int differ = 0;
        for (int i = 1; i <= c.n; ++i)
            differ += bits(made.s->ValuesF1[i]) != bits(w.ValuesF1[i]) || bits(made.s->ValuesF2[i]) != bits(w.ValuesF2[i]) ||
                      bits(made.s->ArgsF1[i]) != bits(w.ArgsF1[i]) || bits(made.s->ArgsF2[i]) != bits(w.ArgsF2[i]) ||
                      bits(made.s->TabX1[i]) != bits(w.TabX1[i]) || bits(made.s->TabX2[i]) != bits(w.TabX2[i]);
        EXPECT_EQ(differ, 0);
        if (made.error.empty()) {
            ASSERT_EQ(own.count(), c.n);
            for (int i = 1; i <= c.n; ++i)
                differ += bits(own.f1[i]) != bits(w.ValuesF1[i]) || bits(own.f2[i]) != bits(w.ValuesF2[i]) ||
                          bits(own.x[i]) != bits(w.ArgsF1[i]);
            EXPECT_EQ(differ, 0);
        }
    }
}

// True rows round(278 - 50 v), halves to even, clamped to -1 .. 717: no
// value, however large, wraps or raises.
TEST(CurveTabulation, FillLineRowsAreClampedJustOutsideTheWindow)
{
    struct Case {
        double v;
        int row;
    };
    const Case cases[] = {
        {0, 278},     {4, 78},        {-2, 378},  {0.01, 278}, // 277.5 rounds to 278
        {0.03, 276},                                           // 276.5 rounds to 276
        {5.56, 0},    {5.58, -1},     {5.6, -1},  {-8.78, 717}, {-8.8, 717},
        {1e14, -1},   {-1.1347652604398e15, 717}, {1e300, -1}, {-1e300, 717},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillLineRow(c.v, 278, 717), c.row) << c.v;
    // Graph points: 278 - round(50 v), off the window just outside it.
    for (const Case& c : {Case{0, 278}, Case{4, 78}, Case{0.01, 278}, Case{0.03, 276}, Case{-0.03, 280},
                          Case{1e14, -1}, Case{-1e300, 717}})
        EXPECT_EQ(GraphRow(c.v, 278, 717), c.row) << c.v;
}

TEST(CurveRoots, CandidatesLieStrictlyWithinTheTolerance)
{
    const std::vector<double> f1{0, 1.0, 2.0, 3.0, 4.0};
    const std::vector<double> f2{0, 1.0025, 2.003, 2.9975, 5.0};
    const std::vector<double> x{0, -1, 0, 1, 2};
    const CandidateSearch found = FindCandidates(f1, f2, x, 0.003, false);
    ASSERT_EQ(found.candidates.size(), 2u);
    EXPECT_EQ(found.candidates[0].x, -1);
    EXPECT_DOUBLE_EQ(found.candidates[0].y, 1.00125);
    EXPECT_EQ(found.candidates[1].x, 1);
    EXPECT_FALSE(found.sameText);
    // With one text in both fields nothing is recorded; a point where the
    // values are exactly equal marks the search.
    const CandidateSearch same = FindCandidates(f1, f1, x, 0.003, true);
    EXPECT_TRUE(same.candidates.empty());
    EXPECT_TRUE(same.sameText);
    EXPECT_FALSE(FindCandidates(f1, f2, x, 0.003, true).sameText);
}

// Consecutive candidates whose x round (halves to even) to the same integer
// form a group; its root is the mean of its members.
TEST(CurveRoots, GroupsFollowTheNearestInteger)
{
    struct Case {
        const char* what;
        std::vector<double> xs;
        std::vector<std::vector<double>> groups; // members' x per group
    };
    const Case cases[] = {
        {"no candidate", {}, {}},
        {"one root", {-0.001, 0, 0.001}, {{-0.001, 0, 0.001}}},
        // the neighbours of -0.5 and 0.5 that round to 0 merge
        {"merged middle", {-0.501, -0.5, -0.499, 0.499, 0.5, 0.501}, {{-0.501}, {-0.5, -0.499, 0.499, 0.5}, {0.501}}},
        // 1.5 and 2.5 both round to 2
        {"halves to even", {1.499, 1.5, 2.5, 2.501}, {{1.499}, {1.5, 2.5}, {2.501}}},
        // the same integer again later is a new group
        {"not adjacent", {0.1, 1.1, 0.2}, {{0.1}, {1.1}, {0.2}}},
        {"far left", {-14.9995, -14.5, -14.4}, {{-14.9995}, {-14.5, -14.4}}}, // -14.5 rounds to -14
    };
    for (const Case& c : cases) {
        std::vector<Candidate> list;
        for (double x : c.xs)
            list.push_back({x, 2 * x});
        const std::vector<RootGroup> groups = GroupCandidates(list);
        ASSERT_EQ(groups.size(), c.groups.size()) << c.what;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            double sum = 0;
            for (double x : c.groups[g])
                sum += x;
            EXPECT_EQ(groups[g].size, int(c.groups[g].size())) << c.what << " group " << g;
            EXPECT_DOUBLE_EQ(groups[g].x, sum / double(c.groups[g].size())) << c.what << " group " << g;
            EXPECT_DOUBLE_EQ(groups[g].y, 2 * sum / double(c.groups[g].size())) << c.what << " group " << g;
        }
    }
}

TEST(CurveRoots, SnapsOnlyWithinTheTolerance)
{
    EXPECT_EQ(SnapToInteger(0.9995, 0.001), 1);
    EXPECT_EQ(SnapToInteger(-2.0004, 0.001), -2);
    EXPECT_EQ(SnapToInteger(0.999, 0.001), 0.999); // 0.0010000000000000009 away
    EXPECT_EQ(SnapToInteger(3.998, 0.003), 4);
    EXPECT_EQ(SnapToInteger(3.998, 0), 3.998); // no tolerance, no snapping
    EXPECT_EQ(SnapToInteger(2.5, 0.6), 2);     // to the even neighbour
}

TEST(CurveRoots, GraphsAgreeEverywhereOnlyWhenEveryPointAgrees)
{
    const std::vector<double> a{0, 1, 2, 3}, b{0, 1, 2, 3}, c{0, 1, 2, 3.0000001};
    EXPECT_TRUE(AgreeEverywhere(a, b, 3));
    EXPECT_FALSE(AgreeEverywhere(a, c, 3));
    EXPECT_TRUE(AgreeEverywhere(a, c, 2));
    EXPECT_FALSE(AgreeEverywhere(a, b, 0)); // nothing tabulated
}

namespace {

struct Sample {
    AppState s;
    TParser f1{[this] { return NextRandom(s); }};
    TParser f2{[this] { return NextRandom(s); }};
    Sample(const char* one, const char* two, int points)
    {
        f1.setExpression(one);
        f2.setExpression(two);
        s.BoxLeft = -1;
        s.BoxRight = 1;
        s.TabCount = points;
    }
};

} // namespace

// From a fresh generator the pass draws r1, r2 per point: 2.3283064365386963e-10,
// 0.031379939522594213, 0.8610484672244638, 0.20258096512407064, ...
TEST(CurveSampling, DrawsFromTheOneGeneratorAndWidensTheBox)
{
    Sample a("x*x", "0", 3);
    SampleRegion(a.s, a.f1, a.f2, SampleSeed::Zero);
    EXPECT_DOUBLE_EQ(a.s.McPointX[1], -0.9999999995343387);
    EXPECT_DOUBLE_EQ(a.s.McPointY[1], 0); // the box is still 0 high
    EXPECT_DOUBLE_EQ(a.s.McLowY[1], 0.9999999990686774);
    EXPECT_DOUBLE_EQ(a.s.McHighY[1], 0);
    EXPECT_DOUBLE_EQ(a.s.McPointX[2], 0.7220969344489276);
    EXPECT_DOUBLE_EQ(a.s.McPointY[2], 0.20258096493540242); // inside the widened box
    EXPECT_DOUBLE_EQ(a.s.McPointX[3], -0.4541574656032026);
    EXPECT_DOUBLE_EQ(a.s.McLowY[3], 0.20625900356312413);
    EXPECT_DOUBLE_EQ(a.s.BoxTop, 0.9999999990686774);
    EXPECT_DOUBLE_EQ(a.s.BoxBottom, 0);
    EXPECT_DOUBLE_EQ(a.s.MaxF1, 0.9999999990686774);
    // six numbers drawn: the seed has moved six steps
    EXPECT_EQ(a.s.RandomSeed, 2884733762u);
    EXPECT_EQ(a.s.McPointX[4], 0); // entries after TabCount stay
}

TEST(CurveSampling, TheSameRoadGivesTheSameSample)
{
    Sample a("x*x*x", "sin(x)", 5000), b("x*x*x", "sin(x)", 5000);
    for (Sample* p : {&a, &b}) {
        SampleRegion(p->s, p->f1, p->f2, SampleSeed::Zero);
        SampleRegion(p->s, p->f1, p->f2, SampleSeed::PreviousSample);
    }
    for (int i : {1, 2, 2500, 5000}) {
        EXPECT_EQ(a.s.McPointX[i], b.s.McPointX[i]) << i;
        EXPECT_EQ(a.s.McPointY[i], b.s.McPointY[i]) << i;
        EXPECT_EQ(a.s.McLowY[i], b.s.McLowY[i]) << i;
        EXPECT_EQ(a.s.McHighY[i], b.s.McHighY[i]) << i;
    }
    EXPECT_EQ(a.s.BoxTop, b.s.BoxTop);
    EXPECT_EQ(a.s.RandomSeed, b.s.RandomSeed);
    // x^3 on [-1, 1) reaches nearly 1 and -1; the box grows to the extremes
    EXPECT_NEAR(a.s.BoxTop, 1, 0.01);
    EXPECT_NEAR(a.s.BoxBottom, -1, 0.01);
}

// The sliders' pass starts from the first entries of the previous one;
// the fill's pass starts from 0 and sees only its own points.
TEST(CurveSampling, SeedsOfTheExtremes)
{
    Sample a("x*x*x", "0", 100);
    a.s.McLowY[1] = 27;
    a.s.McHighY[1] = -27;
    SampleRegion(a.s, a.f1, a.f2, SampleSeed::PreviousSample);
    EXPECT_EQ(a.s.BoxTop, 27);
    EXPECT_EQ(a.s.BoxBottom, -27);

    Sample b("x*x*x", "0", 100);
    b.s.McLowY[1] = 27;
    b.s.McHighY[1] = -27;
    b.s.MaxF2 = 30;
    SampleRegion(b.s, b.f1, b.f2, SampleSeed::Zero);
    EXPECT_LE(b.s.BoxTop, 1);
    EXPECT_GE(b.s.BoxBottom, -1);
    EXPECT_EQ(b.s.MaxF2, 0);
}

TEST(CurveSampling, AnEvaluationErrorEndsThePass)
{
    Sample a("ln(x)", "0", 10);
    EXPECT_THROW(SampleRegion(a.s, a.f1, a.f2, SampleSeed::Zero), EEvaluationError);
    EXPECT_DOUBLE_EQ(a.s.McPointX[1], -0.9999999995343387);
    EXPECT_EQ(a.s.McPointX[2], 0);
}

namespace {

struct HiddenCheck : WindowTest<> {
    // A base-coloured square [814, 1014) x [178, 378) with a blue outline
    // [864, 964) x [228, 328) inside it, around the plane centre.
    void paintOutlineInBase(bool withBase)
    {
        AppState& s = f().s;
        s.PlaneCentreX = 914;
        s.PlaneCentreY = 278;
        s.FigureName = QString::fromUtf8(kind::Polygon);
        s.FigureSize = 1;
        s.BoxLeft = s.BoxBottom = -1;
        s.BoxRight = s.BoxTop = 1;
        s.BaseArea = 4;
        Pen& pen = f().d.pen();
        Brush& brush = f().d.brush();
        pen.width = 1;
        if (withBase) {
            pen.color = brush.color = colors::Base;
            f().d.Rectangle(814, 178, 1014, 378);
        }
        pen.color = rgb(0, 0, 255);
        brush.color = withBase ? colors::Base : rgb(1, 2, 3);
        f().d.Rectangle(864, 228, 964, 328);
    }
};

} // namespace

// The inside of the blue outline is filled blue and counted at spacing 7:
// columns and rows 914 +- 7k for |k| <= 7 inside, |k| <= 14 in the base,
// so 15 x 15 of 29 x 29 points.
TEST_F(HiddenCheck, CountsTheBluePolygonAgainstItsBase)
{
    paintOutlineInBase(true);
    f().dispatch([this] { f().curveMatrix->Label49Click(); });
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(f().d.ReadPixel(900, 300), rgb(0, 0, 255));
    EXPECT_EQ(f().s.PointStep, 7);
    EXPECT_EQ(f().w.Image9.left(), 33);
    EXPECT_EQ(f().w.Label46.caption(), QStringLiteral("7"));
    EXPECT_TRUE(f().w.Panel22.visible());
    EXPECT_EQ(f().s.FigurePoints, 225);
    EXPECT_EQ(f().s.BasePoints, 841);
    EXPECT_EQ(f().w.Label2.caption(), QStringLiteral("Кол-во точек многоугол=225"));
    EXPECT_EQ(f().w.Label36.caption(), QStringLiteral("Кол-во точек прямоугольника=841"));
    // 225 x 4 / 841 = 1.0701...
    EXPECT_EQ(f().w.Label37.caption(), QStringLiteral("Площадь многоугол. =1,070000"));
}

// With no base-coloured point the polygon is all there is: the area is
// then that of the square 2s x 2s, in the general number format.
TEST_F(HiddenCheck, WithoutBaseItReportsTheSquare)
{
    paintOutlineInBase(false);
    f().dispatch([this] { f().curveMatrix->Label49Click(); });
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(f().s.FigurePoints, 225);
    EXPECT_EQ(f().s.BasePoints, 225);
    EXPECT_EQ(f().w.Label37.caption(), QStringLiteral("Площадь прямоугольника =4"));
}
