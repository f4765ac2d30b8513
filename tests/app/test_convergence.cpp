// The window "Сходимость методов" on a real main window: the pupil's
// measurements on its chart, the experiment leaving the main window exactly
// as it was, stopping it, and the methods that do not apply.
#include "OpenWindow.h"
#include "accuracy/Accuracy.h"
#include "accuracy/Convergence.h"
#include "accuracy/FigureCopy.h"
#include "figures/PictureFigure.h"
#include "curves/Curves.h"
#include "measure/CurveMatrix.h"
#include "entry/Entry.h"
#include "figures/Figures.h"
#include "measure/Measure.h"
#include "measure/PointSlider.h"
#include "platform/Results.h"
#include "output/Output.h"
#include "accuracy/ConvergenceChart.h"
#include "windows/ConvergenceWindow.h"

#include <QFontMetricsF>
#include <QChart>
#include <QImage>
#include <QRegularExpression>
#include <QScatterSeries>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <numbers>
#include <utility>

namespace {

// A platform that runs one handler at a pump of a long command, as a click
// arriving while the command lets events through; it counts the pumps.
struct PumpingPlatform : ScriptPlatform {
    std::function<void()> atPump;
    int pumps = 0;
    void pumpEvents() override
    {
        ++pumps;
        if (auto handler = std::exchange(atPump, nullptr))
            handler();
    }
};

struct ConvergenceTest : WindowTest<PumpingPlatform> {
    Convergence& conv() { return *f().convergence; }
    ConvergenceWindow& window()
    {
        if (!conv().window())
            f().m.NConvergence.click();
        return *f().convergenceWindow();
    }
    void run() { f().dispatch(window().w.ConvRun.onClick); }

    // A figure of the palette at size s, its base slid below it. The
    // square's and the circle's counts are often exact (figure and base are
    // alike); the circle in a square's never are.
    void square(const char* size) { shape(f().w.Image10, size); }
    void circleInSquare(const char* size) { shape(f().w.Image17, size); }
    void shape(Picture& icon, const char* size)
    {
        f().dispatch(icon.onClick);
        f().dispatch([this, size] { f().w.LabeledEdit1.setText(QString::fromUtf8(size)); });
        f().dispatch(f().w.Label19.onClick);
        for (int i = 0; i < 40; ++i)
            f().dispatch([this] { f().t.Timer5.fire(); });
    }
    // The region between x*x and 2 over -1 .. 1, filled.
    void region()
    {
        f().dispatch([this] {
            f().entry->Label22Click();
            f().entry->Label7Click();
            f().w.Edit1.setText(QStringLiteral("x*x"));
            f().w.Edit2.setText(QStringLiteral("2"));
            f().w.Edit3.setText(QStringLiteral("-3"));
            f().w.Edit4.setText(QStringLiteral("3"));
            f().curves->Image26Click();
            f().w.Edit5.setText(QStringLiteral("-1"));
            f().w.Edit6.setText(QStringLiteral("1"));
        });
        f().dispatch([this] { f().curves->Label9Click(); });
    }
    // The knob pressed, moved by dx and released: one row of the series.
    void knob(int dx)
    {
        f().dispatch([this] { f().slider->Image9MouseDown(8, 8); });
        f().dispatch([this, dx] { f().slider->Image9MouseMove(dx); });
        f().dispatch([this] { f().slider->Image9MouseUp(); });
    }

