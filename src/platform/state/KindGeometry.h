#pragma once
#include <QSize>
#include <QString>
#include <optional>

// How the standard figures and their bases are drawn at a size s (1 size
// unit = 1 plane unit = 50 pixels; the figure's half-width is s), and the
// known base of every kind.
//
// The known base is the base as drawn: its sides are its pixel sizes / 50
// and a round base's radius is half its pixel diameter / 50. The counts
// compare the figure with the base that is on the surface, so only the area
// of that very base scales their ratio to the figure's area: a base drawn
// 130 pixels wide (size 1,3) is 2,6 units, not the 3 units of its nearest
// whole number.
namespace geometry {

inline constexpr int PixelsPerUnit = 50;

// The outline of a shape control.
enum class Outline { Rectangle, Square, Circle, Ellipse };

struct ShapeDrawing {
    Outline outline;
    QSize pixels;
};

// The figure and the base of one of the six shape kinds (square, rectangle,
// circle, ellipse, circle in a square, square in a circle) at size s, each
// centred on the plane centre. Nothing for other kinds.
struct ShapeKindDrawing {
    ShapeDrawing figure;
    ShapeDrawing base;
};
std::optional<ShapeKindDrawing> ShapeKindAt(const QString& kind, double s);

// Whether the kind is one of the six shape kinds of the table.
bool IsShapeKind(const QString& kind);

// Whether the grid pass counts a figure of that kind by its colour: the six
// shape kinds, the polygon, the picture and the figure between the graphs.
// The hand-drawn figure has a pass of its own and the land plot is counted
// on its map, so neither is one of them.
bool CountsOnGrid(const QString& kind);
// Whether a figure of that kind lies inside its base and covers base
// points, which then belong to the base as well: the polygon, the picture,
// the hand-drawn figure and the figure between the graphs. The square in a
// circle is not one of them: its base has been slid away from under it.
bool CoversBase(const QString& kind);

// The line the base of a shape kind slides down to: its top comes to rest
// 50 x BoxTop pixels below the plane centre, for the square, the circles
// and the ellipse the lower edge of the figure.
int BaseStopLine(int planeCentreY, double boxTop);

// The regular polygon: the radius of its circumscribed circle, 50s pixels,
// and of its base disc, painted a little larger, round(51s) pixels.
double PolygonRadius(double s);
int PolygonDiscRadius(double s);

struct KnownBase {
    bool round = false;       // a disc, known by its radius
    double width = 0;         // sides in plane units (rectangular bases)
    double height = 0;
    double radius = 0;        // plane units (round bases)
    double area = 0;
};

// A rectangular base drawn with these pixel sizes.
KnownBase RectangleBase(QSize pixels);
// A round base of this pixel diameter; its area with the given value of pi.
KnownBase DiscBase(double diameterPixels, double pi);

// The known base of a kind at size s (the six shape kinds and the polygon),
// with the given value of pi for round bases. Nothing for other kinds.
std::optional<KnownBase> KnownBaseOf(const QString& kind, double s, double pi);

} // namespace geometry

struct AppState;

namespace geometry {

// Stores a known base: `BaseArea`, and for a rectangular base its sides
// `BaseWidth` and `BaseHeight` (a round base leaves them as they are).
void StoreKnownBase(AppState& s, const KnownBase& base);
// The known base of the current figure (`FigureName` at `FigureSize`, pi
// `PiValue`) stored; false, storing nothing, for a kind without one.
bool StoreKnownBase(AppState& s);

} // namespace geometry
