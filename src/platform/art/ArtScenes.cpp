// The larger pictures: the presenter, the notebook computer around the
// coordinate plane and the emblem of the author card.
#include "ArtCommon.h"
#include "Artwork.h"

#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>

namespace art::detail {

namespace {

// Skin colours used only by drawPresenter, for the hands, ears and face (Skin) and the neck and
// nose line (SkinShade).
const QColor Skin(252, 214, 182);
const QColor SkinShade(226, 172, 140);

// Linear interpolation between a and b.
qreal lerp(qreal a, qreal b, qreal t) { return a + (b - a) * t; }

} // namespace

// ---------------------------------------------------------------- presenter

QImage drawPresenter()
{
    // Parts are painted back to front: pointer, body, arm and hand, book, neck, hair, face,
    // fringe, then facial features. Each later part covers the earlier ones where they overlap.
    QImage image = canvas(73, 93, true);
    QPainter p;
    beginSmooth(p, image);

    const QColor cardigan(92, 86, 196);
    const QColor cardiganDark(62, 56, 150);
    const QColor hair(126, 70, 38);

    // Pointer held up towards the command strip.
    p.setPen(QPen(QColor(150, 96, 40), 1.8, Qt::SolidLine, Qt::RoundCap));
    // The pointer runs from the hand at about (59, 46) up to its red tip near (64.6, 4.2). The
    // hand drawn later covers its lower end.
    p.drawLine(QPointF(59, 46), QPointF(64.5, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 64, 44));
    p.drawEllipse(QPointF(64.6, 4.2), 2.2, 2.2);

    // Body: cardigan over a white blouse.
    QPainterPath body;
    body.moveTo(13, 93);
    body.lineTo(16, 62);
    // Curves round the shoulders join the straight sides, which flare from x 16 and 56 to 13 and
    // 59 at the bottom.
    body.cubicTo(17, 53, 24, 50, 30, 49);
    body.lineTo(42, 49);
    body.cubicTo(49, 50, 55, 53, 56, 62);
    body.lineTo(59, 93);
    body.closeSubpath();
    p.setBrush(verticalGradient(48, 93, cardigan.lighter(115), cardiganDark));
    p.setPen(QPen(cardiganDark.darker(130), 1));
    p.drawPath(body);
    // The blouse is a strip that tapers from the neck opening (x 30–42) to x 33.5–38.5 at the hem.
    QPainterPath blouse;
    blouse.moveTo(30, 49);
    blouse.lineTo(42, 49);
    blouse.lineTo(38.5, 93);
    blouse.lineTo(33.5, 93);
    blouse.closeSubpath();
    p.setBrush(QColor(250, 250, 252));
    p.setPen(Qt::NoPen);
    p.drawPath(blouse);
    // Collar points and buttons.
    p.setBrush(QColor(236, 236, 244));
    p.setPen(QPen(QColor(170, 170, 190), 0.8));
    // The two collar points meet at (36, 55), on the same centre line as the buttons at x = 36.
    p.drawPolygon(QPolygonF({{30, 48.5}, {36, 55}, {31.5, 57}}));
    p.drawPolygon(QPolygonF({{42, 48.5}, {36, 55}, {40.5, 57}}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 150, 60));
    for (qreal y : {64.0, 72.0, 80.0})
        p.drawEllipse(QPointF(36, y), 1, 1);
    // A little badge.
    p.setBrush(QColor(255, 214, 70));
    p.drawEllipse(QPointF(46, 62), 2.2, 2.2);

    // Raised arm with the hand on the pointer.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(cardiganDark, 7, Qt::SolidLine, Qt::RoundCap));
    // A thick round-capped line from the shoulder at (51, 57) to (57.5, 49) stands in for the
    // sleeve and ends under the hand.
    p.drawLine(QPointF(51, 57), QPointF(57.5, 49));
    p.setPen(Qt::NoPen);
    p.setBrush(Skin);
    p.drawEllipse(QPointF(58.8, 46), 3.3, 3.3);

    // The book held against the body.
    p.save();
    p.translate(17, 74);
    // The book is drawn in a frame moved to (17, 74) and tilted 12° counter-clockwise. The cover
    // spans −10..9, and the page edge is the strip at x 8..10.
    p.rotate(-12);
    p.setPen(QPen(QColor(120, 20, 30), 1));
    p.setBrush(QColor(214, 52, 64));
    p.drawRoundedRect(QRectF(-10, -10, 19, 22), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 246, 230));
    p.drawRect(QRectF(8, -9, 2, 20));
    // A triangle and a circle on the cover: a geometry book.
    p.setPen(QPen(QColor(255, 220, 90), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({{-6.5, 0}, {-2.5, -7}, {1.5, 0}}));
    p.drawEllipse(QPointF(2, 5), 3.3, 3.3);
    // The frame is restored before the lower hand is drawn, so the hand sits on the book in image
    // coordinates.
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(Skin);
    p.drawEllipse(QPointF(24.5, 77), 3.2, 3.6);

    // Neck, hair at the back, face.
    p.setBrush(SkinShade);
    // The neck comes before the hair and face so the head covers its top.
    p.drawRect(QRectF(32, 40, 8, 10));
    // This shift is never undone. The hair, ears, face, fringe and every feature after it sit 2.5
    // pixels lower than their numbers say.
    p.translate(0, 2.5);
    p.setBrush(hair);
    // The back of the hair is larger than the face (13.5×14 against 11×12.5), so it frames the
    // face. The smaller ellipse above it is a bun with a lighter highlight.
    p.drawEllipse(QPointF(36, 26.5), 13.5, 14);
    p.drawEllipse(QPointF(36, 10.5), 6.3, 5.8);
    p.setBrush(hair.lighter(125));
    p.drawEllipse(QPointF(34.2, 8.7), 2.4, 1.8);
    p.setBrush(Skin);
    // Each ear is 11.4 from the face centre. The face drawn next covers the inner half of each
    // ear.
    p.drawEllipse(QPointF(24.6, 30.5), 2.2, 2.8);
    p.drawEllipse(QPointF(47.4, 30.5), 2.2, 2.8);
    p.drawEllipse(QPointF(36, 29.5), 11, 12.5);
    p.setBrush(QColor(255, 206, 80));
    // Earrings hang just below each ear.
    p.drawEllipse(QPointF(24.4, 34.2), 1.1, 1.1);
    p.drawEllipse(QPointF(47.6, 34.2), 1.1, 1.1);

    // Fringe.
    QPainterPath fringe;
    fringe.moveTo(24.6, 29);
    // The first curve arcs over the forehead from ear to ear. The next two come back through (35,
    // 21.5), forming the lower hairline, so the fringe is a filled crescent with no outline.
    fringe.cubicTo(23.5, 13.5, 48.5, 13.5, 47.4, 29);
    fringe.cubicTo(45.5, 22, 40, 20.5, 35, 21.5);
    fringe.cubicTo(30, 22.5, 27, 25, 24.6, 29);
    p.setBrush(hair);
    p.drawPath(fringe);

    // Cheeks, eyes behind round glasses, brows, nose and a smile.
    p.setBrush(QColor(244, 140, 150, 110));
    p.drawEllipse(QPointF(29, 35.5), 2.4, 1.6);
    p.drawEllipse(QPointF(43, 35.5), 2.4, 1.6);
    p.setBrush(QColor(40, 28, 30));
    p.drawEllipse(QPointF(31.6, 30.4), 1.25, 1.4);
    p.drawEllipse(QPointF(40.4, 30.4), 1.25, 1.4);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(32, 29.9), 0.45, 0.45);
    p.drawEllipse(QPointF(40.8, 29.9), 0.45, 0.45);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 46, 60), 1));
    // Each rim's inner edge is at x = 35.4 or 36.6, so the bridge from 35.3 to 36.7 joins the two
    // rims.
    p.drawEllipse(QPointF(31.5, 30.3), 3.9, 3.6);
    p.drawEllipse(QPointF(40.5, 30.3), 3.9, 3.6);
    p.drawLine(QPointF(35.3, 29.8), QPointF(36.7, 29.8));
    p.setPen(QPen(hair.darker(120), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(29, 25.3), QPointF(33.5, 25));
    p.drawLine(QPointF(38.5, 25), QPointF(43, 25.3));
    p.setPen(QPen(SkinShade.darker(115), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(36.4, 32), QPointF(37, 34.2));
    QPainterPath smile;
    smile.moveTo(32.2, 36.4);
    // The deeper lower curve and the shallower upper curve share the corners (32.2, 36.4) and
    // (39.8, 36.4), closing into a filled crescent.
    smile.cubicTo(34, 39.8, 38, 39.8, 39.8, 36.4);
    smile.cubicTo(38, 37.4, 34, 37.4, 32.2, 36.4);
    p.setPen(QPen(QColor(170, 50, 60), 0.8));
    p.setBrush(QColor(196, 66, 76));
    p.drawPath(smile);
    p.end();
    return image;
}

// ----------------------------------------------------------------- notebook

namespace {

// The keyboard well of the deck narrows towards the screen.
struct Well {
    // The bottom edge is wider than the top (48..590 against 62..576), so the well narrows towards
    // the screen.
    qreal top = 556, bottom = 644;
    qreal topLeft = 62, topRight = 576, bottomLeft = 48, bottomRight = 590;
    // Edges are interpolated linearly in y. For y = 600, t = 0.5, so left(600) = 55 and right(600)
    // = 583.
    qreal left(qreal y) const { return lerp(topLeft, bottomLeft, (y - top) / (bottom - top)); }
    qreal right(qreal y) const { return lerp(topRight, bottomRight, (y - top) / (bottom - top)); }
};

struct Key {
    QString label;
    // Keys in a row share its width in proportion to units.
    qreal units; // width in key units
    int kind;    // 0 plain, 1 function, 2 operator, 3 command
};

// Draws a shadow copy of the cap 1.6 pixels lower, then the cap itself with a gradient over its
// bounding box, then the label centred in that box. Kind 3 gets a green cap; kinds 1 and 2 get
// amber and blue ink; kinds 0 and 3 keep white ink.
void drawKey(QPainter& p, const QPolygonF& cap, const Key& key, const QFont& font)
{
    const QRectF r = cap.boundingRect();
    QColor top(78, 84, 100), bottom(46, 50, 62);
    if (key.kind == 3) {
        top = QColor(70, 150, 110);
        bottom = QColor(36, 104, 70);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 22, 28));
    p.drawPolygon(cap.translated(0, 1.6));
    p.setBrush(verticalGradient(r.top(), r.bottom(), top, bottom));
    p.setPen(QPen(QColor(104, 110, 128), 0.8));
    p.drawPolygon(cap);
    QColor ink(236, 240, 248);
    if (key.kind == 1)
        ink = QColor(255, 206, 96);
    else if (key.kind == 2)
        ink = QColor(140, 222, 255);
    p.setFont(font);
    p.setPen(ink);
    // Raising the box's top edge by one pixel moves the centred label up half a pixel.
    p.drawText(r.adjusted(0, -1, 0, 0), Qt::AlignCenter, key.label);
}

// The keys of the notebook, row by row. The functions are named as a
// formula names them (pupils type what they see), or shown by a sign.
const QList<QList<Key>>& keyboardRows()
{
    // A function-local static, built once on first call. drawKeyboard and functionKeyLabels read
    // this same table, so the drawn function keys and the listed labels cannot differ.
    static const QList<QList<Key>> rows = {
        {{"x", 1, 1}, {"x²", 1, 1}, {"x³", 1, 1}, {"√", 1, 1}, {"|x|", 1, 1}, {"1/x", 1, 1},
         {"sin", 1.2, 1}, {"cos", 1.2, 1}, {"tan", 1.2, 1}, {"sinh", 1.2, 1}, {"ln", 1, 1},
         {"exp", 1.2, 1}, {"pi", 1, 1}},
        {{"1", 1, 0}, {"2", 1, 0}, {"3", 1, 0}, {"4", 1, 0}, {"5", 1, 0}, {"6", 1, 0},
         {"7", 1, 0}, {"8", 1, 0}, {"9", 1, 0}, {"0", 1, 0}, {",", 1, 0}, {"Delete", 2, 3}},
        {{"(", 1, 2}, {")", 1, 2}, {"+", 1, 2}, {"−", 1, 2}, {"·", 1, 2}, {"/", 1, 2},
         {"^", 1, 2}, {"=", 1, 2}, {"<", 1, 2}, {">", 1, 2}, {"arctan", 1.6, 1},
         {"Ввод", 2.2, 3}},
        {{"f₁", 1.2, 1}, {"f₂", 1.2, 1}, {"y = f(x)", 6.4, 0}, {"S", 1, 1}, {"←", 1, 2},
         {"→", 1, 2}},
    };
    return rows;
}

void drawKeyboard(QPainter& p)
{
    const Well well;
    QPolygonF wellShape({{well.topLeft, well.top}, {well.topRight, well.top},
                         {well.bottomRight, well.bottom}, {well.bottomLeft, well.bottom}});
    p.setPen(QPen(QColor(150, 156, 170), 1));
    p.setBrush(QColor(58, 62, 74));
    p.drawPolygon(wellShape);

    const QList<QList<Key>>& rows = keyboardRows();
    // At 647 the label length picks the font: one character (x, 1, +) gets large, two or three
    // (x², sin) get small, more than three (sinh, Delete) get tiny. QString::size counts UTF-16
    // units.
    const QFont large = pixelFont(QStringLiteral("DejaVu Sans"), 11, true);
    const QFont small = pixelFont(QStringLiteral("DejaVu Sans"), 9, true);
    const QFont tiny = pixelFont(QStringLiteral("DejaVu Sans Condensed"), 8, true);
    const qreal gap = 3.5, rowHeight = 17, rowGap = 4;
    for (int r = 0; r < rows.size(); ++r) {
        // Rows are 17 high with 4 between them, starting 5 below the well's top. Row tops fall at
        // 561, 582, 603 and 624, and the last row ends at 641, inside the well's 644.
        const qreal y0 = well.top + 5 + r * (rowHeight + rowGap);
        const qreal y1 = y0 + rowHeight;
        qreal units = 0;
        for (const Key& k : rows[r])
            units += k.units;
        // Each row is inset 6 from the well's slanting sides, measured separately on its top and
        // bottom lines.
        const qreal l0 = well.left(y0) + 6, r0 = well.right(y0) - 6;
        const qreal l1 = well.left(y1) + 6, r1 = well.right(y1) - 6;
        const int n = rows[r].size();
        // The unit width is what remains after the n − 1 gaps, divided by the row's total units.
        // It is computed at both lines so the keys follow the slant. For row 0: l0 ≈ 67.2 and r0 ≈
        // 570.8, with 13 keys totalling 14 units, so unit0 = (503.6 − 42) / 14 ≈ 32.97.
        const qreal unit0 = (r0 - l0 - gap * (n - 1)) / units;
        const qreal unit1 = (r1 - l1 - gap * (n - 1)) / units;
        qreal u = 0;
        for (int i = 0; i < n; ++i) {
            const Key& k = rows[r][i];
            // Each key starts after the units and gaps of the keys before it. Its corners at top
            // and bottom form a trapezoid, and the last key's right edge lands exactly on r0 and
            // r1.
            const qreal a0 = l0 + u * unit0 + i * gap, b0 = a0 + k.units * unit0;
            const qreal a1 = l1 + u * unit1 + i * gap, b1 = a1 + k.units * unit1;
            QPolygonF cap({{a0, y0}, {b0, y0}, {b1, y1}, {a1, y1}});
            drawKey(p, cap, k, k.label.size() > 3 ? tiny : k.label.size() == 1 ? large : small);
            u += k.units;
        }
    }
}

} // namespace

