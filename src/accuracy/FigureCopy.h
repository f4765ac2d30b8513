#pragma once
// A copy of the current figure and its base for the convergence experiment:
// painted clean on a drawing of its own (figure and base only, no marks, no
// plane, nothing else of the window) where a count of the window would find
// them, by the window's own painting routines; and counted there by the
// window's own grid pass at any spacing. Taking the copy reads the window;
// nothing of it changes.
#include "FigureReading.h"
#include "measure/MatrixPass.h"

#include <QImage>
#include <optional>

namespace accuracy {

struct FigureCopy {
    QImage drawing;           // the figure and its base on the window colour
    matrix::Scan scan;        // the plane centre, scan box and kind
    double baseArea = 0;      // the known base Sо, as the count takes it
    bool coversBase = false;  // the figure lies on its base: Nо includes Nф
};

// The copy of the figure of `key`, for the kinds the point-spacing knob
// counts again (the standard figures, the polygon, the picture and the
// figure between graphs); nothing for other kinds or no figure.
std::optional<FigureCopy> CopyFigure(const MainForm& f, const FigureKey& key);

struct CopyCount {
    int figurePoints = 0;  // Nф
    int basePoints = 0;    // Nо (with Nф where the figure covers base)
    double area = 0;       // Nф / Nо · Sо; not a number without a base point
};

// Counts a fresh copy of the drawing (earlier counts' marks never carry
// over) at the spacing `step`. Given `scratch`, the copy is made into it and
// it is kept for the next count: a sweep then reuses one buffer of the
// drawing's size instead of asking the system for a new one at each spacing.
CopyCount CountCopy(const FigureCopy& copy, int step, QImage* scratch = nullptr);

} // namespace accuracy
