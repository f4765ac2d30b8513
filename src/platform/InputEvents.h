#pragma once
#include <QEvent>
#include <QPoint>
#include <QString>

class QWidget;

// Input as the window system delivers it to the top-level window, which
// passes it to the widget under the pointer (or to the one holding the
// mouse). Used to drive the window headless: no moves are added before a
// press and no double clicks are made up.
//
// Positions are given in the window's own coordinates. When the screen shows
// the window scaled down in a view, `screenWindow` is that view and `scale`
// its scale: the events then reach the view at the scaled positions, and the
// view maps them back, as for a real pointer.
class SyntheticMouse {
public:
    explicit SyntheticMouse(QWidget* screenWindow, double scale = 1.0) : window_(screenWindow), scale_(scale) {}
    void press(QPoint windowPos, Qt::MouseButton b = Qt::LeftButton);
    void move(QPoint windowPos);
    void release(QPoint windowPos, Qt::MouseButton b = Qt::LeftButton);
    // Whether the events are posted to the application, for its event loop
    // to deliver, rather than delivered at once.
    void setPosting(bool on) { post_ = on; }
    void click(QPoint windowPos, Qt::MouseButton b = Qt::LeftButton)
    {
        press(windowPos, b);
        release(windowPos, b);
    }

private:
    void send(QEvent::Type type, QPoint windowPos, Qt::MouseButton b);
    QWidget* window_;
    double scale_;
    Qt::MouseButtons held_;
    bool post_ = false;
};

// One key to a widget: key down with its character, then key up.
void sendKey(QWidget* target, int key, const QString& text);
// The key of a character as the keyboard reports it (Enter, Backspace, ...).
void typeCharacter(QWidget* target, QChar ch);