// Collects the labels of kind 1 keys in row order: the 13 keys of the first row, then arctan, f₁,
// f₂ and S, which makes 17.
QStringList functionKeyLabels()
{
    QStringList labels;
    for (const QList<Key>& row : keyboardRows())
        for (const Key& key : row)
            if (key.kind == 1)
                labels << key.label;
    return labels;
}

QImage drawNotebook()
{
    constexpr int W = 640, H = 695;
    // The rectangle of the screen's coordinate plane, used both for its border fill and for its
    // grid.
    const QRectF plane(73, 24, 491, 484);
    QImage image = canvas(W, H, true);
    QPainter p;
    beginSmooth(p, image);

    // Deck: the base of the computer, seen slightly from above.
    QPainterPath deck;
    deck.moveTo(30, 538);
    deck.lineTo(610, 538);
    deck.lineTo(637, 676);
    deck.quadTo(638, 684, 630, 684);
    deck.lineTo(10, 684);
    deck.quadTo(2, 684, 3, 676);
    deck.closeSubpath();
    // The front strip (676–693) is drawn before the deck, so the deck's rounded lower corners
    // overlap its top.
    QPainterPath front;
    front.moveTo(3, 676);
    front.lineTo(637, 676);
    front.lineTo(636, 686);
    front.quadTo(634, 693, 622, 693);
    front.lineTo(18, 693);
    front.quadTo(6, 693, 4, 686);
    front.closeSubpath();
    p.setPen(QPen(QColor(96, 102, 118), 1));
    p.setBrush(verticalGradient(676, 693, QColor(150, 156, 170), QColor(96, 102, 116)));
    p.drawPath(front);
    p.setBrush(verticalGradient(538, 684, QColor(222, 226, 234), QColor(184, 190, 204)));
    p.drawPath(deck);
    p.setPen(QPen(QColor(246, 248, 252), 1));
    // A light line under the deck's top edge gives it a highlight.
    p.drawLine(QPointF(32, 539.5), QPointF(608, 539.5));

    // The keyboard well is drawn on the deck, between y 556 and 644.
    drawKeyboard(p);

    // Touchpad with its two buttons.
    QPolygonF pad({{250, 650}, {390, 650}, {394, 672}, {246, 672}});
    p.setPen(QPen(QColor(140, 146, 162), 1));
    p.setBrush(verticalGradient(650, 672, QColor(204, 208, 218), QColor(190, 196, 208)));
    p.drawPolygon(pad);
    p.drawLine(QPointF(247, 667), QPointF(393, 667));
    // The horizontal line marks off the two buttons; the short vertical one splits them.
    p.drawLine(QPointF(320, 667), QPointF(320, 672));

    // A sticker with the area of a circle on the palm rest, an indicator light.
    p.save();
    p.translate(104, 660);
    // The sticker is tilted 6° about its own centre (104, 660), and its text box equals its
    // rectangle.
    p.rotate(-6);
    p.setPen(QPen(QColor(200, 170, 60), 0.8));
    p.setBrush(QColor(255, 236, 140));
    p.drawRect(QRectF(-26, -10, 52, 20));
    p.setFont(pixelFont(QStringLiteral("Liberation Serif"), 13, true));
    p.setPen(QColor(120, 40, 90));
    p.drawText(QRectF(-26, -10, 52, 20), Qt::AlignCenter, QStringLiteral("S = πr²"));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 230, 140));
    p.drawEllipse(QPointF(560, 664), 2.6, 2.6);
    p.setBrush(QColor(255, 190, 80));
    p.drawEllipse(QPointF(572, 664), 2.6, 2.6);

    // Hinge.
    p.setPen(QPen(QColor(30, 32, 40), 1));
    // The hinge goes before the lid. The lid reaches y = 534.5 and covers the hinge's upper part
    // from 530.
    p.setBrush(verticalGradient(530, 544, QColor(92, 96, 108), QColor(40, 42, 50)));
    p.drawRoundedRect(QRectF(86, 530, 466, 13), 6, 6);

    // Lid with its bezel and the screen.
    QPainterPath lid;
    lid.addRoundedRect(QRectF(44.5, 1.5, 549, 533), 16, 16);
    QLinearGradient lidFill(0, 0, 0, 535);
    lidFill.setColorAt(0, QColor(72, 78, 94));
    lidFill.setColorAt(1, QColor(40, 44, 56));
    p.setPen(QPen(QColor(24, 26, 34), 1.2));
    p.setBrush(lidFill);
    p.drawPath(lid);
    p.setPen(QPen(QColor(130, 136, 156), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(47, 4, 544, 528), 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 18, 24));
    p.drawRoundedRect(QRectF(60, 14, 518, 506), 6, 6);
    p.setBrush(QColor(120, 220, 255));
    // The plane is painted over a rectangle 2 pixels larger on every side, which leaves a light
    // blue border.
    p.drawRect(plane.adjusted(-2, -2, 2, 2));
    p.setBrush(QColor(232, 250, 255));
    p.drawRect(plane);
    p.setPen(QPen(QColor(196, 232, 246), 1));
    // Grid lines fall every 25 pixels inside the plane, with the edges left out: 19 vertical and
    // 19 horizontal lines. The +0.5 keeps the 1-pixel lines crisp.
    for (qreal x = plane.left() + 25; x < plane.right(); x += 25)
        p.drawLine(QPointF(x + 0.5, plane.top()), QPointF(x + 0.5, plane.bottom()));
    for (qreal y = plane.top() + 25; y < plane.bottom(); y += 25)
        p.drawLine(QPointF(plane.left(), y + 0.5), QPointF(plane.right(), y + 0.5));
    // The pen is cleared so the camera discs are filled without an outline.
    p.setPen(Qt::NoPen);

    // Camera and the name plate under the screen.
    p.setBrush(QColor(40, 44, 56));
    p.drawEllipse(QPointF(318.5, 8), 3, 3);
    p.setBrush(QColor(80, 130, 200));
    p.drawEllipse(QPointF(318.8, 7.6), 1.2, 1.2);
    p.setFont(pixelFont(QStringLiteral("Liberation Sans"), 10, true));
    p.setPen(QColor(196, 202, 220));
    // The name plate sits on the bezel below the black screen area, which ends at y = 520.
    p.drawText(QRectF(220, 519, 197, 13), Qt::AlignCenter, QStringLiteral("Площадь фигур"));
    p.end();
    return image;
}

