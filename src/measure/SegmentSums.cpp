#include "SegmentSums.h"
#include "CountGuard.h"
#include "platform/state/Errors.h"
#include "Knob.h"
#include "platform/Readouts.h"
#include "platform/Results.h"
#include "curves/Curves.h"
#include "figures/Figures.h"
#include "platform/state/FigureKind.h"
#include "platform/state/Numbers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr Color Red = rgb(255, 0, 0);

const char* const SegmentsPrompt = "Изменить расстояние между отрезками";
const char* const WaitBaseAndFigure = "Ждите заполнения отрезками основы и фигуры!";

// A window row of a base edge; an edge far off the window is painted (and
// clipped) just outside it instead of failing.
int row(double v) { return int(Round(std::clamp(v, -100000.0, 100000.0))); }

} // namespace

// ---------------------------------------------------------------- numerics

namespace segments {

std::vector<std::int64_t> FirstWalk(std::int64_t left, std::int64_t right, int step)
{
    std::vector<std::int64_t> lines;
    if (step < 1)
        return lines;
    // The walk begins 10 lines left of the limit and ends at the right
    // limit: beyond it the fill lines belong to no part of this figure.
    for (std::int64_t p = left - 10; p + step <= right;) {
        p += step;
        lines.push_back(p);
    }
    return lines;
}

std::vector<std::int64_t> KnobWalk(std::int64_t left, std::int64_t right, int step)
{
    std::vector<std::int64_t> lines;
    if (step < 1)
        return lines;
    for (std::int64_t p = left; p < right - step;) {
        p += step;
        lines.push_back(p);
    }
    return lines;
}

Lengths PairLengths(const AppState& s, std::int64_t p)
{
    return {std::fabs(s.FillLineTopY[p] - s.FillLineBottomY[p]) / 50,
            std::abs(s.FillLineY1[p] - s.FillLineY2[p]) / 50.0};
}

} // namespace segments

// ---------------------------------------------------------------- handlers

SegmentSums::SegmentSums(MainForm& form, Curves& curves, Figures& figures, Results& results)
    : Subsystem(form), curves_(curves), figures_(figures), results_(results)
{
    w.Label18.onClick = [this] { Label18Click(); };
    w.Image8.onMouseDown = [this](const MouseArgs& a) { Image8MouseDown(a.x, a.y); };
    w.Image8.onMouseMove = [this](const MouseArgs& a) { Image8MouseMove(a.x); };
    w.Image8.onMouseUp = [this](const MouseArgs&) { Image8MouseUp(); };
}

void SegmentSums::SegmentPair(std::int64_t p, const Texts& texts)
{
    const int cy = s.PlaneCentreY;
    const segments::Lengths length = segments::PairLengths(s, p);
    d.pen().width = 1;
    d.pen().color = Red;
    d.Line(s.FillLineX1[p], row(cy - s.FillLineBottomY[p]), s.FillLineX2[p], row(cy - s.FillLineTopY[p]));
    s.SegSumBase += length.base;
    w.Label1.setCaption(QStringLiteral("Количество отрезков=") + I(s.SegmentCount));
    w.Label1.show();
    w.Label36.setCaption(QString::fromUtf8(texts.baseSum) + G(s.SegSumBase));
    w.Label36.show();

    d.pen().color = colors::FigureHit;
    d.Line(s.FillLineX1[p], s.FillLineY1[p], s.FillLineX2[p], s.FillLineY2[p]);
    d.PumpEvents();
    s.SegSumFigure += length.figure;
    w.Label2.setCaption(QString::fromUtf8(texts.figureSum) + G(s.SegSumFigure));
    w.Label2.show();
}

