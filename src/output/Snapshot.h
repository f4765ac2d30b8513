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

    // The exact area of the figure and each method's signed relative error
    // (S − S*) / S*, in the order of the comparison rows (Монте-Карло,
    // Матрица точек, Прямолинейные отрезки); a method with no area has none.
    std::optional<double> exactArea;
    std::array<std::optional<double>, 3> relativeErrors;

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

// The names of the methods in the order of the comparison rows.
inline constexpr const char* MethodNames[3] = {"Монте-Карло", "Матрица точек", "Прямолинейные отрезки"};

// The figure's name as a title reads it: ", ограниченная графиками функций"
// becomes "Фигура, ограниченная графиками функций"; blanks around go.
QString figureTitle(const QString& figureName);

// Number texts of the outputs, with the decimal comma: the exact area with
// five decimals, a relative error in per cent with two.
QString exactAreaText(double area);
QString percentText(double relativeError);