    // The points of a series of the chart on the screen, by its name.
    QList<QPointF> points(const QString& name)
    {
        for (QAbstractSeries* s : window().chart()->series())
            if (s->name() == name)
                return static_cast<QXYSeries*>(s)->points();
        return {};
    }
};

// Every field of the shared state but the slopes the experiment writes.
void expectSameState(const AppState& a, const AppState& b)
{
#define SAME_SCALAR(type, name)                                                                                    \
    if (std::string_view(#name).substr(0, 5) != "Slope") {                                                         \
        EXPECT_TRUE(a.name == b.name) << #name;                                                                    \
    }
#define SAME_ARRAY(type, name)                                                                                     \
    for (long long i = 0; i <= type::Capacity; ++i)                                                                \
        if (!(a.name[i] == b.name[i])) {                                                                           \
            ADD_FAILURE() << #name << "[" << i << "]";                                                             \
            break;                                                                                                 \
        }
    APPSTATE_FIELDS(SAME_SCALAR, SAME_ARRAY)
#undef SAME_SCALAR
#undef SAME_ARRAY
}

} // namespace

// The copy of each kind of figure, counted at the spacing of the window's
// first count, finds the points the window's own count found: the same
// figure and base in the same places, counted by the same rules.
TEST_F(ConvergenceTest, TheCopyCountsAsTheWindowCounts)
{
    struct Case {
        const char* name;
        std::function<void()> draw;
    };
    auto palette = [this](Picture& icon, const char* size) { return [this, &icon, size] { shape(icon, size); }; };
    const std::vector<Case> cases = {
        {"square 2", palette(f().w.Image10, "2")},
        {"rectangle 1,5", palette(f().w.Image11, "1,5")},
        {"circle 3", palette(f().w.Image12, "3")},
        {"ellipse 2,5", palette(f().w.Image13, "2,5")},
        {"circle in a square 5", palette(f().w.Image17, "5")},
        {"square in a circle 3", palette(f().w.Image18, "3")},
        {"hexagon 4", [this] {
             f().dispatch([this] {
                 f().figures->Image14MouseDown();
                 f().figures->Image14Click();
                 f().w.LabeledEdit2.setText(QStringLiteral("6"));
                 f().w.LabeledEdit3.setText(QStringLiteral("4"));
             });
         }},
        {"picture", [this] { f().dispatch([this] { f().picture->Image20Click(); }); }},
    };
    for (const Case& c : cases) {
        c.draw();
        f().dispatch(f().w.Label51.onClick);
        ASSERT_GT(f().s.BasePoints, 0) << c.name;
        const auto copy = accuracy::CopyFigure(f(), f().accuracy->key());
        ASSERT_TRUE(copy) << c.name;
        const accuracy::CopyCount n = accuracy::CountCopy(*copy, 7);
        EXPECT_EQ(n.figurePoints, f().s.FigurePoints) << c.name;
        EXPECT_EQ(n.basePoints, f().s.BasePoints) << c.name;
        EXPECT_EQ(n.area, f().s.AreaByMatrix) << c.name;
    }
}

TEST_F(ConvergenceTest, TheExperimentLeavesTheMainWindowAsItWas)
{
    // Measured first, so that the state holds counts, a series and marks.
    square("5");
    f().dispatch(f().w.Label51.onClick);
    knob(30);
    knob(-20);
    window();
    const AppState before = f().s;
    const QImage display = f().surface.display().copy(), base = f().surface.base().copy();
    const std::string p1 = f().Parser1.expression(), p2 = f().Parser2.expression();
    const double p1x = f().Parser1.x();

    run();
    EXPECT_EQ(conv().View().status, QString::fromUtf8(convtext::Done));
    EXPECT_NE(f().s.SlopeMatrix, 0);
    expectSameState(f().s, before);
    EXPECT_EQ(f().surface.display(), display);
    EXPECT_EQ(f().surface.base(), base);
    EXPECT_EQ(f().Parser1.expression(), p1);
    EXPECT_EQ(f().Parser2.expression(), p2);
    EXPECT_EQ(f().Parser1.x(), p1x);
    // The window's random sequence goes on where it was.
    std::uint32_t seed = before.RandomSeed;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(NextRandom(f().s), NextRandom(seed));
}

TEST_F(ConvergenceTest, TheExperimentOnTheFigureBetweenGraphsLeavesTheWindowsSequence)
{
    // x*x and 2 over -1 .. 1: Monte Carlo draws 10 × 127 500 points of its own.
    region();
    ASSERT_GT(f().s.ExactArea, 0);
    // The copy counts as the window's point matrix of this figure does.
    f().dispatch([this] { f().curveMatrix->Label28Click(); });
    const auto copy = accuracy::CopyFigure(f(), f().accuracy->key());
    ASSERT_TRUE(copy);
    const accuracy::CopyCount n = accuracy::CountCopy(*copy, 3);
    EXPECT_EQ(n.figurePoints, f().s.FigurePoints);
    EXPECT_EQ(n.basePoints, f().s.BasePoints);
    EXPECT_EQ(n.area, f().s.AreaByMatrix);
    window();
    const AppState before = f().s;
    const QImage display = f().surface.display().copy();
    run();
    // The slopes tests/models/convergence_model.py gives this experiment:
    // the point matrix counts the drawing (the same at every seed), −0,6392;
    // Monte Carlo scatters about −1/2 from seed to seed by 0,050 in theory
    // and 0,058 over the model's 30 seeds, and stays within 4 of those; the
    // midpoint rule on the smooth ends of 2 − x² (equal at both ends) has an
    // error of h² times a constant, a slope of −2.
    EXPECT_NEAR(f().s.SlopeMatrix, -0.639198889, 1e-8);
    EXPECT_NEAR(f().s.SlopeMonteCarlo, -0.5, 4 * 0.058);
    EXPECT_NEAR(f().s.SlopeSegments, -2, 1e-8);
    expectSameState(f().s, before);
    EXPECT_EQ(f().surface.display(), display);
    EXPECT_EQ(f().s.RandomSeed, before.RandomSeed);
}

TEST_F(ConvergenceTest, FiveKnobReleasesAreFivePointsOfTheRowsAndAZeroedRowGoes)
{
    circleInSquare("2");
    f().dispatch(f().w.Label51.onClick);
    const int first = f().s.BasePoints;
    const double firstArea = f().s.AreaByMatrix;
    for (int dx : {-40, 10, 15, 20, 30})
        knob(dx);
    ASSERT_EQ(f().s.ResultRows, 5);
    const double exact = f().s.ExactArea;
    // A circle 200 pixels across: π · 2².
    ASSERT_DOUBLE_EQ(exact, 4 * std::numbers::pi);

    // Row r as the grid shows it (Nо in column 1, Sф in column 5, with four
    // significant digits) and as the measurement it records.
    auto matches = [&](QPointF p, int r) {
        const double shownArea = f().w.Sg.cell(5, r).replace(u',', u'.').toDouble();
        return p.x() == f().w.Sg.cell(1, r).toDouble() && p.x() == f().s.MeasureBasePoints[r] &&
               p.y() == std::fabs(f().s.MeasureArea[r] - exact) / exact &&
               std::fabs(p.y() - std::fabs(shownArea - exact) / exact) <= 0.0051 / exact;
    };
    auto expectRows = [&](const QList<QPointF>& chart, const std::vector<int>& rows) {
        // The first count, then one point per row that is not zeroed.
        ASSERT_EQ(chart.size(), qsizetype(rows.size() + 1));
        EXPECT_EQ(chart[0].x(), first);
        EXPECT_EQ(chart[0].y(), std::fabs(firstArea - exact) / exact);
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_TRUE(matches(chart[qsizetype(i + 1)], rows[i]))
                << "row " << rows[i] << ": " << chart[qsizetype(i + 1)].x() << " " << chart[qsizetype(i + 1)].y();
    };
    const QString name = conv::PupilSeriesName(conv::Matrix);
    expectRows(points(name), {1, 2, 3, 4, 5});
    // Filled marks: the pupil's series has a brush of the method's colour.
    for (QAbstractSeries* s : window().chart()->series()) {
        if (s->name() == name) {
            EXPECT_EQ(static_cast<QScatterSeries*>(s)->brush(), QBrush(QColor(128, 0, 128)));
        }
    }

    // Row 3 zeroed: its point goes.
    f().dispatch([this] {
        f().w.Sg.select(1, 3);
        f().w.Sg.onClick();
    });
    ASSERT_TRUE(f().w.Sg.cell(5, 3).isEmpty());
    expectRows(points(name), {1, 2, 4, 5});
    // The fit through the pupil's points.
    ASSERT_TRUE(conv().View().methods[conv::Matrix].pupilFit);
    EXPECT_EQ(conv().View().methods[conv::Matrix].pupilFit->used, 5);
}

// The pupil's slope only from three different N at least, the largest at
// least twice the smallest; until then the line says what is still wanted.
TEST_F(ConvergenceTest, ThePupilsSlopeWaitsForThreeDensitiesSpanningAFactorOfTwo)
{
    circleInSquare("2");
    f().dispatch(f().w.Label51.onClick);
    const QString head = QStringLiteral("Матрица точек: опыт ещё не проводился; по измерениям ученика наклона нет: ");
    const Label& line = window().w.ConvSlopeMatrix;
    EXPECT_EQ(line.caption(), head + QStringLiteral("нужны измерения ещё при двух других N, и наибольшее N хотя бы "
                                                    "вдвое больше наименьшего"));
    const double first = f().s.BasePoints;
    // The knob to its finest spacing: many more points.
    knob(-40);
    ASSERT_EQ(f().s.ResultRows, 1);
    ASSERT_GE(f().s.MeasureBasePoints[1] / first, 2.0);
    EXPECT_EQ(line.caption(), head + QStringLiteral("нужны измерения ещё при одном другом N"));
    EXPECT_FALSE(conv().View().methods[conv::Matrix].pupilFit);
    // The same density again adds no density.
    knob(0);
    ASSERT_EQ(f().s.MeasureBasePoints[2], f().s.MeasureBasePoints[1]);
    EXPECT_EQ(line.caption(), head + QStringLiteral("нужны измерения ещё при одном другом N"));
    // A third density: the slope through all four measurements.
    knob(60);
    ASSERT_NE(f().s.MeasureBasePoints[3], f().s.MeasureBasePoints[1]);
    ASSERT_NE(f().s.MeasureBasePoints[3], first);
    const auto fit = conv().View().methods[conv::Matrix].pupilFit;
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->used, 4);
    EXPECT_TRUE(line.caption().startsWith(QStringLiteral("Матрица точек: опыт ещё не проводился; по 4 измерениям ученика ")))
        << line.caption().toStdString();
    // Monte Carlo and the segment sums: no measurement of the pupil's, so
    // nothing is said of them.
    EXPECT_EQ(window().w.ConvSlopeMonteCarlo.caption(), QStringLiteral("Монте-Карло: опыт ещё не проводился"));
}

