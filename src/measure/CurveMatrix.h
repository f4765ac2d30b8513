#pragma once
// The point matrix of the figure between two graphs: its own command, which
// starts a new series and measures the filled figure with its readouts, and
// the hidden check that counts a blue polygon.
#include "platform/Subsystem.h"

class Curves;
class Measure;
class PointSlider;
class Results;

class CurveMatrix : public Subsystem {
public:
    CurveMatrix(MainForm& form, Curves& curves, Measure& measure, PointSlider& slider, Results& results);

    // "Вычислить площадь матрицей точек": a new series and the point-matrix
    // measurement of the filled figure, with its readouts.
    void Label28Click();
    // The hidden check that counts a blue polygon.
    void Label49Click();

private:
    void ShowMatrixResults();

    Curves& curves_;
    Measure& measure_;
    PointSlider& slider_;
    Results& results_;
};
