// The filled figure made ready for the point matrix: the graphs tabulated
// and repainted, the base rectangle and the figure over it.
#include "Curves.h"
#include "platform/state/Errors.h"
#include "platform/state/Numbers.h"

using namespace curves;

void Curves::CurveFigureSteps()
{
    s.ArgStep = Step;
    s.PointStep = 2;
    w.Label37.show();
    CompileFormulas();
    s.ArgEnd = StrToFloat(w.Edit4.text());
    const double start = s.ArgStart, end = s.ArgEnd;
    auto refuse = [this] {
        w.Label59.hide();
        throw InputRefused{};
    };
    if (RangeRefused(start, end, Report::Panel) ||
        LimitsRefused(start, end, StrToFloat(w.Edit5.text()), StrToFloat(w.Edit6.text())))
        refuse();

    const int n = PointsInRange(start, end, s.ArgStep);
    Tabulate(s, f.Parser1, f.Parser2, start, n, s.ArgStep);
    s.TabPointsTotal = n;
    PaintGraph(1, start, n, false);
    PaintGraph(2, start, n, false);

    // The base covers the old figure and every mark in the box.
    PaintBase();

    // The figure over it, from the fill lines of the last plot, between the
    // limits as the fields hold them now.
    const double left = StrToFloat(w.Edit5.text()), right = StrToFloat(w.Edit6.text());
    if (LimitsRefused(s.ArgStart, end, left, right))
        refuse();
    s.FillLeft = LimitIndex(left);
    s.FillRight = LimitIndex(right);
    if (RegionRefused())
        refuse();
    DrawFillLines();

    w.Label9.show();
    s.BaseWidth = s.BoxRight - s.BoxLeft;
    s.BaseHeight = s.BoxTop - s.BoxBottom;
    s.BaseArea = s.BaseWidth * s.BaseHeight;
    s.PointStep = 3;
}
