// Small pictures: the figure palette, the plot button, the error sign, the
// slider scale with its knobs and the menu pictures.
#include "ArtCommon.h"

#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>

namespace art::detail {

namespace {

const QColor PanelGreen(192, 220, 192);

// The face of a palette tile: a light rounded square on the palette colour.
void paletteTile(QPainter& p)
{
    // The tile is drawn before any figure, so each branch of drawPaletteIcon paints on top of this
    // face.
    p.setPen(QPen(QColor(118, 140, 118), 1));
    p.setBrush(verticalGradient(0, 20, QColor(253, 253, 248), QColor(226, 234, 222)));
    // The 0.5 offsets put the 1-pixel pen on pixel centres, so the 19×19 outline lands crisply
    // inside the 20×20 image and leaves the corners outside the 3.5 radius in the canvas colour.
    p.drawRoundedRect(QRectF(0.5, 0.5, 19, 19), 3.5, 3.5);
}

// Builds the fish in tile coordinates. The body is a closed lens of two cubic curves joined at
// (2.5, 10.5) and (14.5, 9.5); the tail is a closed triangle. united() merges them into one
// outline, so a single stroke goes round both with no seam where the tail overlaps the body.
QPainterPath fishIcon()
{
    QPainterPath body;
    body.moveTo(2.5, 10.5);
    body.cubicTo(4.5, 4, 11.5, 3.5, 14.5, 9.5);
    body.cubicTo(11.5, 16, 4.5, 16, 2.5, 10.5);
    QPainterPath tail;
    tail.moveTo(13.5, 9.8);
    tail.lineTo(18, 5.5);
    tail.lineTo(16.8, 10);
    tail.lineTo(18, 14.5);
    tail.closeSubpath();
    return body.united(tail);
}

// Draws a pen whose tip sits at tip and whose axis runs at angleDeg. Parts are laid out along +x
// by width: nib 0 to 1.6w, dark point 0 to 0.6w over it, barrel to length − 1.6w, band of 0.5w,
// then an eraser ending at length. With length 15.5 and width 4: nib 0–6.4, barrel 6.4–9.1, band
// 9.1–11.1, eraser 11.1–15.5. The barrel is length − 3.2w wide, so length must exceed 3.2w.
void drawPenShape(QPainter& p, QPointF tip, qreal angleDeg, qreal length, qreal width)
{
    // save/restore keeps the translate, rotate, pen and brush from leaking into the caller's
    // painter.
    p.save();
    p.translate(tip);
    // Qt's y axis points down, so a positive angle turns clockwise on screen; the caller's −52
    // points the pen up and to the right.
    p.rotate(angleDeg);
    // The pen points along +x from its tip.
    QPolygonF nib({{0, 0}, {width * 1.6, -width / 2}, {width * 1.6, width / 2}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 206, 150));
    p.drawPolygon(nib);
    p.setBrush(QColor(40, 40, 48));
    p.drawPolygon(QPolygonF({{0, 0}, {width * 0.6, -width * 0.2}, {width * 0.6, width * 0.2}}));
    // The gradient runs across the pen's width in the rotated frame, shading the barrel from edge
    // to edge rather than along its length.
    QLinearGradient g(0, -width / 2, 0, width / 2);
    g.setColorAt(0, QColor(255, 170, 110));
    g.setColorAt(1, QColor(214, 92, 40));
    p.setBrush(g);
    p.drawRect(QRectF(width * 1.6, -width / 2, length - width * 3.2, width));
    p.setBrush(QColor(120, 130, 150));
    p.drawRect(QRectF(length - width * 1.6, -width / 2, width * 0.5, width));
    p.setBrush(QColor(236, 120, 150));
    p.drawRoundedRect(QRectF(length - width * 1.1, -width / 2, width * 1.1, width), width * 0.3,
                      width * 0.3);
    p.restore();
}

} // namespace

// name picks one figure by exact, case-sensitive match. A name matching no branch returns just the
// blank tile on the panel colour.
QImage drawPaletteIcon(const QString& name)
{
    QImage image = canvas(20, 20, false, PanelGreen);
    QPainter p;
    beginSmooth(p, image);
    paletteTile(p);

    if (name == QLatin1String("Image10")) { // square
        p.setPen(QPen(QColor(10, 80, 20), 1));
        p.setBrush(verticalGradient(4, 16, QColor(60, 170, 70), QColor(16, 118, 30)));
        p.drawRect(QRectF(4.5, 4.5, 11, 11));
    } else if (name == QLatin1String("Image11")) { // rectangle
        p.setPen(QPen(QColor(140, 20, 100), 1));
        p.setBrush(verticalGradient(6, 14, QColor(250, 110, 200), QColor(214, 40, 150)));
        p.drawRect(QRectF(2.5, 6.5, 15, 7));
    } else if (name == QLatin1String("Image12")) { // circle line
        p.setPen(QPen(QColor(36, 120, 224), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(10, 10), 6.2, 6.2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(36, 120, 224));
        p.drawEllipse(QPointF(10, 10), 1.1, 1.1);
    } else if (name == QLatin1String("Image13")) { // oval
        p.setPen(QPen(QColor(90, 10, 10), 1));
        p.setBrush(verticalGradient(5, 15, QColor(190, 60, 50), QColor(120, 16, 16)));
        p.drawEllipse(QPointF(10, 10), 7.5, 4.6);
    } else if (name == QLatin1String("Image14")) { // regular hexagon
        QPolygonF hex;
        for (int i = 0; i < 6; ++i) {
            // Angles start at 30° and step 60°, so with y pointing down the vertices at 90° and
            // 270° give a point at the bottom (10, 17.2) and the top (10, 2.8), with flat sides at
            // x ≈ 10 ± 6.24.
            const double a = M_PI / 6 + i * M_PI / 3;
            hex << QPointF(10 + 7.2 * std::cos(a), 10 + 7.2 * std::sin(a));
        }
        p.setPen(QPen(QColor(20, 20, 130), 1));
        p.setBrush(verticalGradient(3, 17, QColor(90, 110, 250), QColor(30, 40, 200)));
        p.drawPolygon(hex);
    } else if (name == QLatin1String("Image18")) { // square in a circle
        p.setPen(QPen(QColor(60, 140, 200), 1.3));
        p.setBrush(QColor(214, 246, 252));
        p.drawEllipse(QPointF(10, 10), 7.6, 7.6);
        p.setPen(QPen(QColor(10, 100, 20), 1));
        p.setBrush(QColor(30, 186, 40));
        // Half-side 5.1 gives a half-diagonal of about 7.21, so the square's corners stay inside
        // the 7.6 circle.
        p.drawRect(QRectF(4.9, 4.9, 10.2, 10.2));
    } else if (name == QLatin1String("Image20")) { // a picture: little fish
        p.setPen(QPen(QColor(10, 110, 30), 0.8));
        p.setBrush(QColor(30, 190, 50));
        p.drawPath(fishIcon());
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(6, 9.2), 1.3, 1.3);
        p.setBrush(QColor(20, 30, 30));
        // The pupil sits 0.2 to the right of the eye white's centre, so the fish looks forward.
        p.drawEllipse(QPointF(6.2, 9.3), 0.6, 0.6);
    } else if (name == QLatin1String("Image17")) { // circle in a square
        p.setPen(QPen(QColor(70, 120, 150), 1));
        p.setBrush(QColor(214, 246, 252));
        p.drawRect(QRectF(3.5, 3.5, 13, 13));
        p.setPen(QPen(QColor(20, 90, 180), 1));
        p.setBrush(verticalGradient(4, 16, QColor(110, 180, 255), QColor(40, 130, 236)));
        // Radius 6 in a square of half-side 6.5 leaves a 0.5 margin on every side.
        p.drawEllipse(QPointF(10, 10), 6, 6);
    } else if (name == QLatin1String("Image24")) { // land plot on a map
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 222, 160));
        p.drawRoundedRect(QRectF(1.5, 1.5, 17, 17), 2.5, 2.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(80, 150, 220), 2.2));
        QPainterPath river;
        // The river is drawn before the plot polygon, so the plot covers it where they overlap.
        river.moveTo(14.5, 1.5);
        river.cubicTo(17, 7, 13, 12, 17.5, 18.5);
        p.drawPath(river);
        QPolygonF plot({{3, 5}, {8, 3}, {13, 4}, {12.5, 9}, {15, 15}, {9, 16.5}, {4, 15}});
        p.setPen(QPen(QColor(110, 76, 36), 1));
        p.setBrush(QColor(40, 170, 80));
        p.drawPolygon(plot);
    } else if (name == QLatin1String("Image16")) { // pen drawing a closed line
        p.setPen(QPen(QColor(250, 130, 70), 1.4));
        p.setBrush(Qt::NoBrush);
        QPainterPath loop;
        loop.moveTo(8, 15);
        loop.cubicTo(1, 16, 2, 9, 6, 10);
        p.drawPath(loop);
        // The tip goes at (8.2, 15.2), just past the loop's end at (8, 15), so the line seems to
        // leave the nib.
        drawPenShape(p, QPointF(8.2, 15.2), -52, 15.5, 4);
    }
    // The painter must be ended before the image is returned and used elsewhere.
    p.end();
    return image;
}