TEST_F(ConvergenceTest, ANewFigureStartsAnEmptyChartAndDropsTheExperiment)
{
    circleInSquare("2");
    f().dispatch(f().w.Label51.onClick);
    knob(10);
    run();
    EXPECT_NE(f().s.SlopeMatrix, 0);
    EXPECT_EQ(points(conv::PupilSeriesName(conv::Matrix)).size(), 2);
    EXPECT_EQ(points(conv::ExperimentSeriesName(conv::Matrix)).size(), 10);

    // Another size: another figure, whose rows are still in the grid.
    f().dispatch([this] { f().w.LabeledEdit1.setText(QStringLiteral("3")); });
    EXPECT_EQ(f().s.SlopeMatrix, 0);
    EXPECT_TRUE(points(conv::PupilSeriesName(conv::Matrix)).isEmpty());
    EXPECT_TRUE(points(conv::ExperimentSeriesName(conv::Matrix)).isEmpty());
    EXPECT_TRUE(conv().View().status.isEmpty());
}

TEST_F(ConvergenceTest, AStopEndsTheExperimentAndKeepsTheLastResults)
{
    circleInSquare("3");
    run();
    const double slope = f().s.SlopeMatrix;
    ASSERT_NE(slope, 0);
    const conv::View finished = conv().View();

    // The stop arrives while the next experiment lets events through.
    platform.atPump = [this] {
        EXPECT_TRUE(window().w.ConvStop.enabled());
        EXPECT_FALSE(window().w.ConvRun.enabled());
        f().dispatch(window().w.ConvStop.onClick);
    };
    run();
    EXPECT_EQ(conv().View().status, QString::fromUtf8(convtext::Stopped));
    EXPECT_FALSE(conv().running());
    EXPECT_EQ(f().s.SlopeMatrix, slope);
    EXPECT_EQ(conv().View().methods, finished.methods);
    EXPECT_TRUE(window().w.ConvRun.enabled());
    EXPECT_FALSE(window().w.ConvStop.enabled());
}

