#include "MonteCarlo.h"
#include "CountGuard.h"
#include "platform/state/Errors.h"
#include "Knob.h"
#include "platform/Readouts.h"
#include "platform/Results.h"
#include "curves/Curves.h"
#include "platform/state/FigureKind.h"
#include "platform/state/Numbers.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr Color Red = rgb(255, 0, 0);
constexpr Color Maroon = rgb(128, 0, 0);

const char* const PointsPrompt = "Изменить концентрацию точек ползунком не менее 5 раз";
// The first count shows Nо after two blanks, a knob count after three.
const char* const FirstBaseCount = "Кол-во красных точек основы  Nо=";
const char* const KnobBaseCount = readouts::RedBasePoints;

// A window coordinate of a plane value; a point far off the plane is painted
// (and clipped) just outside the window instead of failing.
int pixel(double v) { return int(Round(std::clamp(v, -100000.0, 100000.0))); }

} // namespace

// ---------------------------------------------------------------- numerics

namespace montecarlo {

int ExaminedEntries(const AppState& s)
{
    return std::max(0, std::min({s.McPointCount, s.TabCount, DoubleArray20k::Capacity}));
}

bool InBase(const AppState& s, int k)
{
    const double x = s.McPointX[k], y = s.McPointY[k];
    return s.BoxLeft <= x && x <= s.BoxRight && s.BoxBottom <= y && y <= s.BoxTop;
}

bool InFigure(const AppState& s, int k)
{
    const double x = s.McPointX[k], y = s.McPointY[k];
    const double low = s.McLowY[k], high = s.McHighY[k];
    const bool between = (high <= y && y <= low) || (low <= y && y <= high);
    return s.BoxLeft <= x && x <= s.BoxRight && between;
}

Count CountEntries(const AppState& s, int n, const std::function<void(double, double, bool)>& mark)
{
    Count c;
    for (int k = 1; k <= n; ++k)
        if (InBase(s, k)) {
            mark(s.McPointX[k], s.McPointY[k], false);
            ++c.base;
        }
    for (int k = 1; k <= n; ++k)
        if (InFigure(s, k)) {
            mark(s.McPointX[k], s.McPointY[k], true);
            ++c.figure;
        }
    return c;
}

} // namespace montecarlo

// ---------------------------------------------------------------- handlers

MonteCarlo::MonteCarlo(MainForm& form, Curves& curves, Results& results)
    : Subsystem(form), curves_(curves), results_(results)
{
    w.Label45.onClick = [this] { Label45Click(); };
    w.Image19.onMouseDown = [this](const MouseArgs& a) { Image19MouseDown(a.x, a.y); };
    w.Image19.onMouseMove = [this](const MouseArgs& a) { Image19MouseMove(a.x); };
    w.Image19.onMouseUp = [this](const MouseArgs&) { Image19MouseUp(); };
}

void MonteCarlo::MonteCarloCount()
{
    const int cx = s.PlaneCentreX, cy = s.PlaneCentreY;
    const montecarlo::Count c =
        montecarlo::CountEntries(s, montecarlo::ExaminedEntries(s), [&](double x, double y, bool figure) {
            d.SetPixel(pixel(50 * x + cx), cy - pixel(50 * y), figure ? colors::FigureHit : Red);
        });
    s.BasePoints = c.base;
    s.FigurePoints = c.figure;
}

bool MonteCarlo::LimitsAccepted()
{
    const double left = StrToFloat(w.Edit5.text()), right = StrToFloat(w.Edit6.text());
    return !curves_.FillLimitsRefused(s.ArgStart, s.ArgEnd, left, right);
}

// "Вычислить  площать методом Монте-Карло ": the sample the last pass left,
// counted with 6100 points over the base and the figure painted again.
void MonteCarlo::Label45Click()
{
    d.Replace();
    // The limits are read here for the fill lines: ones the tabulation
    // cannot serve are refused before anything changes.
    if (!LimitsAccepted())
        return;
    s.McPointCount = 6100;
    d.RepaintArea(w.Image16);

    w.Image19.show();
    w.Image19.setLeft(81);
    w.Label46.setLeft(81);
    w.Label46.setCaption(I(w.Image9.left()));
    for (Control* c : std::initializer_list<Control*>{&w.Image9, &w.Image8, &w.Image27, &w.Label21})
        c->hide();
    w.Panel4.show();
    w.Panel9.show();
    w.Panel4.setCaption(Results::methodCaption(Results::Method::MonteCarlo));

    // A new series of this method.
    s.AreaByMonteCarlo = 0;
    results_.StartSeries();
    s.ActiveField = 0;
    s.BaseArea = 0;
    s.AreaAlt = 0;
    results_.EmptySelectedRow();

    // The base and the figure over it, drawn again.
    curves_.PaintBase();
    s.FillLeft = curves_.LimitIndex(StrToFloat(w.Edit5.text()));
    s.FillRight = curves_.LimitIndex(StrToFloat(w.Edit6.text()));
    curves_.DrawFillLines();
    s.RegionWidth = s.BaseWidth = s.BoxRight - s.BoxLeft;
    s.RegionHeight = s.BaseHeight = s.BoxTop - s.BoxBottom;
    s.BaseArea = s.BaseWidth * s.BaseHeight;

    w.Image16.show();
    // The counts of the figure before stay until this one counts: a new
    // figure chosen while the lines were drawn finds them as they were.
    s.BasePoints = 0;
    s.FigurePoints = 0;
    MonteCarloCount();
    w.Panel4.show();
    s.AreaByMonteCarlo = Checked(Divide(s.FigurePoints, s.BasePoints) * s.BaseArea);
    ShowReadouts(s.AreaByMonteCarlo, FirstBaseCount);
    w.Label59.hide();
    w.Panel4.setCaption(Results::methodCaption(Results::Method::MonteCarlo));

    results_.ShowComparisonGrid();
    w.Panel9.show();
    results_.RecordMethodArea(Results::Method::MonteCarlo);

    // The knob that repeats the count, on its panel.
    w.Label91.setCaption(QString::fromUtf8(PointsPrompt));
    w.Panel22.show();
}