QImage drawPlotButton()
{
    QImage image = canvas(75, 24, true);
    QPainter p;
    beginSmooth(p, image);
    // Shadow, face and rim of the button.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 60, 100, 90));
    // The translucent shadow is offset 0.5 right and 1 down from the face rectangle and is
    // slightly larger, so it shows along the lower right edge.
    p.drawRoundedRect(QRectF(1, 1.5, 74, 22.5), 5, 5);
    QLinearGradient face(0, 0, 0, 23);
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(0.5, QColor(226, 236, 250));
    face.setColorAt(1, QColor(180, 200, 232));
    p.setBrush(face);
    p.setPen(QPen(QColor(62, 86, 140), 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, 73, 22), 4.5, 4.5);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    // A pale line just inside the top rim gives the button a highlight.
    p.drawLine(QPointF(4, 1.6), QPointF(70, 1.6));

    // Small graph: two crossing curves over axes.
    const QRectF plot(4.5, 3.5, 17, 16);
    p.setPen(QPen(QColor(150, 160, 180), 0.8));
    p.setBrush(QColor(250, 252, 255));
    p.drawRect(plot);
    p.setPen(QPen(QColor(70, 70, 80), 0.9));
    // The axes cross at (13, 14.5), which is where both curves are centred.
    p.drawLine(QPointF(5, 14.5), QPointF(21, 14.5));
    p.drawLine(QPointF(13, 4), QPointF(13, 19));
    QPainterPath parabola, wave;
    // 33 samples with t from −1 to 1 in steps of 1/16. The parabola has its apex at the crossing
    // (13, 14.5) and reaches y = 5 at x = 5.5 and 20.5. The wave is at y = 7.3 at t = 0 and at
    // about 13.2 at t = ±1.
    for (int i = 0; i <= 32; ++i) {
        const double t = -1 + i / 16.0;
        const QPointF a(13 + 7.5 * t, 14.5 - 9.5 * t * t);
        const QPointF b(13 + 7.5 * t, 10.5 - 3.2 * std::cos(t * 2.6));
        // The first sample starts each path; the rest extend it.
        i ? parabola.lineTo(a) : parabola.moveTo(a);
        i ? wave.lineTo(b) : wave.moveTo(b);
    }
    p.setBrush(Qt::NoBrush);
    // Clipping keeps the 1.5-wide strokes inside the small graph. It is switched off again before
    // the text is drawn.
    p.setClipRect(plot);
    p.setPen(QPen(QColor(20, 60, 220), 1.5));
    p.drawPath(parabola);
    p.setPen(QPen(QColor(224, 30, 40), 1.5));
    p.drawPath(wave);
    p.setClipping(false);

    p.setFont(pixelFont(QStringLiteral("Liberation Sans Narrow"), 13, true));
    // The label is drawn twice: a pale copy one pixel lower, then the dark copy, giving an
    // embossed edge.
    p.setPen(QColor(255, 255, 255, 170));
    p.drawText(QRectF(24, 1, 50, 22), Qt::AlignCenter, QStringLiteral("Графики"));
    p.setPen(QColor(18, 40, 110));
    p.drawText(QRectF(24, 0, 50, 22), Qt::AlignCenter, QStringLiteral("Графики"));
    p.end();
    return image;
}