// ------------------------------------------------------------ author emblem

namespace {

void drawRuler(QPainter& p)
{
    // A wooden ruler standing up the left edge, centimetres from the top.
    const QRectF r(3.5, 6.5, 17, 182);
    p.setPen(QPen(QColor(150, 104, 40), 1));
    // A lambda called in place builds the horizontal gradient inside the brush expression.
    p.setBrush(QBrush([&] {
        QLinearGradient g(r.left(), 0, r.right(), 0);
        g.setColorAt(0, QColor(250, 214, 140));
        g.setColorAt(1, QColor(228, 180, 100));
        return g;
    }()));
    p.drawRoundedRect(r, 2, 2);
    p.setFont(pixelFont(QStringLiteral("Liberation Sans Narrow"), 8, true));
    // Half centimetres every 10 pixels, numbered centimetres every 20.
    for (int step = 0; step <= 34; ++step) {
        const qreal y = 12 + step * 5;
        const bool cm = step % 4 == 0, half = step % 2 == 0;
        p.setPen(QPen(QColor(80, 50, 20), cm ? 1.1 : 0.8));
        p.drawLine(QPointF(r.left(), y), QPointF(r.left() + (cm ? 7 : half ? 5 : 3), y));
        // Step 0 gets a tick but no number. The number is step / 4, so 1 to 8 appear at y = 32, 52
        // … 172 beside the long ticks.
        if (cm && step > 0) {
            p.setPen(QColor(90, 40, 20));
            p.drawText(QRectF(r.left() + 7, y - 5, 10, 10), Qt::AlignCenter,
                       QString::number(step / 4));
        }
    }
}

void drawPencil(QPainter& p)
{
    // A pencil lying alongside the ruler, point down.
    const qreal x = 24, w = 10, top = 14, tipStart = 160, tip = 184;
    p.setPen(QPen(QColor(150, 60, 80), 0.8));
    p.setBrush(QColor(236, 120, 150));
    p.drawRoundedRect(QRectF(x, top, w, 8), 2, 2);
    p.setBrush(QColor(186, 190, 200));
    p.drawRect(QRectF(x, top + 7, w, 5));
    p.setPen(QPen(QColor(30, 90, 60), 0.8));
    QLinearGradient g(x, 0, x + w, 0);
    g.setColorAt(0, QColor(60, 190, 130));
    g.setColorAt(0.5, QColor(110, 220, 160));
    g.setColorAt(1, QColor(30, 150, 96));
    p.setBrush(g);
    p.drawRect(QRectF(x, top + 12, w, tipStart - top - 12));
    p.setBrush(QColor(244, 214, 166));
    p.drawPolygon(QPolygonF({{x, tipStart}, {x + w, tipStart}, {x + w / 2, tip}}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 50, 60));
    p.drawPolygon(QPolygonF({{x + w / 2 - 1.6, tip - 6.5}, {x + w / 2 + 1.6, tip - 6.5},
                             {x + w / 2, tip}}));
}

// Draws the owl around c, its face centre, with every coordinate taken relative to c. Order
// matters: book, body, wings over the body's sides, belly, feather marks, feet, eyes, beak, then
// the cap on top.
void drawOwl(QPainter& p, QPointF c)
{
    const QColor brown(150, 98, 56), dark(104, 64, 34);
    // Book the owl stands on.
    QPainterPath book;
    book.moveTo(c.x() - 34, c.y() + 32);
    // Each page edge dips to the spine at c.x(), and the lower edge repeats the upper one 12
    // pixels down.
    book.quadTo(c.x() - 16, c.y() + 26, c.x(), c.y() + 34);
    book.quadTo(c.x() + 16, c.y() + 26, c.x() + 34, c.y() + 32);
    book.lineTo(c.x() + 34, c.y() + 44);
    book.quadTo(c.x() + 16, c.y() + 38, c.x(), c.y() + 46);
    book.quadTo(c.x() - 16, c.y() + 38, c.x() - 34, c.y() + 44);
    book.closeSubpath();
    p.setPen(QPen(QColor(40, 70, 140), 1.6));
    p.setBrush(QColor(252, 250, 240));
    p.drawPath(book);
    p.setPen(QPen(QColor(170, 180, 200), 0.8));
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(c.x() - 28, c.y() + 34 + i * 3), QPointF(c.x() - 6, c.y() + 36 + i * 3));
        p.drawLine(QPointF(c.x() + 6, c.y() + 36 + i * 3), QPointF(c.x() + 28, c.y() + 34 + i * 3));
    }

    // Body, wings and belly.
    p.setPen(QPen(dark, 1.2));
    p.setBrush(verticalGradient(c.y() - 30, c.y() + 34, brown.lighter(115), dark));
    p.drawEllipse(c + QPointF(0, 4), 24, 30);
    p.setBrush(dark);
    p.drawEllipse(c + QPointF(-21, 8), 7, 18);
    p.drawEllipse(c + QPointF(21, 8), 7, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 214, 164));
    p.drawEllipse(c + QPointF(0, 14), 14, 17);
    p.setPen(QPen(QColor(196, 150, 100), 1.1, Qt::SolidLine, Qt::RoundCap));
    for (int row = 0; row < 3; ++row)
        for (int col = -1; col <= 1; ++col) {
            // Three rows of chevrons 7 apart start 6 below c, and odd rows shift 3.5 right. The
            // check drops any chevron more than 10 from the centre line: in row 1 the offsets are
            // −3.5, 3.5 and 10.5, so the last is dropped, leaving 8 chevrons.
            const QPointF v = c + QPointF(col * 7 + (row % 2 ? 3.5 : 0), 6 + row * 7);
            if (std::abs(v.x() - c.x()) > 10)
                continue;
            // The two strokes meet at v and rise to each side, forming a V.
            p.drawLine(v + QPointF(-2.5, -1.5), v);
            p.drawLine(v, v + QPointF(2.5, -1.5));
        }
    // Feet on the book.
    p.setPen(QPen(QColor(230, 150, 40), 2, Qt::SolidLine, Qt::RoundCap));
    // Each foot at ±8 gets three toes fanning from y + 30 to y + 34.
    for (qreal fx : {-8.0, 8.0})
        for (qreal toe : {-2.5, 0.0, 2.5})
            p.drawLine(c + QPointF(fx, 30), c + QPointF(fx + toe, 34));

    // Face: eyes with rings, beak.
    for (qreal ex : {-10.0, 10.0}) {
        p.setPen(QPen(QColor(220, 150, 40), 2));
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(ex, -10), 9, 9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 24, 20));
        // The pupil sits one pixel right and down in the eye, and the white catchlight up and
        // right of it.
        p.drawEllipse(c + QPointF(ex + 1, -9), 4.2, 4.2);
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(ex + 2.4, -10.6), 1.5, 1.5);
    }
    p.setPen(QPen(QColor(180, 100, 20), 0.8));
    p.setBrush(QColor(250, 170, 40));
    p.drawPolygon(QPolygonF({c + QPointF(-3.5, -3), c + QPointF(3.5, -3), c + QPointF(0, 4)}));

    // Square academic cap with a tassel.
    p.setPen(QPen(QColor(10, 14, 30), 1));
    p.setBrush(QColor(40, 48, 84));
    p.drawRect(QRectF(c.x() - 12, c.y() - 28, 24, 7));
    p.setBrush(QColor(30, 36, 70));
    // The band is drawn first; the diamond board drawn next sits over its top.
    p.drawPolygon(QPolygonF({c + QPointF(-26, -30), c + QPointF(0, -38), c + QPointF(26, -30),
                             c + QPointF(0, -23)}));
    p.setPen(QPen(QColor(250, 200, 60), 1.4));
    // The tassel cord runs from the board's centre towards its right corner and hangs down to the
    // knob.
    p.drawLine(c + QPointF(0, -31), c + QPointF(20, -29));
    p.drawLine(c + QPointF(20, -29), c + QPointF(21, -19));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 60));
    p.drawEllipse(c + QPointF(21, -17.5), 2, 3);
}

} // namespace

