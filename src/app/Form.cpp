#include "Form.h"
#include "CommandStrip.h"
#include "ScreenFit.h"
#include "Shell.h"
#include "entry/Entry.h"
#include "figures/Figures.h"
#include "figures/HandDrawn.h"
#include "figures/LandPlot.h"
#include "figures/PictureFigure.h"
#include "measure/ChordCover.h"
#include "measure/Measure.h"
#include "measure/MonteCarlo.h"
#include "measure/PointSlider.h"
#include "measure/Results.h"
#include "measure/SegmentSums.h"
#include "curves/Curves.h"
#include "output/Output.h"
#include "accuracy/Accuracy.h"
#include "accuracy/Convergence.h"
#include "windows/AddedWindow.h"
#include "art/Artwork.h"
#include "controls/Widgets.h"
#include "state/Plane.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int DesignClientWidth = 1082;
constexpr int ClientHeight = 717;
// The drawing reaches below the client area: the largest base (500 pixels
// across, size 5) slides down until its top is 250 pixels below the plane
// centre (y 278), so its lower edge lies at y 1028, far below the window's.
constexpr int DrawingHeight = 1040;
constexpr QPoint WindowPosition = DesignWindowPlace; // (118, 136)
} // namespace

// ---------------------------------------------------------------- ClientArea

ClientArea::ClientArea(TForm1& form) : form_(form)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void ClientArea::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // On a small screen the window is shown scaled down: the surface is
    // drawn smoothly there so that thin lines and single points stay visible
    // (at full size the copy is the same either way).
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect r = e->rect();
    p.drawImage(r.topLeft(), form_.surface.display(), r);
}

Control* ClientArea::graphicAt(const QPoint& pt) const
{
    const auto& all = form_.w.registry.all();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        Control* c = *it;
        if (c->isGraphic() && c->onForm() && c->showing() && c->effectivelyEnabled() && c->windowRect().contains(pt))
            return c;
    }
    return nullptr;
}

MouseArgs ClientArea::argsFor(const Control& c, const QMouseEvent* e) const
{
    MouseArgs a = mouseArgs(e);
    const QPoint pt = e->position().toPoint() - c.windowRect().topLeft();
    a.x = pt.x();
    a.y = pt.y();
    return a;
}

void ClientArea::mousePressEvent(QMouseEvent* e)
{
    Control* c = graphicAt(e->position().toPoint());
    grabbed_ = c;
    if (c)
        form_.mouseDown(*c, argsFor(*c, e));
}

void ClientArea::mouseMoveEvent(QMouseEvent* e)
{
    Control* c = grabbed_ ? grabbed_ : graphicAt(e->position().toPoint());
    if (c)
        form_.mouseMove(*c, argsFor(*c, e));
}

void ClientArea::mouseReleaseEvent(QMouseEvent* e)
{
    Control* c = grabbed_ ? grabbed_ : graphicAt(e->position().toPoint());
    grabbed_ = nullptr;
    if (c)
        form_.mouseUp(*c, argsFor(*c, e));
}

// ---------------------------------------------------------------- MainWindow

MainWindow::MainWindow(TForm1& form) : form_(form)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("3"));
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    if (!form_.mayClose()) {
        e->ignore();
        return;
    }
    form_.closed_ = true;
    form_.closeAddedWindows();
    e->accept();
}

// ---------------------------------------------------------------- TForm1

TForm1::TForm1(Platform& p)
    : platform(p), surface(DesignClientWidth, ClientHeight, DrawingHeight), window_(std::make_unique<MainWindow>(*this)),
      client_(new ClientArea(*this)), controls_(std::make_unique<Controls>(*this)), w(*controls_), t(p, *this),
      m(*this), d(*this), Parser1([this] { return NextRandom(s); }), Parser2([this] { return NextRandom(s); })
{
    window_->setCentralWidget(client_);
    client_->setFixedSize(DesignClientWidth, ClientHeight);
    buildMenu();
    w.Image6.setImage(plane::designPicture());
    surface.setComposer([this](QImage& base, const QRect& area) { compose(base, area); });
    updateOccluders();
    surface.refresh();
    shell = std::make_unique<Shell>(*this);
    entry = std::make_unique<Entry>(*this);
    figures = std::make_unique<Figures>(*this);
    handDrawn = std::make_unique<HandDrawn>(*this);
    measure = std::make_unique<Measure>(*this);
    results = std::make_unique<Results>(*this);
    slider = std::make_unique<PointSlider>(*this);
    cover = std::make_unique<ChordCover>(*this);
    curves = std::make_unique<Curves>(*this);
    picture = std::make_unique<PictureFigure>(*this);
    landPlot = std::make_unique<LandPlot>(*this);
    monteCarlo = std::make_unique<MonteCarlo>(*this);
    segments = std::make_unique<SegmentSums>(*this);
    output = std::make_unique<Output>(*this);
    accuracy = std::make_unique<Accuracy>(*this);
    convergence = std::make_unique<Convergence>(*this);
    dispatch([this] { shell->FormCreate(); });
    window_->setFixedSize(client_->width(), client_->height() + window_->menuBar()->sizeHint().height());
    screen_ = std::make_unique<WindowOnScreen>(*window_, WindowPosition, [this] { return requestClose(); });
}

