#pragma once
#include "platform/Subsystem.h"

#include <QRect>

class Results;

// The land plot: a map `Uchastok` over the plane, on which the plot is one
// region of its own colour. Its measurement is its own: "Залить точками
// основу участка" (`Label17`) covers the map with a lattice of purple points,
// the base; "Залить  точками участок" (`Label32`) marks the lattice points on
// the plot's colour in yellow and gives the area Sф = Nф / Nо × Sо, with the
// map's rectangle as the known base Sо. The knob `Image27` chooses another
// spacing and lays a new base; each plot pass adds a row to the results grid
// and the mean of the series. The point-matrix command `Label51` is no
// measurement of the land plot and is not offered while it is the figure.
class LandPlot : public Subsystem {
public:
    LandPlot(MainForm& form, Results& results);

    // The palette icon "Земельный участок".
    void Image24Click();
    // "Залить точками основу участка": the first base.
    void Label17Click();
    // "Залить  точками участок": the plot, its area and its row.
    void Label32Click();
    // The spacing knob of the land plot on the slider panel.
    void Image27MouseDown();
    void Image27MouseMove(int x);
    void Image27MouseUp();
    // A click on the map hides the picture figure.
    void UchastokClick();

private:
    // The base values from the map's size, and the scan box about them.
    void SetBase();
    // One more measurement of the series, laid out by the base that opens it.
    void OpenMeasurement();
    // Purple points on every lattice point strictly inside the map.
    void BasePass(long long r0, long long r1, long long c0, long long c1);
    // Yellow points on every lattice point that shows the plot's colour.
    // False when another figure was chosen while the pass let events in.
    bool PlotPass(long long r0, long long r1, long long c0, long long c1);
    bool mapIsTheFigure() const;
    void CentreOnMap();
    void ShowBaseCount();
private:
    Results& results_;
};

namespace landplot {

// The map is drawn at 1,4 plane units per 50 pixels.
inline constexpr double UnitsPer50Pixels = 1.4;

// The known base of a map of width × height pixels: its rectangle in plane
// units and the area (267 × 201 pixels: 7,476 × 5,628 = 42,074928).
struct Base {
    double width;
    double height;
    double area;
};
Base BaseOf(int widthPixels, int heightPixels);

// Spacings of the lattice in pixels from the knob's left edge: the first
// base (left / 10), while dragging (left × 0,4) and at the release
// (left × 0,28); halves to even.
int FirstBaseSpacing(int knobLeft);
int DragSpacing(int knobLeft);
int ReleaseSpacing(int knobLeft);
// Where the dragged knob stops: from the track's left edge to 150 pixels
// (the track's width / 1,17) right of it.
int KnobLeft(int wanted, int trackLeft, int trackWidth);

// The indices from..to of the lattice points centre + step × index that lie
// strictly between lo and hi; from > to when there are none.
struct IndexRange {
    long long from, to;
    long long count() const { return to >= from ? to - from + 1 : 0; }
};
IndexRange StrictlyInside(long long from, long long to, int centre, int step, int lo, int hi);

// Lattice points (cx + step·c, cy − step·r), r in r0..r1, c in c0..c1,
// strictly inside the rectangle `area` (its edges excluded).
long long PointsInside(const QRect& area, int cx, int cy, int step, long long r0, long long r1, long long c0,
                       long long c1);

} // namespace landplot