TEST_F(ConvergenceTest, AFigureChangedDuringTheExperimentEndsIt)
{
    square("3");
    platform.atPump = [this] { f().dispatch([this] { f().w.LabeledEdit1.setText(QStringLiteral("2")); }); };
    run();
    EXPECT_EQ(conv().View().status, QString::fromUtf8(convtext::FigureChanged));
    EXPECT_EQ(f().s.SlopeMatrix, 0);
    EXPECT_GE(platform.pumps, 1);
}

// A new figure chosen while the experiment lets events through (a palette
// icon, the command that starts a figure between graphs) replaces the
// figure under it: the experiment ends by the rule for a changed figure, and
// the next one runs on the new figure (its results outlive the window's
// catching up, which drops an experiment of another figure).
TEST_F(ConvergenceTest, ANewFigureChosenDuringTheExperimentEndsItAndTheNextRunsOnIt)
{
    struct Case {
        const char* what;
        std::function<void()> choose, complete;
    };
    const Case cases[] = {
        {"palette icon", [this] { f().dispatch(f().w.Image17.onClick); }, [this] { circleInSquare("2"); }},
        {"figure command", [this] { f().dispatch([this] { f().entry->Label22Click(); }); }, [this] { region(); }},
    };
    for (const Case& c : cases) {
        square("3");
        platform.atPump = c.choose;
        run();
        EXPECT_EQ(conv().View().status, QString::fromUtf8(convtext::FigureChanged)) << c.what;
        EXPECT_FALSE(conv().running()) << c.what;
        EXPECT_EQ(f().s.SlopeMatrix, 0) << c.what;
        EXPECT_TRUE(window().w.ConvRun.enabled()) << c.what;

        c.complete();
        run();
        EXPECT_EQ(conv().View().status, QString::fromUtf8(convtext::Done)) << c.what;
        EXPECT_TRUE(conv().View().methods[conv::Matrix].experimentDone) << c.what;
        EXPECT_FALSE(points(conv::ExperimentSeriesName(conv::Matrix)).isEmpty()) << c.what;
        EXPECT_NE(f().s.SlopeMatrix, 0) << c.what;
    }
}