TForm1::~TForm1()
{
    closed_ = true;
    // The added windows go first, while the list they leave still exists.
    convergence.reset();
    accuracy.reset();
    shell.reset();
    controls_.reset();
}

void TForm1::buildMenu()
{
    QMenuBar* bar = window_->menuBar();
    QHash<QString, QMenu*> menus;
    for (MenuItem* item : m.all()) {
        const bool hasChildren = [&] {
            for (MenuItem* other : m.all())
                if (other->parentName() == item->name())
                    return true;
            return false;
        }();
        QAction* action = nullptr;
        if (item->parentName() == QLatin1String("MainMenu1")) {
            if (hasChildren) {
                QMenu* menu = bar->addMenu(item->caption());
                menus.insert(item->name(), menu);
                action = menu->menuAction();
            } else {
                action = bar->addAction(item->caption());
            }
        } else {
            QMenu* parent = menus.value(item->parentName());
            action = parent->addAction(item->caption());
            if (item->hasPicture())
                action->setIcon(QIcon(QPixmap::fromImage(art::menuPicture(item->name()))));
        }
        action->setObjectName(item->name());
        if (!hasChildren)
            item->attach(action);
    }
}

int TForm1::clientWidth() const { return client_->width(); }
int TForm1::clientHeight() const { return client_->height(); }

void TForm1::setClientWidth(int width)
{
    if (width == client_->width())
        return;
    client_->setFixedSize(width, ClientHeight);
    surface.resize(width, ClientHeight);
    updateOccluders();
    window_->setFixedSize(width, ClientHeight + window_->menuBar()->sizeHint().height());
}

void TForm1::show()
{
    screen_->show();
    for (Timer* timer : {&t.Timer1, &t.Timer2, &t.Timer3, &t.Timer4, &t.Timer5})
        if (timer->enabled())
            platform.timerChanged(*timer);
    flushScreen();
}

void TForm1::close()
{
    if (closed_)
        return;
    closed_ = true;
    for (Timer* timer : {&t.Timer1, &t.Timer2, &t.Timer3, &t.Timer4, &t.Timer5})
        timer->stop();
    closeAddedWindows();
    screen_->close();
}

bool TForm1::mayClose()
{
    if (closed_ || !output)
        return true;
    try {
        return output->MayClose();
    } catch (const std::exception& e) {
        // Whatever went wrong while saving, the measurements stay.
        platform.errorBox(QString::fromUtf8(e.what()));
        return false;
    }
}

bool TForm1::requestClose()
{
    if (!mayClose())
        return false;
    close();
    return true;
}

void TForm1::closeAddedWindows()
{
    for (AddedWindow* window : added_)
        window->close();
}

void TForm1::addWindow(AddedWindow& window) { added_.push_back(&window); }

void TForm1::removeWindow(AddedWindow& window) { std::erase(added_, &window); }

AddedWindow* TForm1::findWindow(const QString& name) const
{
    for (AddedWindow* window : added_)
        if (window->name() == name)
            return window;
    return nullptr;
}

Control* TForm1::findControl(const QString& name) const
{
    if (Control* c = w.find(name))
        return c;
    for (AddedWindow* window : added_)
        if (Control* c = window->find(name))
            return c;
    return nullptr;
}

void TForm1::flushScreen(bool now)
{
    const QRect r = surface.takeChanged();
    if (r.isEmpty())
        return;
    if (now)
        client_->repaint(r);
    else
        client_->update(r);
}

QWidget* TForm1::clientWidget() { return client_; }

