#include "CommandStrip.h"
#include "FormControls.h"

#include <QList>
#include <algorithm>
#include <array>

namespace commandstrip {

namespace {

constexpr int FirstLeft = 4;
constexpr int Gap = 4;

// The order of the work: the plot, the two solvers, the fill and the three
// methods of the figure between graphs; the hand-drawn figure's prompt; the
// base shift, the point matrix and the chord cover of the standard figures.
std::array<Control*, 12> row(Controls& w)
{
    return {&w.Image26, &w.Label14, &w.Label58, &w.Label9,  &w.Label28, &w.Label45,
            &w.Label18, &w.Label50, &w.Label19, &w.Label51, &w.Label44, &w.Label48};
}

} // namespace

bool inRow(const Controls& w, const Control& c)
{
    for (Control* command : row(const_cast<Controls&>(w)))
        if (command == &c)
            return true;
    return false;
}

// Each shown command at its design width, one after the other. Should they
// not all fit before the exit, the labels are narrowed alike (their captions
// then take a smaller font); the plot picture keeps its size.
void arrange(Controls& w)
{
    QList<Control*> shown;
    int labels = 0, fixed = 0;
    for (Control* command : row(w)) {
        if (!command->visible())
            continue;
        shown << command;
        (command->kind() == ControlKind::Label ? labels : fixed) += command->designBounds().width();
    }
    const int room = w.Label25.left() - Gap - FirstLeft - Gap * int(std::max<qsizetype>(shown.size() - 1, 0)) - fixed;
    const double scale = labels > room && labels > 0 ? double(std::max(room, 0)) / labels : 1.0;
    int left = FirstLeft;
    for (Control* command : shown) {
        const QRect design = command->designBounds();
        const int width = command->kind() == ControlKind::Label ? int(design.width() * scale) : design.width();
        command->setBounds(left, design.top(), width, design.height());
        left += width + Gap;
    }
}

} // namespace commandstrip
