#include "WindowSurface.h"

#include <cstring>

WindowSurface::WindowSurface(int width, int height) { resize(width, height); }

void WindowSurface::resize(int width, int height)
{
    base_ = QImage(width, height, QImage::Format_RGB32);
    base_.fill(0xFF000000u);
    display_ = base_.copy();
    mask_.assign(std::size_t(width) * height, 0);
    canvas_.attach(&display_, &mask_);
    setOccluders(occluders_);
    refresh();
}

void WindowSurface::recompose(const QRect& area)
{
    const QRect a = area.intersected(base_.rect());
    if (a.isEmpty())
        return;
    if (composer_)
        composer_(base_, a);
    repaint(a);
}

void WindowSurface::repaint(const QRect& area)
{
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
    if (!canvas_.inside(x, y) || canvas_.blocked(x, y))
        return NoColor;
    return canvas_.pixel(x, y);
}

QRect WindowSurface::takeChanged()
{
    QRect r = changed_ | canvas_.dirtyRect();
    changed_ = QRect();
    canvas_.clearDirty();
    return r;
}