// A click on «Провести опыт» that reaches the window while one of its
// commands lets events through starts nothing: that command's figure is
// not whole yet, and the command would wait for the whole experiment.
TEST_F(ConvergenceTest, NotStartedWhileAnotherCommandRuns)
{
    region();
    window();
    platform.atPump = [this] { run(); };
    f().dispatch([this] { f().curveMatrix->Label28Click(); });
    EXPECT_EQ(conv().View().status, QString::fromUtf8(convtext::Busy));
    EXPECT_EQ(conv().nextSeed(), 1u);
    EXPECT_EQ(f().s.SlopeMatrix, 0);
    // The command went on to its count.
    EXPECT_EQ(f().s.MatrixDone, 1);
    run();
    EXPECT_EQ(conv().View().status, QString::fromUtf8(convtext::Done));
}

TEST_F(ConvergenceTest, MethodsThatDoNotApplyHaveNoSlope)
{
    // Nothing on the plane: no experiment.
    run();
    EXPECT_EQ(conv().View().status, QString::fromUtf8(convtext::NoFigure));
    EXPECT_EQ(conv().nextSeed(), 1u);

    // A circle: only the point matrix measures it again.
    f().dispatch(f().w.Image12.onClick);
    f().dispatch([this] { f().w.LabeledEdit1.setText(QStringLiteral("4")); });
    run();
    EXPECT_EQ(conv().View().status, QString::fromUtf8(convtext::Done));
    EXPECT_LT(f().s.SlopeMatrix, 0);
    EXPECT_EQ(f().s.SlopeMonteCarlo, 0);
    EXPECT_EQ(f().s.SlopeSegments, 0);
    EXPECT_EQ(window().w.ConvSlopeMonteCarlo.caption(),
              QStringLiteral("Монте-Карло: к этой фигуре метод не применяется"));
    EXPECT_TRUE(window().w.ConvSlopeMatrix.caption().startsWith(
        QStringLiteral("Матрица точек: по опыту ошибка убывает как N в степени −")));
    EXPECT_EQ(conv().nextSeed(), 2u);
}

TEST_F(ConvergenceTest, TheReportTakesTheChartOnceTheWindowWasOpened)
{
    square("2");
    f().dispatch(f().w.Label51.onClick);
    knob(20);
    EXPECT_FALSE(f().output->TakeSnapshot().chart);
    window();
    const std::optional<conv::View> chart = f().output->TakeSnapshot().chart;
    ASSERT_TRUE(chart);
    EXPECT_EQ(*chart, conv().View());
}

