/*
 * Keeps two images of the drawing: base, which the composer paints, and display, which is base
 * plus direct paint through the canvas. recompose rebuilds base in an area and repaint copies it
 * into display, erasing direct paint there; erasePaint does this wherever direct paint went since
 * the last erase. Every change collects in changed_ for takeChanged, which also moves the canvas's
 * dirty rectangle into painted_. prepare() builds the images on first need, and the canvas is
 * attached to display only when something draws through it or reads it.
 */
#include "WindowSurface.h"

#include <cstring>

WindowSurface::WindowSurface(int width, int height, int drawingHeight)
    : size_(width, height), drawingHeight_(drawingHeight)
{
    if (!composeLazily)
        build();
}

void WindowSurface::resize(int width, int height)
{
    size_ = QSize(width, height);
    prepared_ = false;
    // The canvas points into the old display image, so it is detached before that image is
    // dropped; ownDisplay attaches it again to the new one.
    canvas_.attach(nullptr);
    canvasAttached_ = false;
    base_ = QImage();
    display_ = QImage();
    if (!composeLazily)
        build();
}

void WindowSurface::build()
{
    const int width = drawingWidth(), height = drawingHeight();
    base_ = QImage(width, height, QImage::Format_RGB32);
    if (composer_)
        composer_(base_, base_.rect()); // it paints every pixel of the area
    else
        base_.fill(0xFF000000u);
    display_ = base_; // shared until direct paint or a repaint writes it
    painted_ = QRect();
    // Direct paint goes on the drawing everywhere; the occluders only hide
    // it on screen.
    canvas_.attach(nullptr);
    canvasAttached_ = false;
    prepared_ = true;
    // A fresh build changes the whole drawing, so all of it is reported.
    noteChanged(base_.rect());
}

void WindowSurface::recompose(const QRect& area)
{
    if (!prepared_)
        return;
    const QRect a = area.intersected(base_.rect());
    if (a.isEmpty())
        return;
    if (composer_)
        composer_(base_, a);
    repaint(a);
}

void WindowSurface::repaint(const QRect& area)
{
    if (!prepared_)
        return;
    const QRect a = area.intersected(display_.rect());
    if (a.isEmpty())
        return;
    // RGB32 takes four bytes per pixel, so a.left() * 4 is the byte offset of the first column.
    // Writing through display_'s scan lines gives it its own pixel data if it still shares them
    // with base_.
    for (int y = a.top(); y <= a.bottom(); ++y)
        std::memcpy(display_.scanLine(y) + a.left() * 4, base_.constScanLine(y) + a.left() * 4,
                    std::size_t(a.width()) * 4);
    noteChanged(a);
}

void WindowSurface::refresh() { recompose(base_.rect()); }

void WindowSurface::erasePaint()
{
    if (!prepared_)
        return;
    // Paint made since the last takeChanged is still only in the canvas's dirty rectangle, so both
    // areas are joined.
    const QRect area = painted_ | canvas_.dirtyRect();
    painted_ = QRect();
    repaint(area);
}

void WindowSurface::restoreDisplay(const QImage& display)
{
    prepare();
    const QImage pixels = display.convertToFormat(QImage::Format_RGB32);
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    // Only the part both images cover is copied; display pixels beyond the restored image keep
    // their values.
    const int w = std::min(pixels.width(), display_.width()), h = std::min(pixels.height(), display_.height());
    for (int y = 0; y < h; ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(pixels.constScanLine(y));
        auto* to = reinterpret_cast<std::uint32_t*>(display_.scanLine(y));
        const auto* base = reinterpret_cast<const std::uint32_t*>(base_.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            to[x] = 0xFF000000u | from[x];
            // Differences are gathered as one bounding box: pixels that differ at (3, 5) and (10,
            // 2) give painted_ from (3, 2) to (10, 5).
            if (to[x] != (0xFF000000u | base[x])) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
    }
    painted_ = x1 >= 0 ? QRect(QPoint(x0, y0), QPoint(x1, y1)) : QRect();
    noteChanged(display_.rect());
}

void WindowSurface::setOccluders(const std::vector<QRect>& rects) { occluders_ = rects; }

bool WindowSurface::screened(int x, int y) const
{
    // Pixels below the client area, where the drawing reaches further down, count as off screen.
    if (x < 0 || y < 0 || x >= size_.width() || y >= size_.height())
        return false;
    for (const QRect& r : occluders_)
        if (r.contains(x, y))
            return false;
    return true;
}

Color WindowSurface::readPixel(int x, int y) const
{
    prepare();
    // ownDisplay is needed before a read through the canvas, which stays detached until then.
    ownDisplay();
    return screened(x, y) ? canvas_.pixel(x, y) : NoColor;
}

Color WindowSurface::readDrawing(int x, int y) const
{
    prepare();
    ownDisplay();
    return canvas_.pixel(x, y);
}

QRect WindowSurface::takeChanged()
{
    prepare();
    // painted_ takes the canvas's dirty rectangle before it is cleared, so a later erasePaint
    // still knows where direct paint went, including below the client area.
    painted_ |= canvas_.dirtyRect();
    // Only the client area is on screen.
    const QRect r = (changed_ | canvas_.dirtyRect()).intersected(QRect(QPoint(0, 0), size_));
    changed_ = QRect();
    canvas_.clearDirty();
    return r;
}
