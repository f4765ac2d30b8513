/*
 * Declares Timer, a named on/off switch with an interval that tells the Platform of each change
 * and runs its handler through the ControlHost on a tick, and Timers, one Timer member per
 * FORM_TIMERS entry.
 */
#pragma once
#include "Design.h"

#include <QString>
#include <functional>

class Platform;
class ControlHost;

class Timer {
public:
    Timer(Platform& platform, ControlHost& host, const char* name, int interval, bool enabled);
    const QString& name() const { return name_; }
    int interval() const { return interval_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }
    // One tick: runs the handler through the window's dispatcher.
    void fire();
    std::function<void()> onTimer;

private:
    Platform& platform_;
    ControlHost& host_;
    QString name_;
    int interval_;
    // Starts from the constructor's argument without telling the platform.
    bool enabled_;
};

struct Timers {
    Timers(Platform& p, ControlHost& h) : platform_(p), host_(h) {}
    // platform_ and host_ are declared before the macro's members, so they are initialized before
    // the Timers that take them.
    Platform& platform_;
    ControlHost& host_;
#define TIMER_MEMBER(name, interval, enabled) Timer name{platform_, host_, #name, interval, enabled};
    FORM_TIMERS(TIMER_MEMBER)
#undef TIMER_MEMBER
    Timer* find(const QString& name);
};
