// The two pictures that are measured: the picture figure (a fish) and the map
// with the land plot. Their figure pixels carry exact colours, so their shapes
// are built as masks without antialiasing and written pixel by pixel.
#include "ArtCommon.h"

#include <QPainterPathStroker>
#include <QPolygonF>

namespace art::detail {

namespace {

// Writes `color` into every pixel of `image` that is set in `mask`.
void stampMask(QImage& image, const QImage& mask, QRgb color)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* m = mask.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            if (m[x])
                line[x] = color;
    }
}

// Clears from `mask` every pixel set in `cut`.
void subtractMask(QImage& mask, const QImage& cut)
{
    for (int y = 0; y < mask.height(); ++y) {
        uchar* m = mask.scanLine(y);
        const uchar* c = cut.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x)
            if (c[x])
                m[x] = 0;
    }
}

QPainterPath stroked(const QPainterPath& path, qreal width)
{
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    return s.createStroke(path);
}

QPainterPath fishSilhouette()
{
    QPainterPath body;
    body.moveTo(9, 110);
    body.cubicTo(22, 12, 176, 0, 246, 96);
    body.cubicTo(178, 214, 24, 212, 9, 110);

    QPainterPath tail;
    tail.moveTo(222, 92);
    tail.cubicTo(250, 62, 276, 36, 302, 20);
    tail.cubicTo(284, 66, 280, 92, 284, 104);
    tail.cubicTo(280, 118, 284, 146, 302, 190);
    tail.cubicTo(276, 172, 250, 148, 222, 118);
    tail.closeSubpath();

    QPainterPath dorsal;
    dorsal.moveTo(92, 46);
    dorsal.cubicTo(112, 12, 150, 4, 196, 10);
    dorsal.cubicTo(182, 30, 184, 50, 196, 66);
    dorsal.closeSubpath();

    QPainterPath belly;
    belly.moveTo(118, 166);
    belly.cubicTo(122, 182, 136, 196, 160, 200);
    belly.cubicTo(158, 186, 164, 172, 176, 158);
    belly.closeSubpath();

    QPainterPath shape = body.united(tail).united(dorsal).united(belly);
    return shape;
}

} // namespace

QImage drawPictureFigure()
{
    constexpr int W = 315, H = 206;
    QImage mask = pathMask(W, H, fishSilhouette());

    // Eye, mouth, gill, scales and the outline of a fin are cut out in the
    // base colour; each cut is a separate stroke so that none fills another.
    QImage cuts(W, H, QImage::Format_Grayscale8);
    cuts.fill(0);
    QPainter p(&cuts);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    auto cut = [&p](const QPainterPath& path, qreal width) {
        QPainterPath stroke = stroked(path, width);
        stroke.setFillRule(Qt::WindingFill);
        p.drawPath(stroke);
    };
    p.drawEllipse(QPointF(56, 90), 10, 10);
    QPainterPath mouth;
    mouth.moveTo(7, 114);
    mouth.lineTo(34, 112);
    cut(mouth, 3.2);
    QPainterPath gill;
    gill.moveTo(90, 62);
    gill.cubicTo(110, 90, 110, 126, 88, 152);
    cut(gill, 4);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4 - (row == 1 ? 0 : 1); ++col) {
            const qreal cx = 130 + col * 26 + (row == 1 ? -13 : 0);
            const qreal cy = 80 + row * 26;
            QPainterPath scale;
            scale.moveTo(cx, cy - 9);
            scale.quadTo(cx + 11, cy, cx, cy + 9);
            cut(scale, 2.6);
        }
    }
    QPainterPath fin; // the pectoral fin, open where it grows from the body
    fin.moveTo(112, 118);
    fin.cubicTo(128, 116, 146, 128, 154, 146);
    fin.cubicTo(136, 149, 118, 141, 106, 126);
    cut(fin, 2.8);
    p.end();
    subtractMask(mask, cuts);
    keepLargestRegion(mask);

    QImage image(W, H, QImage::Format_RGB32);
    image.fill(PictureBaseColor);
    stampMask(image, mask, PictureFigureColor);
    return image;
}

namespace {

// Outline of the land plot, clockwise from the north-west corner.
QPolygonF plotOutline()
{
    return QPolygonF({
        {12, 70},  {60, 56},  {82, 14},  {150, 8},  {172, 10},
        {184, 32}, {204, 58}, {236, 84}, {250, 104}, {254, 140},
        {250, 152}, {214, 150}, {204, 184}, {176, 182}, {168, 142},
        {106, 142}, {98, 186}, {58, 188}, {28, 174}, {10, 150}, {46, 142},
        {62, 122}, {48, 98}, {18, 100},
    });
}

QPainterPath riverPath()
{
    QPainterPath r;
    r.moveTo(172, -6);
    r.cubicTo(192, 44, 236, 44, 272, 92);
    return r;
}

void drawTree(QPainter& p, QPointF c, qreal r, const QColor& crown)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 80, 40, 70));
    p.drawEllipse(c + QPointF(1.5, 2), r, r * 0.8);
    p.setBrush(crown);
    p.drawEllipse(c, r, r);
    p.setBrush(crown.lighter(130));
    p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.35), r * 0.45, r * 0.45);
}

