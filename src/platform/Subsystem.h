#pragma once
#include "MainForm.h"

// Base of the parts of the window that own handlers: gives them the window's
// controls `w`, the shared state `s`, the drawing surface `d`, the timers `t`
// and the menu `m` under short names, so that a handler reads like the
// behaviour it implements.
class Subsystem {
public:
    explicit Subsystem(MainForm& form) : f(form), w(form.w), s(form.s), d(form.d), t(form.t), m(form.m) {}
    virtual ~Subsystem() = default;

protected:
    // A modal message box with OK.
    void ShowMessage(const QString& text) { f.platform.messageBox(text); }

    MainForm& f;
    Controls& w;
    AppState& s;
    DrawingSurface& d;
    Timers& t;
    MainMenu& m;
};