void TForm1::compose(QImage& base, const QRect& area)
{
    QPainter(&base).fillRect(area, QColor(redOf(color()), greenOf(color()), blueOf(color())));
    Canvas canvas(&base);
    canvas.setClip(area);
    const auto& all = w.registry.all();
    // Where an opaque picture above covers all of the area, nothing below it
    // shows: drawing starts with the topmost such picture.
    qsizetype first = 0;
    for (qsizetype i = all.size() - 1; i > 0; --i) {
        const Control* c = all[i];
        if (c->kind() != ControlKind::Picture || !c->isGraphic() || !c->onForm() || !c->showing())
            continue;
        const auto* p = static_cast<const Picture*>(c);
        const QRect covered = p->stretch() ? p->windowRect()
                                           : p->windowRect().intersected(QRect(p->windowRect().topLeft(), p->image().size()));
        if (!p->image().isNull() && !p->image().hasAlphaChannel() && covered.contains(area)) {
            first = i;
            break;
        }
    }
    for (qsizetype i = first; i < all.size(); ++i) {
        Control* c = all[i];
        if (!c->isGraphic() || !c->onForm() || !c->showing() || !c->windowRect().intersects(area))
            continue;
        if (c->kind() == ControlKind::Picture)
            static_cast<Picture*>(c)->drawInto(base, area);
        else if (c->kind() == ControlKind::Shape)
            static_cast<Shape*>(c)->drawInto(canvas);
    }
}

void TForm1::updateOccluders()
{
    std::vector<QRect> rects;
    for (Control* c : w.registry.all())
        if (c->onForm() && c->isWindowed() && c->visible())
            rects.push_back(c->windowRect());
    surface.setOccluders(rects);
}

void TForm1::controlChanged(Control& c, Change what, const QRect& before)
{
    // A command of the strip shown or hidden: the others move up or apart.
    if (what == Change::Visibility && controls_ && commandstrip::inRow(w, c))
        commandstrip::arrange(w);
    if (!c.onForm())
        return; // inside a panel: the panel covers it
    if (what != Change::Visibility && !c.showing())
        return;
    const QRect area = before | c.windowRect();
    if (c.isGraphic()) {
        surface.recompose(area);
        return;
    }
    // Labels lie above the surface and never change it; windowed controls
    // hide it where they stand and leave it repainted where they were.
    if (what == Change::Look || !c.isWindowed())
        return;
    updateOccluders();
    surface.repaint(area);
}

void TForm1::dispatch(const std::function<void()>& handler)
{
    if (closed_ || !handler)
        return;
    struct Depth {
        TForm1& f;
        explicit Depth(TForm1& form) : f(form)
        {
            if (f.handlerDepth_++ == 0 && f.handlerWatch)
                f.handlerWatch(true);
        }
        ~Depth()
        {
            if (--f.handlerDepth_ == 0 && f.handlerWatch)
                f.handlerWatch(false);
        }
    } depth(*this);
    try {
        handler();
    } catch (const WindowClosed&) {
        // the window was closed while this handler pumped events
    } catch (const Superseded&) {
        // A command run while this one pumped events replaced its figure.
        // The notice to wait for this one's points or segments goes with it,
        // and so does a knob's drag it began: the release that follows finds
        // no measurement of its own to record.
        w.Label59.hide();
        s.DragActive = false;
    } catch (const InputRefused&) {
        // the refusal is on screen already
    } catch (const std::exception& e) {
        if (!closed_)
            platform.errorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        if (!closed_)
            platform.errorBox(QStringLiteral("Unknown error"));
    }
    // The outermost handler has returned: the state is whole again.
    if (handlerDepth_ == 1 && !closed_)
        for (const auto& done : handlerDone)
            done();
    flushScreen();
}

void TForm1::mouseDown(Control& c, const MouseArgs& a)
{
    pressed_ = &c;
    if (c.onMouseDown)
        dispatch([&c, a] { c.onMouseDown(a); });
}

void TForm1::mouseMove(Control& c, const MouseArgs& a)
{
    if (c.onMouseMove)
        dispatch([&c, a] { c.onMouseMove(a); });
}

void TForm1::mouseUp(Control& c, const MouseArgs& a)
{
    const bool wasPressed = pressed_ == &c;
    pressed_ = nullptr;
    if (wasPressed && a.button == MouseButton::Left && c.onClick && a.x >= 0 && a.y >= 0 && a.x < c.width() &&
        a.y < c.height())
        dispatch(c.onClick);
    if (wasPressed && a.button == MouseButton::Right && c.onContextPopup)
        dispatch(c.onContextPopup);
    if (c.onMouseUp)
        dispatch([&c, a] { c.onMouseUp(a); });
}
