#include "DrawingSurface.h"
#include "MainForm.h"
#include "state/Errors.h"
#include "state/Plane.h"

#include <ctime>

namespace {
// A monotonic clock in milliseconds that costs a few nanoseconds to read;
// its steps of a few milliseconds are fine enough to space out the work of
// PumpEvents.
qint64 coarseMilliseconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}
} // namespace

DrawingSurface::DrawingSurface(MainForm& form) : f_(form) {}

Pen& DrawingSurface::pen() { return f_.surface.canvas().pen; }
Brush& DrawingSurface::brush() { return f_.surface.canvas().brush; }

Color DrawingSurface::ReadPixel(int x, int y) const { return f_.surface.readPixel(x, y); }
Color DrawingSurface::ReadDrawing(int x, int y) const { return f_.surface.readDrawing(x, y); }
int DrawingSurface::DrawingWidth() const { return f_.surface.drawingWidth(); }
int DrawingSurface::DrawingHeight() const { return f_.surface.drawingHeight(); }
void DrawingSurface::SetPixel(int x, int y, Color c) { f_.surface.canvas().setPixel(x, y, c); }
void DrawingSurface::MoveTo(int x, int y) { f_.surface.canvas().moveTo(x, y); }
void DrawingSurface::LineTo(int x, int y) { f_.surface.canvas().lineTo(x, y); }
void DrawingSurface::Line(int x1, int y1, int x2, int y2) { f_.surface.canvas().line(x1, y1, x2, y2); }
void DrawingSurface::Rectangle(int l, int t, int r, int b) { f_.surface.canvas().rectangle(l, t, r, b); }
void DrawingSurface::Ellipse(int l, int t, int r, int b) { f_.surface.canvas().ellipse(l, t, r, b); }
void DrawingSurface::FloodFill(int x, int y, Color border) { f_.surface.canvas().floodFill(x, y, border); }

QImage DrawingSurface::CopyArea(const QRect& area) const { return f_.surface.display().copy(area); }

void DrawingSurface::RestoreArea(const QPoint& at, const QImage& pixels)
{
    Canvas& canvas = f_.surface.canvas();
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            canvas.setPixel(at.x() + x, at.y() + y, pixels.pixel(x, y) & 0xFFFFFFu);
}

void DrawingSurface::PaintPlane(const std::function<void(Canvas&)>& painter) { f_.w.Image6.paint(painter); }

void DrawingSurface::PlaneFloodFill(int x, int y, Color border, Color brush)
{
    f_.w.Image6.paint([&](Canvas& c) {
        c.brush.color = brush;
        c.floodFill(x, y, border);
    });
}

void DrawingSurface::ClearPlanePicture() { f_.w.Image6.setImage(plane::designPicture()); }

void DrawingSurface::RepaintArea(Control& c)
{
    if (!c.onForm())
        return;
    if (c.isGraphic())
        f_.surface.recompose(c.windowRect());
    else
        f_.surface.repaint(c.windowRect());
}

void DrawingSurface::WindowRefresh() { f_.surface.refresh(); }

void DrawingSurface::ErasePaint() { f_.surface.erasePaint(); }

// Long loops call this after every point. Pending input is taken whenever
// the clock has moved on since the last time (every few milliseconds, which
// no one can tell from every call), so that 10 000 pumped points cost little
// more than the points themselves; the screen follows about 60 times a
// second.
void DrawingSurface::PumpEvents()
{
    const qint64 now = coarseMilliseconds();
    if (f_.platform.repaintsScreen() && now - lastScreen_ >= 16) {
        lastScreen_ = now;
        f_.flushScreen();
    }
    // A platform that keeps no screen (the scenarios, the tests) is given
    // every call, so that what it does there never depends on the clock.
    const std::uint64_t before = generation_;
    if (now != lastPump_ || !f_.platform.repaintsScreen()) {
        lastPump_ = now;
        f_.platform.pumpEvents();
    }
    if (f_.closed())
        throw WindowClosed{};
    if (generation_ != before)
        throw Superseded{};
}

void DrawingSurface::Pause(int ms)
{
    f_.flushScreen();
    f_.platform.pause(ms);
    if (f_.closed())
        throw WindowClosed{};
}
