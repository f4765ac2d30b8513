// The results table shared by the methods, the mean of the three methods,
// and knob releases that count nothing or fail.
#include "Form.h"
#include "OpenWindow.h"
#include "figures/Figures.h"
#include "measure/Measure.h"
#include "measure/PointSlider.h"
#include "platform/Results.h"
#include "state/Errors.h"
#include "state/FigureKind.h"

#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

struct ResultsTable : WindowTest<> {
    Results& results() { return *f().results; }
    QString cell(Grid& g, int col, int row) { return g.cell(col, row); }

    // The square of size 1 with its base slid below it, counted once: at
    // spacing 8 a release finds 169 points on the figure and 156 on the
    // base (area 4.3333).
    void measuredSquare()
    {
        f().figures->Image10Click();
        f().w.LabeledEdit1.setText(QStringLiteral("1"));
        f().figures->Label19Click();
        for (int i = 0; i < 20; ++i)
            f().t.Timer5.fire();
        f().measure->Label51Click();
    }
    void release()
    {
        f().slider->Image9MouseDown(8, 8);
        f().slider->Image9MouseUp();
    }
};

} // namespace

// The mean of the three methods and the mean absolute deviation, with four
// significant digits and five decimals: areas 2.0, 2.1 and 2.3 have the mean
// 2.1333 and the deviations 0.1333, 0.0333 and 0.1667 (mean 0.1111).
TEST_F(ResultsTable, MeanOfTheThreeMethodsWithItsDeviation)
{
    using M = Results::Method;
    results().ShowComparisonGrid();
    f().s.AreaByMonteCarlo = 2.0;
    f().s.AreaByMatrix = 2.1;
    f().s.AreaBySegments = 2.3;
    results().WriteMethodArea(M::MonteCarlo, 2.0);
    results().WriteMethodArea(M::Matrix, 2.1);
    EXPECT_FALSE(f().w.Label21.visible());
    results().WriteMethodArea(M::Segments, 2.3);
    EXPECT_EQ(f().s.MethodsDone, 3);
    ASSERT_TRUE(f().w.Label21.visible());
    EXPECT_EQ(f().w.Label21.caption(), QStringLiteral("Вычислить среднее значение площади  "));

    f().w.Panel4.show();
    f().w.Panel8.show();
    results().Label21Click();
    EXPECT_EQ(f().w.Label21.caption(), QStringLiteral("Площадь фигуры= 2,13300 ± 0,11110"));
    EXPECT_EQ(cell(f().w.StringGrid1, 1, 1), QStringLiteral("2,00000±0,13330"));
    EXPECT_EQ(cell(f().w.StringGrid1, 1, 2), QStringLiteral("2,10000±0,03333"));
    EXPECT_EQ(cell(f().w.StringGrid1, 1, 3), QStringLiteral("2,30000±0,16670"));
    EXPECT_NEAR(f().s.MeanArea, 6.4 / 3, 1e-12);
    EXPECT_NEAR(f().s.MeanDeviation, (0.4 / 3 + 0.1 / 3 + 0.5 / 3) / 3, 1e-12);
    EXPECT_FALSE(f().w.Panel4.visible());
    EXPECT_FALSE(f().w.Panel8.visible());

    // A method that measures again makes the shown mean stale: the command
    // is offered again instead.
    results().WriteMethodArea(M::Matrix, 2.2);
    EXPECT_EQ(f().w.Label21.caption(), QStringLiteral("Вычислить среднее значение площади  "));
    EXPECT_EQ(cell(f().w.StringGrid1, 1, 2), QStringLiteral("2,20000"));

    // A new figure: nothing measured yet.
    results().ClearComparison();
    EXPECT_EQ(f().s.MethodsDone, 0);
    EXPECT_EQ(f().s.MatrixDone + f().s.MonteCarloDone + f().s.SegmentsDone, 0);
    EXPECT_FALSE(f().w.Label21.visible());
    for (int row = 1; row <= 3; ++row)
        EXPECT_TRUE(cell(f().w.StringGrid1, 1, row).isEmpty()) << row;
}

