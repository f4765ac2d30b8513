#include "LandPlot.h"
#include "platform/Readouts.h"
#include "platform/Results.h"
#include "platform/state/FigureKind.h"
#include "platform/state/Numbers.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr Color BasePurple = rgb(128, 0, 128);
constexpr Color PlotYellow = rgb(255, 255, 0);

const char* const PointsPrompt = "Изменить концентрацию точек ползунком не менее 5 раз";
const char* const PurpleBasePoints = "Кол-во пурпурных точек основы   Nо=";

} // namespace

// ---------------------------------------------------------------- numerics

namespace landplot {

Base BaseOf(int widthPixels, int heightPixels)
{
    const double width = widthPixels * UnitsPer50Pixels / 50, height = heightPixels * UnitsPer50Pixels / 50;
    return {width, height, width * height};
}

int FirstBaseSpacing(int knobLeft) { return RoundInt(knobLeft / 10.0); }
int DragSpacing(int knobLeft) { return RoundInt(knobLeft * 0.4); }
int ReleaseSpacing(int knobLeft) { return RoundInt(knobLeft * 0.28); }

int KnobLeft(int wanted, int trackLeft, int trackWidth)
{
    const int rightmost = trackLeft + RoundInt(trackWidth / 1.17);
    int left = wanted;
    if (left >= rightmost)
        left = rightmost;
    if (left < trackLeft)
        left = trackLeft;
    return left;
}

IndexRange StrictlyInside(long long from, long long to, int centre, int step, int lo, int hi)
{
    if (step == 0) {
        // Every index is the centre itself.
        if (lo < centre && centre < hi)
            return {from, to};
        return {1, 0};
    }
    // lo + 1 <= centre + step·i <= hi - 1
    const long long a = (long long)lo + 1 - centre, b = (long long)hi - 1 - centre;
    long long first, last;
    if (step > 0) {
        first = CeilDiv(a, step);
        last = FloorDiv(b, step);
    } else {
        first = CeilDiv(b, step);
        last = FloorDiv(a, step);
    }
    return {std::max(from, first), std::min(to, last)};
}

long long PointsInside(const QRect& area, int cx, int cy, int step, long long r0, long long r1, long long c0,
                       long long c1)
{
    const IndexRange rows = StrictlyInside(r0, r1, cy, -step, area.top(), area.top() + area.height());
    const IndexRange cols = StrictlyInside(c0, c1, cx, step, area.left(), area.left() + area.width());
    return rows.count() * cols.count();
}

} // namespace landplot

// ---------------------------------------------------------------- handlers

LandPlot::LandPlot(MainForm& form, Results& results)
    : Subsystem(form), results_(results)
{
    w.Image24.onClick = [this] { Image24Click(); };
    w.Label17.onClick = [this] { Label17Click(); };
    w.Label32.onClick = [this] { Label32Click(); };
    w.Image27.onMouseDown = [this](const MouseArgs&) { Image27MouseDown(); };
    w.Image27.onMouseMove = [this](const MouseArgs& a) { Image27MouseMove(a.x); };
    w.Image27.onMouseUp = [this](const MouseArgs&) { Image27MouseUp(); };
    w.Uchastok.onClick = [this] { UchastokClick(); };
}

void LandPlot::Image24Click()
{
    d.Replace();
    d.ClearPlanePicture();
    // The plane is no drawing board for the map, and a base left sliding by
    // the figure before stops.
    w.Image6.setEnabled(false);
    t.Timer5.stop();

    for (Control* c : std::initializer_list<Control*>{&w.Panel12, &w.Panel7, &w.Panel10, &w.Panel13, &w.Panel14})
        c->hide();
    w.Label17.show();
    for (Control* c : std::initializer_list<Control*>{&w.Label14, &w.Label58, &w.Label18, &w.Label28, &w.Label44,
                                                      &w.Label45, &w.Label48, &w.Shape1, &w.Shape2, &w.Shape3,
                                                      &w.Shape5, &w.ProizvolRisunok})
        c->hide();
    // The commands of the figures before are no commands of the map: the
    // point matrix above all, which counts nothing here, and the base shift
    // and size entries that would offer it again.
    for (Control* c : std::initializer_list<Control*>{&w.Label51, &w.Label19, &w.Label9, &w.Label50, &w.Label20,
                                                      &w.Panel6, &w.Panel8, &w.Image26})
        c->hide();

    s.BasePoints = 0;
    s.FigurePoints = 0;
    // A new series, as every figure choice starts one (zeroings of the last
    // series included), and a comparison with no method's area yet.
    results_.StartSeries();
    w.Sg.hide();
    w.Label43.hide();
    results_.ClearComparison();
    w.Label32.hide();
    w.Panel9.hide();

    s.FigureName = QString::fromUtf8(kind::LandPlot);
    w.Panel4.setCaption(QStringLiteral("Метод \"Матрица точек\""));

    w.Uchastok.show();
    for (Control* c : std::initializer_list<Control*>{&w.Panel10, &w.Panel22, &w.Panel9})
        c->hide();
    w.Panel3.show();
    w.Panel4.hide();
    w.LabeledEdit1.hide();
}

