/*
 * Shifts a dragged knob by the pointer offset, clamped to its track, only while a drag is active.
 */
#include "Knob.h"

#include <algorithm>

std::optional<int> DragKnob(MainForm& f, Picture& knob, int dx, int lo, int hi)
{
    f.setDoubleBuffered(true);
    if (!f.s.DragActive)
        return std::nullopt;
    // With left 70, dx 20, lo 7 and hi 80, the knob lands at 80.
    const int left = std::max(std::min(knob.left() + dx, hi), lo);
    knob.setLeft(left);
    return left;
}
