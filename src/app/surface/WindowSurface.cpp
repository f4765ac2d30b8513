/*
 * Keeps a base image, painted by the composer or black without one, and a display copy that the
 * canvas draws on. A one-byte-per-pixel mask marks occluder rectangles the canvas must not paint.
 * Building happens at construction, on resize or on the first prepare(), depending on
 * composeLazily. Recomposing or repainting copies base over display, which erases drawing there.
 * Changed areas build up in changed_ and the canvas dirty rect until takeChanged hands them over.
 */
#include "WindowSurface.h"

#include <cstring>

WindowSurface::WindowSurface(int width, int height) : size_(width, height)
{
    if (!composeLazily)
        build();
}

// The images are dropped and the canvas detached, and prepared_ is cleared, so recompose and
// repaint do nothing until build runs again.
void WindowSurface::resize(int width, int height)
{
    size_ = QSize(width, height);
    prepared_ = false;
    canvas_.attach(nullptr);
    base_ = QImage();
    display_ = QImage();
    mask_ = {};
    if (!composeLazily)
        build();
}

void WindowSurface::build()
{
    const int width = size_.width(), height = size_.height();
    base_ = QImage(width, height, QImage::Format_RGB32);
    if (composer_)
        composer_(base_, base_.rect()); // it paints every pixel of the area
    else
        base_.fill(0xFF000000u);
    display_ = base_.copy();
    // The mask is row-major, one byte a pixel, at index y * width + x.
    mask_.assign(std::size_t(width) * height, 0);
    canvas_.attach(&display_, &mask_);
    markOccluders();
    prepared_ = true;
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

// Copies base over display row by row, wiping whatever the canvas drew in that area.
void WindowSurface::repaint(const QRect& area)
{
    if (!prepared_)
        return;
    const QRect a = area.intersected(display_.rect());
    if (a.isEmpty())
        return;
    for (int y = a.top(); y <= a.bottom(); ++y)
        std::memcpy(display_.scanLine(y) + a.left() * 4, base_.constScanLine(y) + a.left() * 4,
                    std::size_t(a.width()) * 4);
    noteChanged(a);
}

void WindowSurface::refresh() { recompose(base_.rect()); }

void WindowSurface::setOccluders(const std::vector<QRect>& rects)
{
    occluders_ = rects;
    if (prepared_)
        markOccluders();
}

void WindowSurface::markOccluders()
{
    // The whole mask is cleared before refilling, so rectangles no longer listed stop blocking.
    std::fill(mask_.begin(), mask_.end(), 0);
    const int w = display_.width();
    for (const QRect& r0 : occluders_) {
        const QRect r = r0.intersected(display_.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memset(mask_.data() + std::size_t(y) * w + r.left(), 1, std::size_t(r.width()));
    }
}

Color WindowSurface::readPixel(int x, int y) const
{
    prepare();
    // Pixels outside the image or under an occluder read as NoColor.
    if (!canvas_.inside(x, y) || canvas_.blocked(x, y))
        return NoColor;
    return canvas_.pixel(x, y);
}

QRect WindowSurface::takeChanged()
{
    prepare();
    // Returns the union of the surface's own changes and the canvas's dirty rect, and resets both.
    QRect r = changed_ | canvas_.dirtyRect();
    changed_ = QRect();
    canvas_.clearDirty();
    return r;
}
