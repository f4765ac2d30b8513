#include "PointSlider.h"
#include "CountGuard.h"
#include "MatrixPass.h"
#include "platform/state/Errors.h"
#include "Knob.h"
#include "Measure.h"
#include "platform/Readouts.h"
#include "platform/Results.h"
#include "curves/Curves.h"
#include "figures/Figures.h"
#include "figures/PictureFigure.h"
#include "platform/state/FigureKind.h"
#include "platform/state/KindGeometry.h"
#include "platform/state/Numbers.h"

#include <initializer_list>

namespace {

const char* const PointsPrompt = "Изменить концентрацию точек ползунком не менее 5 раз";

} // namespace

PointSlider::PointSlider(MainForm& form, Curves& curves, Figures& figures, PictureFigure& picture, Results& results)
    : Subsystem(form), curves_(curves), figures_(figures), picture_(picture), results_(results)
{
    w.Image9.onMouseDown = [this](const MouseArgs& a) { Image9MouseDown(a.x, a.y); };
    w.Image9.onMouseMove = [this](const MouseArgs& a) { Image9MouseMove(a.x); };
    w.Image9.onMouseUp = [this](const MouseArgs&) { Image9MouseUp(); };
    w.Label56.onClick = [this] { Label56Click(); };
}

// The knob counts again with the grid pass: it can measure again exactly
// the kinds that pass counts.
bool PointSlider::Remeasures(const QString& name) { return geometry::CountsOnGrid(name); }

void PointSlider::ShowKnob()
{
    w.Label91.setCaption(QString::fromUtf8(PointsPrompt));
    w.Image9.show();
    w.Panel22.show();
}

void PointSlider::Label56Click() { w.Panel22.hide(); }

// ---------------------------------------------------------------- the knob

// A press starts one more measurement of the series. Clearing the plane
// picture repaints the plane, wiping the marks of the last count off the
// figures drawn as shapes.
void PointSlider::Image9MouseDown(int, int)
{
    f.setDoubleBuffered(true);
    s.DragActive = true;
    d.ClearPlanePicture();

    w.Panel8.show();
    results_.OpenMeasurement(Results::Columns::Points);
    w.Label59.show();
    for (Control* c : std::initializer_list<Control*>{&w.Label51, &w.Label18, &w.Label9})
        c->hide();
    s.BasePoints = 0;
    s.FigurePoints = 0;
}

// The knob's left edge jumps under the pointer and stays on the left half of
// the track, 40 to 126; the label shows half the spacing the release uses.
void PointSlider::Image9MouseMove(int x)
{
    const std::optional<int> left =
        DragKnob(f, w.Image9, x, w.Image7.left() + 2, w.Image7.left() + RoundInt(w.Image7.width() / 2.0));
    if (!left)
        return;
    w.Label46.setLeft(*left - 4);
    s.PointStep = RoundInt(*left / 20.0);
    w.Label46.setCaption(I(s.PointStep));
}

void PointSlider::Image9MouseUp()
{
    s.DragActive = false;
    s.PiValue = 3.1415;
    // 4 to 13 pixels: twice the value shown while dragging.
    s.PointStep = RoundInt(w.Image9.left() / 10.0);
    w.Label46.setCaption(I(s.PointStep));

    // A release that counts nothing gives the press back: no measurement,
    // no row, and the wait notice goes.
    auto giveBack = [this] {
        w.Label59.hide();
        results_.WithdrawMeasurement();
    };
    bool prepared = false;
    // Limits that are no numbers, a formula that fails at a random point.
    UndoOnFailure([&] { prepared = PrepareFigure(); }, giveBack);
    if (!prepared) {
        // Nothing of this kind to count, or limits refused.
        giveBack();
        return;
    }
    results_.OfferZeroing();
    // Monte Carlo can measure only the figure between graphs.
    w.Label45.setVisible(isKind(s.FigureName, kind::Curves));

    // A failed count is no measurement: the rows keep matching the
    // measurements.
    UndoOnFailure(
        [this] {
            matrix::MatrixCount(s, f.surface.canvas());
            if (geometry::CoversBase(s.FigureName))
                s.BasePoints += s.FigurePoints;
            // No base point: the ratio is undefined and the division fails.
            s.AreaAlt = Checked(Divide(s.FigurePoints, s.BasePoints) * s.BaseArea);
            ShowReadouts();
            results_.AddPointRow(s.BasePoints, s.FigurePoints, s.BaseArea);
        },
        giveBack);

    w.Label59.hide();
    w.ListBox2.show();
    w.Panel8.show();
    w.ListBox2.clear();
    s.AreaByMatrix = results_.SeriesMean();
}

void PointSlider::ShowReadouts()
{
    readouts::ShowPointCount(w, s.FigurePoints, s.BasePoints, s.BaseArea, s.AreaAlt,
                             {.baseCount = readouts::RedBasePoints});
    // The readouts are the point matrix's, whatever the panel showed last.
    w.Panel4.setCaption(Results::methodCaption(Results::Method::Matrix));
    w.Panel4.show();
}

// ---------------------------------------------------------------- by kind

bool PointSlider::PrepareFigure()
{
    const QString& n = s.FigureName;
    if (geometry::ShapeKindAt(n, s.FigureSize)) {
        figures_.PrepareShapeCount();
        // The circle's base is known by its radius.
        if (isKind(n, kind::Circle))
            s.BaseWidth = geometry::KnownBaseOf(n, s.FigureSize, s.PiValue)->radius;
        return true;
    }
    if (isKind(n, kind::Polygon)) {
        figures_.PreparePolygonCount();
        return true;
    }
    if (isKind(n, kind::Picture))
        return PreparePictureFigure();
    if (isKind(n, kind::Curves))
        return PrepareCurveFigure();
    // The hand-drawn figure, the land plot: no branch.
    return false;
}

// ---------------------------------------------------------------- longer kinds

// The picture figure: the base is the whole picture, as at the first count.
// The press has repainted the plane and the picture over it, so the count
// starts on a clean picture. Monte Carlo cannot measure it.
bool PointSlider::PreparePictureFigure()
{
    picture_.PrepareCount();
    w.Label45.hide();
    return true;
}

// The figure between graphs: the fill lines and both graphs again, a fresh
// random sample for the base, the base rectangle and the fill over it, the
// base area from the sampled box. Limits that the tabulation cannot serve
// are refused as the fill refuses them, and nothing is counted.
bool PointSlider::PrepareCurveFigure()
{
    w.Label51.hide();
    w.Label18.hide();
    w.Label9.show();

    const double left = StrToFloat(w.Edit5.text()), right = StrToFloat(w.Edit6.text());
    if (curves_.FillLimitsRefused(s.ArgStart, s.ArgEnd, left, right))
        return false;
    s.FillLeft = curves_.LimitIndex(left);
    s.FillRight = curves_.LimitIndex(right);
    if (curves_.RegionRefused())
        return false;
    curves_.DrawFillLines();
    s.TabCount = curves_.RepaintGraphs(rgb(128, 0, 0));

    // The extremes of the last pass stay: the box only grows.
    curves_.SampleBox(left, right, curves::SampleSeed::PreviousSample);
    curves_.PaintBase();

    // The limits as the fields hold them now: events ran while the lines
    // and the graphs were painted.
    if (!curves_.RedrawFillAtFieldLimits())
        return false;
    // The base grid keeps the first measurement's sides.
    s.BaseArea = s.RegionWidth * s.RegionHeight;
    return true;
}