QImage drawErrorIcon()
{
    QImage image = canvas(22, 23, true);
    QPainter p;
    beginSmooth(p, image);
    const QPointF c(11, 11.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 0, 0, 70));
    // The translucent shadow sits down and right of the face.
    p.drawEllipse(c + QPointF(0.6, 0.9), 10, 10);
    // The gradient centre is up and left of the disc. The far edge is about 9.8 + 4.6 ≈ 14.4 away,
    // beyond radius 13, so the lower right reaches the darkest stop.
    QRadialGradient g(c - QPointF(3, 3.5), 13);
    g.setColorAt(0, QColor(255, 120, 110));
    g.setColorAt(0.55, QColor(226, 34, 30));
    g.setColorAt(1, QColor(160, 10, 14));
    p.setBrush(g);
    p.setPen(QPen(QColor(130, 0, 6), 1));
    p.drawEllipse(c, 9.8, 9.8);
    // Round caps soften the ends of the two 2.8-wide strokes that form the cross.
    p.setPen(QPen(Qt::white, 2.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-4.2, -4.2), c + QPointF(4.2, 4.2));
    p.drawLine(c + QPointF(4.2, -4.2), c + QPointF(-4.2, 4.2));
    p.end();
    return image;
}

QImage drawSliderScale()
{
    QImage image = canvas(176, 20, true);
    QPainter p;
    beginSmooth(p, image);
    // A wedge that grows to the right: the further right, the sparser.
    QLinearGradient wedgeFill(8, 0, 168, 0);
    wedgeFill.setColorAt(0, QColor(90, 150, 230));
    wedgeFill.setColorAt(1, QColor(250, 160, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(wedgeFill);
    // The triangle has zero height at x = 6 and reaches 7 pixels at x = 170, growing to the right.
    p.drawPolygon(QPolygonF({{6, 11}, {170, 11}, {170, 4}}));

    // Ticks every 10 pixels over the knob's travel, longer every 50.
    for (int i = 0; i <= 15; ++i) {
        const qreal x = 8.5 + i * 10;
        const bool major = i % 5 == 0;
        p.setPen(QPen(QColor(40, 50, 80), major ? 1.2 : 1));
        p.drawLine(QPointF(x, major ? 1 : 6), QPointF(x, 12));
    }
    // The groove.
    p.setPen(QPen(QColor(90, 100, 120), 1));
    p.setBrush(verticalGradient(13, 19, QColor(120, 130, 150), QColor(228, 232, 240)));
    // The groove lies under the ticks, from y = 13.5, so the ticks end just above it at y = 12.
    p.drawRoundedRect(QRectF(1.5, 13.5, 173, 5), 2.5, 2.5);
    p.end();
    return image;
}

QImage drawSliderKnob(const QString& name)
{
    // Any name not listed below, Image9 included, keeps this orange tint and gets the four-dot
    // mark from the else branch.
    QColor tint(240, 130, 30); // Image9: points
    if (name == QLatin1String("Image8"))
        tint = QColor(140, 70, 206); // segments
    else if (name == QLatin1String("Image19"))
        tint = QColor(16, 150, 156); // random points
    else if (name == QLatin1String("Image27"))
        tint = QColor(104, 150, 30); // land plot

    QImage image = canvas(16, 16, true);
    QPainter p;
    beginSmooth(p, image);
    const QPointF c(8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(c + QPointF(0.5, 0.8), 7.2, 7.2);
    // lighter(160) and darker(150) shade the tint around a highlight up and left of centre; the
    // rim uses a darker value, 220.
    QRadialGradient g(c - QPointF(2.5, 3), 10);
    g.setColorAt(0, tint.lighter(160));
    g.setColorAt(0.6, tint);
    g.setColorAt(1, tint.darker(150));
    p.setBrush(g);
    p.setPen(QPen(tint.darker(220), 1));
    p.drawEllipse(c, 7, 7);

    // A white mark telling the method apart.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    if (name == QLatin1String("Image8")) {
        for (qreal x : {4.6, 9.4})
            p.drawRect(QRectF(x, 4.2, 2, 7.6));
    } else if (name == QLatin1String("Image19")) {
        for (QPointF d : {QPointF(5.3, 5.6), QPointF(10.2, 5), QPointF(7.8, 8.2), QPointF(5, 10.6),
                          QPointF(10.6, 10.4)})
            p.drawEllipse(d, 1.05, 1.05);
    } else if (name == QLatin1String("Image27")) {
        p.drawPolygon(QPolygonF({{4.5, 8}, {8, 4.6}, {11.5, 8}}));
        p.drawRect(QRectF(5.6, 8, 4.8, 3.6));
        p.setBrush(tint.darker(130));
        p.drawRect(QRectF(7.3, 9.4, 1.4, 2.2));
    } else {
        // i % 2 picks the column and i / 2 the row, giving dots at (6,6), (10,6), (6,10) and
        // (10,10).
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(6 + (i % 2) * 4, 6 + (i / 2) * 4), 1.2, 1.2);
    }
    p.end();
    return image;
}

// An item matching no branch gets the 16×16 canvas with nothing painted on it.
QImage drawMenuIcon(const QString& item)
{
    QImage image = canvas(16, 16, true);
    QPainter p;
    beginSmooth(p, image);
    if (item == QLatin1String("N4")) { // the window and a magnifier
        p.setPen(QPen(QColor(60, 70, 100), 1));
        p.setBrush(QColor(250, 250, 255));
        p.drawRect(QRectF(0.5, 1.5, 13, 11));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 110, 200));
        p.drawRect(QRectF(1, 2, 12, 2.5));
        p.setBrush(QColor(120, 200, 140));
        p.drawRect(QRectF(2, 6, 4, 5));
        p.setBrush(QColor(150, 230, 240));
        p.drawRect(QRectF(7, 6, 5, 5));
        // The handle is drawn before the lens, so the lens covers its inner end. The lens fill has
        // alpha 200, so the window stays faintly visible through it.
        p.setPen(QPen(QColor(120, 80, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12.2, 12.2), QPointF(15, 15));
        p.setPen(QPen(QColor(50, 50, 60), 1.3));
        p.setBrush(QColor(210, 236, 255, 200));
        p.drawEllipse(QPointF(10, 10), 3.3, 3.3);
    } else if (item == QLatin1String("N3")) { // f(x) on a key
        p.setPen(QPen(QColor(40, 60, 130), 1));
        p.setBrush(verticalGradient(0, 16, QColor(255, 255, 255), QColor(200, 214, 240)));
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
        QFont f = pixelFont(QStringLiteral("Liberation Serif"), 11, true);
        f.setItalic(true);
        p.setFont(f);
        p.setPen(QColor(20, 40, 150));
        // The text box is 15 high in a 16-pixel icon, which lifts the glyphs by half a pixel.
        p.drawText(QRectF(0, 0, 16, 15), Qt::AlignCenter, QStringLiteral("fx"));
    } else if (item == QLatin1String("N9")) { // two graphs
        p.setPen(QPen(QColor(70, 70, 80), 1));
        p.drawLine(QPointF(0.5, 11.5), QPointF(15.5, 11.5));
        p.drawLine(QPointF(6.5, 0.5), QPointF(6.5, 15.5));
        QPainterPath a, b;
        // 31 samples with t in [0, 1]. The parabola's lowest point on screen is (8, 13) at t =
        // 0.5, and its ends reach y = 2.5. The sine wave oscillates about y = 8.
        for (int i = 0; i <= 30; ++i) {
            const double t = i / 30.0;
            const QPointF pa(1 + 14 * t, 13 - 42 * (t - 0.5) * (t - 0.5));
            const QPointF pb(1 + 14 * t, 8 - 3.5 * std::sin(t * 9));
            i ? a.lineTo(pa) : a.moveTo(pa);
            i ? b.lineTo(pb) : b.moveTo(pb);
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(30, 70, 230), 1.5));
        p.drawPath(a);
        p.setPen(QPen(QColor(230, 40, 50), 1.5));
        p.drawPath(b);
    } else if (item == QLatin1String("N10")) { // paint can pouring
        p.save();
        p.translate(6.5, 8);
        // The can is tilted 30° counter-clockwise on screen about (6.5, 8), its centre.
        p.rotate(-30);
        p.setPen(QPen(QColor(60, 60, 70), 1));
        p.setBrush(verticalGradient(-4, 5, QColor(230, 230, 236), QColor(150, 150, 164)));
        p.drawRect(QRectF(-4.5, -3.5, 9, 8));
        p.setBrush(QColor(40, 170, 200));
        p.drawEllipse(QPointF(0, -3.5), 4.5, 1.6);
        p.setPen(QPen(QColor(60, 60, 70), 1));
        p.setBrush(Qt::NoBrush);
        // drawArc takes angles in 1/16 degree, so 0 to 180·16 is the upper half of the ellipse:
        // the can's handle.
        p.drawArc(QRectF(-4.5, -8, 9, 8), 0, 180 * 16);
        // The frame is restored before the drop, so the drop and puddle are drawn upright in image
        // coordinates.
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 170, 200));
        QPainterPath drop;
        drop.moveTo(13, 6);
        // Two cubic curves meet at the point (13, 6) and round off at y = 13.5, forming a drop;
        // the bar under it is the puddle.
        drop.cubicTo(15.5, 10, 15.5, 13.5, 13, 13.5);
        drop.cubicTo(10.5, 13.5, 10.5, 10, 13, 6);
        p.drawPath(drop);
        p.drawRoundedRect(QRectF(8, 13.5, 8, 2), 1, 1);
    } else if (item == QLatin1String("N11")) { // region filled in colours
        QPainterPath lens;
        lens.moveTo(1, 8);
        lens.cubicTo(4, 0, 12, 0, 15, 8);
        lens.cubicTo(12, 16, 4, 16, 1, 8);
        // The clip limits the colour bands to the lens.
        p.setClipPath(lens);
        const QColor bands[] = {QColor(230, 60, 60), QColor(250, 160, 40), QColor(250, 226, 60),
                                QColor(70, 190, 90), QColor(60, 140, 230), QColor(150, 80, 210)};
        for (int i = 0; i < 6; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(bands[i]);
            // The bands step 2.5 but are 2.6 wide, so each overlaps the next by 0.1 and no
            // hairline gap shows between antialiased edges. They cover x = 1 to 16.1.
            p.drawRect(QRectF(1 + i * 2.5, 0, 2.6, 16));
        }
        // Clipping is turned off so the whole outline stroke shows, not just its inner half.
        p.setClipping(false);
        p.setPen(QPen(QColor(50, 50, 70), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lens);
    }
    p.end();
    return image;
}

} // namespace art::detail
