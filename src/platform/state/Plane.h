#pragma once
#include "AppState.h"
#include "Color.h"

#include <QImage>

// The coordinate plane: the picture Image6 on which figures and graphs are
// drawn, and the mapping between plane units (50 pixels each) and window
// pixels.
namespace plane {

constexpr int Left = 669;
constexpr int Top = 36;
constexpr int Width = 491;
constexpr int Height = 484;
// round(669 + 491 / 2) and round(36 + 484 / 2): 914.5 rounds to 914.
constexpr int CentreX = 914;
constexpr int CentreY = 278;
constexpr int PixelsPerUnit = 50;
// Axis columns and rows inside the picture.
constexpr int AxisColumn = 245;
constexpr int AxisRow = 242;

// The picture as the design holds it: background, axes with ticks every 50
// pixels, unit numbers and axis letters. Built once; returns a copy.
QImage designPicture();

} // namespace plane

// Window pixel of a plane point, using the drawing centre of the state.
int planeToWindowX(const AppState& s, double x);
int planeToWindowY(const AppState& s, double y);
// Plane coordinates of a window pixel, without rounding.
double windowToPlaneX(const AppState& s, int X);
double windowToPlaneY(const AppState& s, int Y);
