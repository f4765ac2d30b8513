#pragma once
#include "Clicks.h"
#include "DrawingSurface.h"
#include "Listeners.h"
#include "FormControls.h"
#include "Menu.h"
#include "Platform.h"
#include "ScreenFit.h"
#include "Timers.h"
#include "expr/Parser.h"
#include "state/AppState.h"
#include "surface/WindowSurface.h"

#include <QMainWindow>
#include <memory>

class MainForm;
class AddedWindow;

// The client area: shows the window surface and carries every widget.
// Mouse input that reaches it belongs to the graphic controls, found by
// hit-testing in z-order; the control pressed keeps the mouse until release.
class ClientArea : public QWidget {
public:
    explicit ClientArea(MainForm& form);
    // The topmost visible and enabled graphic control under a window point.
    Control* graphicAt(const QPoint& p) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    MouseArgs argsFor(const Control& c, const QMouseEvent* e) const;
    MainForm& form_;
    Control* grabbed_ = nullptr;
};

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(MainForm& form);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    MainForm& form_;
};

// The one window of the program as its parts stand on it: the shared state,
// the surface, the controls of the design, the timers and the menu, and the
// dispatcher that runs every handler. The parts that own the handlers are
// built on it by the program's composition root.
class MainForm : public ControlHost {
public:
    explicit MainForm(Platform& platform);
    ~MainForm() override;

    Platform& platform;
    AppState s;
    WindowSurface surface;

private:
    std::unique_ptr<MainWindow> window_;
    ClientArea* client_ = nullptr;
    std::unique_ptr<Controls> controls_;

public:
    Controls& w;
    Timers t;
    MainMenu m;
    DrawingSurface d;
    // The parsers of the first and the second function; RND draws from the
    // one generator of the shared state.
    TParser Parser1;
    TParser Parser2;

    QMainWindow& window() const { return *window_; }
    // What the screen shows: the window itself, or on a small screen a view
    // of it scaled down; points of the window map into it by the scale.
    QWidget& screenWindow() const { return screen_->topLevel(); }
    double screenScale() const { return screen_->scale(); }
    ClientArea& client() const { return *client_; }

    // The window itself.
    Color color() const { return sys::WindowBackground; }
    int clientWidth() const;
    int clientHeight() const;
    void setClientWidth(int w);
    bool doubleBuffered() const { return doubleBuffered_; }
    void setDoubleBuffered(bool on) { doubleBuffered_ = on; }
    QString caption() const { return QStringLiteral("3"); }

    // Shows the window; FormCreate has run by then.
    void show();
    // Closes the window; handlers suspended in PumpEvents unwind.
    void close();
    // The pupil leaves (the exit command, the menu, the window's close
    // button): the window closes unless unsaved measurements make the
    // pupil stay. Whether it closed.
    bool requestClose();
    // Whether the window may close now: every guard registered in
    // `closeGuards` is asked in turn (the outputs ask about measurements that
    // were not saved); an error on the way keeps the window open.
    bool mayClose();
    std::vector<std::function<bool()>> closeGuards;
    bool closed() const { return closed_; }

    // Brings the screen up to date with the surface: at the next paint, or
    // at once without running the event loop.
    void flushScreen(bool now = false);

    // Told when the dispatcher starts running a handler from the event loop
    // (true) and when that handler has returned (false); handlers it runs
    // inside are part of it. The random-use test times handlers with it.
    std::function<void(bool running)> handlerWatch;
    // How many handlers are running, one inside another (1 while the event
    // loop runs one that let no other in).
    int handlerDepth() const { return handlerDepth_; }
    // Told each time a handler that the event loop ran has returned (with
    // the handlers it ran inside): what is added beside the window keeps up
    // with the state here, reading it and changing nothing of the window.
    // They must not throw. Each part keeps its registration and takes it
    // back when it goes.
    Listeners<> handlerDone;
    // Told when a handler gave way to a command run while it pumped events
    // (`Superseded`): what that handler leaves on screen or half done, its
    // part registers here to undo. They must not throw.
    std::vector<std::function<void()>> onSuperseded;

    // The windows added beside this one (each registers itself while it
    // exists), and a control of this window or of an added one by name.
    void addWindow(AddedWindow& window);
    void removeWindow(AddedWindow& window);
    const std::vector<AddedWindow*>& addedWindows() const { return added_; }
    AddedWindow* findWindow(const QString& name) const;
    Control* findControl(const QString& name) const;

    // ControlHost
    QWidget* clientWidget() override;
    void controlChanged(Control& c, Change what, const QRect& before) override;
    void dispatch(const std::function<void()>& handler) override;
    void mouseDown(Control& c, const MouseArgs& a) override;
    void mouseMove(Control& c, const MouseArgs& a) override;
    void mouseUp(Control& c, const MouseArgs& a) override;

protected:
    // Once the parts are built and the window has been created: fixes the
    // window's size to its client area and menu, and puts it on the screen.
    void placeOnScreen();
    void setClosed() { closed_ = true; }

private:
    friend class MainWindow;
    void compose(QImage& base, const QRect& area);
    void updateOccluders();
    void buildMenu();
    void closeAddedWindows();

    bool closed_ = false;
    bool doubleBuffered_ = false;
    int handlerDepth_ = 0;
    ClickSynthesis clicks_;
    std::vector<AddedWindow*> added_;
    // Last, so that it lets go of the window before the window goes.
    std::unique_ptr<WindowOnScreen> screen_;
};
