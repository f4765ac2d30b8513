#include "ScreenFit.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

QRect availableArea(const QPoint& at)
{
    QScreen* screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// A borderless view that shows the window scaled down; closing it closes
// the window.
class ScaledView : public QGraphicsView {
public:
    ScaledView(QGraphicsScene* scene, std::function<bool()> closed) : QGraphicsView(scene), closed_(std::move(closed))
    {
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
        if (closed_ && !closed_()) {
            e->ignore();
            return;
        }
        e->accept();
    }

private:
    std::function<bool()> closed_;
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
    return std::max(1.0, rows) / size.height();
}

QPoint fitPosition(const QRect& available, const QSize& size, const QPoint& place)
{
    if (available.isEmpty())
        return place;
    auto clampTo = [](int v, int lo, int hi) { return hi < lo ? lo : std::clamp(v, lo, hi); };
    return {clampTo(place.x(), available.left(), available.right() + 1 - size.width()),
            clampTo(place.y(), available.top(), available.bottom() + 1 - size.height())};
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
    auto* scene = new QGraphicsScene;
    proxy_ = scene->addWidget(&window);
    scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
    view_ = std::make_unique<ScaledView>(scene, std::move(closed));
    scene->setParent(view_.get());
    view_->setTransform(QTransform::fromScale(scale_, scale_));
    const QSize shown(int(std::ceil(size.width() * scale_ - 1e-9)), int(std::ceil(size.height() * scale_ - 1e-9)));
    view_->setFixedSize(shown);
    view_->setWindowTitle(window.windowTitle());
    view_->move(fitPosition(available, shown, place));
}

WindowOnScreen::~WindowOnScreen()
{
    // The window belongs to its owner, not to the view: take it back first.
    if (proxy_)
        proxy_->setWidget(nullptr);
}

QWidget& WindowOnScreen::topLevel() const { return view_ ? static_cast<QWidget&>(*view_) : window_; }

void WindowOnScreen::show()
{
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
