#include "CommandStrip.h"
#include "FormControls.h"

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

void arrange(Controls& w)
{
    int left = FirstLeft;
    for (Control* command : row(w)) {
        if (!command->visible())
            continue;
        command->setLeft(left);
        left += command->width() + Gap;
    }
}

} // namespace commandstrip
