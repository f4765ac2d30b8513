#pragma once
// What the accuracy of the measurements comes to, as plain data: the current
// figure, its exact area and how it was found, each method's area with its
// errors, the 95 % interval of the last Monte Carlo count and the rows of the
// current series. The window "Точная площадь и погрешности" shows it; the
// teacher's output can take it as it stands.
#include <QString>
#include <array>
#include <vector>

struct ExactSnapshot {
    // A figure is on the plane (its exact area may still be unknown).
    bool figure = false;
    QString figureText;  // its name and size
    // The exact area could be given.
    bool exactKnown = false;
    double exactArea = 0;
    QString how;   // how it was found, with the numbers put in
    QString note;  // what it refers to, or why it cannot be given
    bool pending = false;  // the exact area is being computed in the background

    struct Method {
        QString name;
        bool measured = false;  // the method has an area for this figure
        // The method measures figures of this kind (Monte Carlo and the
        // segments measure only the region between graphs).
        bool applies = true;
        double area = 0;        // as its row of the comparison grid shows it
        // How many measurements of the series that area is the mean of; 0
        // for one measurement.
        int seriesOf = 0;
        // With an exact area above 0: |area − exact| and (area − exact) /
        // exact, signed.
        double absError = 0;
        double relError = 0;
        bool operator==(const Method&) const = default;
    };
    // Монте-Карло, Матрица точек, Прямолинейные отрезки.
    std::array<Method, 3> methods;

    // The last Monte Carlo count of this figure: Nф of Nо points in a base
    // of area Sо, and its 95 % interval Sо·p ± halfWidth.
    struct Count {
        bool present = false;
        int basePoints = 0;
        int figurePoints = 0;
        double baseArea = 0;
        double centre = 0;
        double halfWidth = 0;
        // The formula gives an interval (not at Nф = 0 or Nф = Nо), from
        // `low` to `high` within 0 … Sо.
        bool given = false;
        double low = 0, high = 0;
        bool coversExact = false;  // with the exact area known
        bool operator==(const Count&) const = default;
    };
    Count monteCarlo;

    // The rows of the results grid `Sg` in the current series.
    struct Row {
        int number = 0;
        bool zeroed = false;
        double area = 0;      // as the row shows it
        double relError = 0;  // with an exact area above 0 and the row not zeroed
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> series;

    bool operator==(const ExactSnapshot&) const = default;
};
