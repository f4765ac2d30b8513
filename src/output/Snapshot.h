#pragma once
// A plain copy of what the window shows of a measurement, taken when the
// teacher saves or prints: the figure and its parameters, the series of the
// results grid, the comparison of the methods and their mean, the picture of
// the plane, and, where the program has them, the exact area with each
// method's relative error and the convergence chart. The CSV, the report
// page and the picture are made from it alone, never from the window.
#include "accuracy/ConvergenceView.h"
#include "platform/Results.h"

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
    // Whether each method measures figures of this kind (Monte Carlo and
    // the segments measure only the region between graphs).
    std::array<bool, 3> applies{true, true, true};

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

    // The slope of the error against N (of ln error against ln N) that the
    // last convergence experiment on this figure fitted, per method in the
    // order of the comparison rows; none where it gave none.
    std::array<std::optional<double>, 3> experimentSlopes;

    // The plane as it shows the figure and its base, and what the
    // convergence chart shows when there is one (the page draws it).
    QImage plane;
    std::optional<conv::View> chart;

    // Whether the window holds a measurement: a row of the series or an
    // area in the comparison grid.
    bool hasMeasurements() const;
    // What identifies the measurements, for telling whether they have been
    // saved since they were made: the figure, the series, the comparison and
    // the mean (a parameter edited afterwards is no new measurement).
    QString measurementsKey() const;
};

// The name of the method of comparison row `method` + 1 (0 Монте-Карло, 1
// Матрица точек, 2 Прямолинейные отрезки), as the comparison grid names it.
QString methodName(int method);

// The figure's name as a title reads it: ", ограниченная графиками функций"
// becomes "Фигура, ограниченная графиками функций"; blanks around go.
QString figureTitle(const QString& figureName);

// One method's result as every output shows it beside its errors: the area
// of its row of the comparison grid, and, once the mean of the three
// methods is computed, its deviation from that mean (the grid's "±").
using ShownArea = Results::ComparisonCell;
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
// Why a method has no area: "не измерена", or "не применяется" where the
// method does not measure figures of this kind.
QString noAreaText(const ResultsSnapshot& s, int method);

// Number texts of the outputs, with the decimal comma: the exact area and
// an absolute error with five decimals; a relative error in per cent with
// two, signed as the accuracy window signs it ("+0,26", "−0,23", "0,00"),
// the minus as the hyphen a spreadsheet reads where `forSpreadsheet`.
QString exactAreaText(double area);
QString absoluteText(double error);
QString percentText(double relativeError, bool forSpreadsheet = true);
// A fitted slope with two decimals, as the window "Сходимость методов"
// rounds it: "−0,98" ("-0,98" for a spreadsheet).
QString slopeText(double slope, bool forSpreadsheet = true);

// The Monte Carlo interval's numbers with five decimals, its ends worked
// out from the centre and half-width as printed.
struct IntervalTexts {
    QString centre, halfWidth, low, high;
};
IntervalTexts intervalTexts(const ResultsSnapshot::Interval& c);