// The chart's look: the pupil's marks filled, the experiment's hollow, the
// reference lines dashed, both axes logarithmic.
TEST(ConvergenceChart, FilledAndHollowMarksDashedReferencesLogarithmicAxes)
{
    conv::View v;
    v.figure = QStringLiteral("Круг");
    v.methods[conv::Matrix].color = rgb(128, 0, 128);
    v.methods[conv::Matrix].pupil = {{100, 0.1}, {400, 0.05}};
    v.methods[conv::Matrix].experimentDone = true;
    v.methods[conv::Matrix].applies = true;
    v.methods[conv::Matrix].experiment = {{100, 0.08}, {1600, 0.02}};
    v.methods[conv::Matrix].experimentFit = accuracy::convergence::fitPowerLaw(v.methods[conv::Matrix].experiment);
    std::unique_ptr<QChart> chart(conv::BuildChart(v));
    int found = 0;
    for (QAbstractSeries* s : chart->series()) {
        if (s->name() == conv::PupilSeriesName(conv::Matrix)) {
            auto* sc = static_cast<QScatterSeries*>(s);
            EXPECT_EQ(sc->brush().style(), Qt::SolidPattern);
            EXPECT_EQ(sc->points().size(), 2);
            ++found;
        } else if (s->name() == conv::ExperimentSeriesName(conv::Matrix)) {
            auto* sc = static_cast<QScatterSeries*>(s);
            EXPECT_EQ(sc->brush().style(), Qt::NoBrush);
            EXPECT_EQ(sc->pen().color(), QColor(128, 0, 128));
            ++found;
        } else if (s->name() == QString::fromUtf8(conv::HalfPowerName) ||
                   s->name() == QString::fromUtf8(conv::FirstPowerName)) {
            auto* line = static_cast<QXYSeries*>(s);
            EXPECT_NE(line->pen().style(), Qt::SolidLine);
            // Through the middle: at the geometric mean of N the line has
            // the geometric mean of the errors, 0,04 (of 0,1 · 0,05 · 0,08 · 0,02).
            const double mid = std::pow(100.0 * 400 * 100 * 1600, 0.25);
            const double exponent = s->name() == QString::fromUtf8(conv::HalfPowerName) ? -0.5 : -1.0;
            const QPointF p0 = line->points().front();
            EXPECT_NEAR(p0.y() * std::pow(mid / p0.x(), exponent), std::pow(0.1 * 0.05 * 0.08 * 0.02, 0.25), 1e-12);
            ++found;
        }
    }
    EXPECT_EQ(found, 4);
    for (QAbstractAxis* axis : chart->axes())
        EXPECT_EQ(axis->type(), QAbstractAxis::AxisTypeLogValue);
    EXPECT_EQ(conv::SlopeWords(-0.514), QStringLiteral("ошибка убывает как N в степени −0,51"));
    EXPECT_EQ(conv::SlopeWords(0.126), QStringLiteral("ошибка растёт как N в степени 0,13"));
}

// Errors down to 10^−5: the axis labels all in the decimal-comma form, the
// lowest "0,00001" as well, none in the exponent form.
TEST(ConvergenceChart, SmallErrorsLabelledWithTheDecimalComma)
{
    conv::View v;
    v.figure = QStringLiteral("Круг");
    v.methods[conv::Matrix].color = rgb(128, 0, 128);
    v.methods[conv::Matrix].pupil = {{100, 0.1}, {10000, 0.00002}};
    const QString svg = QString::fromUtf8(conv::ChartSvg(v, QSize(900, 560)));
    ASSERT_TRUE(svg.contains(QStringLiteral("</svg>")));
    EXPECT_TRUE(svg.contains(QStringLiteral(">0,00001<"))) << svg.toStdString();
    EXPECT_TRUE(svg.contains(QStringLiteral(">0,10000<")));
    static const QRegularExpression exponent(QStringLiteral(">[^<]*\\d[eE][+-]?\\d+[^<]*<"));
    EXPECT_FALSE(exponent.match(svg).hasMatch()) << exponent.match(svg).captured(0).toStdString();
}

