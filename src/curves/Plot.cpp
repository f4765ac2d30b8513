// Plotting the two graphs: the menu command and the plot-and-prepare
// picture, the tabulation and the painting they share, and the refusals of a
// range the arrays cannot hold.
#include "Curves.h"
#include "Roots.h"
#include "entry/Entry.h"
#include "figures/Figures.h"
#include "platform/state/FigureKind.h"
#include "platform/state/Numbers.h"

#include <algorithm>
#include <initializer_list>

using namespace curves;

namespace {
constexpr Color Black = rgb(0, 0, 0);
constexpr Color Yellow = rgb(255, 255, 0);
} // namespace

Curves::Curves(MainForm& form, Entry& entry, Figures& figures)
    : Subsystem(form), entry_(entry), figures_(figures)
{
    m.N9.onClick = [this] { N9Click(); };
    w.Image26.onClick = [this] { Image26Click(); };
    w.Label14.onClick = [this] { Label14Click(); };
    w.Label58.onClick = [this] { Label58Click(); };
    w.Label41.onClick = [this] { Label41Click(); };
    w.Label42.onClick = [this] { Label42Click(); };
    w.Panel15.onClick = [this] { Panel15Click(); };
    w.Shape1.onMouseDown = [this](const MouseArgs&) { Shape1MouseDown(); };
    w.Shape1.onMouseMove = [this](const MouseArgs& a) { Shape1MouseMove(a.x); };
    w.Shape1.onMouseUp = [this](const MouseArgs&) { Shape1MouseUp(); };
    w.Label9.onClick = [this] { Label9Click(); };
}

// ---------------------------------------------------------------- shared steps

bool Curves::sameTexts() const { return w.Edit1.text() == w.Edit2.text(); }

void Curves::CompileFormulas()
{
    f.Parser1.setExpression(w.Edit1.text().toStdString());
    f.Parser2.setExpression(w.Edit2.text().toStdString());
}

// On the error panel: the pupil enters the end again, and the plot picture
// waits for it.
void Curves::RefuseEndOnPanel(const char* message)
{
    entry_.ShowInputError(QString::fromUtf8(message));
    w.Edit4.clear();
    s.ActiveField = 4;
    s.InputText.clear();
    w.Image26.hide();
}

bool Curves::RangeFieldsBlank()
{
    if (Entry::Blank(w.Edit3)) {
        entry_.RefuseEmptyOnScreen(3, entrytext::BadStart);
        return true;
    }
    if (Entry::Blank(w.Edit4)) {
        RefuseEndOnPanel(entrytext::BadEnd);
        return true;
    }
    return false;
}

// A range that does not run from left to right has no point to plot: both
// plot commands say so on the error panel. More points than the arrays hold:
// nothing is tabulated. The menu reports that in a message box and sends the
// pupil back to the start of the range; the commands on the window report on
// the error panel with the texts of the on-screen checks: the end when it
// lies off the screen, else the start.
bool Curves::RangeRefused(double start, double end, Report how)
{
    if (!(start < end)) {
        RefuseEndOnPanel(entrytext::StartNotBelowEnd);
        return true;
    }
    if (PointsInRange(start, end, s.ArgStep > 0 ? s.ArgStep : Step) <= MaxPoints)
        return false;
    if (how == Report::MessageBox)
        entry_.RefuseStart();
    else if (end < -5 || end > 5)
        RefuseEndOnPanel(entrytext::EndBeyondScreen);
    else
        entry_.RefuseStartBelowScreen();
    return true;
}

OwnValues Curves::TabulateAndPlot(double start, int n, bool fillLines)
{
    OwnValues own = Tabulate(s, f.Parser1, f.Parser2, start, n, s.ArgStep);
    PaintGraph(1, start, n, fillLines);
    PaintGraph(2, start, n, false);
    return own;
}

