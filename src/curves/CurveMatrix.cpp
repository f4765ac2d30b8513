// The point-matrix measurement of the filled figure, its readouts, and the
// hidden check that counts a polygon.
#include "state/Errors.h"
#include "Curves.h"
#include "measure/Measure.h"
#include "measure/PointSlider.h"
#include "measure/Readouts.h"
#include "measure/Results.h"
#include "state/FigureKind.h"
#include "state/Numbers.h"

#include <initializer_list>

using namespace curves;

namespace {
constexpr Color Blue = rgb(0, 0, 255);
} // namespace

// ---------------------------------------------------------------- the measurement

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
    f.measure->MatrixCount();
}

// ---------------------------------------------------------------- the command

void Curves::Label28Click()
{
    d.Replace();
    // A new series starts with this measurement, as with the point-matrix
    // command; the thin list of the results panel is shown empty.
    f.measure->StartMeasurement();
    w.ListBox2.show();
    w.ListBox2.clear();
    w.ListBox2.setEnabled(true);
    w.Label37.show();

    try {
        CurveFigureSteps();
        ShowMatrixResults();
    } catch (const Superseded&) {
        throw; // what it would undo belongs to the later command
    } catch (...) {
        // A failed count ends the wait as well.
        w.Label59.hide();
        throw;
    }
}

void Curves::ShowMatrixResults()
{
    w.Image9.show();
    // The figure lies on its base: its points belong to the base as well.
    s.BasePoints += s.FigurePoints;
    w.Panel4.show();
    const int nf = s.FigurePoints, nb = s.BasePoints;
    s.AreaByMatrix = Checked(Divide(nf, nb) * s.BaseArea);
    // The first measurement offers the slider, to repeat it at other spacings.
    f.slider->ShowKnob();

    readouts::ShowPointCount(w, nf, nb, s.BaseArea, s.AreaByMatrix);

    w.Label59.hide();
    readouts::ShowBaseSides(w, readouts::BaseLayout::Indented, s.BaseWidth, s.BaseHeight, s.BaseArea);

    f.results->ShowComparisonGrid();
    f.results->RecordMethodArea(Results::Method::Matrix);
}

// ---------------------------------------------------------------- hidden check

// Fills the inside of a blue polygon outline around the plane centre and
// counts it at spacing 7 against the base.
void Curves::Label49Click()
{
    d.brush().color = Blue;
    d.FloodFill(s.PlaneCentreX, s.PlaneCentreY, Blue);
    w.Image9.setLeft(33);
    w.Label46.setLeft(31);
    w.Label46.setCaption(I((w.Image9.left() - 10) / 3));
    s.PointStep = StrToInt(w.Label46.caption());
    w.Panel22.show();
    f.measure->MatrixCount();

    s.BasePoints += s.FigurePoints;
    const int nf = s.FigurePoints, nb = s.BasePoints;
    s.AreaAlt = Divide(nf * s.BaseArea, nb);
    w.Label2.setCaption(QStringLiteral("Кол-во точек многоугол=") + I(nf));
    w.Label36.setCaption(QStringLiteral("Кол-во точек прямоугольника=") + I(nb));
    w.Label37.show();
    if (nf == nb)
        w.Label37.setCaption(QStringLiteral("Площадь прямоугольника =") +
                             G(Divide(4 * s.FigureSize * s.FigureSize * nf, nb)));
    else
        w.Label37.setCaption(QStringLiteral("Площадь многоугол. =") + F(s.AreaAlt, 6));
}