void LandPlot::SetBase()
{
    const landplot::Base base = landplot::BaseOf(w.Uchastok.width(), w.Uchastok.height());
    s.RegionWidth = base.width;
    s.BaseWidth = base.width;
    s.RegionHeight = base.height;
    s.BaseHeight = base.height;
    s.BaseArea = s.RegionWidth * s.RegionHeight;
    // -4, 4, -3, 3
    s.BoxLeft = -double(Round(s.RegionWidth / 2));
    s.BoxRight = double(Round(s.RegionWidth / 2));
    s.BoxBottom = -double(Round(s.RegionHeight / 2));
    s.BoxTop = double(Round(s.RegionHeight / 2));
}

// A base opens the measurement of the next row. Every base is followed by one
// plot pass, so this is one more than the measurements recorded; a second
// base before that pass lays the same measurement out again instead of
// leaving a measurement without a row.
void LandPlot::OpenMeasurement() { s.MeasureCount = s.ResultRows + 1; }

void LandPlot::CentreOnMap()
{
    // 892 and 250: 892,5 and 250,5 round to even.
    s.PlaneCentreX = RoundInt(w.Uchastok.left() + w.Uchastok.width() / 2.0);
    s.PlaneCentreY = RoundInt(w.Uchastok.top() + w.Uchastok.height() / 2.0);
}

// No pixel is read: the base is the map's rectangle. The spacing and the
// centre are read for each row, as a knob or a command handled between rows
// leaves them.
void LandPlot::BasePass(long long r0, long long r1, long long c0, long long c1)
{
    const QRect map = w.Uchastok.windowRect();
    for (long long r = r0; r <= r1; ++r) {
        const int step = s.PointStep, cx = s.PlaneCentreX, cy = s.PlaneCentreY;
        const long long y = cy - (long long)step * r;
        if (map.top() < y && y < map.top() + map.height()) {
            const landplot::IndexRange cols =
                landplot::StrictlyInside(c0, c1, cx, step, map.left(), map.left() + map.width());
            for (long long c = cols.from; c <= cols.to; ++c) {
                const int x = int(cx + (long long)step * c);
                d.SetPixel(x, int(y), BasePurple);
                d.SetPixel(x + 1, int(y), BasePurple);
                s.BasePoints += 1;
            }
        }
        d.PumpEvents();
    }
}

bool LandPlot::mapIsTheFigure() const { return isKind(s.FigureName, kind::LandPlot); }

bool LandPlot::PlotPass(long long r0, long long r1, long long c0, long long c1)
{
    // The pass reads the map as drawn, whatever covers it on screen.
    const int width = d.DrawingWidth(), height = d.DrawingHeight();
    for (long long r = r0; r <= r1; ++r) {
        const int step = s.PointStep, cx = s.PlaneCentreX, cy = s.PlaneCentreY;
        const long long y = cy - (long long)step * r;
        if (y >= 0 && y < height) {
            // Points off the drawing never show the plot's colour.
            const landplot::IndexRange cols = landplot::StrictlyInside(c0, c1, cx, step, -1, width);
            for (long long c = cols.from; c <= cols.to; ++c) {
                const int x = int(cx + (long long)step * c);
                if (d.ReadDrawing(x, int(y)) == colors::LandPlot) {
                    d.SetPixel(x, int(y), PlotYellow);
                    d.SetPixel(x + 1, int(y), PlotYellow);
                    s.FigurePoints += 1;
                }
            }
        }
        d.PumpEvents();
        // Another figure chosen in between has started its own series: this
        // pass measures nothing of it.
        if (!mapIsTheFigure())
            return false;
    }
    return true;
}

void LandPlot::ShowBaseCount()
{
    w.Panel4.show();
    w.Label36.show();
    w.Label36.setCaption(QString::fromUtf8(PurpleBasePoints) + I(s.BasePoints));
    for (Control* c : std::initializer_list<Control*>{&w.Label1, &w.Label2, &w.Label37, &w.Label55})
        c->hide();
}

