#pragma once
// The grid pass of the point matrix as a plain routine over any drawing: the
// window's count runs it on the window surface, the convergence experiment
// on a copy of the figure and its base painted clean, so that both count by
// the very same rules.
#include "platform/state/AppState.h"
#include "platform/surface/Canvas.h"

#include <QString>

namespace matrix {

// The index range of the pass is this many indices per plane unit of the
// scan box.
inline constexpr int ScanScale = 40;

// What the pass reads of the figure: its kind (which colour is the figure),
// the plane centre the grid is laid about and the scan box in plane units.
struct Scan {
    QString figureName;
    int cx = 0, cy = 0;
    double left = 0, right = 0, bottom = 0, top = 0;
};
// The scan of the current figure.
Scan ScanOf(const AppState& s);

struct Counts {
    int figure = 0;  // Nф: points on the figure colour
    int base = 0;    // Nо: points on the base colour
};

// The grid pass with spacing `step` over the drawing: grid point (i, r) is
// pixel (cx + step·i, cy − step·r), over every such point of the drawing
// (at spacing 0 the single point of index round(40 × left), round(40 ×
// bottom)), so the figure and its base are covered whole at every spacing.
// The figure pass counts and
// marks the points on the figure colour of the kind (its point and the
// pixel to its right turn yellow), then the base pass those on the base
// colour (turning them the base hit colour). Only colour decides; the
// figure between graphs is counted inside its base rectangle only.
Counts GridPass(Canvas& drawing, const Scan& scan, int step);

// The count of the current figure at the state's spacing `PointStep` on the
// drawing: Nф into `FigurePoints`, Nо into `BasePoints`. The point-matrix
// command, the knob and the curve figure's matrix all count with it.
void MatrixCount(AppState& s, Canvas& drawing);

// Marks every grid point (cx + step·i, cy − step·r), r in r0..r1 and i in
// i0..i1, that shows `wanted`, and its right-hand neighbour, in `mark`;
// returns how many it marked.
int MarkPoints(Canvas& drawing, int cx, int cy, long long r0, long long r1, long long i0, long long i1, int step,
               Color wanted, Color mark);

} // namespace matrix
