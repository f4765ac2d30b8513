#pragma once
// The strip of commands along the top of the window (`Panel1`). Any number
// of its commands can be offered at once (a figure's commands stay while the
// pupil turns to another figure), so no command has a fixed place that
// another could share: the commands shown stand side by side from the left,
// in the order of the work (plot, solve, fill, measure), and "Выход из
// программы" keeps its place at the right end. Should more be offered than
// the strip holds, the labels narrow alike and draw their captions smaller.
struct Controls;
class Control;

namespace commandstrip {

// Whether the control is one of the strip's commands that stand in a row.
bool inRow(const Controls& w, const Control& c);
// Puts the commands shown side by side, each right after the one before;
// run whenever one of them is shown or hidden.
void arrange(Controls& w);

} // namespace commandstrip
