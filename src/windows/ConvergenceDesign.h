#pragma once
// The design of the window "Сходимость методов": every control with its
// name, parent, position, size and properties, as the main window's design
// table gives them (ADDED_WINDOW_CONTROLS builds them). The chart itself is a
// widget of the toolkit's chart library placed inside `ConvChart`.
#include "platform/Design.h"

// The window's client area.
inline constexpr int ConvergenceFormWidth = 900;
inline constexpr int ConvergenceFormHeight = 740;
// The track of the progress bar; the bar `ConvBar` grows inside it.
inline constexpr int ConvergenceTrackWidth = 560;

#define CONVERGENCE_DESIGN(X)                                                                                      \
    X(Panel, ConvPanel, ConvergenceForm, 0, 0, 900, 740, P().noBevel().bg(sys::MoneyGreen))                        \
    /* the figure and its exact area */                                                                            \
    X(Label, ConvFigure, ConvPanel, 10, 6, 880, 40, P().fg(dc::Purple).font("Arial", 14, true).wrap())             \
    /* the chart */                                                                                                \
    X(Panel, ConvChart, ConvPanel, 10, 50, 880, 470, P().noBevel().bg(sys::Window))                                \
    /* each method's slope in words */                                                                             \
    X(Label, ConvSlopeMatrix, ConvPanel, 10, 526, 880, 20, P().fg(dc::Purple).font("Arial", 13, true).shrink())    \
    X(Label, ConvSlopeMonteCarlo, ConvPanel, 10, 548, 880, 20, P().fg(dc::Navy).font("Arial", 13, true).shrink())  \
    X(Label, ConvSlopeSegments, ConvPanel, 10, 570, 880, 20, P().fg(dc::Blue).font("Arial", 13, true).shrink())    \
    X(Label, ConvNote, ConvPanel, 10, 594, 880, 38, P().fg(dc::Teal).font("Arial", 12).wrap())                     \
    /* the experiment: its random numbers, its progress */                                                         \
    X(Label, ConvSeed, ConvPanel, 10, 636, 880, 20, P().fg(dc::Maroon).font("Arial", 12))                          \
    X(Panel, ConvTrack, ConvPanel, 10, 660, 560, 20, P().noBevel().bg(sys::Window))                                \
    X(Label, ConvBar, ConvTrack, 0, 0, 1, 20, P().hidden().bg(sys::MenuHighlight))                                 \
    X(Label, ConvStatus, ConvPanel, 580, 660, 310, 20, P().fg(dc::Navy).font("Arial", 12).vcenter())               \
    /* the commands */                                                                                             \
    X(Label, ConvRun, ConvPanel, 10, 700, 180, 30,                                                                 \
      P().cap("Провести опыт").bg(sys::MenuHighlight).fg(dc::White).font("Arial", 14, true).center().vcenter())   \
    X(Label, ConvStop, ConvPanel, 200, 700, 150, 30,                                                               \
      P().cap("Остановить").disabled().bg(sys::Cream).fg(dc::Maroon).font("Arial", 13, true).center().vcenter())  \
    X(Label, ConvSave, ConvPanel, 360, 700, 210, 30,                                                               \
      P().cap("Сохранить график…").bg(sys::SkyBlue).fg(dc::Purple).font("Arial", 13, true).center().vcenter())    \
    X(Label, ConvClose, ConvPanel, 780, 700, 110, 30,                                                              \
      P().cap("Закрыть").bg(sys::SkyBlue).fg(dc::Purple).font("Arial", 13, true).center().vcenter())
