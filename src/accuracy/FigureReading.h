#pragma once
// The current figure as the window holds it, read for its exact area: which
// figure is on the plane, what its exact area depends on, and that area with
// the texts that say how it was found. Reads the shared state, the controls
// and the formulas; changes nothing.
#include "platform/MainForm.h"
#include "accuracy/numerics/ExactArea.h"

#include <QString>
#include <cstdint>

namespace accuracy {

enum class FigureClass { None, Shape, Polygon, Curves, HandDrawn, Picture, LandPlot };

// What the exact area of the current figure depends on: two figures with
// equal keys have the same exact area. Cheap to read after every handler.
struct FigureKey {
    FigureClass figure = FigureClass::None;
    QString name;                    // FigureName
    std::string f1, f2;              // the formulas of the figure between graphs
    double a = 0, b = 0;             // its fill limits
    double size = 0, pi = 0;         // FigureSize, PiValue
    int count = 0;                   // sides of the polygon, points of a contour
    int width = 0, height = 0;       // pixels of a shape
    int shape = 0;                   // its ShapeKind
    int cx = 0, cy = 0;              // the plane centre the polygon is drawn about
    std::uint64_t points = 0;        // a hash of the polygon's corners or the contour
    bool operator==(const FigureKey&) const = default;
};

FigureKey ReadFigureKey(const MainForm& f);

// The figure with its exact area.
struct ExactFigure {
    bool present = false;  // a figure is on the plane
    QString text;          // its name and size
    bool known = false;    // its exact area could be given
    double area = 0;
    QString how;           // how the area was found, with the numbers put in
    QString note;          // what the area refers to, or why it cannot be given
    // The region between graphs that takes too long to integrate after a
    // handler: its area is being computed away from the window.
    bool pending = false;
};

// `computed`: the region between graphs as integrated away from the window,
// instead of integrating it here within the handler's allowance.
ExactFigure FindExactArea(const MainForm& f, const FigureKey& key, const CurveArea* computed = nullptr);

} // namespace accuracy