// A press draws a fresh sample: the plane cleared, the figure's lines and
// both graphs again, the random pass over the box, the base and the figure
// over it.
void MonteCarlo::Image19MouseDown(int, int)
{
    // The method measures only the region between the graphs.
    if (!isKind(s.FigureName, kind::Curves))
        return;
    // Everything the press reads is read and checked first: a refused or
    // unreadable limit starts no measurement, and the release then counts
    // nothing.
    const double start = StrToFloat(w.Edit3.text()), end = StrToFloat(w.Edit4.text());
    const double left = StrToFloat(w.Edit5.text()), right = StrToFloat(w.Edit6.text());
    if (curves_.FillLimitsRefused(start, end, left, right))
        return;

    f.setDoubleBuffered(true);
    s.DragActive = true;
    d.RepaintArea(w.Image6);
    d.ClearPlanePicture();

    w.ListBox2.setEnabled(true);
    w.Label59.show();
    w.Image19.show();
    results_.OpenMeasurement(Results::Columns::Points);
    w.Label45.hide();
    w.Label18.hide();

    s.ArgStart = start;
    s.ArgEnd = end;
    s.FillLeft = curves_.LimitIndex(left);
    s.FillRight = curves_.LimitIndex(right);
    curves_.DrawFigureLines();
    s.TabCount = curves_.RepaintGraphs(Maroon);

    curves_.SampleBox(left, right, curves::SampleSeed::PreviousSample);
    curves_.PaintBase();

    // The limits as the fields hold them now: events ran while the graphs
    // were painted.
    curves_.RedrawFillAtFieldLimits();
    // No count until the release; cleared only now, so that a new figure
    // chosen while the graphs were painted finds the counts as they were.
    s.BasePoints = 0;
    s.FigurePoints = 0;
}

// The knob's left edge jumps under the pointer, 7 to 80; the value label
// follows it and shows its position less 8.
void MonteCarlo::Image19MouseMove(int x)
{
    const std::optional<int> left = DragKnob(f, w.Image19, x, 7, 80);
    if (!left)
        return;
    s.PointStep = RoundInt(*left / 8.0);
    w.Label46.setLeft(*left);
    w.Label46.setCaption(I(*left - 8));
}

// The release counts 60 points per pixel of the value label's position and
// records the count as one more row of the series.
void MonteCarlo::Image19MouseUp()
{
    f.setDoubleBuffered(true);
    // No measurement was started (the press refused its limits).
    if (!s.DragActive)
        return;
    s.DragActive = false;
    w.Panel22.show();
    w.Image19.show();
    // The palette icon stays: the square in a circle can still be chosen.
    w.Image9.hide();
    w.Label46.setCaption(I(w.Image19.left() - RoundInt(w.Image19.width() / 2.0)));
    s.McPointCount = 60 * w.Label46.left();
    s.BaseWidth = s.BoxRight - s.BoxLeft;
    s.BaseHeight = s.BoxTop - s.BoxBottom;
    s.BaseArea = s.BaseWidth * s.BaseHeight;

    Results& results = results_;
    // A failed count is no measurement: no row, the series as it was.
    UndoOnFailure(
        [&] {
            MonteCarloCount();
            w.Panel4.show();
            // No point in the base: the ratio is undefined and the division fails.
            s.AreaAlt = Checked(Divide(s.FigurePoints, s.BasePoints) * s.BaseArea);
            ShowReadouts(s.AreaAlt, KnobBaseCount);
            w.Panel4.setCaption(Results::methodCaption(Results::Method::MonteCarlo));
            results.AddPointRow(s.BasePoints, s.FigurePoints, s.BaseArea, 6);
        },
        [&] {
            w.Label59.hide();
            results.WithdrawMeasurement();
        });
    results.OfferZeroing();
    w.Label59.hide();
    w.ListBox2.show();
    w.Panel8.show();
    w.ListBox2.clear();
    s.AreaByMonteCarlo = results.SeriesMean();
}

void MonteCarlo::ShowReadouts(double area, const char* baseCountText)
{
    readouts::ShowPointCount(w, s.FigurePoints, s.BasePoints, s.BaseArea, area, {.baseCount = baseCountText});
}