// "Вычислить площадь суммой  отрезков": segments 40 lines apart over the
// plane cleared of everything but the graphs' base picture.
void SegmentSums::Label18Click()
{
    d.Replace();
    // The limits are read for the walk: ones the tabulation cannot serve are
    // refused before anything changes.
    const double left = StrToFloat(w.Edit5.text()), right = StrToFloat(w.Edit6.text());
    if (curves_.FillLimitsRefused(s.ArgStart, s.ArgEnd, left, right))
        return;

    d.RepaintArea(w.Image6);
    s.SegmentCount = 0;
    w.Panel4.show();
    w.Image8.show();
    w.Image8.setLeft(81);
    w.Label46.setLeft(81);
    w.Label46.setCaption(I(w.Image8.left()));
    for (Control* c :
         std::initializer_list<Control*>{&w.Image9, &w.Image19, &w.Image27, &w.Label14, &w.Label21})
        c->hide();
    w.StringGrid1.show();
    w.Panel9.show();
    w.Panel4.setCaption(Results::methodCaption(Results::Method::Segments));
    w.Label59.show();
    w.Label19.hide();
    w.Label43.hide();
    w.Label9.show();
    w.Shape1.hide();
    w.Shape2.hide();

    // A new series of this method.
    s.AreaBySegments = 0;
    results_.StartSeries();
    s.ActiveField = 0;
    w.Image16.show();
    s.SegSumBase = 0;
    s.SegSumFigure = 0;
    s.SegmentCount = 0;
    s.AreaAlt = 0;

    s.BoxLeft = left;
    s.BoxRight = right;
    s.FillLeft = curves_.LimitIndex(left);
    s.FillRight = curves_.LimitIndex(right);
    w.Label59.setCaption(QStringLiteral("Ждите окончания заполнения отрезками основы и фигуры!"));
    // The base the fill found.
    s.RegionWidth = s.BoxRight - s.BoxLeft;
    s.RegionHeight = s.BoxTop - s.BoxBottom;
    s.BaseArea = s.RegionWidth * s.RegionHeight;
    w.Label91.setCaption(QString::fromUtf8(SegmentsPrompt));
    s.SegmentStep = 40;
    w.Label59.setCaption(QString::fromUtf8(WaitBaseAndFigure));

    UndoOnFailure(
        [this] {
            for (const std::int64_t p : segments::FirstWalk(Round(s.FillLeft), Round(s.FillRight), s.SegmentStep)) {
                s.SegmentCount += 1;
                d.Pause(1);
                SegmentPair(p, {"Сумма длин красных отрезков основы   Dо=", "Сумма длин желтых отезков фигуры   Dф="});
            }
            // No base segment of any length: the ratio is undefined.
            s.AreaBySegments = Checked(Divide(s.SegSumFigure, s.SegSumBase) * s.RegionWidth * s.RegionHeight);
        },
        [this] { w.Label59.hide(); });

    const double df = s.SegSumFigure, db = s.SegSumBase;
    w.Label1.setCaption(QStringLiteral("Коэффициент   Dф / Dо= ") + F(df, 1) + QStringLiteral(" / ") + F(db, 1) +
                        QStringLiteral(" = ") + F(Divide(df, db), 3));
    w.Label55.setCaption(QStringLiteral("Площадь основы  Sо=") + F(s.BaseArea, 3));
    w.Label37.setCaption(QStringLiteral("Площадь фигуры  Sф=") + F(s.AreaBySegments, 3));
    for (Control* c : std::initializer_list<Control*>{&w.Label1, &w.Label55, &w.Label37})
        c->show();
    w.Label59.hide();
    w.Label59.setCaption(QString::fromUtf8(WaitBaseAndFigure));

    results_.ShowComparisonGrid();
    w.Panel9.show();
    results_.RecordMethodArea(Results::Method::Segments);
    readouts::ShowBaseSides(w, readouts::BaseLayout::Plain, s.BaseWidth, s.BaseHeight, s.BaseArea);

    // The knob that repeats the measurement, on its panel.
    w.Panel22.show();
}

