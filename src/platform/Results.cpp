#include "Results.h"
#include "state/FigureKind.h"
#include "state/Numbers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// "No" and "Do" with a Latin o, "Sо" with a Cyrillic one.
const char* const PointHeader[] = {"Точек основы-No", "Точек фигуры-Nф", "Коэффициент-Nф/No", "Площадь основы-Sо",
                                   "Площадь фигуры-Sф"};
const char* const SegmentHeader[] = {"Сумма отрезк.основы-Do", "Сумма отрезк.фигуры-Dф", "Коэффициент-Dф/Do",
                                     "Площадь основы-Sо", "Площадь фигуры-Sф"};

} // namespace

Results::Results(MainForm& form) : Subsystem(form)
{
    w.Sg.onClick = [this] { SgClick(); };
    w.Label21.onClick = [this] { Label21Click(); };
}

QString Results::methodCaption(Method m)
{
    switch (m) {
    case Method::MonteCarlo: return QStringLiteral("Метод  \"Монте-Карло\"");
    case Method::Matrix: return QStringLiteral("Метод  \"Матрица точек\"");
    case Method::Segments: break;
    }
    return QStringLiteral("Метод  \"Сумма прямолинейных отрезков\"");
}

std::optional<Results::Method> Results::methodNamed(const QString& caption)
{
    for (Method m : {Method::MonteCarlo, Method::Matrix, Method::Segments})
        if (caption == methodCaption(m))
            return m;
    return std::nullopt;
}

QString Results::methodName(Method m)
{
    switch (m) {
    case Method::MonteCarlo: return QStringLiteral("Монте-Карло");
    case Method::Matrix: return QStringLiteral("Матрица точек");
    case Method::Segments: break;
    }
    return QStringLiteral("Прямолинейные отрезки");
}

std::optional<Results::ComparisonCell> Results::splitComparisonCell(const QString& text)
{
    const QString cell = text.trimmed();
    if (cell.isEmpty())
        return std::nullopt;
    const qsizetype pm = cell.indexOf(QChar(0x00b1));
    if (pm < 0)
        return ComparisonCell{cell, QString()};
    return ComparisonCell{cell.left(pm).trimmed(), cell.mid(pm + 1).trimmed()};
}

int Results::seriesMeanOf(const MainForm& form, Method m)
{
    const AppState& s = form.s;
    const Controls& w = form.w;
    const int rows = std::min({s.MeasureCount, s.ResultRows, w.Sg.rowCount() - 1, DoubleArray20k::Capacity});
    // A zeroed row has its cells emptied.
    int n = 0;
    double sum = 0;
    for (int row = 1; row <= rows; ++row)
        if (!w.Sg.cell(5, row).isEmpty()) {
            sum += s.MeasureArea[row];
            ++n;
        }
    if (n < 2 || methodNamed(w.Panel4.caption()) != m)
        return 0;
    const auto cell = splitComparisonCell(w.StringGrid1.cell(1, int(m)));
    return cell && cell->area == F(sum / n, 5) ? n : 0;
}

double& Results::areaOf(Method m)
{
    switch (m) {
    case Method::MonteCarlo: return s.AreaByMonteCarlo;
    case Method::Matrix: return s.AreaByMatrix;
    case Method::Segments: break;
    }
    return s.AreaBySegments;
}

int& Results::flagOf(Method m)
{
    switch (m) {
    case Method::MonteCarlo: return s.MonteCarloDone;
    case Method::Matrix: return s.MatrixDone;
    case Method::Segments: break;
    }
    return s.SegmentsDone;
}

// ---------------------------------------------------------------- series

void Results::StartSeries()
{
    s.AreaSum = 0;
    s.ZeroedMean = 0;
    s.MeasureCount = 0;
    s.ZeroedRows = 0;
    s.MethodsDone = 0;
    w.Sg.setEnabled(true);
    w.Sg.setHeight(57);
    s.ResultRows = 0;
    s.ResultFlag = 0;
    s.ResultIndex = 0;
    // The mean of an earlier series is no news in this one.
    w.Label43.setCaption(QString::fromUtf8(resulttext::ZeroingPrompt));
}

void Results::OpenMeasurement(Columns columns)
{
    // The first measurement after a new figure ended the series (which
    // zeroes the count of measurements, not the grid's rows): the rows of
    // the earlier figure go, so that row k shows measurement k of this one
    // and no row of another figure stands beside it.
    if (s.MeasureCount == 0 && s.ResultRows > 0) {
        s.ResultRows = 0;
        s.ResultIndex = 0;
        s.ResultFlag = 0;
        s.ZeroedRows = 0;
        w.Sg.setRowCount(1);
        w.Sg.setHeight(57);
    }
    GrowGrid(columns);
    s.AreaSum = 0;
    s.MeasureCount += 1;
}

void Results::GrowGrid(Columns columns)
{
    w.Sg.setHeight(w.Sg.height() + 21);
    w.Sg.show();
    WriteHeader(columns);
}

