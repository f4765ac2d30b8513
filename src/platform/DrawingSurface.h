#pragma once
#include "state/Color.h"
#include "surface/Canvas.h"

#include <QImage>
#include <QRect>
#include <cstdint>
#include <functional>

class MainForm;
class Control;
class Picture;

// The drawing operations handlers use on the window surface, with the pen
// and brush they leave behind for the next handler.
class DrawingSurface {
public:
    explicit DrawingSurface(MainForm& form);

    Pen& pen();
    Brush& brush();

    // What the screen shows at a window pixel (NoColor outside the client
    // area and under windowed controls).
    Color ReadPixel(int x, int y) const;
    // What is drawn at a window pixel, whatever covers it on screen and below
    // the window's edge too: what the counting methods read.
    Color ReadDrawing(int x, int y) const;
    int DrawingWidth() const;
    int DrawingHeight() const;
    void SetPixel(int x, int y, Color c);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Line(int x1, int y1, int x2, int y2);
    void Rectangle(int l, int t, int r, int b);
    void Ellipse(int l, int t, int r, int b);
    void FloodFill(int x, int y, Color border);
    // What the window shows in `area` beneath the widgets (the controls drawn
    // there and what handlers painted), and putting such pixels back: a
    // passing mark, such as a progress bar, leaves no trace.
    QImage CopyArea(const QRect& area) const;
    void RestoreArea(const QPoint& at, const QImage& pixels);

    // Painting on a picture's own surface (the plane picture above all).
    void PaintPlane(const std::function<void(Canvas&)>& painter);
    void PlaneFloodFill(int x, int y, Color border, Color brush);
    // Brings the plane picture back to its design content. Choosing a new
    // figure clears the picture with a flood fill bounded by the window
    // colour; as that colour never occurs in the picture, such a fill would
    // cover the axes and numbers too and leave a blank plane, so the clearing
    // restores the design picture instead.
    void ClearPlanePicture();

    // Hide and show the control: its area is repainted, erasing direct paint.
    void RepaintArea(Control& c);
    // Repaint the whole window.
    void WindowRefresh();
    // Erase everything painted directly on the window, over the whole
    // drawing: the pictures and shapes as they stand show again. Cheaper
    // than WindowRefresh, which composes them anew.
    void ErasePaint();
    // Process pending input during a long loop (at most once per step of a
    // millisecond clock); the screen follows at most about 60 times a second.
    // A command that lets events through stops at the pump (Superseded)
    // when a command run in between called Replace.
    void PumpEvents();
    void Pause(int ms);
    // The figure, its tabulated arrays, the fill limits or the base are
    // being replaced by the running command: every command suspended in
    // PumpEvents beneath it stops when its pump returns. In a plain order
    // of clicks, with nothing suspended, it changes nothing.
    void Replace() { ++generation_; }

private:
    MainForm& f_;
    qint64 lastScreen_ = 0;
    qint64 lastPump_ = -1;
    std::uint64_t generation_ = 0;
};
