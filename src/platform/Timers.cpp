/*
 * Implements Timer's on/off switch and tick, and the lookup of a Timers member by its name in
 * FORM_TIMERS.
 */
#include "Timers.h"
#include "Platform.h"
#include "controls/Controls.h"

Timer::Timer(Platform& platform, ControlHost& host, const char* name, int interval, bool enabled)
    : platform_(platform), host_(host), name_(QString::fromUtf8(name)), interval_(interval), enabled_(enabled)
{
}

void Timer::setEnabled(bool on)
{
    // Repeating the current state does nothing, so the platform hears only of real changes.
    if (on == enabled_)
        return;
    enabled_ = on;
    platform_.timerChanged(*this);
}

void Timer::fire()
{
    // A tick is dropped while the timer is disabled or has no handler.
    if (enabled_ && onTimer)
        host_.dispatch(onTimer);
}

Timer* Timers::find(const QString& name)
{
// Compares against each member name as spelled in FORM_TIMERS; an unknown name yields nullptr.
#define TIMER_FIND(n, interval, enabled)                                                                            \
    if (name == QLatin1String(#n))                                                                                 \
        return &n;
    FORM_TIMERS(TIMER_FIND)
#undef TIMER_FIND
    return nullptr;
}