void Results::WithdrawMeasurement()
{
    s.MeasureCount -= 1;
    w.Sg.setHeight(w.Sg.height() - 21);
    SeriesMean();
}

void Results::OfferZeroing()
{
    if (s.MeasureCount > 4)
        w.Label43.show();
}

void Results::WriteHeader(Columns columns)
{
    const char* const* texts = columns == Columns::Segments ? SegmentHeader : PointHeader;
    for (int col = 1; col <= 5; ++col)
        w.Sg.setCell(col, 0, QString::fromUtf8(texts[col - 1]));
}

// A segment series keeps its own header when a row is zeroed; every other
// series counts points.
Results::Columns Results::columnsOfSeries() const
{
    return methodNamed(w.Panel4.caption()) == Method::Segments ? Columns::Segments : Columns::Points;
}

int Results::NextRow()
{
    s.ResultRows += 1;
    const int r = s.ResultRows;
    w.Sg.show();
    w.Sg.setRowCount(r + 1);
    s.ResultIndex += 1;
    w.Sg.setCell(0, r, I(r));
    return r;
}

void Results::AddPointRow(int basePoints, int figurePoints, double baseArea, int areaDecimals)
{
    const int k = s.MeasureCount;
    const double ratio = Divide(figurePoints, basePoints);
    s.MeasureFigurePoints[k] = figurePoints;
    s.MeasureBasePoints[k] = basePoints;
    const int r = RecordRow(ratio, baseArea);
    ShowRow(r, I(s.MeasureBasePoints[r]), I(s.MeasureFigurePoints[r]), 4, baseArea, areaDecimals);
    onRecorded({methodOfRow(Method::Matrix), r, double(basePoints), double(figurePoints), double(basePoints), baseArea,
                s.MeasureArea[k]});
}

void Results::AddSegmentRow(double baseSum, double figureSum, double baseArea)
{
    const int k = s.MeasureCount;
    const double ratio = Divide(figureSum, baseSum);
    s.MeasureSegSumBase[k] = baseSum;
    s.MeasureSegSumFigure[k] = figureSum;
    const int r = RecordRow(ratio, baseArea);
    ShowRow(r, F(s.MeasureSegSumBase[r], 5), F(s.MeasureSegSumFigure[r], 5), 5, baseArea, 5);
    // The release that wrote the row walked `SegmentCount` segments.
    onRecorded({methodOfRow(Method::Segments), r, baseSum, figureSum, double(s.SegmentCount), baseArea,
                s.MeasureArea[k]});
}

Results::Method Results::methodOfRow(Method byColumns) const
{
    return methodNamed(w.Panel4.caption()).value_or(byColumns);
}

int Results::RecordRow(double ratio, double baseArea)
{
    const int k = s.MeasureCount;
    s.MeasureRatio[k] = ratio;
    s.MeasureArea[k] = Checked(baseArea * ratio);
    // Row r shows measurement r: press and release alternate, so r = k.
    return NextRow();
}

void Results::ShowRow(int r, const QString& baseCount, const QString& figureCount, int ratioDecimals, double baseArea,
                      int areaDecimals)
{
    Grid& g = w.Sg;
    g.setCell(1, r, baseCount);
    g.setCell(2, r, figureCount);
    g.setCell(3, r, F(s.MeasureRatio[r], ratioDecimals));
    g.setCell(4, r, F(baseArea, areaDecimals));
    g.setCell(5, r, F(s.MeasureArea[r], areaDecimals));
}

void Results::EmptySelectedRow()
{
    const int row = w.Sg.row();
    for (int col = 1; col <= 5; ++col)
        w.Sg.setCell(col, row, QString());
}

double Results::SeriesMean()
{
    SumAreas(s.MeasureCount);
    return s.MeasureCount > 0 ? Divide(s.AreaSum, s.MeasureCount) : 0.0;
}

void Results::SumAreas(int n)
{
    double sum = 0;
    for (int k = 1; k <= n; ++k)
        sum += s.MeasureArea[k];
    s.AreaSum = Checked(sum);
}

// Row r shows measurement r, so the grid holds the measurements 1 up to
// the last row. A measurement opened but not recorded yet (the land plot's
// base waits for its plot pass) has no area in this series: the array may
// still hold 0 or an area of an earlier figure there.
int Results::RecordedMeasurements() const { return std::min(s.MeasureCount, s.ResultRows); }

// ---------------------------------------------------------------- comparison

void Results::ShowComparisonGrid()
{
    Grid& g = w.StringGrid1;
    g.show();
    g.setCell(0, 0, QStringLiteral("Методы вычислений"));
    for (Method m : {Method::MonteCarlo, Method::Matrix, Method::Segments})
        g.setCell(0, int(m), methodName(m));
    g.setCell(1, 0, QStringLiteral("Значения площадей"));
}

void Results::WriteMethodArea(Method m, double area)
{
    w.StringGrid1.setCell(1, int(m), F(area, 5));
    flagOf(m) = 1;
    CountMethods();
}

