#include "WindowChecks.h"
#include "MainForm.h"
#include "controls/CaptionFit.h"

namespace windowcheck {

namespace {
QRect clientRect(const MainForm& form) { return QRect(0, 0, form.clientWidth(), form.clientHeight()); }
} // namespace

QStringList cutCaptions(const MainForm& form)
{
    const Controls& w = form.w;
    // The error box, the help pages and the notice to wait while points
    // fill come up over the window like boxes; the opening banner shrinks
    // away, its title with it.
    const QList<const Control*> overlays = {&w.Panel5, &w.Memo1, &w.Memo2, &w.Memo3, &w.Memo4, &w.Memo5, &w.Label59};
    return captionfit::cutOnScreen(w.registry, clientRect(form), overlays, {&w.Panel24});
}

QStringList overlappingCommands(const MainForm& form)
{
    QStringList faults;
    const Panel& strip = form.w.Panel1;
    if (!strip.showing())
        return faults;
    const QRect stripRect = strip.windowRect();
    const QList<Control*>& all = form.w.registry.all();
    QList<const Control*> commands;
    QList<const Control*> above;
    bool afterStrip = false;
    for (const Control* c : all) {
        if (c == &strip) {
            afterStrip = true;
            continue;
        }
        if (!c->showing())
            continue;
        // A command lying wholly outside the strip is clipped away.
        if (c->parent() == &strip && c->windowRect().intersects(stripRect))
            commands << c;
        else if (afterStrip && c->onForm() && !c->isGraphic() && c->windowRect().intersects(stripRect))
            above << c;
    }
    for (qsizetype i = 0; i < commands.size(); ++i) {
        for (qsizetype j = i + 1; j < commands.size(); ++j)
            if (commands[i]->windowRect().intersects(commands[j]->windowRect()))
                faults << commands[i]->name() + QStringLiteral(" overlaps ") + commands[j]->name();
        for (const Control* a : above)
            if (commands[i]->windowRect().intersects(a->windowRect()))
                faults << commands[i]->name() + QStringLiteral(" lies under ") + a->name();
    }
    return faults;
}

QStringList faults(const MainForm& form) { return overlappingCommands(form) + cutCaptions(form); }

} // namespace windowcheck
