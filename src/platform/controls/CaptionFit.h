#pragma once
// Whether a control's caption shows whole: the text a pupil reads on a
// label, a panel, a button, a captioned edit, the combo box or in an edit
// (there the part the field shows; a long text scrolls), laid out in
// the control's font as it is drawn, must lie inside the control, inside
// every panel that holds it, and under no control drawn above it. A caption
// clipped away or covered whole is not on screen at all, unless it is a
// command, which must be reached.
#include "Controls.h"

#include <QRect>
#include <QString>
#include <QStringList>

namespace captionfit {

// What of the caption is cut, or an empty text when it shows whole.
// `ownRectOnly` checks the caption against the control's own rectangle (the
// design caption of a control whether or not it is shown); otherwise the
// panels holding it, the window's client area `client` and the controls
// above it are taken into account as well.
// `overlays` are boxes that come up over the window (an error box, a help
// page): what they cover is covered on purpose.
QString cut(const Control& c, const ControlRegistry& registry, const QRect& client, bool ownRectOnly = false,
            const QList<const Control*>& overlays = {});

// Every control on screen whose caption is cut, as "name: what", but those
// in `ignored`. Grids are left out: their cells scroll and are sized by
// their own columns.
QStringList cutOnScreen(const ControlRegistry& registry, const QRect& client,
                        const QList<const Control*>& overlays = {}, const QList<const Control*>& ignored = {});

} // namespace captionfit
