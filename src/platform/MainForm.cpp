#include "MainForm.h"
#include "AddedWindow.h"
#include "CommandStrip.h"
#include "ScreenFit.h"
#include "art/Artwork.h"
#include "controls/Widgets.h"
#include "state/Errors.h"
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

ClientArea::ClientArea(MainForm& form) : form_(form)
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

MainWindow::MainWindow(MainForm& form) : form_(form)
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

// ---------------------------------------------------------------- MainForm

MainForm::MainForm(Platform& p)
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
}

void MainForm::placeOnScreen()
{
    window_->setFixedSize(client_->width(), client_->height() + window_->menuBar()->sizeHint().height());
    screen_ = std::make_unique<WindowOnScreen>(*window_, WindowPosition, [this] { return requestClose(); });
}

MainForm::~MainForm()
{
    closed_ = true;
    controls_.reset();
}

void MainForm::buildMenu()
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

int MainForm::clientWidth() const { return client_->width(); }
int MainForm::clientHeight() const { return client_->height(); }

void MainForm::setClientWidth(int width)
{
    if (width == client_->width())
        return;
    client_->setFixedSize(width, ClientHeight);
    surface.resize(width, ClientHeight);
    updateOccluders();
    window_->setFixedSize(width, ClientHeight + window_->menuBar()->sizeHint().height());
}

void MainForm::show()
{
    screen_->show();
    for (Timer* timer : {&t.Timer1, &t.Timer2, &t.Timer3, &t.Timer4, &t.Timer5})
        if (timer->enabled())
            platform.timerChanged(*timer);
    flushScreen();
}

void MainForm::close()
{
    if (closed_)
        return;
    closed_ = true;
    for (Timer* timer : {&t.Timer1, &t.Timer2, &t.Timer3, &t.Timer4, &t.Timer5})
        timer->stop();
    closeAddedWindows();
    screen_->close();
}

bool MainForm::mayClose()
{
    if (closed_)
        return true;
    try {
        for (const auto& mayClose : closeGuards)
            if (!mayClose())
                return false;
        return true;
    } catch (const std::exception& e) {
        // Whatever went wrong while saving, the measurements stay.
        platform.errorBox(QString::fromUtf8(e.what()));
        return false;
    }
}

bool MainForm::requestClose()
{
    if (!mayClose())
        return false;
    close();
    return true;
}

void MainForm::closeAddedWindows()
{
    for (AddedWindow* window : added_)
        window->close();
}

void MainForm::addWindow(AddedWindow& window) { added_.push_back(&window); }

void MainForm::removeWindow(AddedWindow& window) { std::erase(added_, &window); }

AddedWindow* MainForm::findWindow(const QString& name) const
{
    for (AddedWindow* window : added_)
        if (window->name() == name)
            return window;
    return nullptr;
}

Control* MainForm::findControl(const QString& name) const
{
    if (Control* c = w.find(name))
        return c;
    for (AddedWindow* window : added_)
        if (Control* c = window->find(name))
            return c;
    return nullptr;
}

void MainForm::flushScreen(bool now)
{
    const QRect r = surface.takeChanged();
    if (r.isEmpty())
        return;
    if (now)
        client_->repaint(r);
    else
        client_->update(r);
}

QWidget* MainForm::clientWidget() { return client_; }

void MainForm::compose(QImage& base, const QRect& area)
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

void MainForm::updateOccluders()
{
    std::vector<QRect> rects;
    for (Control* c : w.registry.all())
        if (c->onForm() && c->isWindowed() && c->visible())
            rects.push_back(c->windowRect());
    surface.setOccluders(rects);
}

void MainForm::controlChanged(Control& c, Change what, const QRect& before)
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
    // Labels lie above the surface and never change it. Windowed controls
    // hide it on screen where they stand; the drawing beneath them is kept
    // as handlers go on painting it, so where one was, the screen shows the
    // drawing as it is now (a help page closed in the middle of a plot
    // leaves the graphs whole for the solver that reads them). The widget
    // shown or hidden has the screen painted again there.
    if (what == Change::Look || !c.isWindowed())
        return;
    updateOccluders();
}

void MainForm::dispatch(const std::function<void()>& handler)
{
    if (closed_ || !handler)
        return;
    struct Depth {
        MainForm& f;
        explicit Depth(MainForm& form) : f(form)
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
        // A command run while this one pumped events replaced its figure:
        // what this one left half done goes with it.
        for (const auto& undo : onSuperseded)
            undo();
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
        handlerDone();
    flushScreen();
}

void MainForm::mouseDown(Control& c, const MouseArgs& a) { clicks_.mouseDown(*this, c, a); }

void MainForm::mouseMove(Control& c, const MouseArgs& a) { clicks_.mouseMove(*this, c, a); }

void MainForm::mouseUp(Control& c, const MouseArgs& a) { clicks_.mouseUp(*this, c, a); }
