#pragma once
#include "Listeners.h"
#include "Subsystem.h"

#include <QString>
#include <optional>

// The results of the measurements: the series grid `Sg` in `Panel8`, with one
// row per repeated measurement, and the comparison grid `StringGrid1` in
// `Panel9`, with one area per method. Every method records its rows and its
// area here, and nowhere else, so that zeroing a row and averaging work the
// same for all of them.
//
// A series, as every measuring method drives it:
//
//   first count of a method      StartSeries(); ... ; ShowComparisonGrid();
//                                WriteMethodArea(method, area);
//   knob press                   OpenMeasurement(columns);       // k := MeasureCount + 1,
//                                                                // grid taller with its header
//   knob release                 ... count ...;
//                                OfferZeroing();                 // prompt from the fifth on
//                                AddPointRow(Nо, Nф, Sо, d)      // or AddSegmentRow(Dо, Dф, Sо)
//                                area := SeriesMean();           // mean of rows 1..k
//   release that measured nothing  WithdrawMeasurement();
//
// The land plot lays a base first, which opens measurement `ResultRows` + 1,
// and records it with its plot pass: GrowGrid(); ... count ...;
// AddPointRow(...); area := SeriesMean(). A zeroing in between averages
// only the measurements that have their row.
//
// The point matrix, its knob, the picture figure, the figure between graphs
// and the land plot write point rows (counts, ratio, areas); Monte Carlo
// writes point rows with six decimals in the areas; the segment sums write
// segment rows. The method whose series is in the grid is the one named by
// the caption of the readout panel `Panel4` (methodCaption), which each
// method sets at its first count.
//
// Every figure choice and every start of a function entry calls
// ClearComparison(), so that the mean of the three methods only ever
// combines measurements of the current figure.
class Results : public Subsystem {
public:
    explicit Results(MainForm& form);

    // The methods, numbered by their row in the comparison grid.
    enum class Method { MonteCarlo = 1, Matrix = 2, Segments = 3 };
    // The caption of `Panel4` that names the method ("Метод  \"…\"").
    static QString methodCaption(Method m);
    // The method named by a caption of `Panel4`, if it names one.
    static std::optional<Method> methodNamed(const QString& caption);
    // The method's name in its row of the comparison grid ("Монте-Карло",
    // "Матрица точек", "Прямолинейные отрезки"): the one name every output
    // and every added window gives the method.
    static QString methodName(Method m);

    // A cell of the comparison grid read as numbers are shown there: the
    // method's area, and, once the mean of the three methods is computed,
    // its deviation from that mean after the "±" ("3,33500 ± 0,03340").
    struct ComparisonCell {
        QString area;       // "3,33500"
        QString deviation;  // "0,03340", or empty
    };
    // None for an empty cell.
    static std::optional<ComparisonCell> splitComparisonCell(const QString& cell);
    // How many measurements of the current series the method's area in the
    // comparison grid is the mean of: the grid shows the mean of the rows
    // not zeroed once a zeroing has written it there, for the method that
    // `Panel4` names. 0 where the grid shows one measurement.
    static int seriesMeanOf(const MainForm& form, Method m);

    // ------------------------------------------------------------ series
    // The header row of `Sg` that a series writes.
    enum class Columns { Points, Segments };

    // A first count starts a new series: no measurement, no zeroing, no row
    // yet; the grid enabled and 57 pixels high; the prompt of `Label43` back
    // to the invitation to zero rows; `MethodsDone` cleared (the methods'
    // flags stay, and CountMethods() recomputes it).
    void StartSeries();
    // A knob press: one more measurement, k = `MeasureCount` + 1, with
    // `AreaSum` 0 until the release sums the series again; and GrowGrid().
    // Showing `Panel8` is left to the method (the point-spacing knob shows
    // it at the press, the others at the release).
    void OpenMeasurement(Columns columns);
    // The grid 21 pixels taller, shown, with its header row.
    void GrowGrid(Columns columns);
    // A release that counted nothing gives the press back: no measurement,
    // no row, the grid as high as before the press, `AreaSum` the sum of
    // the series again.
    void WithdrawMeasurement();
    // From the fifth measurement of a series on, the prompt to zero rows.
    void OfferZeroing();
    // Records measurement k = `MeasureCount` (counts, ratio Nф / Nо and
    // area Sо × ratio) and adds its row: counts as integers, the ratio with 4
    // decimals, the areas with `areaDecimals`. A zero Nо raises the
    // floating-point division error before anything is recorded.
    void AddPointRow(int basePoints, int figurePoints, double baseArea, int areaDecimals = 5);
    // The same for the segment sums Dо and Dф: every number with 5 decimals.
    void AddSegmentRow(double baseSum, double figureSum, double baseArea);
    // Empties the cells of columns 1 to 5 in the grid's selected row (the
    // row number stays), as a Monte Carlo series starts.
    void EmptySelectedRow();
    // `AreaSum` := the areas of measurements 1..`MeasureCount` (zeroed rows
    // add 0); returns their mean.
    double SeriesMean();