void Results::RecordMethodArea(Method m)
{
    // Monte Carlo names the figure without the blank.
    w.Label8.setCaption((m == Method::MonteCarlo ? QStringLiteral("Фигура") : QStringLiteral("Фигура ")) +
                        s.FigureName);
    WriteMethodArea(m, areaOf(m));
    Recorded r{m, 0, 0, 0, 0, s.BaseArea, areaOf(m)};
    if (m == Method::Segments) {
        r.base = s.SegSumBase;
        r.figure = s.SegSumFigure;
        r.n = s.SegmentCount;
        r.baseArea = s.RegionWidth * s.RegionHeight;
    } else {
        r.base = r.n = s.BasePoints;
        r.figure = s.FigurePoints;
    }
    onRecorded(r);
}

void Results::CountMethods()
{
    s.MethodsDone = s.MonteCarloDone + s.MatrixDone + s.SegmentsDone;
    if (s.MethodsDone == 3) {
        // An earlier mean no longer matches the grid: offer the command again.
        w.Label21.setCaption(QString::fromUtf8(resulttext::MeanCommand));
        w.Label21.show();
    }
}

void Results::ClearComparison()
{
    s.MatrixDone = 0;
    s.MonteCarloDone = 0;
    s.SegmentsDone = 0;
    s.MethodsDone = 0;
    for (int row = 1; row <= 3; ++row)
        w.StringGrid1.setCell(1, row, QString());
    w.Label21.hide();
    w.Label21.setCaption(QString::fromUtf8(resulttext::MeanCommand));
}

// ---------------------------------------------------------------- zeroing

void Results::SgClick()
{
    const int row = w.Sg.row();

    w.Label45.hide();
    w.Label44.setVisible(isKind(s.FigureName, kind::Circle) || isKind(s.FigureName, kind::Ellipse));
    w.Panel22.hide();
    w.Panel4.hide();
    w.Panel9.show();
    s.AreaSum = 0;
    s.ZeroedRows += 1;

    WriteHeader(columnsOfSeries());
    w.Sg.setHeight(w.Sg.height() - 25);
    if (row >= 1) {
        for (int col = 1; col <= 5; ++col)
            w.Sg.setCell(col, row, QString());
        s.MeasureArea[row] = 0;
    }

    // Four measurements or more left: the series can go on. Fewer: it ends,
    // and the mean below is final. None at all: there is no mean, so the
    // grid stays up to say so.
    const int left = RecordedMeasurements() - s.ZeroedRows;
    const bool goesOn = left >= 4;
    w.Panel8.setVisible(goesOn || left <= 0);
    w.Panel3.setVisible(goesOn && isKind(s.FigureName, kind::LandPlot));
    w.Panel4.setVisible(goesOn);
    w.Panel22.setVisible(goesOn);

    SumAreas(RecordedMeasurements());
    w.Label43.setCaption(QString::fromUtf8(resulttext::ZeroedMean) + F(s.ZeroedMean, 5));

    w.Label15.show();
    ShowComparisonGrid();
    w.Label8.show();
    w.Panel9.show();

    const std::optional<Method> method = methodNamed(w.Panel4.caption());
    if (left <= 0) {
        // The mean of no measurement is undefined: the method keeps its area.
        QString text = QString::fromUtf8(resulttext::NothingLeft);
        if (method)
            text += QString::fromUtf8(resulttext::AreaKept) + F(areaOf(*method), 5);
        w.Label43.setCaption(text);
        w.Label43.show();
    }
    if (method) {
        w.Label8.setCaption(QStringLiteral("Фигура - ") + s.FigureName);
        if (left > 0) {
            double& area = areaOf(*method);
            area = Divide(s.AreaSum, left);
            w.Label43.setCaption(QString::fromUtf8(resulttext::ZeroedMean) + F(area, 5));
            WriteMethodArea(*method, area);
        }
    }
    CountMethods();
    w.Label15.setCaption(QStringLiteral("Число обнулений площадей=") + I(s.ZeroedRows));
}

// ---------------------------------------------------------------- mean of the methods

void Results::Label21Click()
{
    const double s1 = s.AreaByMonteCarlo, s2 = s.AreaByMatrix, s3 = s.AreaBySegments;
    s.MeanArea = Checked((s1 + s2 + s3) / 3);
    s.DevMonteCarlo = std::abs(s.MeanArea - s1);
    s.DevMatrix = std::abs(s.MeanArea - s2);
    s.DevSegments = std::abs(s.MeanArea - s3);
    s.MeanDeviation = Checked((s.DevMonteCarlo + s.DevMatrix + s.DevSegments) / 3);

    w.Label21.setCaption(QStringLiteral("Площадь фигуры= ") + F(s.MeanArea, 5) + QStringLiteral(" ± ") +
                         F(s.MeanDeviation, 5));
    const double areas[] = {s1, s2, s3};
    for (int row = 1; row <= 3; ++row) {
        const double a = areas[row - 1];
        w.StringGrid1.setCell(1, row, F(a, 5) + QStringLiteral("±") + F(std::abs(a - s.MeanArea), 5));
    }
    w.Panel4.hide();
    w.Panel8.hide();
}
