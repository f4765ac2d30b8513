#pragma once
// The design of the window "Точная площадь и погрешности": every control
// with its name, parent, position, size and properties, as the main
// window's design table gives them (ADDED_WINDOW_CONTROLS builds them).
#include "platform/Design.h"

// The window's client area.
inline constexpr int ExactFormWidth = 620;
inline constexpr int ExactFormHeight = 600;

#define EXACT_DESIGN(X)                                                                                            \
    X(Panel, ExPanel, ExactForm, 0, 0, 620, 600, P().noBevel().bg(sys::MoneyGreen))                                \
    /* the figure and its exact area */                                                                            \
    X(Label, ExFigure, ExPanel, 10, 8, 600, 38, P().fg(dc::Purple).font("Arial", 15, true).wrap())                 \
    X(Label, ExArea, ExPanel, 10, 50, 600, 28,                                                                     \
      P().bg(sys::Cream).fg(dc::Navy).font("Arial", 19, true).vcenter())                                           \
    X(Label, ExHow, ExPanel, 10, 82, 600, 40, P().fg(dc::Blue).font("Arial", 15).wrap())                           \
    X(Label, ExNote, ExPanel, 10, 124, 600, 64, P().fg(dc::Maroon).font("Arial", 13).wrap())                       \
    /* the three methods against it */                                                                             \
    X(Grid, ExMethods, ExPanel, 10, 192, 600, 108,                                                                 \
      P().grid(5, 4, 120, 26).fixed(1, 1).bg(sys::Cream).fg(dc::Navy).font("MS Sans Serif", 13))                  \
    X(Label, ExInterval, ExPanel, 10, 304, 600, 56, P().fg(dc::Purple).font("Arial", 13).wrap())                   \
    /* the rows of the current series */                                                                           \
    X(Label, ExSeriesTitle, ExPanel, 10, 364, 600, 38, P().fg(dc::Teal).font("Arial", 13, true).wrap())            \
    X(Grid, ExSeries, ExPanel, 10, 404, 600, 154,                                                                  \
      P().grid(3, 1, 120, 21).fixed(1, 0).vscroll().bg(sys::Window).fg(dc::Navy).font("MS Sans Serif", 13))       \
    X(Label, ExClose, ExPanel, 500, 564, 110, 28,                                                                  \
      P().cap("Закрыть").bg(sys::SkyBlue).fg(dc::Purple).font("Arial", 13, true).center().vcenter())
