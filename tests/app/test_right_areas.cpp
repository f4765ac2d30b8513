// Every standard figure and the polygon, at every size the size field
// offers, measured by the point matrix and by its knob, comes out near the
// area of the figure as drawn; each release of the knob counts the lattice of
// its spacing on the drawing, as a lattice count written here gives it. The drawn areas are worked out here from the
// shapes' pixel sizes (50 pixels a unit, the halves of a pixel rounded to
// even) or, for the polygon painted on the window, from its pixels.
#include "Form.h"
#include "OpenWindow.h"
#include "figures/Figures.h"
#include "measure/ChordCover.h"
#include "measure/CurveMatrix.h"
#include "measure/Measure.h"
#include "measure/PointSlider.h"
#include "state/FigureKind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

const std::vector<double> Sizes = {1, 1.3, 1.7, 2, 2.5, 3, 4, 5};

// Round to nearest, halves to even, as the figures are drawn.
int pixels(double v) { return int(std::nearbyint(v)); }

QString sizeText(double s) { return QString::number(s).replace(QLatin1Char('.'), QLatin1Char(',')); }

struct ShapeKindCase {
    const char* name;
    void (Figures::*icon)();
    double width, height; // the figure's pixels at size 1
    bool oval;
};

const ShapeKindCase ShapeKinds[] = {
    {"Квадрат", &Figures::Image10Click, 100, 100, false},
    {"Прямоугольник", &Figures::Image11Click, 100, 50, false},
    {"Круг", &Figures::Image12Click, 100, 100, true},
    {"Эллипс", &Figures::Image13Click, 100, 50, true},
    {"Круг в квадрате", &Figures::Image17Click, 100, 100, true},
    {"Квадрат в окружности", &Figures::Image18Click, 70.5, 70.5, false},
};

// The lattice a release counts, worked out on the drawing as it stands before
// the count: every point (cx + E·i, cy − E·r) of the drawing, i and r any
// whole numbers, on the figure's colour (Nф) or on the base colour; Nо is the
// base points, with the figure's when the figure lies on its base (the
// polygon on its disc). And the bounds the lattice allows: a convex set of A
// pixels with a perimeter of at most P (that of its bounding box) holds
// between (A − P·E − E²) / E² and (A + P·E + E²) / E² points of a lattice of
// spacing E.
struct Lattice {
    int figure = 0, base = 0;
    double lowArea = 0, highArea = 0;  // Sо · Nф / Nо at the ends the lattice allows
};

struct Pixels {
    long long count = 0;
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    void add(int x, int y)
    {
        ++count;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    double perimeter() const { return count ? 2.0 * (right - left + 1 + bottom - top + 1) : 0; }
};

// The drawing as a release draws it before counting: the figure's and the
// base's pixels.
struct Drawing {
    QImage image;
    Color figure = 0;
    bool figureOnBase = false;
    Pixels figurePixels, basePixels;
};

Drawing drawingOf(const QImage& image, Color figure, bool figureOnBase)
{
    Drawing d{image, figure, figureOnBase, {}, {}};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Color c = image.pixel(x, y) & 0xFFFFFFu;
            if (c == figure)
                d.figurePixels.add(x, y);
            if (c == colors::Base || (figureOnBase && c == figure))
                d.basePixels.add(x, y);
        }
    return d;
}

Lattice latticeOf(const Drawing& d, int cx, int cy, int step, double baseArea)
{
    Lattice l;
    const QImage& image = d.image;
    // The lattice's first column and row on the drawing.
    const int x0 = cx - step * (cx / step), y0 = cy - step * (cy / step);
    for (int y = y0; y < image.height(); y += step)
        for (int x = x0; x < image.width(); x += step) {
            const Color c = image.pixel(x, y) & 0xFFFFFFu;
            l.figure += c == d.figure;
            l.base += c == colors::Base || (d.figureOnBase && c == d.figure);
        }
    const double e = step;
    const auto fewest = [e](const Pixels& p) { return std::max(0.0, (p.count - p.perimeter() * e - e * e) / (e * e)); };
    const auto most = [e](const Pixels& p) { return (p.count + p.perimeter() * e + e * e) / (e * e); };
    l.lowArea = baseArea * fewest(d.figurePixels) / most(d.basePixels);
    l.highArea = baseArea * most(d.figurePixels) / std::max(1.0, fewest(d.basePixels));
    return l;
}