// The SVG drawing shows what the picture shows: every line of the chart
// within the plot's axes (the drawing has no clipping to hide the rest), the
// two reference lines told apart by their pattern and named in words, and
// a long title wrapped to the width with the exact area S* kept.
TEST(ConvergenceChart, TheSvgDrawingIsClippedToThePlot)
{
    conv::View v;
    v.figure = QStringLiteral("Фигура, ограниченная графиками функций f1(x) = x*x и f2(x) = 2 на отрезке от "
                              "−1,4 до 1,4, закрашенная от −1 до 1; точная площадь S* = 3,33333");
    v.methods[conv::Matrix].color = rgb(128, 0, 128);
    // Errors of 0,5 at N = 10 and N = 1000: the error axis spans 0,1 … 1,
    // and the line N^−1 through (100; 0,5) leaves it at N = 50 and N = 500,
    // the line N^−1/2 at N = 25 and N = 2500.
    v.methods[conv::Matrix].pupil = {{10, 0.5}, {1000, 0.5}};
    const QSize size(900, 560);
    const QRectF plot = conv::ChartPlotArea(v, size);
    ASSERT_GT(plot.width(), 300);
    const QString svg = QString::fromUtf8(conv::ChartSvg(v, size));

    // Each line of the chart: a path in a group that moves it to its place.
    static const QRegularExpression line(QStringLiteral(
        "<g ([^>]*)transform=\"matrix\\(1,0,0,1,([-\\d.]+),([-\\d.]+)\\)\"[^>]*>\\s*<path [^>]*d=\"([^\"]*)\""));
    static const QRegularExpression point(QStringLiteral("[ML]([-\\d.]+),([-\\d.]+)"));
    static const QRegularExpression dashes(QStringLiteral("stroke-dasharray=\"([^\"]*)\""));
    QStringList patterns;
    int references = 0;
    for (auto it = line.globalMatch(svg); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).contains(QStringLiteral("stroke=\"#5a5a5a\"")))
            continue;
        ++references;
        patterns << dashes.match(m.captured(1)).captured(1);
        const double dx = m.captured(2).toDouble(), dy = m.captured(3).toDouble();
        double left = 1e9, right = -1e9;
        for (auto p = point.globalMatch(m.captured(4)); p.hasNext();) {
            const auto q = p.next();
            const QPointF at(dx + q.captured(1).toDouble(), dy + q.captured(2).toDouble());
            EXPECT_TRUE(plot.adjusted(-0.5, -0.5, 0.5, 0.5).contains(at))
                << at.x() << " " << at.y() << " outside " << plot.x() << " " << plot.y() << " " << plot.width()
                << " " << plot.height();
            left = std::min(left, at.x());
            right = std::max(right, at.x());
        }
        // Cut where it leaves the axes, not dropped: both lines cross the
        // middle of the plot's width.
        EXPECT_LT(left, plot.center().x());
        EXPECT_GT(right, plot.center().x());
    }
    EXPECT_EQ(references, 2);
    ASSERT_EQ(patterns.size(), 2);
    EXPECT_NE(patterns[0], patterns[1]);
    EXPECT_FALSE(patterns[0].isEmpty());
    EXPECT_FALSE(patterns[1].isEmpty());

    // The reference lines named with their exponents in words, no caret;
    // the drawing writes a text in runs, read here without their blanks.
    QString texts;
    static const QRegularExpression run(QStringLiteral("<text [^>]*>([^<]*)</text>"));
    for (auto it = run.globalMatch(svg); it.hasNext();)
        texts += it.next().captured(1).remove(QLatin1Char(' ')) + QLatin1Char('|');
    EXPECT_TRUE(texts.contains(QStringLiteral("∝|N|встепени−1/2|"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("∝|N|встепени−1|")));
    EXPECT_FALSE(svg.contains(QLatin1Char('^')));

    // The title: the whole figure text in lines no wider than the chart's
    // room, the last of them with S*.
    std::unique_ptr<QChart> chart(conv::BuildChart(v, conv::ChartLayout{double(size.width()), QString()}));
    const QStringList lines = chart->title().split(QStringLiteral("<br>"));
    EXPECT_GE(lines.size(), 2);
    const QFontMetricsF metrics(chart->titleFont());
    for (const QString& l : lines)
        EXPECT_LE(metrics.horizontalAdvance(l), size.width() - 60) << l.toStdString();
    EXPECT_EQ(lines.join(QLatin1Char(' ')), v.figure);
    EXPECT_EQ(lines.last(), QStringLiteral("точная площадь S* = 3,33333"));
    EXPECT_TRUE(svg.contains(QStringLiteral("S* = 3,33333")));
}

