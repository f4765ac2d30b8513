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

// Where a window added beside the main one goes on the screen's free area
// `available`, the main window showing at `owner`: scaled down (fitScale)
// where the area does not hold it, then right of the main window where there
// is room, else left of it, else over it at its right edge; always inside
// the area, never under a panel.
struct Placement {
    QPoint at;
    double scale = 1.0;
    QSize shown;  // its size on the screen
};
Placement placeBeside(const QRect& available, const QRect& owner, const QSize& size);
// The gap between the main window and a window beside it.
inline constexpr int BesideGap = 8;

// Puts a top-level window on the screen that holds its design place: at
// that place, moved, or shown scaled down in a view of its own.
class WindowOnScreen {
public:
    // `closed` runs when the view is closed from outside (the window
    // manager's close key), as closing the window itself would; the view
    // stays when it returns false.
    WindowOnScreen(QWidget& window, const QPoint& place, std::function<bool()> closed);
    // A tool window of `owner` (it stays above it), placed and scaled as
    // `placement` says (placeBeside); Escape closes it as `closed` says.
    WindowOnScreen(QWidget& window, const Placement& placement, QWidget& owner, std::function<bool()> closed);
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
    void showScaled(const QPoint& at, std::function<bool()> closed, QWidget* owner);

    QWidget& window_;
    std::unique_ptr<QGraphicsView> view_;
    QGraphicsProxyWidget* proxy_ = nullptr;
    double scale_ = 1.0;
};