QImage drawAuthorEmblem()
{
    constexpr int W = 187, H = 193;
    // The canvas is filled with paper colour; the squares, ruler, pencil and emblem are painted
    // over it in that order.
    QImage image = canvas(W, H, false, QColor(255, 252, 238));
    QPainter p;
    beginSmooth(p, image);

    // Squared exercise-book paper with a red margin line.
    p.setPen(QPen(QColor(196, 220, 244), 1));
    // Lines every 8 pixels start at 4. The +0.5 keeps the 1-pixel lines on pixel centres.
    for (int x = 4; x < W; x += 8)
        p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, H));
    for (int y = 4; y < H; y += 8)
        p.drawLine(QPointF(0, y + 0.5), QPointF(W, y + 0.5));
    p.setPen(QPen(QColor(240, 140, 150), 1.2));
    // The ruler (x 3.5–20.5) and pencil (24–34) lie left of this margin line, and the emblem lies
    // right of it.
    p.drawLine(QPointF(39.5, 0), QPointF(39.5, H));

    drawRuler(p);
    drawPencil(p);

    // Round emblem with the owl of learning.
    const QPointF c(114, 84);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 40, 90, 60));
    p.drawEllipse(c + QPointF(2, 3), 66, 66);
    QRadialGradient ring(c, 66);
    // Stops begin at 0.85, so everything inside about 56 pixels takes the first colour. The inner
    // disc of radius 55 covers that, leaving an 11-pixel ring from 55 to 66.
    ring.setColorAt(0.85, QColor(70, 110, 200));
    ring.setColorAt(1, QColor(30, 56, 140));
    p.setBrush(ring);
    p.setPen(QPen(QColor(20, 36, 100), 1.2));
    p.drawEllipse(c, 66, 66);
    p.setPen(QPen(QColor(250, 206, 80), 1.6));
    p.setBrush(QColor(238, 248, 255));
    p.drawEllipse(c, 55, 55);
    // Little geometric figures around the owl.
    p.setPen(QPen(QColor(60, 90, 170), 1.2));
    p.setBrush(QColor(255, 222, 120));
    p.drawPolygon(QPolygonF({c + QPointF(-44, -6), c + QPointF(-34, -24), c + QPointF(-26, -6)}));
    p.setBrush(QColor(150, 220, 170));
    p.drawRect(QRectF(c.x() + 27, c.y() - 22, 15, 15));
    p.setBrush(QColor(250, 170, 190));
    p.drawEllipse(c + QPointF(-36, 14), 7, 7);
    p.setBrush(QColor(190, 170, 250));
    p.drawEllipse(c + QPointF(36, 12), 8, 5);
    // Stars on the ring.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 226, 110));
    for (int i = 0; i < 5; ++i) {
        // Five angles are centred on straight up and spaced 0.42 rad apart, so i = 2 is at the
        // top. Radius 60.5 is the middle of the ring.
        const double a = -M_PI / 2 + (i - 2) * 0.42;
        const QPointF s = c + QPointF(60.5 * std::cos(a), 60.5 * std::sin(a));
        QPolygonF star;
        // Ten points alternate between radius 3.4 and 1.4 at π/5 steps from the top, giving a
        // five-pointed star.
        for (int k = 0; k < 10; ++k) {
            const double b = -M_PI / 2 + k * M_PI / 5;
            const qreal rr = k % 2 ? 1.4 : 3.4;
            star << s + QPointF(rr * std::cos(b), rr * std::sin(b));
        }
        p.drawPolygon(star);
    }
    // The owl is placed 4 pixels above the emblem centre.
    drawOwl(p, c + QPointF(0, -4));

    // Ribbon with the name of the program.
    QPainterPath ribbon;
    ribbon.moveTo(46, 150);
    // Upper and lower edges are the same arc 20 pixels apart, so the ribbon keeps a constant
    // height as it bows.
    ribbon.quadTo(114, 138, 182, 150);
    ribbon.lineTo(182, 170);
    ribbon.quadTo(114, 158, 46, 170);
    ribbon.closeSubpath();
    p.setBrush(QColor(150, 30, 50));
    // The tails are drawn before the ribbon, with no pen, so the ribbon's ends cover their inner
    // edges.
    p.drawPolygon(QPolygonF({{46, 156}, {40, 176}, {54, 170}}));
    p.drawPolygon(QPolygonF({{182, 156}, {186, 176}, {174, 170}}));
    p.setPen(QPen(QColor(130, 20, 40), 1));
    p.setBrush(verticalGradient(140, 170, QColor(226, 70, 84), QColor(180, 36, 56)));
    p.drawPath(ribbon);
    p.setFont(pixelFont(QStringLiteral("Liberation Sans Narrow"), 13, true));
    p.setPen(QColor(255, 250, 236));
    p.drawText(QRectF(46, 146, 136, 20), Qt::AlignCenter, QStringLiteral("Площадь фигур"));
    p.end();
    return image;
}

} // namespace art::detail

// Public entry point that forwards to functionKeyLabels, so callers outside art::detail get the
// same labels the notebook keyboard draws.
QStringList art::notebookFunctionKeys() { return art::detail::functionKeyLabels(); }
