#pragma once
#include "platform/Subsystem.h"
#include "Sampling.h"
#include "Tabulation.h"

#include <QString>

class Entry;
class Figures;

// The figure bounded by the graphs of two functions: plotting both graphs on
// the coordinate plane, solving f1(x) = f2(x) by computation and by the
// matrix of points, picking the fill limits with the sighting line, filling
// the region between the graphs with its base, and measuring it by the point
// matrix.
//
// Every plot tabulates both functions at steps of 0.001 from the start of
// the argument range (at most 20 000 points; a longer range is refused) and
// paints point i at the argument after its step: f1 blue, f2 red, values
// beyond ±4.9 black on the clip rows, clamped to ±4.9 in the tabulation.
// The plots that prepare the figure also store one vertical fill line per
// point, from the f1 end to the f2 end, for the fill and the area methods.
class Curves : public Subsystem {
public:
    Curves(MainForm& form, Entry& entry, Figures& figures);

    // "Построить графики" (menu): checks the end of the range, plots, and
    // finds the intersection points for the sight and the solver.
    void N9Click();
    // The plot-and-prepare picture: plots with the fill lines and offers the
    // fill limits, the sight and the computational solver.
    void Image26Click();

    // The computational solver: candidates where |f1 - f2| < 0.003, grouped
    // by the nearest integer, one yellow dot and one list line per root.
    void Label14Click();
    // The matrix-of-points solver: scans the window around the plane for
    // places where a red pixel touches a blue one.
    void Label58Click();
    // Larger and smaller intersection points.
    void Label41Click();
    void Label42Click();
    void Panel15Click();

    // The sighting circle: drag sideways to read x; the release writes the
    // limit being entered and repaints graphs and roots.
    void Shape1MouseDown();
    void Shape1MouseMove(int x);
    void Shape1MouseUp();

    // "Выполнить заливку  выделенной фигуры".
    void Label9Click();

    // The filled figure made ready for the point matrix, shared by Label28
    // and the point-matrix command Label51: tabulates and repaints both
    // graphs, paints the base rectangle and the figure over it, and sets
    // the spacing to 3 for the count that follows. A range or fill limits
    // that the arrays cannot serve are refused as the fill refuses them, and
    // the running handler ends there.
    void CurveFigureSteps();

    // The refusal of the fill, for every command that reads the fill limits
    // again: a range the arrays cannot hold, or limits out of order or
    // outside start .. end, are shown as the fill shows them and sent back
    // to be entered again. True when refused; the caller then stops.
    bool FillLimitsRefused(double start, double end, double left, double right);

    // Repaints both graphs from the tabulation (f1 blue, f2 in `second`),
    // pumping events after each point; returns the number of points.
    int RepaintGraphs(Color second);

    // The painting steps that the fill and the measuring methods share on
    // the figure between the graphs.
    //
    // The tabulation index of a fill limit v: Round((v - ArgStart) /
    // ArgStep), the point whose fill line lies in the column of v.
    double LimitIndex(double v) const;
    // Draws the fill lines Round(FillLeft) .. Round(FillRight) one pixel wide
    // in the figure colour, recording the base's top and bottom for each
    // line, pumping events after each.
    void DrawFillLines();
    // The same lines, leaving the base rows of the lines as they are.
    void DrawFigureLines();
    // The limits as the fields hold them now (events ran since they were
    // read), refused as the fill refuses them; when accepted, the fill lines
    // between them drawn again. False when refused.
    bool RedrawFillAtFieldLimits();
    // A region between the fill limits (FillLeft .. FillRight) that leaves
    // the plane is refused as the fill refuses it, for the commands that
    // count what the plane shows. True when refused.
    bool RegionRefused();
    // The base over the box BoxLeft .. BoxRight x BoxBottom .. BoxTop, the
    // rectangle curves::BaseRectangle, wholly in the base colour (its
    // outline one pixel wide included).
    void PaintBase();
    // The random search of the region's height between the limits `left`
    // and `right` (SampleRegion), with the box, `RegionWidth`,
    // `RegionHeight` and `FigureSize` it leaves.
    void SampleBox(double left, double right, curves::SampleSeed seed);

private:
    enum class Report { MessageBox, Panel };
    // Refuses a range that needs more points than a tabulation holds.
    bool RangeRefused(double start, double end, Report how);
    // Refuses fill limits that lie outside the range or are in the wrong
    // order.
    bool LimitsRefused(double start, double end, double left, double right);

    void RefuseEndBeyondScreen();
    // The fill's refusal of limits between which a graph leaves the plane.
    void RefuseRegionOffPlane();
    // On the error panel, the end entered again: an end off the screen, a
    // range that does not run from left to right, an empty end.
    void RefuseEndOnPanel(const char* message);
    // An empty start or end of the range, on the panel: true when refused.
    bool RangeFieldsBlank();
    // Where the sighting circle's left edge may go: its line stays on the
    // plane, and once graphs are tabulated, within their range.
    int SightLeft(int wanted) const;

    void CompileFormulas();
    // Tabulates from `start` over n points and paints both graphs, the
    // first one storing the fill lines when asked.
    curves::OwnValues TabulateAndPlot(double start, int n, bool fillLines);
    // The plot of the solvers and of the plot-and-prepare picture: compiles,
    // takes the range from the fields, tabulates and paints.
    curves::OwnValues PlotForSolving(bool fillLines);
    void PaintGraph(int which, double start, int n, bool fillLines);
    // Records candidates, groups and roots in the state; returns the groups.
    int SearchRoots(const curves::OwnValues& own);
    void DotAt(double x, double y);
    void DrawRootDots();
    void RepaintRoots();
    // The fill lines, one pixel wide in the figure colour, pumping events
    // after each; with `recordBase` each line records the base's rows.
    void DrawLines(bool recordBase);

    bool sameTexts() const;
private:
    Entry& entry_;
    Figures& figures_;
};
