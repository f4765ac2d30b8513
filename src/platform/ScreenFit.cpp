/*
 * Fits a window of fixed size onto the screen that holds a given point. fitScale picks one uniform
 * scale of at most 1, fitPosition clamps a top-left corner into the free area, and placeBeside
 * combines the two to put a second window next to an owner. WindowOnScreen only moves the window
 * at scale 1; otherwise it embeds the window in a scene through a proxy and shows it in a
 * frameless ScaledView transformed by the scale. show and close then act on both the window and
 * the view.
 */
#include "ScreenFit.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

QRect availableArea(const QPoint& at)
{
    // screenAt gives null for a point on no screen, so the primary screen is used instead. With no
    // screen at all the empty rect makes fitScale return 1 and fitPosition keep the place.
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// A borderless view that shows the window scaled down; closing it closes
// the window. The view of a tool window is a tool window of its owner, and
// Escape closes it.
class ScaledView : public QGraphicsView {
public:
    ScaledView(QGraphicsScene* scene, std::function<bool()> closed, QWidget* owner)
        : QGraphicsView(scene), closed_(std::move(closed)), escapeCloses_(owner != nullptr)
    {
        if (owner)
            setParent(owner, Qt::Tool | Qt::FramelessWindowHint);
        else
            setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // Returning false from closed_ ignores the close, and the view stays on screen.
        if (closed_ && !closed_()) {
            e->ignore();
            return;
        }
        e->accept();
    }
    // Escape reaches the view when no control of the window takes it.
    void keyPressEvent(QKeyEvent* e) override
    {
        // The scene sees the key first; after that, an unmodified Escape closes the view, and only
        // a view with an owner does this.
        QGraphicsView::keyPressEvent(e);
        if (escapeCloses_ && e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
            e->accept();
            close();
        }
    }

private:
    std::function<bool()> closed_;
    bool escapeCloses_ = false;
};

} // namespace

double fitScale(const QRect& available, const QSize& size)
{
    if (available.isEmpty() || size.isEmpty())
        return 1.0;
    const double scale = std::min({1.0, double(available.width()) / size.width(),
                                   double(available.height()) / size.height()});
    if (scale >= 1.0)
        return 1.0;
    // A whole number of rows for the height, so that no row of the window is
    // cut off by rounding.
    const double rows = std::floor(scale * size.height());
    // At least one row, so that a tiny area still gives a positive scale.
    return std::max(1.0, rows) / size.height();
}

QPoint fitPosition(const QRect& available, const QSize& size, const QPoint& place)
{
    if (available.isEmpty())
        return place;
    // right() and bottom() are inclusive, hence the +1. When the window is larger than the area,
    // hi < lo and the area's left or top edge is used: an area 0..1279 and a width of 1340 give hi
    // = -60, so x = 0.
    auto clampTo = [](int v, int lo, int hi) { return hi < lo ? lo : std::clamp(v, lo, hi); };
    return {clampTo(place.x(), available.left(), available.right() + 1 - size.width()),
            clampTo(place.y(), available.top(), available.bottom() + 1 - size.height())};
}

namespace {

QSize shownSize(const QSize& size, double scale)
{
    // The 1e-9 stops a product like 549.0000001 from rounding up to 550. With the scale above, the
    // height comes to exactly 549 rows, and the width to 999.5, which rounds up to 1000.
    return {int(std::ceil(size.width() * scale - 1e-9)), int(std::ceil(size.height() * scale - 1e-9))};
}

} // namespace

Placement placeBeside(const QRect& available, const QRect& owner, const QSize& size)
{
    Placement p;
    p.scale = fitScale(available, size);
    p.shown = p.scale >= 1.0 ? size : shownSize(size, p.scale);
    const int w = p.shown.width();
    // For example, with an area 0..1919, owner right = 1000 and w = 600, x = 1009 and 1609 ≤ 1920,
    // so the window stays on the right.
    int x = owner.right() + 1 + BesideGap;  // right of the main window
    if (x + w > available.right() + 1) {
        x = owner.left() - BesideGap - w;  // left of it
        if (x < available.left())
            x = owner.right() + 1 - w;  // over it, at its right edge
    }
    // The final clamp keeps even the "over it" position inside the area.
    p.at = fitPosition(available, p.shown, QPoint(x, owner.top()));
    return p;
}

WindowOnScreen::WindowOnScreen(QWidget& window, const QPoint& place, std::function<bool()> closed) : window_(window)
{
    const QRect available = availableArea(place);
    const QSize size = window.size();
    scale_ = fitScale(available, size);
    if (scale_ >= 1.0) {
        window.move(fitPosition(available, size, place));
        return;
    }
    // The place is fitted with the shown size, not the design size, so the view itself lies inside
    // the area.
    showScaled(fitPosition(available, shownSize(size, scale_), place), std::move(closed), nullptr);
}

WindowOnScreen::WindowOnScreen(QWidget& window, const Placement& placement, QWidget& owner,
                               std::function<bool()> closed)
    : window_(window)
{
    scale_ = placement.scale;
    if (scale_ >= 1.0) {
        // Reparenting hides a widget in Qt, so show() must follow.
        window.setParent(&owner, Qt::Tool);
        window.move(placement.at);
        return;
    }
    showScaled(placement.at, std::move(closed), &owner);
}

void WindowOnScreen::showScaled(const QPoint& at, std::function<bool()> closed, QWidget* owner)
{
    const QSize size = window_.size();
    auto* scene = new QGraphicsScene;
    proxy_ = scene->addWidget(&window_);
    // The scene rect is fixed to the window's size, so that the scene origin sits at the view's
    // top-left.
    scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
    view_ = std::make_unique<ScaledView>(scene, std::move(closed), owner);
    // The view owns the scene, so the scene goes when view_ is reset.
    scene->setParent(view_.get());
    view_->setTransform(QTransform::fromScale(scale_, scale_));
    // The view is fixed to the rounded-up scaled size, the same size placeBeside and the
    // constructors fitted.
    view_->setFixedSize(shownSize(size, scale_));
    view_->setWindowTitle(window_.windowTitle());
    view_->move(at);
}

// Members are destroyed after this body, so the detach happens before view_ deletes the scene and
// its proxy.
WindowOnScreen::~WindowOnScreen()
{
    // The window belongs to its owner, not to the view: take it back first.
    if (proxy_)
        proxy_->setWidget(nullptr);
}

QWidget& WindowOnScreen::topLevel() const { return view_ ? static_cast<QWidget&>(*view_) : window_; }

void WindowOnScreen::show()
{
    // The embedded window must be shown as well, or its proxy draws nothing.
    window_.show();
    if (view_)
        view_->show();
}

void WindowOnScreen::close()
{
    window_.close();
    if (view_)
        view_->close();
}
