#include "Measure.h"
#include "SweepCount.h"
#include "platform/state/FigureKind.h"
#include "platform/state/Numbers.h"

// The point-matrix branch of the hand-drawn figure: the base rectangle
// around the contour, the chords that fill the contour with its colour, and
// the count over the base.

namespace {

Color handDrawnColor() { return *figureColor(QString::fromUtf8(kind::HandDrawn)); }

} // namespace

void Measure::HandDrawnSteps()
{
    w.Label50.show();
    w.Label44.hide();
    w.Panel22.hide();

    const int n = RoundInt(s.TabCount / 2.0);
    for (int k = 1; k <= n; ++k) {
        s.ValuesF1[k] = s.ContourY[k];
        s.ArgsF1[k] = s.ContourX[k];
    }

    // The base: the contour box widened by 3 pixels, in the base colour.
    const QRect base = sweep::BaseRect(QPoint(w.Image6.left(), w.Image6.top()), s.BoxLeft, s.BoxRight, s.BoxBottom,
                                       s.BoxTop);
    d.pen().width = 1;
    d.pen().color = colors::Base;
    d.brush().color = colors::Base;
    d.Rectangle(base.left(), base.top(), base.right() + 1, base.bottom() + 1);

    // Its known area is that of the rectangle as painted.
    s.BaseWidth = sweep::BaseSide(s.BoxLeft, s.BoxRight);
    s.BaseHeight = sweep::BaseSide(s.BoxBottom, s.BoxTop);
    s.BaseArea = s.BaseWidth * s.BaseHeight;
    s.SegSumBase = 0;
    s.SegSumFigure = 0;

    // Chords from point k of the first half to point k of the second: 4
    // pixels wide, they make the drawn figure a solid patch of its colour.
    const int left = w.Image6.left(), top = w.Image6.top();
    d.pen().width = 4;
    d.pen().color = handDrawnColor();
    for (int k = 1; k <= n; ++k) {
        d.Line(RoundInt(left + s.ArgsF1[k]), RoundInt(top + s.ValuesF1[k]), RoundInt(left + s.ArgsF2[k]),
               RoundInt(top + s.ValuesF2[k]));
        s.FillLineTopY[k] = 0;
        s.FillLineBottomY[k] = 0;
    }

    SweepCount();
}

// The grid keeps its origin at the plane centre and its spacing, and its
// indices reach over the whole painted base, wherever the figure was drawn:
// the figure lies inside its base, and Nо counts the same rectangle whose
// area is Sо. Orange left outside the base by earlier drawings is not part
// of this figure and is not counted.
void Measure::SweepCount()
{
    s.BasePoints = 0;
    s.FigurePoints = 0;
    const sweep::Scan scan = sweep::ScanRules(s.BaseWidth, s.BaseHeight, s.FigureSize, s.ScanScale, s.PointStep);
    s.ScanScale = scan.scale;
    s.PointStep = scan.step;
    const int step = s.PointStep;
    const int cx = s.PlaneCentreX, cy = s.PlaneCentreY;

    const QRect base = sweep::BaseRect(QPoint(w.Image6.left(), w.Image6.top()), s.BoxLeft, s.BoxRight, s.BoxBottom,
                                       s.BoxTop)
                           .intersected(QRect(0, 0, d.DrawingWidth(), d.DrawingHeight()));
    // Grid point (j, r) is window pixel (cx + step·j, cy − step·r): the rows
    // are found as indices of −r.
    const sweep::Span cols = sweep::Indices(base.left(), base.right(), cx, step);
    const sweep::Span down = sweep::Indices(base.top(), base.bottom(), cy, step);
    // A spacing below 1 leaves index 0 alone: the centre's own point.
    s.FigurePoints += MarkPoints(-down.to, -down.from, cols.from, cols.to, step, handDrawnColor(), colors::FigureHit);
    s.BasePoints += MarkPoints(-down.to, -down.from, cols.from, cols.to, step, colors::Base, colors::BaseHit);

    s.BaseWidth = sweep::BaseSide(s.BoxLeft, s.BoxRight);
    s.BaseHeight = sweep::BaseSide(s.BoxBottom, s.BoxTop);
    s.BaseArea = s.BaseWidth * s.BaseHeight;
}