// A press draws a fresh sample for the base and paints the base as columns
// of base colour with the figure's lines over them.
void SegmentSums::Image8MouseDown(int, int)
{
    // Everything the press reads is read and checked first: a refused or
    // unreadable limit starts no measurement, and the release then measures
    // nothing.
    const double start = StrToFloat(w.Edit3.text()), end = StrToFloat(w.Edit4.text());
    const double left = StrToFloat(w.Edit5.text()), right = StrToFloat(w.Edit6.text());
    if (curves_.FillLimitsRefused(start, end, left, right))
        return;

    f.setDoubleBuffered(true);
    figures_.RecomputePlaneCentre();
    s.DragActive = true;
    s.SegmentCount = 0;
    results_.OpenMeasurement(Results::Columns::Segments);

    s.ArgEnd = end;
    s.ArgStart = start;
    s.SegSumBase = 0;
    s.SegSumFigure = 0;
    s.FillLeft = curves_.LimitIndex(left);
    s.FillRight = curves_.LimitIndex(right);
    s.TabCount = curves_.RepaintGraphs(Red);

    curves_.SampleBox(left, right, curves::SampleSeed::PreviousSample);

    // The base as one column of base colour per fill line.
    const int cy = s.PlaneCentreY;
    const std::int64_t from = Round(s.FillLeft) + 1, to = Round(s.FillRight);
    for (std::int64_t p = from; p <= to; ++p) {
        s.FillLineTopY[p] = double(Round(50 * s.BoxTop));
        s.FillLineBottomY[p] = double(Round(50 * s.BoxBottom));
        w.Label59.show();
        w.Label59.setCaption(QStringLiteral("ЖДИТЕ заполнения отрезками фигуры!"));
        d.pen().color = colors::Base;
        d.Line(s.FillLineX1[p], row(cy - s.FillLineBottomY[p]), s.FillLineX2[p], row(cy - s.FillLineTopY[p]));
    }
    curves_.DrawFigureLines();
    w.Label59.show();
    w.Label59.setCaption(QStringLiteral("ЖДИТЕ заполнения отрезками основы и фигуры !"));
}

// The knob's left edge jumps under the pointer, 12 to 57; the value label
// follows it and shows its position less 8.
void SegmentSums::Image8MouseMove(int x)
{
    const std::optional<int> left = DragKnob(f, w.Image8, x, 12, 57);
    if (!left)
        return;
    w.Label46.setLeft(*left);
    w.Label46.setCaption(I(*left - 8));
    s.SegmentStep = 2 * (*left - 8);
}

// The release walks the lines strictly between the limits, 4 × the value
// label apart, and records the sums as one more row of the series.
void SegmentSums::Image8MouseUp()
{
    // No measurement was started (the press refused its limits).
    if (!s.DragActive)
        return;
    s.DragActive = false;
    s.AreaSum = 0;
    s.ZeroedMean = 0;
    s.SegmentStep = 4 * StrToInt(w.Label46.caption());

    Results& results = results_;
    // A failed measurement is no measurement: no row, the series as it was.
    UndoOnFailure(
        [&] {
            for (const std::int64_t p : segments::KnobWalk(Round(s.FillLeft), Round(s.FillRight), s.SegmentStep)) {
                s.SegmentCount += 1;
                SegmentPair(p, {"Сумма длин красны отрезков основы=", "Сумма длин желтых отрезков фигуры="});
            }
            s.BaseArea = s.RegionWidth * s.RegionHeight;
            // No base segment of any length: the ratio is undefined.
            s.AreaAlt = Checked(Divide(s.SegSumFigure, s.SegSumBase) * s.RegionWidth * s.RegionHeight);

            const double df = s.SegSumFigure, db = s.SegSumBase;
            w.Label2.setCaption(QStringLiteral("Сумма длин желтых отезков фигуры   Dф=") + G(df));
            w.Label36.setCaption(QStringLiteral("Сумма длин красных отрезков основы   Dо=") + G(db));
            w.Label1.setCaption(QStringLiteral("Коэффициент    Dф / Dо= ") + F(df, 1) + QStringLiteral(" / ") +
                                F(db, 1) + QStringLiteral(" = ") + F(Divide(df, db), 3));
            w.Label55.setCaption(QStringLiteral("Площадь основы  Sо=") + F(s.BaseArea, 3));
            w.Label37.setCaption(QStringLiteral("Площадь фигуры  Sф=") + F(s.AreaAlt, 3));
            for (Control* c : std::initializer_list<Control*>{&w.Label2, &w.Label36, &w.Label1, &w.Label55, &w.Label37})
                c->show();
            results.AddSegmentRow(db, df, s.BaseArea);
        },
        [&] {
            w.Label59.hide();
            results.WithdrawMeasurement();
        });
    results.OfferZeroing();
    w.Label59.hide();
    w.Label59.setCaption(QString::fromUtf8(WaitBaseAndFigure));
    w.Panel8.show();
    s.AreaBySegments = results.SeriesMean();
}