// Segment rows: sums, ratio and areas with five decimals, under the segment
// header; zeroing one keeps that header and averages the segment method.
TEST_F(ResultsTable, SegmentRowsAndTheirZeroing)
{
    results().StartSeries();
    f().w.Panel4.setCaption(Results::methodCaption(Results::Method::Segments));
    const double sums[][2] = {{4.0, 3.0}, {4.0, 3.2}, {4.0, 2.0}, {4.0, 3.1}, {4.0, 2.9}};
    for (const auto& sum : sums) {
        results().OpenMeasurement(Results::Columns::Segments);
        results().AddSegmentRow(sum[0], sum[1], 2.0);
        f().s.AreaBySegments = results().SeriesMean();
    }
    Grid& sg = f().w.Sg;
    EXPECT_EQ(sg.rowCount(), 6);
    EXPECT_EQ(sg.height(), 57 + 5 * 21);
    EXPECT_EQ(cell(sg, 1, 0), QStringLiteral("Сумма отрезк.основы-Do"));
    EXPECT_EQ(cell(sg, 3, 0), QStringLiteral("Коэффициент-Dф/Do"));
    EXPECT_EQ(cell(sg, 1, 2), QStringLiteral("4,00000"));
    EXPECT_EQ(cell(sg, 2, 2), QStringLiteral("3,20000"));
    EXPECT_EQ(cell(sg, 3, 2), QStringLiteral("0,80000"));
    EXPECT_EQ(cell(sg, 5, 2), QStringLiteral("1,60000"));
    // areas 1.5, 1.6, 1.0, 1.55, 1.45: mean 7.1 / 5
    EXPECT_NEAR(f().s.AreaBySegments, 1.42, 1e-12);

    sg.select(0, 3);
    results().SgClick();
    EXPECT_EQ(cell(sg, 1, 0), QStringLiteral("Сумма отрезк.основы-Do"));
    EXPECT_TRUE(cell(sg, 5, 3).isEmpty());
    EXPECT_EQ(cell(sg, 0, 3), QStringLiteral("3"));
    // 6.1 / 4
    EXPECT_NEAR(f().s.AreaBySegments, 1.525, 1e-12);
    EXPECT_EQ(cell(f().w.StringGrid1, 1, 3), QStringLiteral("1,52500"));
    EXPECT_EQ(f().s.SegmentsDone, 1);
    EXPECT_EQ(f().s.MatrixDone, 0);
    EXPECT_EQ(sg.height(), 57 + 5 * 21 - 25);
}

// A series whose readout panel names no method: a zeroing recomputes no
// area and writes no cell; the status line keeps the prompt with 0.
TEST_F(ResultsTable, ZeroingWithoutANamedMethodChangesNoArea)
{
    results().StartSeries();
    f().w.Panel4.setCaption(QStringLiteral("Метод линейных отрезков"));
    for (int i = 0; i < 5; ++i) {
        results().OpenMeasurement(Results::Columns::Points);
        results().AddPointRow(100, 50, 2.0);
    }
    f().s.AreaByMatrix = 7;
    f().w.Sg.select(0, 1);
    results().SgClick();
    EXPECT_EQ(f().s.AreaByMatrix, 7);
    EXPECT_EQ(f().s.MatrixDone, 0);
    EXPECT_TRUE(cell(f().w.StringGrid1, 1, 2).isEmpty());
    EXPECT_EQ(f().w.Label43.caption(),
              QStringLiteral("Обнуление площадей в строках, заметно отличающися от других.   Среднее начение "
                             "площади фигуры=0,00000"));
    EXPECT_NEAR(f().s.AreaSum, 4.0, 1e-12);
}

