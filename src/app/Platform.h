#pragma once
#include <QString>

class Timer;

// What the window needs of the platform beyond its widgets: modal boxes,
// pauses, event pumping and timers. The program uses the real ones; the
// scenario runner records boxes, skips pauses and ticks timers by hand.
class Platform {
public:
    virtual ~Platform() = default;
    // A modal message box with an OK button.
    virtual void messageBox(const QString& text) = 0;
    // The standard error box for an error that ended a handler.
    virtual void errorBox(const QString& text) = 0;
    virtual void pause(int ms) = 0;
    // Process pending input and timer events, then return.
    virtual void pumpEvents() = 0;
    // A timer was enabled or disabled.
    virtual void timerChanged(Timer& t) = 0;
    // The window's picture on screen may be brought up to date now.
    virtual bool repaintsScreen() const { return true; }
};
