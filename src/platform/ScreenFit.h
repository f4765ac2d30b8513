#pragma once
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>

class QWidget;
class QGraphicsView;
class QGraphicsProxyWidget;

// The window on screens of any size. It is designed for a fixed place
// (118, 136) and a fixed size; on a screen whose available area does not hold
// it there, it moves into that area, and where the area is smaller than the
// window, a view shows everything in it scaled down uniformly. Only the
// picture on the screen changes: the window keeps its design coordinates,
// the drawing surface stays 1340 x 717 pixels in memory, and pointer
// positions on the view are mapped back to design coordinates.

// The window's size at full scale: the client area and the menu bar.
inline constexpr QSize DesignWindowSize(1340, 736);
inline constexpr QPoint DesignWindowPlace(118, 136);

// The scale (at most 1) at which a window of `size` fits `available`, chosen
// so that the window's height is a whole number of screen pixels.
double fitScale(const QRect& available, const QSize& size);

// The position for a window of `size` on screen: `place` when the window
// fits there, otherwise the nearest position inside the area (its top left
// corner when the window is larger than the area).
QPoint fitPosition(const QRect& available, const QSize& size, const QPoint& place);

// Puts a top-level window on the screen that holds its design place: at
// that place, moved, or shown scaled down in a view of its own.
class WindowOnScreen {
public:
    // `closed` runs when the view is closed from outside (the window
    // manager's close key), as closing the window itself would; the view
    // stays when it returns false.
    WindowOnScreen(QWidget& window, const QPoint& place, std::function<bool()> closed);
    ~WindowOnScreen();
    WindowOnScreen(const WindowOnScreen&) = delete;
    WindowOnScreen& operator=(const WindowOnScreen&) = delete;

    // 1 at full size; below 1 the window is shown scaled down.
    double scale() const { return scale_; }
    // The top-level window on the screen: the window itself, or the view.
    QWidget& topLevel() const;
    // A point of the window (its own coordinates) in the top-level's.
    QPointF toTopLevel(const QPoint& windowPoint) const { return QPointF(windowPoint) * scale_; }
    void show();
    void close();

private:
    QWidget& window_;
    std::unique_ptr<QGraphicsView> view_;
    QGraphicsProxyWidget* proxy_ = nullptr;
    double scale_ = 1.0;
};