struct RightAreas : WindowTest<> {
    // A shape kind drawn at size s, its base sliding away; returns the
    // figure's area as drawn.
    double drawShapeKind(const ShapeKindCase& k, double s)
    {
        (f().figures.get()->*k.icon)();
        f().w.LabeledEdit1.setText(sizeText(s));
        const int w = pixels(k.width * s), h = pixels(k.height * s);
        EXPECT_EQ(f().w.Shape3.width(), w) << k.name << " " << s;
        EXPECT_EQ(f().w.Shape3.height(), h) << k.name << " " << s;
        // The base starts sliding; the count puts it on its stop line.
        f().figures->Label19Click();
        f().t.Timer5.fire();
        return k.oval ? std::numbers::pi * w * h / 4 / 2500 : double(w) * h / 2500;
    }

    // The regular polygon drawn at size s; returns the area of its pixels.
    double drawPolygon(int sides, double s)
    {
        f().figures->Image14MouseDown();
        f().figures->Image14Click();
        f().w.LabeledEdit2.setText(QString::number(sides));
        f().w.LabeledEdit3.setText(sizeText(s));
        const QImage& drawing = f().surface.display();
        int blue = 0;
        for (int y = 0; y < drawing.height(); ++y)
            for (int x = 0; x < drawing.width(); ++x)
                blue += (drawing.pixel(x, y) & 0xFFFFFFu) == 0x0000FFu;
        return blue / 2500.0;
    }

    // The figure as a release draws it again before counting, every time the
    // same.
    Drawing drawnForCount()
    {
        const bool polygon = isKind(f().s.FigureName, kind::Polygon);
        if (polygon)
            f().figures->PreparePolygonCount();
        else
            f().figures->PrepareShapeCount();
        return drawingOf(f().surface.display().copy(), *figureColor(f().s.FigureName), polygon);
    }

    // A knob release at the knob's left edge `left`: its spacing is
    // round(left / 10), and its counts are those of the lattice of that
    // spacing on the drawing.
    double releaseAt(int left, const Drawing& drawing, const std::string& what)
    {
        const int step = pixels(left / 10.0);
        f().slider->Image9MouseDown(8, 8);
        f().slider->Image9MouseMove(left - f().w.Image9.left());
        f().slider->Image9MouseUp();
        EXPECT_EQ(f().s.PointStep, step) << what;
        const Lattice l = latticeOf(drawing, f().s.PlaneCentreX, f().s.PlaneCentreY, step, f().s.BaseArea);
        EXPECT_EQ(f().s.FigurePoints, l.figure) << what << " at knob " << left;
        EXPECT_EQ(f().s.BasePoints, l.base) << what << " at knob " << left;
        EXPECT_GE(f().s.AreaAlt, l.lowArea) << what << " at knob " << left;
        EXPECT_LE(f().s.AreaAlt, l.highArea) << what << " at knob " << left;
        return f().s.AreaAlt;
    }

    // The knob at each of its stops: spacings 4 to 13, each release the
    // lattice's; the series' mean is the mean of the releases' areas, and
    // with the errors of ten spacings it comes within 10 % of the drawn area.
    void knobStops(double drawn, const std::string& what)
    {
        const Drawing drawing = drawnForCount();
        double sum = 0;
        for (int left : {40, 50, 60, 70, 80, 90, 100, 110, 120, 126})
            sum += releaseAt(left, drawing, what);
        EXPECT_EQ(f().s.ResultRows, 10) << what;
        EXPECT_NEAR(f().s.AreaByMatrix, sum / 10, 1e-9 * drawn) << what << " series mean";
        EXPECT_NEAR(f().s.AreaByMatrix, drawn, 0.10 * drawn) << what << " series mean";
    }
};

} // namespace

