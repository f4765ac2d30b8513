#pragma once
#include "Subsystem.h"

// The picture figure: a ready picture `ProizvolRisunok` over the plane, one
// shape in the figure colour on a rectangle of the base colour. It is
// measured by the point matrix like a standard figure and counted again by
// the point-spacing knob; its base is the whole picture.
class PictureFigure : public Subsystem {
public:
    explicit PictureFigure(TForm1& form);

    // The palette icon "Произвольный  рисунок".
    void Image20Click();

    // The known base of the picture figure, from the picture on the window:
    // its rectangle in plane units (50 pixels a unit) and the area.
    void SetBase();
};

namespace picturefigure {

// The base of a picture of width × height pixels: its rectangle in plane
// units, not rounded (315 × 206 pixels are 6,3 × 4,12 units). Rounding the
// sides to whole units would make the base smaller than the picture whose
// points are counted, and every measured area too small with it.
struct Base {
    double width;
    double height;
    double area;
};
Base BaseOf(int widthPixels, int heightPixels);

} // namespace picturefigure