void drawHouse(QPainter& p, QPointF at, qreal w, qreal h, const QColor& roof)
{
    p.setPen(QPen(QColor(90, 70, 60), 1));
    p.setBrush(QColor(246, 236, 214));
    p.drawRect(QRectF(at.x(), at.y(), w, h));
    p.setBrush(roof);
    p.drawRect(QRectF(at.x() - 1.5, at.y() - 1.5, w + 3, h * 0.5 + 1.5));
    p.setPen(QPen(roof.darker(140), 1));
    p.drawLine(QPointF(at.x() - 1, at.y() + h * 0.25), QPointF(at.x() + w + 1, at.y() + h * 0.25));
}

} // namespace

QImage drawLandPlot()
{
    constexpr int W = 267, H = 201;
    QImage image = canvas(W, H, false, QColor(214, 232, 170));
    QPainter p;
    beginSmooth(p, image);

    // Fields: wheat in the west, a ploughed strip in the south-east.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(238, 214, 120));
    p.drawRect(QRectF(0, 96, 40, 105));
    p.setPen(QPen(QColor(214, 186, 92), 1.2));
    for (int x = 2; x < 40; x += 5)
        p.drawLine(QPointF(x, 98), QPointF(x, 201));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(176, 132, 96));
    p.drawRect(QRectF(170, 150, 97, 51));
    p.setPen(QPen(QColor(150, 106, 74), 1.2));
    for (int y = 152; y < 201; y += 4)
        p.drawLine(QPointF(170, y), QPointF(267, y));

    // Village in the north-west.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 220, 196));
    p.drawRect(QRectF(0, 0, 74, 52));
    drawHouse(p, {6, 8}, 16, 12, QColor(196, 72, 52));
    drawHouse(p, {30, 5}, 14, 11, QColor(70, 110, 170));
    drawHouse(p, {6, 30}, 13, 11, QColor(200, 120, 40));
    drawTree(p, {54, 10}, 5, QColor(58, 120, 60));

    // River with its banks.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 222, 150), 26, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(riverPath());
    p.setPen(QPen(QColor(92, 160, 216), 17, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(riverPath());
    p.setPen(QPen(QColor(170, 214, 244), 2, Qt::DashLine, Qt::RoundCap));
    p.drawPath(riverPath());

    // Roads: one along the south edge and a lane to the village.
    QPainterPath road;
    road.moveTo(-4, 195);
    road.lineTo(271, 195);
    QPainterPath lane;
    lane.moveTo(2, 56);
    lane.cubicTo(30, 58, 54, 30, 70, -4);
    for (const QPainterPath& r : {road, lane}) {
        p.setPen(QPen(QColor(150, 140, 128), r == road ? 11 : 7, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(r);
        p.setPen(QPen(QColor(232, 226, 212), r == road ? 8 : 4.5, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(r);
    }
    p.setPen(QPen(QColor(160, 150, 136), 1, Qt::DashLine));
    p.drawPath(road);

    // Neighbour's garden in the southern bay of the plot.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 220, 140));
    p.drawRect(QRectF(100, 142, 72, 48));
    drawHouse(p, {116, 158}, 18, 14, QColor(188, 62, 70));
    drawTree(p, {150, 156}, 5.5, QColor(70, 130, 60));
    drawTree(p, {160, 174}, 5, QColor(70, 130, 60));
    p.setPen(QPen(QColor(220, 200, 160), 3));
    p.drawLine(QPointF(125, 172), QPointF(125, 190));

    // Pond in the western bay.
    p.setPen(QPen(QColor(150, 190, 120), 2));
    p.setBrush(QColor(110, 176, 226));
    p.drawEllipse(QPointF(30, 124), 15, 11);
    p.setPen(QPen(QColor(200, 230, 250), 1.2));
    p.drawLine(QPointF(22, 121), QPointF(30, 121));
    p.drawLine(QPointF(28, 127), QPointF(38, 127));

    // Wood east of the river.
    for (QPointF c : {QPointF(210, 9), QPointF(228, 14), QPointF(240, 12), QPointF(254, 36)})
        drawTree(p, c, 6.5, QColor(40, 112, 64));

    // The fence of the plot, drawn on its outer side.
    QPainterPath outline;
    outline.addPolygon(plotOutline());
    outline.closeSubpath();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 84, 40), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outline);
    p.setPen(QPen(QColor(250, 244, 226), 1.6, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(outline);

    // North arrow in the north-east corner.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 70));
    p.drawPolygon(QPolygonF({{253, 22}, {258, 10}, {263, 22}, {258, 18.5}}));
    p.setPen(QColor(60, 60, 70));
    p.setFont(pixelFont(QStringLiteral("Liberation Sans"), 8, true));
    p.drawText(QRectF(252, 0, 12, 10), Qt::AlignCenter, QStringLiteral("С"));
    p.end();

    QImage mask = pathMask(W, H, outline);
    keepLargestRegion(mask);
    // No pixel outside the plot may carry its colour: the antialiased map is
    // nudged off it before the plot itself is written.
    for (int y = 0; y < H; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < W; ++x)
            if ((line[x] | 0xFF000000u) == LandPlotColor)
                line[x] ^= 0x00000100u;
    }
    stampMask(image, mask, LandPlotColor);
    return image;
}

} // namespace art::detail