// Point i at the argument after its step. Values beyond ±4.9 are stored as
// ±4.9 and painted black on the clip rows. The fill lines keep the true
// rows of both functions (clamped just outside the window). The second graph
// pumps events after every point.
void Curves::PaintGraph(int which, double start, int n, bool fillLines)
{
    const int cx = s.PlaneCentreX, cy = s.PlaneCentreY;
    const double step = s.ArgStep;
    const int height = f.clientHeight();
    DoubleArray20k& values = which == 1 ? s.ValuesF1 : s.ValuesF2;
    const Color colour = which == 1 ? colors::GraphF1 : colors::GraphF2;
    double x = start;
    for (int i = 1; i <= n; ++i) {
        s.TabCount = i;
        x = x + step;
        const int X = RoundInt(50 * x + cx);
        if (fillLines) {
            s.FillLineX1[i] = X;
            s.FillLineY1[i] = FillLineRow(s.ValuesF1[i], cy, height);
            s.FillLineX2[i] = X;
            s.FillLineY2[i] = FillLineRow(s.ValuesF2[i], cy, height);
        }
        Color c = colour;
        if (values[i] > ClipValue) {
            values[i] = ClipValue;
            c = Black;
        } else if (values[i] < -ClipValue) {
            values[i] = -ClipValue;
            c = Black;
        }
        d.SetPixel(X, cy - RoundInt(50 * values[i]), c);
        if (which == 2)
            d.PumpEvents();
    }
}

int Curves::RepaintGraphs(Color second)
{
    const int cx = s.PlaneCentreX, cy = s.PlaneCentreY;
    const int height = f.clientHeight();
    const double step = s.ArgStep;
    // A range longer than the arrays hold was never tabulated, and a step
    // that does not move x on has no points: nothing to paint then.
    const int points = step > 0 ? PointsInRange(s.ArgStart, s.ArgEnd, step) : 0;
    const int n = points <= MaxPoints ? points : 0;
    double x = s.ArgStart;
    for (int i = 1; i <= n; ++i) {
        const int X = RoundInt(50 * x + cx);
        d.SetPixel(X, GraphRow(s.ValuesF1[i], cy, height), colors::GraphF1);
        d.SetPixel(X, GraphRow(s.ValuesF2[i], cy, height), second);
        x = x + step;
        d.PumpEvents();
    }
    return n;
}

// The candidates, their groups and one root per group, in the state's
// arrays. With the same text in both fields no candidate is recorded and the
// one group takes what the first candidate slot holds.
int Curves::SearchRoots(const OwnValues& own)
{
    s.RootTolerance = curves::RootTolerance;
    const CandidateSearch search = FindCandidates(own.f1, own.f2, own.x, s.RootTolerance, sameTexts());
    std::vector<Candidate> list = search.candidates;
    if (search.sameText) {
        s.RootTolerance = 0;
        list = {{s.CandidateX[1], s.CandidateY[1]}};
    }
    if (list.empty())
        s.RootTolerance = 0;
    const int k = int(list.size());
    s.CandidateCount = k;
    if (!search.sameText)
        for (int j = 1; j <= k; ++j) {
            s.CandidateX[j] = list[std::size_t(j - 1)].x;
            s.CandidateY[j] = list[std::size_t(j - 1)].y;
        }
    for (int j = 1; j <= k + 1; ++j)
        s.GroupSize[j] = 0;
    s.CandidateX[0] = 1000;

    const std::vector<RootGroup> groups = GroupCandidates(list);
    const int g = int(groups.size());
    s.GroupCount = g;
    for (int m = 1; m <= g; ++m) {
        const RootGroup& group = groups[std::size_t(m - 1)];
        s.GroupSize[m] = group.size;
        s.GroupSumX[m] = group.sumX;
        s.GroupSumY[m] = group.sumY;
        s.RootX[m] = group.x;
        s.RootY[m] = group.y;
    }
    return g;
}

// ---------------------------------------------------------------- menu command

