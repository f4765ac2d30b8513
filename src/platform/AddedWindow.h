#pragma once
// A window the program adds beside its main one: a separate top-level window
// (never part of the main window's surface, so no count can see it) whose
// controls come from a design table like the main window's and answer to
// their design names. Its handlers run through the main window's dispatcher,
// so their errors reach the same error box.
//
// A window of its own is a design table and a struct of its controls:
//
//   #define MY_DESIGN(X) <one X(...) per control, a backslash ending each line>
//       X(Panel, MyPanel, MyForm, 0, 0, 400, 300, P().bg(sys::MoneyGreen))
//       X(Label, MyTitle, MyPanel, 8, 8, 384, 20, P().cap("..."))
//   struct MyControls {
//       ADDED_WINDOW_CONTROLS(MY_DESIGN)
//   };
//   class MyWindow : public AddedWindow {
//   public:
//       explicit MyWindow(MainForm& f) : AddedWindow(f, "MyForm", "Title", {400, 300}) {}
//       MyControls w{*this, registry};
//   };
//
// The parent of the controls placed on the window itself is the window's
// name. Every control is a widget: pictures belong inside a panel.
#include "Clicks.h"
#include "controls/Controls.h"

#include <QSize>
#include <QString>
#include <memory>

class MainForm;
class QWidget;
class WindowOnScreen;

#define ADDED_WINDOW_CONTROL(kind, name, parent, l, t, w, h, props)                                                 \
    kind name{host_, registry, #name, #parent, QRect(l, t, w, h), props};
// The members of a struct of controls built from design table TABLE.
#define ADDED_WINDOW_CONTROLS(TABLE)                                                                               \
    ControlHost& host_;                                                                                            \
    ControlRegistry& registry;                                                                                     \
    TABLE(ADDED_WINDOW_CONTROL)

class AddedWindow : public ControlHost {
public:
    AddedWindow(MainForm& form, const char* name, const QString& title, QSize clientSize);
    ~AddedWindow() override;
    AddedWindow(const AddedWindow&) = delete;
    AddedWindow& operator=(const AddedWindow&) = delete;

    const QString& name() const { return registry.windowName(); }
    Control* find(const QString& control) const { return registry.find(control); }
    // Every control of the window, in the order of its design.
    const ControlRegistry& controls() const { return registry; }

    // Shows the window beside the main one (placeBeside: in the screen's
    // free area, scaled down where that is smaller than the window), a tool
    // window of it that stays above it; or brings it to the front when it is
    // open already.
    void open();
    // Closes it, as its close button or Escape does; nothing else changes.
    void close();
    bool isOpen() const;
    // The top-level widget on the screen: the window itself, or the view
    // that shows it scaled down.
    QWidget& topLevel() const;
    // The window in its own design coordinates, whatever shows it.
    QWidget& window() const { return *window_; }
    // 1 at full size; below 1 the screen shows the window scaled down.
    double scale() const;

    // ControlHost
    QWidget* clientWidget() override;
    void controlChanged(Control&, Change, const QRect&) override {}
    void dispatch(const std::function<void()>& handler) override;
    void mouseDown(Control& c, const MouseArgs& a) override;
    void mouseMove(Control& c, const MouseArgs& a) override;
    void mouseUp(Control& c, const MouseArgs& a) override;

protected:
    ControlRegistry registry;

private:
    // Where the window first opens: placeBeside the main window as the
    // screen shows it.
    void place();

    MainForm& form_;
    std::unique_ptr<QWidget> window_;
    // Made at the first opening; gone before the window (it gives the
    // window back from a scaled view).
    std::unique_ptr<WindowOnScreen> screen_;
    QWidget* client_ = nullptr;
    ClickSynthesis clicks_;
};