    // ------------------------------------------------------------ comparison
    // Shows `StringGrid1` with its fixed texts (method names and header).
    void ShowComparisonGrid();
    // The method's area into its cell (5 decimals) and its done flag set;
    // then CountMethods().
    void WriteMethodArea(Method m, double area);
    // The method's area as it stands (`AreaByMatrix`, `AreaByMonteCarlo`
    // or `AreaBySegments`) into its cell, with the figure named above the
    // grid in `Label8`.
    void RecordMethodArea(Method m);
    // `MethodsDone` := the sum of the three flags; at 3 the command `Label21`
    // is offered (with its command caption: the areas have changed).
    void CountMethods();
    // A new figure: no method has measured it yet. Flags and cells cleared,
    // `Label21` withdrawn.
    void ClearComparison();

    // ------------------------------------------------------------ told
    // A measurement as the table records it: a method's first count, as its
    // area goes into the comparison grid, or a row of the series grid.
    struct Recorded {
        Method method = Method::Matrix;
        int row = 0;          // its row of `Sg`; 0 for a first count
        double base = 0;      // Nо, or Dо of the segment sums
        double figure = 0;    // Nф, or Dф
        double n = 0;         // the points it used (Nо), or the segments it walked
        double baseArea = 0;  // Sо
        double area = 0;      // the area it gave
    };
    // Told of every measurement recorded, when it is recorded.
    Listeners<const Recorded&> onRecorded;

    // ------------------------------------------------------------ handlers
    // Zeroes the selected row of `Sg` and recomputes the mean of the method
    // without it, over the measurements recorded in the grid.
    void SgClick();
    // The mean of the three methods with its mean deviation.
    void Label21Click();

private:
    void WriteHeader(Columns columns);
    Columns columnsOfSeries() const;
    double& areaOf(Method m);
    int& flagOf(Method m);
    // Column 0 and the growth of the grid for row `ResultRows` + 1.
    int NextRow();
    // Measurement `MeasureCount`, whose counts the caller stored, takes its
    // ratio and its area; the row that shows it.
    int RecordRow(double ratio, double baseArea);
    // The method whose series the grid holds: the one named on the
    // readout panel, else the one the kind of row belongs to.
    Method methodOfRow(Method byColumns) const;
    // Row r: the base's and the figure's counts as given, then the ratio,
    // the base area and the area of measurement r.
    void ShowRow(int r, const QString& baseCount, const QString& figureCount, int ratioDecimals, double baseArea,
                 int areaDecimals);
    // `AreaSum` := the areas of measurements 1..n.
    void SumAreas(int n);
    // The measurements of the series that have their row in the grid.
    int RecordedMeasurements() const;
};

// Texts of the results table.
namespace resulttext {
inline constexpr const char* ZeroingPrompt =
    "  Выделить мышкой строку для обнуления в ней площади фигуры, значение которой заметно отличается от  других ";
inline constexpr const char* ZeroedMean =
    "Обнуление площадей в строках, заметно отличающися от других.   Среднее начение площади фигуры=";
inline constexpr const char* NothingLeft = "Все площади обнулены, среднее не вычисляется.";
inline constexpr const char* AreaKept = "  Площадь фигуры прежняя=";
inline constexpr const char* MeanCommand = "Вычислить среднее значение площади  ";
} // namespace resulttext
