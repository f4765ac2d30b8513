// The sighting line: a small circle dragged sideways over the plane with a
// vertical line through it. The x under it is shown while dragging and
// written into the limit being entered on release; the pupil then commits
// it with "Ввод" as if it had been typed.
#include "Curves.h"
#include "Roots.h"
#include "figures/Figures.h"
#include "platform/state/FigureKind.h"
#include "platform/state/Numbers.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr Color Yellow = rgb(255, 255, 0);
} // namespace

void Curves::Shape1MouseDown()
{
    f.setDoubleBuffered(true);
    w.Label132.setEnabled(true);
    t.Timer3.start();
    s.DragActive = true;
    s.InputText.clear();
    if (s.ActiveField == 5)
        w.Edit5.clear();
    if (s.ActiveField == 6)
        w.Edit6.clear();
    // The readout and the repaint measure from the plane's centre, which no
    // handler may have set yet when the circle is shown before a plot.
    figures_.RecomputePlaneCentre();
    w.Label13.show();
    w.Shape2.setHeight(483);
    w.Shape2.setTop(w.Shape1.top() - RoundInt(483 / 2.0));
}

// x is read 7 pixels right of the circle's left edge, and the line stands
// 5 pixels right of it (half the circle).
int Curves::SightLeft(int wanted) const
{
    constexpr int ReadOffset = 7;
    const int lineOffset = RoundInt(w.Shape1.width() / 2.0);
    int lo = w.Image6.left() - lineOffset;
    int hi = w.Image6.left() + w.Image6.width() - 1 - lineOffset;
    if (s.TabCount > 0 && s.ArgStart < s.ArgEnd) {
        // The nearest reading at or inside each end of the range (the
        // readings step by 0.02; a hair of slack absorbs rounding).
        const double first = 50 * s.ArgStart + s.PlaneCentreX - ReadOffset;
        const double last = 50 * s.ArgEnd + s.PlaneCentreX - ReadOffset;
        lo = int(std::max<double>(lo, std::ceil(first - 1e-9)));
        hi = int(std::min<double>(hi, std::floor(last + 1e-9)));
    }
    return hi < lo ? lo : std::clamp(wanted, lo, hi);
}

// The circle's left edge follows the pointer, but the line stops at the ends
// of the tabulated range and never leaves the plane; x moves in steps of
// 0.02.
void Curves::Shape1MouseMove(int x)
{
    f.setDoubleBuffered(true);
    if (!s.DragActive)
        return;
    w.Shape1.setLeft(SightLeft(w.Shape1.left() + x));
    s.SightX = (w.Shape1.left() + 7 - s.PlaneCentreX) / 50.0;
    w.Shape2.setLeft(w.Shape1.left() + RoundInt(w.Shape1.width() / 2.0));
    w.Label13.show();
    w.Label13.setCaption(G(s.SightX));
}

void Curves::Shape1MouseUp()
{
    s.DragActive = false;
    w.Label13.hide();
    if (s.ActiveField == 5)
        w.Edit5.setText(G(s.SightX));
    else if (s.ActiveField == 6)
        w.Edit6.setText(G(s.SightX));
    // Moving the line disturbs what is painted on the plane: both graphs and
    // the points of the last solve come back.
    RepaintGraphs(colors::GraphF2);
    RepaintRoots();
}

// The points of the last solve, snapped to whole numbers where they lie
// that close, as yellow dots of a 4-pixel pen (which the pen keeps).
void Curves::RepaintRoots()
{
    d.pen().color = Yellow;
    d.pen().width = 4;
    for (int m = 1; m <= s.RootCount; ++m) {
        s.RootX[m] = curves::SnapToInteger(s.RootX[m], s.ArgStep);
        s.RootY[m] = curves::SnapToInteger(s.RootY[m], s.RootTolerance);
        DotAt(s.RootX[m], s.RootY[m]);
    }
}
