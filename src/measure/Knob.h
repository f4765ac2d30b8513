#pragma once
// The knobs of the slider panel (the point spacing, Monte Carlo, the segment
// spacing) are dragged alike.
#include "platform/MainForm.h"

#include <optional>

// A move of a knob: the window is double-buffered, as every knob move asks,
// and while a press has begun a drag the knob's left edge jumps `dx` on,
// under the pointer, kept within lo .. hi (lo wins on a track narrower than
// that). Returns the new left edge; nothing when no drag is active (the
// press was refused).
std::optional<int> DragKnob(MainForm& f, Picture& knob, int dx, int lo, int hi);
