#include "AddedWindow.h"
#include "MainForm.h"
#include "ScreenFit.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// The top-level widget: its close button and Escape hide it, and it keeps
// the program running no longer than the main window does.
class TopLevel : public QWidget {
public:
    TopLevel()
    {
        setAttribute(Qt::WA_QuitOnClose, false);
        setWindowFlag(Qt::Window);
    }
    // Escape closes the window where it shows (its scaled view with it).
    std::function<void()> escape;

protected:
    void closeEvent(QCloseEvent* e) override { e->accept(); }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && escape) {
            e->accept();
            escape();
            return;
        }
        QWidget::keyPressEvent(e);
    }
};

} // namespace

AddedWindow::AddedWindow(MainForm& form, const char* name, const QString& title, QSize clientSize)
    : registry(QString::fromUtf8(name)), form_(form), window_(std::make_unique<TopLevel>())
{
    window_->setObjectName(registry.windowName());
    window_->setWindowTitle(title);
    window_->setFixedSize(clientSize);
    static_cast<TopLevel&>(*window_).escape = [this] { close(); };
    client_ = window_.get();
    form_.addWindow(*this);
}

// The controls of the derived window are gone by now; their widgets,
// children of the window, go with it.
AddedWindow::~AddedWindow()
{
    screen_.reset();
    form_.removeWindow(*this);
}

QWidget& AddedWindow::topLevel() const { return screen_ ? screen_->topLevel() : *window_; }

double AddedWindow::scale() const { return screen_ ? screen_->scale() : 1.0; }

QWidget* AddedWindow::clientWidget() { return client_; }

bool AddedWindow::isOpen() const { return window_->isVisible(); }

void AddedWindow::place()
{
    QWidget& main = form_.screenWindow();
    QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
    const QRect owner = main.frameGeometry();
    const Placement p = screen ? placeBeside(screen->availableGeometry(), owner, window_->size())
                               : Placement{owner.topRight() + QPoint(BesideGap, 0), 1.0, window_->size()};
    // The scaled view closed from outside closes the window with it.
    screen_ = std::make_unique<WindowOnScreen>(*window_, p, main, [this] {
        window_->close();
        return true;
    });
}

void AddedWindow::open()
{
    if (!screen_)
        place();
    const bool wasOpen = isOpen();
    screen_->show();
    // Open already: to the front (a screen of the offscreen platform has no
    // stacking to change).
    if (wasOpen && QGuiApplication::platformName() != QLatin1String("offscreen"))
        topLevel().raise();
}

void AddedWindow::close()
{
    if (screen_)
        screen_->close();
    else
        window_->close();
}

void AddedWindow::dispatch(const std::function<void()>& handler) { form_.dispatch(handler); }

void AddedWindow::mouseDown(Control& c, const MouseArgs& a) { clicks_.mouseDown(*this, c, a); }

void AddedWindow::mouseMove(Control& c, const MouseArgs& a) { clicks_.mouseMove(*this, c, a); }

void AddedWindow::mouseUp(Control& c, const MouseArgs& a) { clicks_.mouseUp(*this, c, a); }