// A zeroing that lets the series go on shows the land plot's buttons only
// for the land plot.
TEST_F(ResultsTable, ZeroingShowsLandPlotButtonsOnlyForTheLandPlot)
{
    for (const char* name : {kind::LandPlot, kind::Square, kind::Picture}) {
        f().s.FigureName = QString::fromUtf8(name);
        results().StartSeries();
        f().w.Panel4.setCaption(Results::methodCaption(Results::Method::Matrix));
        for (int i = 0; i < 5; ++i) {
            results().OpenMeasurement(Results::Columns::Points);
            results().AddPointRow(100, 50, 2.0);
        }
        f().w.Sg.select(0, 2);
        results().SgClick();
        EXPECT_TRUE(f().w.Panel22.visible()) << name;
        EXPECT_EQ(f().w.Panel3.visible(), QString::fromUtf8(name) == QString::fromUtf8(kind::LandPlot)) << name;
        // and hides them when the series ends
        results().SgClick();
        EXPECT_FALSE(f().w.Panel3.visible()) << name;
        EXPECT_FALSE(f().w.Panel22.visible()) << name;
    }
}

// A release for a kind the knob has no branch for counts nothing, adds no
// row and raises nothing; the series goes on as before the press.
TEST_F(ResultsTable, ReleaseForAKindWithoutBranchAddsNoRow)
{
    measuredSquare();
    release();
    ASSERT_EQ(f().s.ResultRows, 1);
    const int height = f().w.Sg.height();
    for (const char* name : {kind::HandDrawn, kind::LandPlot, ""}) {
        f().s.FigureName = QString::fromUtf8(name);
        f().slider->Image9MouseDown(8, 8);
        EXPECT_EQ(f().s.MeasureCount, 2) << name;
        EXPECT_NO_THROW(f().slider->Image9MouseUp()) << name;
        EXPECT_EQ(f().s.MeasureCount, 1) << name;
        EXPECT_EQ(f().s.ResultRows, 1) << name;
        EXPECT_EQ(f().w.Sg.rowCount(), 2) << name;
        EXPECT_EQ(f().w.Sg.height(), height) << name;
        EXPECT_FALSE(f().w.Label59.visible()) << name;
        EXPECT_NEAR(f().s.AreaSum, 13.0 / 3, 1e-12) << name;
    }
    EXPECT_TRUE(platform.boxes.empty());
}

// A release whose count fails is no measurement either: the next one takes
// its number and its row, and the mean is that of the real measurements.
TEST_F(ResultsTable, FailedReleaseKeepsRowsAndMeasurementsTogether)
{
    measuredSquare();
    release();
    release();
    // The base's stop line far below the drawing: no base point to count.
    f().s.BoxTop = 100;
    f().slider->Image9MouseDown(8, 8);
    EXPECT_THROW(f().slider->Image9MouseUp(), AppError);
    EXPECT_FALSE(f().w.Label59.visible());
    EXPECT_EQ(f().s.MeasureCount, 2);
    EXPECT_EQ(f().s.ResultRows, 2);
    EXPECT_EQ(f().w.Sg.rowCount(), 3);

    f().s.BoxTop = 1;
    release();
    EXPECT_EQ(f().s.MeasureCount, 3);
    EXPECT_EQ(f().s.ResultRows, 3);
    EXPECT_EQ(cell(f().w.Sg, 2, 3), QStringLiteral("169"));
    EXPECT_NEAR(f().s.AreaByMatrix, 13.0 / 3, 1e-12);
    EXPECT_EQ(f().w.Sg.height(), 57 + 3 * 21);
}

