#include "FigureCopy.h"
#include "curves/Region.h"
#include "figures/PolygonPaint.h"
#include "platform/state/FigureKind.h"
#include "platform/state/KindGeometry.h"
#include "platform/state/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace accuracy {

namespace {

// The value of pi every count of the window takes for a round base.
constexpr double CountPi = 3.1415;

// The six shape kinds: the base on the line it slides down to (where every
// count puts it first) and the figure over it, both as their controls look.
void paintShapes(const MainForm& f, Canvas& c, FigureCopy& copy)
{
    const AppState& s = f.s;
    const Shape& base = f.w.Shape5;
    base.drawInto(c, QRect(base.left(), geometry::BaseStopLine(s.PlaneCentreY, s.BoxTop), base.width(), base.height()));
    f.w.Shape3.drawInto(c);
    if (const auto known = geometry::KnownBaseOf(s.FigureName, s.FigureSize, CountPi))
        copy.baseArea = known->area;
}

// The polygon on its disc, as every count paints them again.
void paintPolygon(const FigureKey& key, Canvas& c, FigureCopy& copy)
{
    figures::PaintPolygonDisc(c, key.cx, key.cy, key.size);
    figures::PaintPolygonOutline(c, key.cx, key.cy, key.size,
                                 figures::PolygonVertices(key.cx, key.cy, key.count, key.size, key.pi));
    figures::FillPolygon(c, key.cx, key.cy);
    copy.baseArea = geometry::KnownBaseOf(QString::fromUtf8(kind::Polygon), key.size, key.pi)->area;
    copy.coversBase = true;
}

// The picture: its base is the rest of its own rectangle.
void paintPicture(const MainForm& f, QImage& drawing, FigureCopy& copy)
{
    const Picture& p = f.w.ProizvolRisunok;
    p.drawInto(drawing, drawing.rect());
    copy.baseArea = geometry::RectangleBase(QSize(p.width(), p.height())).area;
    copy.coversBase = true;
}

// The figure between graphs: the base rectangle over the box and the fill
// lines between the fill limits over it.
void paintCurves(const MainForm& f, Canvas& c, FigureCopy& copy)
{
    const AppState& s = f.s;
    curves::PaintBaseRectangle(c, curves::BaseRectangle(s));
    const std::int64_t from = std::max<std::int64_t>(Round(s.FillLeft), 1);
    const std::int64_t to = std::min<std::int64_t>(Round(s.FillRight), IntArray20k::Capacity);
    for (std::int64_t i = from; i <= to; ++i)
        curves::PaintFillLine(c, s.FillLineX1[i], s.FillLineY1[i], s.FillLineX2[i], s.FillLineY2[i]);
    copy.baseArea = (s.BoxRight - s.BoxLeft) * (s.BoxTop - s.BoxBottom);
    copy.coversBase = true;
}

} // namespace

std::optional<FigureCopy> CopyFigure(const MainForm& f, const FigureKey& key)
{
    if (key.figure != FigureClass::Shape && key.figure != FigureClass::Polygon && key.figure != FigureClass::Picture &&
        key.figure != FigureClass::Curves)
        return std::nullopt;
    FigureCopy copy;
    copy.scan = matrix::ScanOf(f.s);
    copy.drawing = QImage(f.surface.drawingWidth(), f.surface.drawingHeight(), QImage::Format_RGB32);
    copy.drawing.fill(QColor(redOf(sys::WindowBackground), greenOf(sys::WindowBackground), blueOf(sys::WindowBackground)));
    Canvas c(&copy.drawing);
    switch (key.figure) {
    case FigureClass::Shape: paintShapes(f, c, copy); break;
    case FigureClass::Polygon: paintPolygon(key, c, copy); break;
    case FigureClass::Picture: paintPicture(f, copy.drawing, copy); break;
    case FigureClass::Curves: paintCurves(f, c, copy); break;
    default: break;
    }
    return copy;
}

CopyCount CountCopy(const FigureCopy& copy, int step, QImage* scratch)
{
    QImage own;
    QImage& drawing = scratch ? *scratch : own;
    if (drawing.size() == copy.drawing.size() && drawing.format() == copy.drawing.format() && drawing.isDetached())
        std::memcpy(drawing.bits(), copy.drawing.constBits(), std::size_t(copy.drawing.sizeInBytes()));
    else
        drawing = copy.drawing.copy();
    Canvas c(&drawing);
    const matrix::Counts counts = matrix::GridPass(c, copy.scan, step);
    CopyCount n;
    n.figurePoints = counts.figure;
    n.basePoints = counts.base + (copy.coversBase ? counts.figure : 0);
    n.area = n.basePoints > 0 ? double(n.figurePoints) / n.basePoints * copy.baseArea
                              : std::numeric_limits<double>::quiet_NaN();
    return n;
}

} // namespace accuracy
