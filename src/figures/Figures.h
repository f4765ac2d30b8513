#pragma once
#include "platform/Subsystem.h"
#include "platform/state/KindGeometry.h"

#include <QString>

class Results;

// The standard figures of the palette: square, rectangle, circle, ellipse,
// circle in a square, square in a circle and the regular polygon. A palette
// click prepares the window for the kind and puts placeholders on the plane;
// a size from 1 to 5 draws the figure and its base (a figure of known area in
// the base colour) centred on the plane; the base shift slides the base out
// from under the figure so that the counting methods see both.
class Figures : public Subsystem {
public:
    Figures(MainForm& form, Results& results);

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
    // The polygon's base: a disc in the base colour about the plane centre.
    void PaintPolygonDisc();
    // The outline, then the blue fill of its inside from the plane centre.
    // With fewer than three sides there is no outline, and a fill from the
    // centre would run over the whole window, so nothing is painted.
    void PaintPolygon();

    // `PlaneCentreX`, `PlaneCentreY`: the centre of the plane picture, about
    // which every figure is drawn and every grid is laid.
    void RecomputePlaneCentre();

    // Before a count of one of the six shape kinds (square, rectangle,
    // circle, ellipse, circle in a square, square in a circle): the base on
    // its stop line and shown, the surface wiped of earlier paint, and the
    // known base of the base as drawn.
    void PrepareShapeCount();
    // Before a count of the polygon: the surface wiped, the known base of
    // its disc, and the disc and the polygon painted again.
    void PreparePolygonCount();

private:
    void PaletteClick(const char* name, int field);
    void PlacePlaceholders(const char* name);
    void RedrawAtSize(double s);
    void RejectInput();
    void HidePaletteExtras();
    void EmptyComparisonColumn();
    // Puts a shape of W x H pixels centred on the plane centre.
    void Centre(Shape& shape, int width, int height, int shiftY = 0);
    // Gives a shape the outline and size of the drawing, centred.
    void Place(Shape& shape, const geometry::ShapeDrawing& drawing);
private:
    Results& results_;
};
