#pragma once
#include "platform/Subsystem.h"

#include <QString>

class Curves;
class Figures;
class PictureFigure;
class Results;
class PointSlider;

// The point-matrix method: a regular grid of points over the window surface;
// points on the figure colour (Nф) turn yellow, points on the base colour (Nо)
// turn blue, and the figure's area is Sф = Nф / Nо × Sо with the known base
// area Sо.
class Measure : public Subsystem {
public:
    Measure(MainForm& form, Curves& curves, Figures& figures, PictureFigure& picture, Results& results, PointSlider& slider);

    // "Вычислить площадь фигуры  матрицей точек": one complete measurement.
    void Label51Click();
    // The wait notice, shown as the button goes down, before the count.
    void Label51MouseDown();
    // Right-click shortcuts: count at once, without readouts.
    void Label19ContextPopup();
    void Shape3ContextPopup();

    // The grid pass over the scan box (`BoxLeft` … `BoxTop`, index range
    // 40 × box) with step `PointStep`: counts `FigurePoints` on the figure
    // colour of `FigureName`, then `BasePoints` on the base colour, marking
    // each point and its right-hand neighbour.
    void MatrixCount();
    // The grid pass of the hand-drawn figure: the same grid about the plane
    // centre, over the whole base painted around the contour, with the
    // figure colour of the hand-drawn kind.
    void SweepCount();

    // The start of a point-matrix measurement: a new series, the knob at its
    // start, the counts and the known base cleared, the wait notice up.
    // Shared by this command and the point matrix of the figure between the
    // graphs.
    void StartMeasurement();

private:
    // Marks every grid point (cx + step·i, cy − step·r), r in r0..r1 and i in
    // i0..i1, that shows `wanted`, and its right-hand neighbour, in `mark`;
    // returns how many it marked.
    int MarkPoints(long long r0, long long r1, long long i0, long long i1, int step, Color wanted, Color mark);
    void Measurement();
    void MeasureByKind();
    // Shows the chord cover of the circle or the ellipse.
    void OfferCover(const QString& caption);
    void ShowReadouts();
    void ShowBaseTable();
    void ShowComparison();

    // The figures whose steps are longer than a row of the table: the
    // picture with its whole rectangle as base, the figure between the
    // graphs as its own command measures it (Curves::CurveFigureSteps), and
    // the hand-drawn figure with the base painted around its contour
    // (HandDrawnMatrix.cpp). Each sets its own base and runs its own count.
    void PictureFigureSteps();
    void CurveFigureSteps();
    void HandDrawnSteps();
private:
    Curves& curves_;
    Figures& figures_;
    PictureFigure& picture_;
    Results& results_;
    PointSlider& slider_;
};
