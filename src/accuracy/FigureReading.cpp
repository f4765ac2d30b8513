/*
 * Reads which figure the window shows and works out its exact area with texts explaining it.
 * ReadFigureKey checks the state and controls and sets the key's class only when the figure is
 * drawn as recorded. Polygon and hand-drawn keys also carry a hash of their vertices in `points`.
 * FindExactArea dispatches on that class to one function per kind, which fills the ExactFigure's
 * text, area, formula with numbers and note. The region between graphs may take a CurveArea
 * already computed in the background instead of working it out itself.
 */
#include "FigureReading.h"
#include "accuracy/numerics/ExactArea.h"
#include "curves/Region.h"
#include "platform/state/FigureKind.h"
#include "platform/state/KindGeometry.h"
#include "platform/state/Numbers.h"
#include "ExactTexts.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstring>

using namespace exacttext;

namespace accuracy {

namespace {

// A hash of a run of numbers, a 64-bit word at a time (FNV-1a's mixing).
struct Hash {
    std::uint64_t h = 1469598103934665603ull;
    void word(std::uint64_t v)
    {
        h ^= v;
        h *= 1099511628211ull;
        // After each multiply, the high bits are folded back into the low ones before the next
        // word.
        h ^= h >> 29;
    }
    void add(double v)
    {
        std::uint64_t bits = 0;
        // The double's bit pattern is hashed, so 0.0 and −0.0 give different hashes.
        std::memcpy(&bits, &v, sizeof bits);
        word(bits);
    }
    // The uint32_t casts keep a negative `b` from sign-extending over `a` in the high half.
    void add(int a, int b) { word(std::uint64_t(std::uint32_t(a)) << 32 | std::uint32_t(b)); }
};

bool isShapeKind(const QString& name) { return geometry::IsShapeKind(name); }

// The size field holds the size the figure was drawn at.
bool sizeFieldHolds(const Edit& field, double size)
{
    double typed = 0;
    // The text must parse to exactly the drawn size. Text edited to another value, or text that
    // does not parse, means the figure no longer counts as drawn.
    return TryStrToFloat(field.text(), typed) && typed == size;
}

bool validSize(double size) { return size > 0 && size <= 5; }

// Where the contour of a drawing lies on the plane picture, its blue line is
// there; a pen chosen anew, a new figure or a new entry wipe it.
bool contourOnPlane(const MainForm& f, int n)
{
    const Picture& plane = f.w.Image6;
    // The contour is walked from its last point back. The first point inside the picture decides
    // the answer by its one pixel being pure blue.
    for (int i = n; i >= 1; --i) {
        const int x = f.s.ContourX[i], y = f.s.ContourY[i];
        if (x >= 0 && y >= 0 && x < plane.width() && y < plane.height())
            return plane.pixel(x, y) == rgb(0, 0, 255);
    }
    // Drawn wholly outside the picture: nothing there to wipe it.
    return true;
}

QString u8(const char* s) { return QString::fromUtf8(s); }
QString formula(const std::string& text) { return QString::fromStdString(text); }

// A coordinate of a crossing: five decimals.
QString place(double x)
{
    QString t = QString::number(x, 'f', 5);
    t.replace(u'.', DecimalSeparator);
    if (t.startsWith(u'-'))
        t.replace(0, 1, QStringLiteral("−"));
    return t;
}

QString pixelsText(int width, int height) { return QStringLiteral("%1 × %2 пикселей").arg(width).arg(height); }

// ---------------------------------------------------------------- per figure

void shapeArea(const MainForm& f, const FigureKey& k, ExactFigure& e)
{
    // `kind` is read from the control's shape, and the pixel sizes come from the key.
    const auto kind = ShapeKind(k.shape);
    int width = k.width, height = k.height;
    // A square or circle shape draws its figure in the smaller side.
    if (kind == ShapeKind::Square || kind == ShapeKind::Circle)
        width = height = std::min(width, height);
    const bool oval = kind == ShapeKind::Ellipse || kind == ShapeKind::Circle;
    e.present = true;
    e.text = f.s.FigureName + QStringLiteral(", размер ") + Significant(k.size);
    e.known = true;
    // The texts divide by 100 for oval radii and by 50 for box sides. A 100 × 100 circle gives r =
    // 1; a 150 × 100 rectangle gives "S = a·b = 3·2".
    e.area = accuracy::shapeArea(oval ? Outline::Oval : Outline::Box, width, height);
    const QString S = Significant(e.area);
    if (oval && width == height)
        e.how = QStringLiteral("S = π·r² = 3,14159·%1² = %2").arg(Significant(width / 100.0), S);
    else if (oval)
        e.how = QStringLiteral("S = π·a·b = 3,14159·%1·%2 = %3")
                    .arg(Significant(width / 100.0), Significant(height / 100.0), S);
    else if (width == height)
        e.how = QStringLiteral("S = a² = %1² = %2").arg(Significant(width / 50.0), S);
    else
        e.how = QStringLiteral("S = a·b = %1·%2 = %3").arg(Significant(width / 50.0), Significant(height / 50.0), S);
    e.note = QStringLiteral("Размеры взяты с нарисованной фигуры: %1, 50 пикселей — одна единица.")
                 .arg(pixelsText(width, height));
}

// The corners of the outline as the polygon is drawn: vertex k of n at the
// angle 2k·PiValue / n, its offsets from the centre truncated to pixels.
bool cornersAreOfThisPolygon(const AppState& s, const FigureKey& k)
{
    const double radius = 50 * k.size;
    for (int i = 1; i <= k.count; ++i) {
        // Angles are measured from straight up. With x = sin and y = −cos on a downward y axis,
        // the vertices run clockwise on screen. The test uses exact equality because the stored
        // vertices are these same truncated values.
        const double theta = 2.0 * i * k.pi / k.count;
        if (s.PolyVertexX[i] != double(k.cx + Trunc(std::sin(theta) * radius)) ||
            s.PolyVertexY[i] != double(k.cy - Trunc(std::cos(theta) * radius)))
            return false;
    }
    return true;
}

void polygonArea(const MainForm& f, const FigureKey& k, ExactFigure& e)
{
    const AppState& s = f.s;
    // Corners of another side count: the polygon of this one is not drawn.
    if (!cornersAreOfThisPolygon(s, k))
        return;
    std::vector<Point> corners;
    corners.reserve(std::size_t(k.count) + 1);
    // The outline starts at the top point and runs through the vertices.
    corners.push_back({double(k.cx), double(k.cy - RoundInt(50 * k.size))});
    for (int i = 1; i <= k.count; ++i)
        corners.push_back({s.PolyVertexX[i], s.PolyVertexY[i]});
    const double pixels = shoelace(corners);
    e.present = true;
    e.text = QStringLiteral("Многоугольник, число сторон %1, размер %2").arg(k.count).arg(Significant(k.size));
    e.known = true;
    // The area in pixels is divided by PixelsPerUnit². The `how` text writes this divisor as 2
    // 500.
    e.area = pixels / (PixelsPerUnit * PixelsPerUnit);
    e.how = QStringLiteral("площадь многоугольника по его вершинам: S = %1 / 2 500 = %2")
                .arg(HalfPixels(pixels), Significant(e.area));
    e.note = QStringLiteral("Контур нарисован от верхней точки через %1 %2; площадь в пикселях делится на "
                            "50² = 2 500 пикселей в единице площади.")
                 .arg(k.count)
                 .arg(Plural(k.count, "вершину", "вершины", "вершин"));
}

QString functionName(int which) { return which == 1 ? QStringLiteral("f₁") : QStringLiteral("f₂"); }

void curvesArea(const MainForm& f, const FigureKey& k, ExactFigure& e, const CurveArea* computed)
{
    e.present = true;
    e.text = QStringLiteral("Фигура") + f.s.FigureName + QStringLiteral(" f₁(x) = %1 и f₂(x) = %2, от %3 до %4")
                                                             .arg(formula(k.f1), formula(k.f2), Significant(k.a),
                                                                  Significant(k.b));
    const QString integral =
        QStringLiteral("S = ∫|f₁ − f₂| dx от %1 до %2").arg(Significant(k.a), Significant(k.b));
    // A result handed in is used as it stands; otherwise the integral is worked out here.
    const CurveArea c = computed ? *computed : curveArea(k.f1, k.f2, k.a, k.b);
    using O = CurveArea::Outcome;
    if (c.outcome == O::Costly) {
        e.how = integral;
        // Too much for a handler: worked out in the background; too much for
        // that as well: no area.
        e.pending = !computed;
        e.note = computed ? QStringLiteral("Разность функций меняет знак так часто, что за отведённое время "
                                           "интеграл найти не удалось: точную площадь указать нельзя.")
                          : QStringLiteral("Разность функций меняет знак очень часто: точная площадь "
                                           "вычисляется, она появится здесь, как только будет найдена.");
        return;
    }
    if (c.outcome != O::Exact) {
        e.how = integral;
        // `failing` is 0 when the difference of the functions fails, and 1 or 2 when f₁ or f₂
        // does.
        const QString which = c.failing == 0 ? QString() : functionName(c.failing);
        switch (c.outcome) {
        case O::NoFormula:
            e.note = QStringLiteral("Формулу %1 не удаётся разобрать: %2").arg(which, formula(c.message));
            break;
        case O::Undefined:
            e.note = c.failing == 0
                         ? (c.message == "Invalid floating point operation"
                                ? QStringLiteral("При x = %1 разность функций не является числом: точную "
                                                 "площадь указать нельзя.")
                                : QStringLiteral("При x = %1 разность функций слишком велика для вычислений: "
                                                 "точную площадь указать нельзя."))
                               .arg(Significant(c.failingAt))
                         : QStringLiteral("Функция %1 не определена при x = %2: на этом участке нет фигуры, и "
                                          "точную площадь указать нельзя.")
                               .arg(which, Significant(c.failingAt));
            break;
        case O::Random:
            e.note = QStringLiteral("Формула %1 содержит случайные числа (rnd): её график меняется при каждом "
                                    "вычислении, и точной площади у фигуры нет.")
                         .arg(which);
            break;
        // Every other outcome is reported as the difference growing without bound near
        // `failingAt`, given to 5 digits.
        default:
            e.note = QStringLiteral("Вблизи x = %1 разность функций неограниченно растёт: площадь фигуры не "
                                    "конечна, точную площадь указать нельзя.")
                         .arg(Significant(c.failingAt, 5));
            break;
        }
        return;
    }
    e.known = true;
    e.area = c.area;
    e.how = integral + QStringLiteral(" = ") + Significant(e.area);
    QStringList notes;
    if (!c.crossings.empty()) {
        QStringList at;
        // At most five crossings are named. With seven, the text reads "x = …, x = …, x = …, x = …
        // и x = … и ещё в 2".
        const std::size_t shown = std::min<std::size_t>(c.crossings.size(), 5);
        for (std::size_t i = 0; i < shown; ++i)
            at << QStringLiteral("x = ") + place(c.crossings[i]);
        // A single point stands alone; otherwise all but the last are joined by commas and the
        // last follows "и".
        QString list = at.size() == 1 ? at[0] : at.mid(0, at.size() - 1).join(QStringLiteral(", ")) +
                                                    QStringLiteral(" и ") + at.last();
        if (c.crossings.size() > shown)
            list += QStringLiteral(" и ещё в %1").arg(c.crossings.size() - shown);
        notes << QStringLiteral("Графики пересекаются при %1: интеграл сложен из частей между точками "
                                "пересечения.")
                     .arg(list);
    }
    if (!c.gaps.empty()) {
        QStringList at;
        for (std::size_t i = 0; i < std::min<std::size_t>(c.gaps.size(), 5); ++i)
            at << QStringLiteral("x = ") + place(c.gaps[i]);
        // Unlike the crossings, the gaps' remainder is added as one more comma-separated item. The
        // wording follows the total count, singular for exactly one.
        if (c.gaps.size() > 5)
            at << QStringLiteral("ещё в %1").arg(c.gaps.size() - 5);
        notes << (c.gaps.size() == 1 ? QStringLiteral("Разность функций не определена при %1: интеграл взят "
                                                      "вплоть до этой точки, площадь конечна.")
                                     : QStringLiteral("Разность функций не определена при %1: интеграл взят "
                                                      "вплоть до этих точек, площадь конечна."))
                     .arg(at.join(QStringLiteral(", ")));
    }
    // There is one note for each function that leaves ±4.9, with the first x where it does.
    for (int i = 0; i < 2; ++i)
        if (c.beyond[i])
            notes << QStringLiteral("%1 выходит за пределы ±4,9 (при x = %2): там график нарисован по краю "
                                    "плоскости, а заливка и методы берут всю фигуру. Точная площадь — площадь "
                                    "всей фигуры между графиками.")
                         .arg(functionName(i + 1), Significant(c.beyondAt[i]));
    // Notes are joined by spaces. With none, the note stays empty.
    e.note = notes.join(u' ');
}

void handDrawnArea(const MainForm& f, const FigureKey& k, ExactFigure& e)
{
    const AppState& s = f.s;
    std::vector<Point> corners;
    corners.reserve(std::size_t(k.count));
    // The bounding box starts at the first contour point. ReadFigureKey admits only n ≥ 3, so that
    // point exists, and the size text gives the box's span.
    int left = s.ContourX[1], right = left, top = s.ContourY[1], bottom = top;
    for (int i = 1; i <= k.count; ++i) {
        const int x = s.ContourX[i], y = s.ContourY[i];
        corners.push_back({double(x), double(y)});
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    const double pixels = shoelace(corners);
    e.present = true;
    e.text = QStringLiteral("Рисованная фигура: контур из %1 %2, %3")
                 .arg(k.count)
                 .arg(Plural(k.count, "точки", "точек", "точек"))
                 .arg(pixelsText(right - left, bottom - top));
    e.known = true;
    e.area = pixels / (PixelsPerUnit * PixelsPerUnit);
    e.how = QStringLiteral("площадь замкнутого контура по его точкам: S = %1 / 2 500 = %2")
                .arg(HalfPixels(pixels), Significant(e.area));
    e.note = QStringLiteral("Контур замкнут от последней точки к первой; площадь в пикселях делится на 50² = "
                            "2 500 пикселей в единице площади.");
}

// The pixels of one colour in a picture, counted as the picture is shown
// (a picture stretched to other bounds counts in proportion).
std::int64_t picturePixels(const Picture& p, Color colour)
{
    // The picture is converted to 32-bit pixels, so each row is a run of words, and the stride
    // bytesPerLine / 4 skips any row padding.
    const QImage img = p.image().convertToFormat(QImage::Format_RGB32);
    if (img.isNull())
        return 0;
    const std::int64_t n = countPixels(reinterpret_cast<const std::uint32_t*>(img.constBits()), img.width(),
                                       img.height(), img.bytesPerLine() / 4, colour);
    if (img.size() == p.bounds().size())
        return n;
    // The count is scaled to the shown size. 400 pixels in a 100 × 100 image shown at 200 × 100
    // count as 400·200·100 / (100·100) = 800.
    return std::llround(double(n) * p.width() * p.height() / (double(img.width()) * img.height()));
}

void pictureArea(const MainForm& f, ExactFigure& e)
{
    const Picture& p = f.w.ProizvolRisunok;
    const std::int64_t n = picturePixels(p, *figureColor(u8(kind::Picture)));
    e.present = true;
    e.text = QStringLiteral("Произвольный рисунок, %1").arg(pixelsText(p.width(), p.height()));
    e.known = true;
    e.area = pixelArea(n);
    e.how = QStringLiteral("по пикселям рисунка: %1 / 2 500 = %2").arg(Grouped(n), Significant(e.area));
    e.note = QStringLiteral("Рисунок нарисован в масштабе плоскости: 50 пикселей — одна единица, 2 500 пикселей "
                            "фигуры — единица площади.");
}

void landPlotArea(const MainForm& f, ExactFigure& e)
{
    const Picture& p = f.w.Uchastok;
    const std::int64_t n = picturePixels(p, colors::LandPlot);
    e.present = true;
    e.text = QStringLiteral("Земельный участок, карта %1").arg(pixelsText(p.width(), p.height()));
    e.known = true;
    // The area uses the land plot's scale, which the text writes as 1,4 units per 50 pixels.
    e.area = pixelArea(n, LandPlotUnitsPer50Pixels);
    e.how = QStringLiteral("по пикселям участка: %1 · (1,4 / 50)² = %2").arg(Grouped(n), Significant(e.area));
    e.note = QStringLiteral("Карта нарисована в масштабе 1,4 единицы на 50 пикселей: каждый пиксель участка — "
                            "(1,4 / 50)² единицы площади.");
}

} // namespace

FigureKey ReadFigureKey(const MainForm& f)
{
    const AppState& s = f.s;
    Controls& w = f.w;
    // The key starts with the class None, and every check that fails leaves it so. FindExactArea
    // then reports no figure.
    FigureKey k;
    k.name = s.FigureName;
    if (isShapeKind(s.FigureName)) {
        // A standard figure counts only if its size is valid, the size field still holds that size
        // and the figure's shape is visible.
        if (validSize(s.FigureSize) && sizeFieldHolds(w.LabeledEdit1, s.FigureSize) && w.Shape3.visible()) {
            k.figure = FigureClass::Shape;
            k.size = s.FigureSize;
            k.shape = int(w.Shape3.shapeKind());
            k.width = w.Shape3.width();
            k.height = w.Shape3.height();
        }
    } else if (isKind(s.FigureName, kind::Polygon)) {
        const int n = s.PolygonSides;
        // The side count must fit the vertex arrays, and a non-positive pi value is refused.
        if (n >= 3 && n <= DoubleArray20k::Capacity && validSize(s.FigureSize) && s.PiValue > 0 &&
            sizeFieldHolds(w.LabeledEdit3, s.FigureSize)) {
            k.figure = FigureClass::Polygon;
            k.count = n;
            k.size = s.FigureSize;
            k.pi = s.PiValue;
            k.cx = s.PlaneCentreX;
            k.cy = s.PlaneCentreY;
            Hash h;
            // The vertices drawn are hashed into `points`.
            for (int i = 1; i <= n; ++i) {
                h.add(s.PolyVertexX[i]);
                h.add(s.PolyVertexY[i]);
            }
            k.points = h.h;
        }
    } else if (isKind(s.FigureName, kind::Curves)) {
        // Filled: the limits apart (the entry empties them), the height
        // accepted and the region on the plane (a taller region, or one that
        // leaves the plane, is refused and not painted).
        const std::string f1 = f.Parser1.expression(), f2 = f.Parser2.expression();
        if (s.BoxLeft < s.BoxRight && s.RegionHeight <= 10 && !f1.empty() && !f2.empty() &&
            !curves::RegionLeavesPlane(s)) {
            k.figure = FigureClass::Curves;
            k.f1 = f1;
            k.f2 = f2;
            k.a = s.BoxLeft;
            k.b = s.BoxRight;
        }
    } else if (isKind(s.FigureName, kind::HandDrawn)) {
        const int n = s.TabCount;
        // A contour counts only if it fits the contour arrays and its blue line has not been wiped
        // from the plane.
        if (n >= 3 && n <= IntArray200k::Capacity && contourOnPlane(f, n)) {
            k.figure = FigureClass::HandDrawn;
            k.count = n;
            Hash h;
            for (int i = 1; i <= n; ++i)
                h.add(s.ContourX[i], s.ContourY[i]);
            k.points = h.h;
        }
    } else if (isKind(s.FigureName, kind::Picture)) {
        // The picture and the land plot are taken as they are, with no check.
        k.figure = FigureClass::Picture;
    } else if (isKind(s.FigureName, kind::LandPlot)) {
        k.figure = FigureClass::LandPlot;
    }
    return k;
}

ExactFigure FindExactArea(const MainForm& f, const FigureKey& k, const CurveArea* computed)
{
    ExactFigure e;
    // Every class has its own case, so a None key leaves `e` with `present` false.
    switch (k.figure) {
    case FigureClass::None: break;
    case FigureClass::Shape: shapeArea(f, k, e); break;
    case FigureClass::Polygon: polygonArea(f, k, e); break;
    case FigureClass::Curves: curvesArea(f, k, e, computed); break;
    case FigureClass::HandDrawn: handDrawnArea(f, k, e); break;
    case FigureClass::Picture: pictureArea(f, e); break;
    case FigureClass::LandPlot: landPlotArea(f, e); break;
    }
    return e;
}

} // namespace accuracy
