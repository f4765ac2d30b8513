#include "AddedWindow.h"
#include "MainForm.h"
#include "ScreenFit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// The top-level widget: its close button hides it, and it keeps the program
// running no longer than the main window does.
class TopLevel : public QWidget {
public:
    TopLevel()
    {
        setAttribute(Qt::WA_QuitOnClose, false);
        setWindowFlag(Qt::Window);
    }

protected:
    void closeEvent(QCloseEvent* e) override { e->accept(); }
};

} // namespace

AddedWindow::AddedWindow(MainForm& form, const char* name, const QString& title, QSize clientSize)
    : registry(QString::fromUtf8(name)), form_(form), window_(std::make_unique<TopLevel>())
{
    window_->setObjectName(registry.windowName());
    window_->setWindowTitle(title);
    window_->setFixedSize(clientSize);
    client_ = window_.get();
    form_.addWindow(*this);
}

// The controls of the derived window are gone by now; their widgets,
// children of the window, go with it.
AddedWindow::~AddedWindow() { form_.removeWindow(*this); }

QWidget& AddedWindow::topLevel() const { return *window_; }

QWidget* AddedWindow::clientWidget() { return client_; }

bool AddedWindow::isOpen() const { return window_->isVisible(); }

void AddedWindow::place()
{
    QWidget& main = form_.screenWindow();
    QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
    const QRect beside(main.frameGeometry().topRight() + QPoint(8, 0), window_->frameGeometry().size());
    const QPoint at = screen ? fitPosition(screen->availableGeometry(), beside.size(), beside.topLeft())
                             : beside.topLeft();
    window_->move(at);
}

void AddedWindow::open()
{
    if (!placed_) {
        place();
        placed_ = true;
    }
    const bool wasOpen = isOpen();
    window_->show();
    // Open already: to the front (a screen of the offscreen platform has no
    // stacking to change).
    if (wasOpen && QGuiApplication::platformName() != QLatin1String("offscreen"))
        window_->raise();
}

void AddedWindow::close() { window_->close(); }

void AddedWindow::dispatch(const std::function<void()>& handler) { form_.dispatch(handler); }

void AddedWindow::mouseDown(Control& c, const MouseArgs& a) { clicks_.mouseDown(*this, c, a); }

void AddedWindow::mouseMove(Control& c, const MouseArgs& a) { clicks_.mouseMove(*this, c, a); }

void AddedWindow::mouseUp(Control& c, const MouseArgs& a) { clicks_.mouseUp(*this, c, a); }
