/*
 * Counts how often each window handler runs and finishes by replacing every handler on the form's
 * controls, menu items and timers with a wrapper. The wrapper bumps a shared Count and then calls
 * the original. Calling attach a second time would wrap each handler again and count every run
 * twice. The counts and the last failing key are read back through runs, lines and thrown.
 */
#include "HandlerCounts.h"
#include "app/Form.h"


template <class... A>
void HandlerCounts::wrap(const QString& key, std::function<void(A...)>& handler)
{
    if (!handler)
        return; // a control without the handler stays without it
    Count* count = &counts_[key]; // map nodes stay where they are
    // The wrappers hold pointers into this object's map and string, so it must outlive the form's
    // handlers.
    handler = [inner = std::move(handler), count, key, thrown = &thrown_](A... args) {
        // The run is counted before the call, so a handler that throws still adds to runs while
        // finished falls behind.
        ++count->runs;
        try {
            inner(args...);
        } catch (...) {
            *thrown = key; // the dispatcher that ran it shows the box next
            throw;
        }
        ++count->finished; // not reached when the handler throws
    };
}

void HandlerCounts::attach(TForm1& f)
{
    for (Control* c : f.w.registry.all()) {
        const QString& n = c->name();
        wrap(n + QStringLiteral(" Click"), c->onClick);
        wrap(n + QStringLiteral(" ContextPopup"), c->onContextPopup);
        wrap(n + QStringLiteral(" MouseDown"), c->onMouseDown);
        wrap(n + QStringLiteral(" MouseMove"), c->onMouseMove);
        wrap(n + QStringLiteral(" MouseUp"), c->onMouseUp);
        if (c->kind() == ControlKind::Edit || c->kind() == ControlKind::LabeledEdit) {
            auto* e = static_cast<Edit*>(c);
            wrap(n + QStringLiteral(" KeyDown"), e->onKeyDown);
            wrap(n + QStringLiteral(" KeyPress"), e->onKeyPress);
            wrap(n + QStringLiteral(" Change"), e->onChange);
        } else if (c->kind() == ControlKind::ComboBox) {
            wrap(n + QStringLiteral(" Change"), static_cast<ComboBox*>(c)->onChange);
        }
    }
    for (MenuItem* item : f.m.all())
        wrap(item->name() + QStringLiteral(" Click"), item->onClick);
// Each timer in the form's timer list gets the key "<name> Timer".
#define COUNT_TIMER(name, interval, startsEnabled) wrap(QStringLiteral(#name " Timer"), f.t.name.onTimer);
    FORM_TIMERS(COUNT_TIMER)
#undef COUNT_TIMER
}

long HandlerCounts::runs(const QString& key) const
{
    const auto it = counts_.find(key);
    return it == counts_.end() ? 0 : it->second.runs;
}

QStringList HandlerCounts::lines() const
{
    QStringList out;
    // std::map yields the lines sorted by key.
    for (const auto& [key, count] : counts_)
        out << QStringLiteral("%1 %2 %3").arg(key).arg(count.runs).arg(count.finished);
    return out;
}
