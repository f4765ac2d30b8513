// Filling the region between the graphs: the random search for its height,
// the fill lines in the figure colour and the base rectangle around it.
#include "Curves.h"
#include "Region.h"
#include "entry/Entry.h"
#include "platform/Readouts.h"
#include "platform/state/FigureKind.h"
#include "platform/state/Numbers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

using namespace curves;

namespace {
constexpr Color Maroon = rgb(128, 0, 0);
} // namespace

// Limits the fill lines cannot serve: the left one right of the right one,
// or either outside the range the functions were tabulated over. Each is
// sent back to be entered again.
bool Curves::LimitsRefused(double start, double end, double left, double right)
{
    if (left > right) {
        entry_.RefuseRight();
        return true;
    }
    if (left < start) {
        entry_.ShowInputError(QString::fromUtf8(entrytext::LeftBelowStart) + R(start));
        w.Label9.hide();
        w.Edit5.clear();
        s.ActiveField = 5;
        s.InputText.clear();
        return true;
    }
    if (right > end) {
        entry_.ShowInputError(QString::fromUtf8(entrytext::RightBeyondEnd) + R(end));
        w.Label9.hide();
        w.Edit6.clear();
        s.ActiveField = 6;
        s.InputText.clear();
        return true;
    }
    return false;
}

bool Curves::FillLimitsRefused(double start, double end, double left, double right)
{
    return RangeRefused(start, end, Report::Panel) || LimitsRefused(start, end, left, right);
}

double Curves::LimitIndex(double v) const { return double(Round(Divide(v - s.ArgStart, s.ArgStep))); }

void Curves::DrawFillLines() { DrawLines(true); }

void Curves::DrawFigureLines() { DrawLines(false); }

void Curves::DrawLines(bool recordBase)
{
    const std::int64_t from = Round(s.FillLeft), to = Round(s.FillRight);
    for (std::int64_t i = from; i <= to; ++i) {
        if (recordBase) {
            s.FillLineCount += 1;
            s.FillLineTopY[i] = double(Round(50 * s.BoxTop));
            s.FillLineBottomY[i] = double(Round(50 * s.BoxBottom));
        }
        // Events run between the lines, so the pen is set for every one.
        PaintFillLine(f.surface.canvas(), s.FillLineX1[i], s.FillLineY1[i], s.FillLineX2[i], s.FillLineY2[i]);
        d.PumpEvents();
    }
}

bool Curves::RedrawFillAtFieldLimits()
{
    const double left = StrToFloat(w.Edit5.text()), right = StrToFloat(w.Edit6.text());
    if (FillLimitsRefused(s.ArgStart, s.ArgEnd, left, right))
        return false;
    s.FillLeft = LimitIndex(left);
    s.FillRight = LimitIndex(right);
    DrawFillLines();
    return true;
}

bool Curves::RegionRefused()
{
    if (!RegionLeavesPlane(s))
        return false;
    RefuseRegionOffPlane();
    return true;
}

// The outline is base as well: it is drawn in the base colour, whatever the
// last drawing left on the pen, so that a count never takes it for the
// figure or for nothing.
void Curves::PaintBase() { PaintBaseRectangle(f.surface.canvas(), BaseRectangle(s)); }

void Curves::SampleBox(double left, double right, SampleSeed seed)
{
    s.BoxLeft = left;
    s.BoxRight = right;
    s.RegionWidth = s.BoxRight - s.BoxLeft;
    s.FigureSize = std::fabs(s.BoxLeft);
    SampleRegion(s, f.Parser1, f.Parser2, seed);
    s.RegionHeight = s.BoxTop - s.BoxBottom;
}

// Between the limits a graph leaves the plane: what the plane shows of the
// region is not all of it, so none of the methods is offered, and the
// limits are to be chosen again.
void Curves::RefuseRegionOffPlane()
{
    entry_.ShowInputError(QString::fromUtf8(entrytext::RegionOffPlane));
    for (Control* c : std::initializer_list<Control*>{&w.Label18, &w.Label45, &w.Label28, &w.Label9})
        c->hide();
    w.Label16.show(); // "Уменьшить горизонтальные границы фигуры"
}

void Curves::Label9Click()
{
    d.Replace();
    // Everything is read and checked before anything changes.
    const double start = StrToFloat(w.Edit3.text());
    const double end = StrToFloat(w.Edit4.text());
    const double left = StrToFloat(w.Edit5.text());
    const double right = StrToFloat(w.Edit6.text());
    if (RangeRefused(start, end, Report::Panel) || LimitsRefused(start, end, left, right))
        return;

    d.RepaintArea(w.Image16);
    for (Control* c : std::initializer_list<Control*>{&w.Uchastok, &w.Panel22, &w.Label51, &w.Label26, &w.Panel15})
        c->hide();
    for (Control* c : std::initializer_list<Control*>{&w.Label18, &w.Label45, &w.Label28})
        c->show();
    s.MaxF1 = s.MaxF2 = s.MinF1 = s.MinF2 = 0;
    s.ArgStart = start;
    s.ArgEnd = end;
    s.FillLeft = LimitIndex(left);
    s.FillRight = LimitIndex(right);

    // The graphs again, the second one in maroon.
    s.TabCount = RepaintGraphs(Maroon);

    // The height of the region, found by random points between the limits;
    // the search starts from 0, so the box reaches the x axis.
    SampleBox(left, right, SampleSeed::Zero);
    s.BaseWidth = s.RegionWidth;
    s.BaseHeight = s.RegionHeight;

    if (s.RegionHeight > 10) {
        w.Label16.show(); // "Уменьшить горизонтальные границы фигуры"
        w.Label9.hide();
        return;
    }
    w.Label16.hide();
    if (RegionRefused())
        return;

    // The limits as the fields hold them now (events ran during the
    // repaint); ones the fill lines cannot serve are refused.
    const double leftNow = StrToFloat(w.Edit5.text());
    const double rightNow = StrToFloat(w.Edit6.text());
    if (LimitsRefused(s.ArgStart, s.ArgEnd, leftNow, rightNow))
        return;
    s.FillLeft = LimitIndex(leftNow);
    s.FillRight = LimitIndex(rightNow);
    DrawFillLines();
    s.BaseArea = s.RegionWidth * s.RegionHeight;

    readouts::ShowBaseSides(w, readouts::BaseLayout::Plain, s.BaseWidth, s.BaseHeight, s.BaseArea);
}
