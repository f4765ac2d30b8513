#pragma once
// A plain copy of what the window shows of a measurement, taken when the
// teacher saves or prints: the figure and its parameters, the series of the
// results grid, the comparison of the methods and their mean, the picture of
// the plane, and, where the program has them, the exact area with each
// method's relative error and the convergence chart. The CSV, the report
// page and the picture are made from it alone, never from the window.
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>

struct ResultsSnapshot {
    QString program;  // the program's name
    QDateTime taken;  // when the snapshot was taken (local time)
    // The pupil and the class as last given in «Ученик и класс…»; empty
    // where none was.
    QString pupil;
    QString schoolClass;

    // The figure as the window names it ("Квадрат", ", ограниченная
    // графиками функций"), and its parameters as label and value, the
    // values as the window shows them.
    QString figure;
    QList<std::pair<QString, QString>> parameters;

    // The results grid: its header row, then one row per measurement of the
    // current series, every row with all its cells as shown (a zeroed row
    // keeps its number and has its other cells empty). Empty while the
    // series has no row.
    QList<QStringList> series;
    // The comparison grid, row by row (the header row, then Монте-Карло,
    // Матрица точек, Прямолинейные отрезки), the areas as shown. Empty
    // while no method has measured the figure.
    QList<QStringList> comparison;
    // The mean of the three methods and its mean deviation, as shown, once
    // the pupil has had them computed.
    struct Mean {
        QString area;
        QString deviation;
    };
    std::optional<Mean> mean;

    // How many measurements of the current series the comparison grid's
    // area of each method is the mean of (in the order of the comparison
    // rows); 0 where the grid shows the area of one measurement.
    std::array<int, 3> seriesOf{};

    // The exact area of the figure, where the program knows it.
    std::optional<double> exactArea;

    // The last Monte Carlo count of the figure and its 95 % interval
    // centre ± halfWidth, where there is one.
    struct Interval {
        int figurePoints = 0;
        int basePoints = 0;
        double baseArea = 0;
        double centre = 0;
        double halfWidth = 0;
        bool coversExact = false;
    };
    std::optional<Interval> monteCarlo;

    // The plane as it shows the figure and its base, and the convergence
    // chart when there is one.
    QImage plane;
    QImage chart;

    // Whether the window holds a measurement: a row of the series or an
    // area in the comparison grid.
    bool hasMeasurements() const;
    // What identifies the measurements, for telling whether they have been
    // saved since they were made: the figure, the series, the comparison and
    // the mean (a parameter edited afterwards is no new measurement).
    QString measurementsKey() const;
};

// The names of the methods in the order of the comparison rows, as the
// comparison grid names them.
inline constexpr const char* MethodNames[3] = {"Монте-Карло", "Матрица точек", "Прямолинейные отрезки"};

// The figure's name as a title reads it: ", ограниченная графиками функций"
// becomes "Фигура, ограниченная графиками функций"; blanks around go.
QString figureTitle(const QString& figureName);

// One method's result as every output shows it beside its errors: the area
// of its row of the comparison grid, and, once the mean of the three
// methods is computed, its deviation from that mean (the grid's "±").
struct ShownArea {
    QString area;       // "3,33500"
    QString deviation;  // "0,03340", or empty
};
// The method's row of the comparison grid split into its numbers; none
// while the row is empty.
std::optional<ShownArea> shownArea(const ResultsSnapshot& s, int method);

// The errors of an area against the exact area, both taken as the outputs
// print them (the area's text, the exact area to five decimals), so that a
// reader works every error out again from the numbers beside it. None
// without an exact area above 0 or a number in the text.
std::optional<double> absoluteError(const ResultsSnapshot& s, const QString& areaText);
std::optional<double> relativeError(const ResultsSnapshot& s, const QString& areaText);
// The relative error of a row of the results grid, from its area (the
// column "Площадь фигуры-Sф"); none for a zeroed row.
std::optional<double> rowError(const ResultsSnapshot& s, const QStringList& row);

// What the method's area is: "одно измерение", or "среднее серии из 5
// измерений".
QString areaKind(const ResultsSnapshot& s, int method);

// Number texts of the outputs, with the decimal comma: the exact area and
// an absolute error with five decimals; a relative error in per cent with
// two, signed as the accuracy window signs it ("+0,26", "−0,23", "0,00"),
// the minus as the hyphen a spreadsheet reads where `forSpreadsheet`.
QString exactAreaText(double area);
QString absoluteText(double error);
QString percentText(double relativeError, bool forSpreadsheet = true);

// The Monte Carlo interval's numbers with five decimals, its ends worked
// out from the centre and half-width as printed.
struct IntervalTexts {
    QString centre, halfWidth, low, high;
};
IntervalTexts intervalTexts(const ResultsSnapshot::Interval& c);