void LandPlot::Label17Click()
{
    d.Replace();
    OpenMeasurement();
    w.Uchastok.show();
    SetBase();

    w.Label17.hide();
    w.Label32.show();
    s.BasePoints = 0;
    w.Panel4.setCaption(Results::methodCaption(Results::Method::Matrix));
    w.Image9.hide();
    w.Label51.hide();

    s.PointStep = landplot::FirstBaseSpacing(w.Image27.left());
    w.Label46.setCaption(I(s.PointStep));
    s.ScanScale = 40;

    // About the plane centre as it stands, two rows and columns beyond the
    // box each way up and right.
    BasePass(Round(40 * s.BoxBottom), Round(40 * s.BoxTop) + 2, Round(40 * s.BoxLeft), Round(40 * s.BoxRight) + 2);

    ShowBaseCount();
    readouts::ShowBaseSides(w, readouts::BaseLayout::Indented, s.BaseWidth, s.BaseHeight, s.BaseArea);
}

void LandPlot::Label32Click()
{
    d.Replace();
    // From here on the lattice is centred on the map.
    CentreOnMap();
    for (Control* c : std::initializer_list<Control*>{&w.Image8, &w.Image19, &w.Label32})
        c->hide();
    // The purple base points go; the plot is read on the clean map.
    d.RepaintArea(w.Uchastok);
    w.Label91.setCaption(QString::fromUtf8(PointsPrompt));
    w.Panel22.show();
    w.Image27.show();
    w.Label51.hide();

    s.BaseArea = s.RegionWidth * s.RegionHeight;
    s.BoxLeft = -double(Round(s.RegionWidth / 2));
    s.BoxRight = double(Round(s.RegionWidth / 2));
    s.BoxBottom = -double(Round(s.RegionHeight / 2));
    s.BoxTop = double(Round(s.RegionHeight / 2));
    s.FigurePoints = 0;

    results_.GrowGrid(Results::Columns::Points);
    s.ScanScale = 40;

    if (!PlotPass(Round(40 * s.BoxBottom), Round(40 * s.BoxTop), Round(40 * s.BoxLeft), Round(40 * s.BoxRight)))
        return;

    const int nf = s.FigurePoints, nb = s.BasePoints;
    w.Panel4.show();
    // No base point: the ratio is undefined and the division fails before
    // any readout changes.
    s.BaseArea = s.RegionWidth * s.RegionHeight;
    s.AreaAlt = Checked(Divide(nf, nb) * s.BaseArea);
    readouts::ShowPointCount(w, nf, nb, s.BaseArea, s.AreaAlt,
                             {.figureCount = "Кол-во желтых точек земельного участка   Nф=",
                              .baseCount = PurpleBasePoints,
                              .figureArea = QStringLiteral("Площадь земельного участка  Sф=")});
    w.Label59.hide();

    // Measurement k = `MeasureCount`, in row k; from the fifth on the
    // prompt to zero outlying rows, as the knobs of the other figures give.
    results_.AddPointRow(nb, nf, s.BaseArea);
    results_.OfferZeroing();
    w.Panel8.show();
    s.AreaByMatrix = results_.SeriesMean();
}

void LandPlot::Image27MouseDown()
{
    f.setDoubleBuffered(true);
    s.DragActive = true;
    d.RepaintArea(w.Uchastok);
    w.Label32.hide();
}

// The knob's left edge jumps under the pointer and stays on the track, 38 to
// 188; the label shows the spacing of that position.
void LandPlot::Image27MouseMove(int x)
{
    f.setDoubleBuffered(true);
    if (!s.DragActive)
        return;
    const int left = landplot::KnobLeft(w.Image27.left() + x, w.Image7.left(), w.Image7.width());
    w.Image27.setLeft(left);
    w.Label46.setLeft(left - 4);
    s.PointStep = landplot::DragSpacing(left);
    w.Label46.setCaption(I(s.PointStep));
}

// A new base at the chosen spacing, on the lattice that the next plot pass
// uses: centred on the map.
void LandPlot::Image27MouseUp()
{
    d.Replace();
    s.DragActive = false;
    w.Panel3.show();
    w.Label32.show();
    OpenMeasurement();
    w.Uchastok.show();
    CentreOnMap();
    SetBase();

    w.Label17.hide();
    w.Label32.show();
    s.BasePoints = 0;
    w.Panel4.setCaption(Results::methodCaption(Results::Method::Matrix));

    s.PointStep = landplot::ReleaseSpacing(w.Image27.left());
    w.Label46.setCaption(I(s.PointStep));
    s.ScanScale = 40;

    BasePass(Round(40 * s.BoxBottom), Round(40 * s.BoxTop), Round(40 * s.BoxLeft), Round(40 * s.BoxRight));

    ShowBaseCount();
    readouts::ShowBaseSides(w, readouts::BaseLayout::Plain, s.RegionWidth, s.RegionHeight, s.BaseArea);
    w.Panel22.hide();
}

void LandPlot::UchastokClick() { w.ProizvolRisunok.hide(); }
