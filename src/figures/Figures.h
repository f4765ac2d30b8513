#pragma once
#include "Subsystem.h"

#include <QString>

// The standard figures of the palette: square, rectangle, circle, ellipse,
// circle in a square, square in a circle and the regular polygon. A palette
// click prepares the window for the kind and puts placeholders on the plane;
// a size from 1 to 5 draws the figure and its base (a figure of known area in
// the base colour) centred on the plane; the base shift slides the base out
// from under the figure so that the counting methods see both.
class Figures : public Subsystem {
public:
    explicit Figures(TForm1& form);

    // Palette clicks of the six shape kinds.
    void Image10Click();
    void Image11Click();
    void Image12Click();
    void Image13Click();
    void Image17Click();
    void Image18Click();
    // The polygon.
    void Image14MouseDown();
    void Image14Click();

    void LabeledEdit1KeyPress(QChar& key);
    void LabeledEdit1Change();
    void LabeledEdit2Change();
    void LabeledEdit3Change();

    // "Сместить основу от фигуры".
    void Label19MouseDown();
    void Label19Click();

    // The outline of the regular polygon of `PolygonSides` sides and size
    // `FigureSize`, from the top point clockwise, in a 2-pixel blue pen.
    // Returns false, drawing nothing, when there are fewer than three sides.
    bool PolygonOutline();
    // The outline, then the blue fill of its inside from the plane centre.
    // With fewer than three sides there is no outline, and a fill from the
    // centre would run over the whole window, so nothing is painted.
    void PaintPolygon();

    // `PlaneCentreX`, `PlaneCentreY`: the centre of the plane picture, about
    // which every figure is drawn and every grid is laid.
    void RecomputePlaneCentre();

    // The known sides and area of a rectangular base: the sides are the
    // whole units nearest `width` and `height` (halves to even).
    static void SetBaseSides(AppState& s, double width, double height);

private:
    void PaletteClick(const char* name, int field);
    void PlacePlaceholders(const char* name);
    void RedrawAtSize(double s);
    void RejectInput();
    void HidePaletteExtras();
    void EmptyComparisonColumn();
    // Puts a shape of W x H pixels centred on the plane centre.
    void Centre(Shape& shape, int width, int height, int shiftY = 0);
};
