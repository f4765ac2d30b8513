/*
 * Scales a fixed table of six shape kinds to whole-pixel figure and base sizes at size s, and
 * turns a base's pixel size into its sides or radius and area in plane units. The polygon has no
 * table row: its base comes from its disc radius instead. StoreKnownBase then writes that base
 * into AppState, so FigureName, FigureSize and PiValue must be set first.
 */
#include "KindGeometry.h"
#include "AppState.h"
#include "FigureKind.h"
#include "Numbers.h"

#include <algorithm>

namespace geometry {

namespace {

// One row a kind: what its figure and its base are, and their pixel sizes
// at size s as multiples of s (each rounded to whole pixels, halves to even).
struct Row {
    const char* kind;
    Outline figure;
    double figureWidth, figureHeight;
    Outline base;
    double baseWidth, baseHeight;
};

// Sizes are pixels at s = 1 and are multiplied by s. The square in a circle has a 70.5 figure
// inside a 100 disc.
constexpr Row Rows[] = {
    {kind::Square, Outline::Square, 100, 100, Outline::Square, 100, 100},
    {kind::Rectangle, Outline::Rectangle, 100, 50, Outline::Rectangle, 100, 50},
    {kind::Circle, Outline::Circle, 100, 100, Outline::Circle, 100, 100},
    {kind::Ellipse, Outline::Ellipse, 100, 50, Outline::Rectangle, 100, 50},
    {kind::CircleInSquare, Outline::Circle, 100, 100, Outline::Square, 100, 100},
    {kind::SquareInCircle, Outline::Square, 70.5, 70.5, Outline::Circle, 100, 100},
};

const Row* rowOf(const QString& kind)
{
    // The first row whose kind matches wins; no match gives nullptr, which callers read as a kind
    // that is not a shape kind.
    for (const Row& r : Rows)
        if (isKind(kind, r.kind))
            return &r;
    return nullptr;
}

// RoundInt rounds halves to even and throws on non-finite or out-of-range values: 70.5 at s = 1
// gives 70, and 100 at s = 1.3 gives 130.
QSize pixels(double width, double height, double s) { return QSize(RoundInt(width * s), RoundInt(height * s)); }

bool isRound(Outline o) { return o == Outline::Circle || o == Outline::Ellipse; }

} // namespace

std::optional<ShapeKindDrawing> ShapeKindAt(const QString& kind, double s)
{
    const Row* r = rowOf(kind);
    if (!r)
        return std::nullopt;
    return ShapeKindDrawing{{r->figure, pixels(r->figureWidth, r->figureHeight, s)},
                            {r->base, pixels(r->baseWidth, r->baseHeight, s)}};
}

bool IsShapeKind(const QString& kind) { return rowOf(kind) != nullptr; }

bool CountsOnGrid(const QString& kind)
{
    return IsShapeKind(kind) || isKind(kind, kind::Polygon) || isKind(kind, kind::Picture) ||
           isKind(kind, kind::Curves);
}

bool CoversBase(const QString& kind)
{
    for (const char* k : {kind::Polygon, kind::Picture, kind::Curves, kind::HandDrawn})
        if (isKind(kind, k))
            return true;
    return false;
}

// For example, centre 278 with boxTop 1 gives 328.
int BaseStopLine(int planeCentreY, double boxTop) { return RoundInt(planeCentreY + 50 * boxTop); }

double PolygonRadius(double s) { return 50 * s; }

int PolygonDiscRadius(double s) { return RoundInt(51 * s); }

KnownBase RectangleBase(QSize px)
{
    KnownBase b;
    b.width = double(px.width()) / PixelsPerUnit;
    b.height = double(px.height()) / PixelsPerUnit;
    b.area = b.width * b.height;
    return b;
}

KnownBase DiscBase(double diameterPixels, double pi)
{
    KnownBase b;
    b.round = true;
    b.radius = diameterPixels / 2 / PixelsPerUnit;
    b.area = pi * b.radius * b.radius;
    return b;
}

std::optional<KnownBase> KnownBaseOf(const QString& kind, double s, double pi)
{
    // The diameter is twice the rounded radius: s = 1 gives 102 pixels, a radius of 1.02 units.
    if (isKind(kind, kind::Polygon))
        return DiscBase(2.0 * PolygonDiscRadius(s), pi);
    const std::optional<ShapeKindDrawing> d = ShapeKindAt(kind, s);
    if (!d)
        return std::nullopt;
    // A round base takes the smaller side as its diameter: 130 pixels gives radius 1.3 and area pi
    // × 1.69.
    const QSize px = d->base.pixels;
    // A circle or a square is the largest that fits its bounds.
    if (isRound(d->base.outline))
        return DiscBase(std::min(px.width(), px.height()), pi);
    return RectangleBase(px);
}

void StoreKnownBase(AppState& s, const KnownBase& base)
{
    // A round base keeps the previously stored width and height.
    if (!base.round) {
        s.BaseWidth = base.width;
        s.BaseHeight = base.height;
    }
    s.BaseArea = base.area;
}

bool StoreKnownBase(AppState& s)
{
    const std::optional<KnownBase> base = KnownBaseOf(s.FigureName, s.FigureSize, s.PiValue);
    // A kind without a known base leaves the state unchanged.
    if (base)
        StoreKnownBase(s, *base);
    return base.has_value();
}

} // namespace geometry
