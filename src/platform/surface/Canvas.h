#pragma once
#include "state/Color.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

struct Pen {
    Color color = 0;
    int width = 1;
    bool visible = true; // a cleared pen draws no outline
};

struct Brush {
    Color color = rgb(255, 255, 255);
    bool solid = true; // a cleared brush leaves interiors as they are
};

enum class ShapeKind { Rectangle, Square, RoundRect, Ellipse, Circle };

// Raster drawing over a 32-bit image, exact to the pixel. A mask, when given,
// marks pixels that must not be painted (1 = blocked); flood fills treat them
// as walls. Every change widens `dirty`.
//
// Rules:
// - 1-pixel lines exclude their end point; wider pens stamp a round dot on
//   every point of the line, both ends included (so a zero-length line with a
//   wide pen is a dot).
// - Rectangle and Ellipse cover [L, R) x [T, B): right and bottom edges are
//   excluded. The outline lies inside those bounds, pen-width pixels thick.
// - An ellipse covers the pixels whose centres lie inside the ellipse
//   inscribed in its bounds; no antialiasing.
// - FloodFill is border mode, 4-connected: it paints every pixel connected to
//   the seed that does not have the border colour. A seed on the border
//   colour changes nothing.
class Canvas {
public:
    explicit Canvas(QImage* image = nullptr, const std::vector<std::uint8_t>* mask = nullptr);
    void attach(QImage* image, const std::vector<std::uint8_t>* mask = nullptr);

    Pen pen;
    Brush brush;

    int width() const { return w_; }
    int height() const { return h_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    bool blocked(int x, int y) const { return mask_ && (*mask_)[std::size_t(y) * w_ + x]; }
    // Painting outside the clip rectangle is dropped (default: the whole image).
    void setClip(const QRect& r)
    {
        const QRect a = r.isNull() ? QRect(0, 0, w_, h_) : r;
        clipX0_ = a.left(), clipY0_ = a.top(), clipX1_ = a.right(), clipY1_ = a.bottom();
    }

    Color pixel(int x, int y) const; // NoColor outside the image
    void setPixel(int x, int y, Color c);

    void moveTo(int x, int y) { pos_ = QPoint(x, y); }
    void lineTo(int x, int y);
    void line(int x1, int y1, int x2, int y2)
    {
        moveTo(x1, y1);
        lineTo(x2, y2);
    }
    QPoint penPos() const { return pos_; }

    void rectangle(int l, int t, int r, int b);
    void ellipse(int l, int t, int r, int b);
    void floodFill(int x, int y, Color border);
    // A shape control's look in the given bounds: square and circle take the
    // largest centred square that fits; interior in the brush, outline in the
    // pen when the pen is visible.
    void shape(ShapeKind kind, int left, int top, int width, int height);

    void fillRect(const QRect& r, Color c);

    // The rectangle of pixels changed since the last clearDirty().
    QRect dirtyRect() const { return dx0_ <= dx1_ ? QRect(QPoint(dx0_, dy0_), QPoint(dx1_, dy1_)) : QRect(); }
    void clearDirty()
    {
        dx0_ = dy0_ = 1 << 30;
        dx1_ = dy1_ = -1;
    }

private:
    void put(int x, int y, Color c)
    {
        if (inside(x, y) && !blocked(x, y) && x >= clipX0_ && x <= clipX1_ && y >= clipY0_ && y <= clipY1_) {
            bits_[std::size_t(y) * stride_ + x] = 0xFF000000u | c;
            touch(x, y);
        }
    }
    void touch(int x, int y)
    {
        if (x < dx0_) dx0_ = x;
        if (x > dx1_) dx1_ = x;
        if (y < dy0_) dy0_ = y;
        if (y > dy1_) dy1_ = y;
    }
    void dot(int x, int y, int width, Color c);
    template <bool Masked>
    void fillFrom(int x, int y, Color border);
    // Pixels x0 .. x1 of row y in colour c, as put() paints them one by one.
    void run(int y, int x0, int x1, Color c);
    void paintBox(int l, int t, int r, int b, bool round);

    QImage* image_ = nullptr;
    const std::vector<std::uint8_t>* mask_ = nullptr;
    std::uint32_t* bits_ = nullptr;
    int w_ = 0, h_ = 0, stride_ = 0;
    QPoint pos_;
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = -1, clipY1_ = -1; // the clip rectangle, edges included
    int dx0_ = 1 << 30, dy0_ = 1 << 30, dx1_ = -1, dy1_ = -1;
};
