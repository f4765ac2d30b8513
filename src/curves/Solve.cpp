// Solving f1(x) = f2(x): the computational solver, the matrix-of-points
// solver and the buttons that redraw the intersection points larger or
// smaller.
#include "Curves.h"
#include "Roots.h"
#include "platform/state/FigureKind.h"
#include "platform/state/Numbers.h"

#include <algorithm>
#include <initializer_list>

using namespace curves;

namespace {
constexpr Color Yellow = rgb(255, 255, 0);
constexpr Color Lime = rgb(0, 255, 0);
constexpr Color Teal = rgb(0, 128, 128);
} // namespace

// A dot of the current pen at a plane point: a zero-length line, which a
// pen wider than one pixel paints as a round dot.
void Curves::DotAt(double x, double y)
{
    // Points far off the window paint nothing; keep their coordinates in range.
    auto window = [](std::int64_t v) { return int(std::clamp<std::int64_t>(v, -100000, 100000)); };
    const int X = window(Round(50 * x) + s.PlaneCentreX);
    const int Y = window(s.PlaneCentreY - Round(50 * y));
    d.Line(X, Y, X, Y);
}

void Curves::DrawRootDots()
{
    for (int m = 1; m <= s.RootCount; ++m)
        DotAt(s.RootX[m], s.RootY[m]);
}

// ---------------------------------------------------------------- computational solver

void Curves::Label14Click()
{
    d.Replace();
    w.Label58.show();
    const OwnValues own = PlotForSolving(false);
    // The point-matrix measurement hides "+" so that no dots land on the
    // figure it counts; a new solve repaints the plane, so both point-size
    // buttons are offered again.
    for (Control* c : std::initializer_list<Control*>{&w.Image26, &w.Panel14, &w.Panel9, &w.Panel15, &w.Label41,
                                                      &w.ListBox4})
        c->show();
    w.ListBox4.clear();

    const int g = SearchRoots(own);
    // Graphs that coincide everywhere have no separate points: nothing is
    // drawn or listed, and no dots of this or an earlier solve stay to be
    // redrawn.
    s.RootCount = 0;
    if (!AgreeEverywhere(own.f1, own.f2, own.count())) {
        d.pen().color = Yellow;
        d.pen().width = 3;
        s.RootTolerance = curves::RootTolerance;
        s.ArgStep = Step;
        if (g == 0)
            w.ListBox4.hide();
        s.RootCount = g;
        for (int m = 1; m <= g; ++m) {
            s.RootX[m] = SnapToInteger(s.RootX[m], s.ArgStep);
            s.RootY[m] = SnapToInteger(s.RootY[m], s.RootTolerance);
            DotAt(s.RootX[m], s.RootY[m]);
            w.ListBox4.addItem(QStringLiteral("x(") + I(m) + QStringLiteral(")=") + R(s.RootX[m]));
        }
    }
    w.Label5.show();
    w.Label52.setCaption(QStringLiteral("Количество точек пересечения и корней уравнения: ") + w.Edit1.text() +
                         QStringLiteral("=") + w.Edit2.text() + QStringLiteral("      равно  ") + I(g));
}

// ---------------------------------------------------------------- matrix-of-points solver

// Every place of the 701 x 701 around the plane centre where a red pixel
// (here or to the left) meets a blue one (here or above) is a crossing; its
// yellow dot covers the pixels around it, so the same crossing is not found
// again. The points are listed from the last found (the lowest on the
// screen). They become the points the point-size buttons and the sight
// redraw: x from the column, y from the row.
void Curves::Label58Click()
{
    d.Replace();
    PlotForSolving(false);
    for (Control* c : std::initializer_list<Control*>{&w.Panel9, &w.Panel15, &w.Label41, &w.Panel14, &w.Image26,
                                                      &w.Edit5, &w.Edit6, &w.ListBox4})
        c->show();
    w.ListBox4.clear();

    const int cx = s.PlaneCentreX, cy = s.PlaneCentreY;
    // The progress bar runs below the plane over the notebook's frame; what
    // lies there comes back when the bar goes.
    const QRect barArea(848, 535, 492, 17);
    const QImage underBar = d.CopyArea(barArea);
    int found = 0, stored = 0, bar = 0;
    for (int r = -350; r <= 350; ++r) {
        bar = std::min(bar + 1, 492);
        d.pen().width = 1;
        d.pen().color = Teal;
        d.brush().color = Teal;
        d.Rectangle(847 + bar, 535, 848 + bar, 552);
        for (int c = -350; c <= 350; ++c) {
            const int X = cx + c, Y = cy + r;
            const Color here = d.ReadDrawing(X, Y);
            const bool red = here == colors::GraphF2 || d.ReadDrawing(X - 1, Y) == colors::GraphF2;
            if (!red)
                continue;
            const bool blue = here == colors::GraphF1 || d.ReadDrawing(X, Y - 1) == colors::GraphF1;
            if (!blue)
                continue;
            ++found;
            if (found <= DoubleArray20k::Capacity) {
                stored = found;
                s.RootX[found] = 0.02 * c;
                s.RootY[found] = -0.02 * r;
            }
            d.pen().color = Yellow;
            d.pen().width = 4;
            d.Line(X, Y, X, Y);
        }
    }
    for (int m = 1; m <= stored; ++m)
        w.ListBox4.addItem(QStringLiteral("x(") + I(m) + QStringLiteral(")=") + R(s.RootX[stored + 1 - m]));
    s.RootCount = stored;

    d.RestoreArea(barArea.topLeft(), underBar);
    // The pen and brush are left as erasing the bar in the plane's colour
    // would leave them, for the point-size buttons that draw with them.
    d.pen().width = 1;
    d.pen().color = colors::PlaneBackground;
    d.brush().color = colors::PlaneBackground;
    w.Label52.setCaption(QStringLiteral("Корни уравнения:  ") + w.Edit1.text() + QStringLiteral("=") + w.Edit2.text());
}

// ---------------------------------------------------------------- point size

void Curves::Label41Click()
{
    d.pen().width = std::min(d.pen().width + 1, 8);
    DrawRootDots();
}

// The old dots turn lime, the graphs are painted again over them, and the
// smaller yellow dots go on top, leaving a lime rim.
void Curves::Label42Click()
{
    const int cx = s.PlaneCentreX, cy = s.PlaneCentreY, height = f.clientHeight();
    d.pen().color = Lime;
    DrawRootDots();
    for (int i = 1; i <= s.PlottedPointsF1; ++i)
        d.SetPixel(RoundInt(50 * s.ArgsF1[i] + cx), GraphRow(s.ValuesF1[i], cy, height), colors::GraphF1);
    for (int i = 1; i <= s.PlottedPointsF2; ++i)
        d.SetPixel(RoundInt(50 * s.ArgsF2[i] + cx), GraphRow(s.ValuesF2[i], cy, height), colors::GraphF2);
    d.pen().width = std::max(d.pen().width - 1, 3);
    d.pen().color = Yellow;
    DrawRootDots();
}

void Curves::Panel15Click() { w.Panel15.hide(); }
