/*
 * Remembers the control that took the last press, so that a release can make a click or a
 * context-menu request. Every handler runs through the host's dispatch. A release on a different
 * control only clears that memory.
 */
#include "Clicks.h"

void ClickSynthesis::mouseDown(ControlHost& host, Control& c, const MouseArgs& a)
{
    pressed_ = &c;
    if (c.onMouseDown)
        host.dispatch([&c, a] { c.onMouseDown(a); });
}

void ClickSynthesis::mouseMove(ControlHost& host, Control& c, const MouseArgs& a)
{
    if (c.onMouseMove)
        host.dispatch([&c, a] { c.onMouseMove(a); });
}

void ClickSynthesis::mouseUp(ControlHost& host, Control& c, const MouseArgs& a)
{
    const bool wasPressed = pressed_ == &c;
    pressed_ = nullptr;
    // Coordinates are the control's own, so x equal to its width already falls outside.
    const bool inside = a.x >= 0 && a.y >= 0 && a.x < c.width() && a.y < c.height();
    if (wasPressed && a.button == MouseButton::Left && c.onClick && inside)
        host.dispatch(c.onClick);
    if (wasPressed && a.button == MouseButton::Right && c.onContextPopup)
        host.dispatch(c.onContextPopup);
    // The click or popup is queued before the control's own release handler.
    if (c.onMouseUp)
        host.dispatch([&c, a] { c.onMouseUp(a); });
}