void Curves::N9Click()
{
    d.Replace();
    m.N9.setEnabled(false);
    figures_.RecomputePlaneCentre();
    w.Label132.setEnabled(true);
    if (Entry::Blank(w.Edit4)) {
        entry_.RefuseEnd();
        return;
    }
    s.ArgEnd = StrToFloat(w.Edit4.text());
    if (s.ArgEnd < -5 || s.ArgEnd > 5) {
        entry_.RefuseEnd();
        return;
    }
    s.ArgStep = Step;
    if (RangeRefused(s.ArgStart, s.ArgEnd, Report::MessageBox))
        return;
    for (Control* c : std::initializer_list<Control*>{&w.Label11, &w.Label5, &w.Edit5})
        c->show();
    w.Edit5.clear();
    s.InputText.clear();
    w.Shape1.show();
    s.ActiveField = 5;
    entry_.OpenField(w.Edit5);

    s.ArgStep = Step;
    CompileFormulas();
    s.ArgEnd = StrToFloat(w.Edit4.text());
    const double start = s.ArgStart;
    const int n = PointsInRange(start, s.ArgEnd, s.ArgStep);
    const OwnValues own = TabulateAndPlot(start, n, true);
    w.Image26.hide();

    // The intersection points, found on the functions' own values: graphs
    // that both leave the plane do not meet on its edge.
    const int g = SearchRoots(own);
    d.pen().color = Yellow;
    d.pen().width = 1;
    s.RootTolerance = curves::RootTolerance;
    s.ArgStep = Step;
    for (int m = 1; m <= g; ++m) {
        s.RootX[m] = SnapToInteger(s.RootX[m], s.ArgStep);
        s.RootY[m] = SnapToInteger(s.RootY[m], s.RootTolerance);
    }
    // Graphs that coincide have no separate points to show.
    s.RootCount = AgreeEverywhere(own.f1, own.f2, n) ? 0 : g;
}

// ---------------------------------------------------------------- plot and prepare

void Curves::Image26Click()
{
    d.Replace();
    figures_.RecomputePlaneCentre();
    w.Panel7.setEnabled(true);
    s.FigureName = QString::fromUtf8(kind::Curves);

    const QString equation = QStringLiteral("Решить уравнение: ") + w.Edit1.text() + QStringLiteral("=") + w.Edit2.text();
    w.Label14.show();
    w.Label14.setCaption(equation + QStringLiteral(" вычислительным методом."));
    w.Label58.hide();
    w.Label58.setCaption(equation + QStringLiteral(" матрицей точек."));

    w.Label132.setEnabled(false);
    for (Control* c : std::initializer_list<Control*>{&w.Label18, &w.Label7, &w.Label51, &w.Shape3, &w.Shape5,
                                                      &w.Panel18, &w.Image26})
        c->hide();
    for (Control* c : std::initializer_list<Control*>{&w.Edit1, &w.Edit2, &w.Edit3, &w.Edit4, &w.Edit5})
        c->show();

    if (RangeFieldsBlank())
        return;
    s.ArgEnd = StrToFloat(w.Edit4.text());
    if (s.ArgEnd < -5 || s.ArgEnd > 5) {
        RefuseEndOnPanel(entrytext::EndBeyondScreen);
        return;
    }
    s.ArgStep = Step;
    if (RangeRefused(StrToFloat(w.Edit3.text()), s.ArgEnd, Report::Panel))
        return;

    w.Panel5.hide();
    for (Control* c : std::initializer_list<Control*>{&w.Label11, &w.Label5, &w.Edit5})
        c->show();
    w.Edit5.clear();
    s.InputText.clear();
    w.Shape1.show();
    w.Shape2.show();
    w.Shape2.setLeft(w.Shape1.left() + RoundInt(w.Shape1.width() / 2.0));
    w.Shape2.setTop(w.Shape1.top() - RoundInt(w.Shape2.height() / 2.0));
    s.ActiveField = 5;
    entry_.OpenField(w.Edit5);
    m.N9.setEnabled(false);

    // A new plot: the roots of an earlier solve belong to other graphs.
    s.RootCount = 0;
    s.ArgStep = Step;
    PlotForSolving(true);
}

// Compiles both formulas, takes the range from the fields and plots; the
// plot-and-prepare picture also stores the fill lines.
OwnValues Curves::PlotForSolving(bool fillLines)
{
    s.ArgStep = Step;
    CompileFormulas();
    if (RangeFieldsBlank())
        throw InputRefused{};
    const double start = StrToFloat(w.Edit3.text());
    const double end = StrToFloat(w.Edit4.text());
    if (RangeRefused(start, end, Report::Panel))
        throw InputRefused{};
    s.ArgStart = start;
    s.ArgEnd = end;
    const int n = PointsInRange(start, end, s.ArgStep);
    OwnValues own = Tabulate(s, f.Parser1, f.Parser2, start, n, s.ArgStep);
    s.PlottedPointsF1 = n;
    PaintGraph(1, start, n, fillLines);
    PaintGraph(2, start, n, false);
    s.PlottedPointsF2 = n;
    return own;
}
