#pragma once
#include "Canvas.h"

#include <QImage>
#include <QRect>
#include <algorithm>
#include <functional>
#include <vector>

// The window surface that the counting methods read. It lives in memory, so
// that no screen scaling, other window or missing display changes a count.
//
// - The base image holds the window background with every visible graphic
//   control (pictures, shapes) drawn in z-order; a composer supplied by the
//   window paints it, one rectangle at a time.
// - The display image is the base image plus what handlers paint directly.
// - The images hold the drawing, which may reach below the client area: a
//   figure and its base are drawn whole even where the window's edge cuts
//   them off, and direct paint lands under the windowed controls (the
//   occluders) too. The screen shows the client area of the display image
//   with the widgets above it; the counting methods read the drawing itself
//   (readDrawing), so what covers it on screen never changes a count.
// - Repainting an area copies the base image back there, erasing direct paint.
// - The images are made and composed whole on first use, not at each resize:
//   the window takes its final width while it is being built, and a surface
//   composed at the width before would only be thrown away.
class WindowSurface {
public:
    using Composer = std::function<void(QImage& base, const QRect& area)>;

    // A surface for a client area of width x height; the drawing reaches
    // down to drawingHeight when that is more.
    WindowSurface(int width, int height, int drawingHeight = 0);
    // Off: the images are made at once and recomposed at every resize (the
    // surface composed late is checked against that).
    static inline bool composeLazily = true;

    void setComposer(Composer c) { composer_ = std::move(c); }
    void resize(int width, int height);
    int width() const { return size_.width(); }
    int height() const { return size_.height(); }
    // The drawing's size: the client area's width and at least its height.
    int drawingWidth() const { return size_.width(); }
    int drawingHeight() const { return std::max(size_.height(), drawingHeight_); }

    // The graphic controls in `area` changed: rebuild the base there and show it.
    void recompose(const QRect& area);
    // Copy the base image back into the display image in `area`.
    void repaint(const QRect& area);
    // Rebuild and repaint everything.
    void refresh();
    // Erase all direct paint: the base image copied back wherever handlers
    // have painted since the last erase.
    void erasePaint();

    // Puts back a drawing kept before (a work file): the display image as it
    // was, of the drawing's size; where it differs from the base counts as
    // direct paint, which the next erase takes away.
    void restoreDisplay(const QImage& display);

    // The rectangles of the visible windowed controls on the window.
    void setOccluders(const std::vector<QRect>& rects);

    // What the screen shows: the display pixel, or NoColor outside the
    // client area and under a windowed control.
    Color readPixel(int x, int y) const;
    // What the counting methods see: the display pixel wherever the drawing
    // reaches, under windowed controls and below the client area too;
    // NoColor only beyond the drawing.
    Color readDrawing(int x, int y) const;

    // Direct paint on the display image.
    Canvas& canvas()
    {
        prepare();
        ownDisplay();
        return canvas_;
    }

    const QImage& display() const
    {
        prepare();
        return display_;
    }
    const QImage& base() const
    {
        prepare();
        return base_;
    }

    // The area changed on screen since the last call (for the widget's update).
    QRect takeChanged();

private:
    void noteChanged(const QRect& r) { changed_ |= r; }
    // Makes and composes the images if that is still to be done; until
    // then there is nothing to recompose or repaint.
    void prepare() const
    {
        if (!prepared_)
            const_cast<WindowSurface*>(this)->build();
    }
    void build();
    // The display image is the base image itself until something paints on
    // it directly or reads it through the canvas: a copy of the whole
    // drawing made only then.
    void ownDisplay() const
    {
        if (!canvasAttached_) {
            const_cast<WindowSurface*>(this)->canvas_.attach(const_cast<QImage*>(&display_));
            canvasAttached_ = true;
        }
    }

    // Whether pixel (x, y) is on screen: in the client area and under no
    // windowed control.
    bool screened(int x, int y) const;

    QSize size_;
    int drawingHeight_ = 0;
    bool prepared_ = false;
    mutable bool canvasAttached_ = false;
    QImage base_;
    QImage display_;
    std::vector<QRect> occluders_;
    Canvas canvas_;
    Composer composer_;
    QRect changed_;
    QRect painted_; // direct paint since the last erasePaint, screen updates taken
};