// The first count of the point-matrix command, spacing 7.
TEST_F(RightAreas, ShapeKindsFirstCount)
{
    for (const ShapeKindCase& k : ShapeKinds)
        for (double s : Sizes) {
            const double drawn = drawShapeKind(k, s);
            f().measure->Label51Click();
            EXPECT_NEAR(f().s.AreaByMatrix, drawn, 0.10 * drawn) << k.name << " size " << s;
        }
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(RightAreas, PolygonsFirstCount)
{
    for (int sides = 3; sides <= 8; ++sides)
        for (double s : Sizes) {
            const double drawn = drawPolygon(sides, s);
            f().measure->Label51Click();
            EXPECT_NEAR(f().s.AreaByMatrix, drawn, 0.10 * drawn) << sides << " sides, size " << s;
        }
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(RightAreas, ShapeKindsAtTheKnobsStops)
{
    for (const ShapeKindCase& k : ShapeKinds)
        for (double s : {3.0, 4.0, 5.0}) {
            const double drawn = drawShapeKind(k, s);
            f().measure->Label51Click();
            knobStops(drawn, std::string(k.name) + " size " + std::to_string(s));
        }
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(RightAreas, PolygonsAtTheKnobsStops)
{
    for (int sides : {3, 5, 8})
        for (double s : {3.0, 4.0, 5.0}) {
            const double drawn = drawPolygon(sides, s);
            f().measure->Label51Click();
            knobStops(drawn, std::to_string(sides) + " sides, size " + std::to_string(s));
        }
    EXPECT_TRUE(platform.boxes.empty());
}

// The chord cover of the circle and the ellipse at sizes that are not
// whole: within 5 % of the area as drawn.
TEST_F(RightAreas, ChordCoverAtFractionalSizes)
{
    struct Case {
        int kind; // index into ShapeKinds
        double size;
    };
    for (const Case c : {Case{2, 1.3}, Case{2, 2.5}, Case{2, 4}, Case{3, 2.5}, Case{3, 3}}) {
        const ShapeKindCase& k = ShapeKinds[c.kind];
        const double drawn = drawShapeKind(k, c.size);
        f().measure->Label51Click();
        ASSERT_TRUE(f().w.Label44.visible()) << k.name;
        f().cover->Label44Click();
        f().cover->Label48Click();
        EXPECT_NEAR(f().s.AreaAlt, drawn, 0.05 * drawn) << k.name << " size " << c.size;
    }
    EXPECT_TRUE(platform.boxes.empty());
}

// The hidden polygon check leaves the knob at spacing 3 (on a plane with no
// blue outline its own count ends in its 0/0 box, which is not what this
// is about); a release there, the knob not moved, counts the whole lattice
// on the figure and on the base slid below it. At size 1 the base reaches
// 150 pixels below the centre, past 40 steps of 3; at size 5 it runs past
// the bottom of the window.
TEST_F(RightAreas, ReleaseAtTheHiddenChecksSpacingCountsTheWholeBase)
{
    for (double s : {1.0, 5.0}) {
        const std::string what = "square size " + std::to_string(s);
        const double drawn = drawShapeKind(ShapeKinds[0], s);
        f().measure->Label51Click();
        f().dispatch([this] { f().curveMatrix->Label49Click(); });
        ASSERT_EQ(f().w.Image9.left(), 33) << what;
        platform.boxes.clear();

        const Drawing drawing = drawnForCount();
        ASSERT_GT(drawing.basePixels.bottom, f().s.PlaneCentreY + 3 * 40 * s) << what;
        f().slider->Image9MouseDown(8, 8);
        f().slider->Image9MouseUp();
        ASSERT_EQ(f().s.PointStep, 3) << what;
        const Lattice l = latticeOf(drawing, f().s.PlaneCentreX, f().s.PlaneCentreY, 3, f().s.BaseArea);
        EXPECT_EQ(f().s.FigurePoints, l.figure) << what;
        EXPECT_EQ(f().s.BasePoints, l.base) << what;
        EXPECT_GE(f().s.AreaAlt, l.lowArea) << what;
        EXPECT_LE(f().s.AreaAlt, l.highArea) << what;
        if (s == 1.0)
            EXPECT_NEAR(f().s.AreaAlt, drawn, 0.10 * drawn) << what;
    }
    EXPECT_TRUE(platform.boxes.empty());
}
