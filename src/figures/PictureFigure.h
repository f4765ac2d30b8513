#pragma once
#include "platform/Subsystem.h"

class Figures;
class Results;

// The picture figure: a ready picture `ProizvolRisunok` over the plane, one
// shape in the figure colour on a rectangle of the base colour. It is
// measured by the point matrix like a standard figure and counted again by
// the point-spacing knob; its base is the whole picture.
class PictureFigure : public Subsystem {
public:
    PictureFigure(MainForm& form, Figures& figures, Results& results);

    // The palette icon "Произвольный  рисунок".
    void Image20Click();

    // The known base of the picture figure, from the picture on the window:
    // its rectangle in plane units (50 pixels a unit, not rounded: 315 x 206
    // pixels are 6,3 x 4,12 units) and the area.
    void SetBase();
    // Before a count: the surface wiped of the marks of earlier counts, and
    // the known base.
    void PrepareCount();
private:
    Figures& figures_;
    Results& results_;
};