// What the pupil measured is what the results table recorded: a state that
// only looks like a count (the method named, its flag set, its area exactly
// Nф / Nо · Sо of the counts shown) is no measurement.
TEST_F(ConvergenceTest, MeasurementsAreTheOnesTheResultsTableRecorded)
{
    circleInSquare("2");
    f().dispatch(f().w.Label51.onClick);
    ASSERT_EQ(f().s.MatrixDone, 1);
    const QList<QPointF> counted = points(conv::PupilSeriesName(conv::Matrix));
    ASSERT_EQ(counted.size(), 1);
    EXPECT_EQ(counted[0].x(), f().s.BasePoints);

    f().dispatch([this] {
        AppState& s = f().s;
        s.BasePoints = 400;
        s.FigurePoints = 300;
        s.AreaByMatrix = double(s.FigurePoints) / double(s.BasePoints) * s.BaseArea;
    });
    EXPECT_EQ(points(conv::PupilSeriesName(conv::Matrix)), counted);
}

namespace {

// A chart window that fails to show once when told to.
struct FailingDisplay : ConvergenceDisplay {
    explicit FailingDisplay(MainForm& f) : ConvergenceDisplay(f, "FailingForm", QStringLiteral("chart"), {200, 100}) {}
    void Show(const conv::View& view) override
    {
        if (std::exchange(failNext, false))
            throw std::runtime_error("the chart could not be drawn");
        shown = view;
    }
    bool failNext = false;
    conv::View shown;
};

} // namespace

// A failure while the window catches up after a handler reaches no box of
// the pupil's: the window's status says it, and the next catching up that
// goes well takes the words back.
TEST_F(ConvergenceTest, AFailureWhileCatchingUpIsShownInTheStatus)
{
    FailingDisplay* display = nullptr;
    conv().makeWindow = [&]() -> std::unique_ptr<ConvergenceDisplay> {
        auto d = std::make_unique<FailingDisplay>(f());
        display = d.get();
        return d;
    };
    f().m.NConvergence.click();
    ASSERT_NE(display, nullptr);
    square("2");
    display->failNext = true;
    f().dispatch([] {});
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(display->shown.status, QStringLiteral("Сходимость не пересчитана: the chart could not be drawn"));
    EXPECT_EQ(conv().View().status, display->shown.status);

    f().dispatch(f().w.Label51.onClick);
    EXPECT_TRUE(display->shown.status.isEmpty());
    EXPECT_TRUE(platform.boxes.empty());
}

// The last Monte Carlo count, whose interval the accuracy window shows, is
// the one the results table recorded: readouts of the point matrix are no
// such count, nor is a state that only looks like one (the method named, Nф
// / Nо · Sо equal to its area).
TEST_F(ConvergenceTest, TheMonteCarloIntervalIsOfTheCountRecorded)
{
    region();
    f().dispatch([this] { f().curveMatrix->Label28Click(); });
    EXPECT_FALSE(f().accuracy->snapshot().monteCarlo.present);
    f().dispatch(f().w.Label45.onClick);
    ASSERT_TRUE(platform.boxes.empty());
    const int nb = f().s.BasePoints, nf = f().s.FigurePoints;
    ASSERT_GT(nb, 0);
    ASSERT_TRUE(f().accuracy->snapshot().monteCarlo.present);
    EXPECT_EQ(f().accuracy->snapshot().monteCarlo.basePoints, nb);
    EXPECT_EQ(f().accuracy->snapshot().monteCarlo.figurePoints, nf);

    f().dispatch([this] {
        AppState& s = f().s;
        s.BasePoints = 1000;
        s.FigurePoints = 500;
        s.AreaAlt = double(s.FigurePoints) / double(s.BasePoints) * s.BaseArea;
    });
    EXPECT_EQ(f().accuracy->snapshot().monteCarlo.basePoints, nb);
    EXPECT_EQ(f().accuracy->snapshot().monteCarlo.figurePoints, nf);
}
