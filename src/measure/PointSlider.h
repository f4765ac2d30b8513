#pragma once
#include "platform/Subsystem.h"

#include <QString>

class Curves;
class Figures;
class PictureFigure;
class Results;

// The point-spacing slider: the knob `Image9` on the slider panel `Panel22`.
// A press starts one more measurement of the series, dragging chooses the
// spacing of the point matrix, and the release paints what the figure's kind
// needs, counts again with `MatrixCount` at the new spacing, adds a row to
// the results grid and makes the method's area the mean of the series.
class PointSlider : public Subsystem {
public:
    PointSlider(MainForm& form, Curves& curves, Figures& figures, PictureFigure& picture, Results& results);

    void Image9MouseDown(int x, int y);
    void Image9MouseMove(int x);
    void Image9MouseUp();
    // The close button "X" of the panel.
    void Label56Click();

    // Whether the slider can measure a figure of that name again; the
    // point-matrix command offers the knob for exactly these.
    static bool Remeasures(const QString& figureName);
    // The slider panel with the point-spacing knob, as the point-matrix
    // command leaves it: the knob where the command put it, its prompt.
    void ShowKnob();

private:
    // Sets the known base of the current kind and paints what its count
    // needs. False for a kind without a branch here: the release then counts
    // nothing.
    bool PrepareFigure();
    void ShowReadouts();

    // The kinds whose steps are longer than a row of the table: the picture
    // figure over its picture rectangle, the figure between the graphs with
    // its graphs, a fresh sample, its base and fill lines. Each sets its own
    // base values; false when the figure cannot be counted (limits refused),
    // and the release then counts nothing and adds no row.
    bool PreparePictureFigure();
    bool PrepareCurveFigure();
private:
    Curves& curves_;
    Figures& figures_;
    PictureFigure& picture_;
    Results& results_;
};