// The knob is offered after the point-matrix count of every kind it can
// count again, and its prompt is its own even after another method's.
TEST_F(ResultsTable, KnobOfferedForTheKindsItRemeasures)
{
    for (const char* name : {kind::Square, kind::Rectangle, kind::Circle, kind::Ellipse, kind::Polygon,
                             kind::CircleInSquare, kind::SquareInCircle, kind::Picture, kind::Curves})
        EXPECT_TRUE(PointSlider::Remeasures(QString::fromUtf8(name))) << name;
    for (const char* name : {kind::HandDrawn, kind::LandPlot, "Квадрат "})
        EXPECT_FALSE(PointSlider::Remeasures(QString::fromUtf8(name))) << name;

    f().w.Label91.setCaption(QStringLiteral("Изменить расстояние между отрезками"));
    measuredSquare();
    EXPECT_TRUE(f().w.Panel22.visible());
    EXPECT_TRUE(f().w.Image9.visible());
    EXPECT_EQ(f().w.Label91.caption(), QStringLiteral("Изменить концентрацию точек ползунком не менее 5 раз"));
}

// The results grid shows all six columns within its panel, the area column
// and every header whole, for the point counts and for the segment sums;
// the comparison grid shows its four rows whole.
TEST_F(ResultsTable, GridsShowEveryColumnAndRowWhole)
{
    measuredSquare();
    for (int i = 0; i < 8; ++i)
        release();
    // Zeroing shrinks the grid below its rows: the scroll bar comes.
    f().w.Sg.select(0, 3);
    f().w.Sg.userSelected(0, 3);
    results().SgClick();
    auto* sg = static_cast<QTableWidget*>(f().w.Sg.widget());
    const QRect view = sg->viewport()->rect();
    int right = 0;
    for (int col = 0; col < 6; ++col)
        right += sg->columnWidth(col);
    EXPECT_LE(right, view.width()) << "the columns reach beyond the grid";
    // Every header fits its column with the cell's margins.
    const char* const headers[2][5] = {
        {"Точек основы-No", "Точек фигуры-Nф", "Коэффициент-Nф/No", "Площадь основы-Sо", "Площадь фигуры-Sф"},
        {"Сумма отрезк.основы-Do", "Сумма отрезк.фигуры-Dф", "Коэффициент-Dф/Do", "Площадь основы-Sо",
         "Площадь фигуры-Sф"}};
    for (const auto& header : headers) {
        for (int col = 1; col < 6; ++col) {
            f().w.Sg.setCell(col, 0, QString::fromUtf8(header[col - 1]));
            QTableWidgetItem* it = sg->item(0, col);
            const int text = QFontMetrics(it->font()).horizontalAdvance(it->text());
            EXPECT_LE(text + 6, sg->columnWidth(col)) << it->text().toStdString();
        }
    }

    f().w.Panel9.show();
    auto* comparison = static_cast<QTableWidget*>(f().w.StringGrid1.widget());
    int bottom = 0, width = 0;
    for (int row = 0; row < 4; ++row)
        bottom += comparison->rowHeight(row);
    for (int col = 0; col < 2; ++col)
        width += comparison->columnWidth(col);
    EXPECT_LE(bottom, comparison->viewport()->height());
    EXPECT_LE(width, comparison->viewport()->width());
    // the widest texts it holds fit their columns
    QFontMetrics m(comparison->font());
    EXPECT_LE(m.horizontalAdvance(QStringLiteral("Прямолинейные отрезки")) + 6, comparison->columnWidth(0));
    EXPECT_LE(m.horizontalAdvance(QStringLiteral("12,57000±0,12340")) + 6, comparison->columnWidth(1));
    // the grid ends above the command under it
    EXPECT_LE(f().w.StringGrid1.top() + f().w.StringGrid1.height(), f().w.Label21.top());

    // The base table: every text it holds after the count fits its column.
    auto* base = static_cast<QTableWidget*>(f().w.StringGrid2.widget());
    EXPECT_LE(base->columnWidth(0) + base->columnWidth(1), base->viewport()->width());
    QFontMetrics bm(base->font());
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col) {
            const QString text = f().w.StringGrid2.cell(col, row);
            EXPECT_LE(bm.horizontalAdvance(text) + 6, base->columnWidth(col)) << text.toStdString();
        }
}
