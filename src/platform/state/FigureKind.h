#pragma once
#include "Color.h"

#include <QString>
#include <optional>
#include <vector>

// The catalogue of figure kinds. A kind is identified by its exact display
// name (case, blanks and punctuation included); its colour is the one in which
// the figure is painted and by which the counting methods recognise it.
struct FigureKind {
    const char* name;      // the exact FigureName
    const char* chosenBy;  // the control whose click chooses it
    std::optional<Color> color;
};

namespace kind {
inline constexpr const char* Square = "Квадрат";
inline constexpr const char* Rectangle = "Прямоугольник";
inline constexpr const char* Circle = "Круг";
inline constexpr const char* Ellipse = "Эллипс";
inline constexpr const char* Polygon = "Многоугольник";
inline constexpr const char* CircleInSquare = "Круг в квадрате";
inline constexpr const char* SquareInCircle = "Квадрат в окружности";
inline constexpr const char* Picture = "Произвольный рисунок";
inline constexpr const char* HandDrawn = "Рисованная фигура  ";
inline constexpr const char* Curves = ", ограниченная графиками функций";
inline constexpr const char* LandPlot = " Земельный участок";
} // namespace kind

namespace colors {
constexpr Color Base = rgb(210, 255, 255);
constexpr Color PlaneBackground = rgb(128, 255, 255);
constexpr Color Axes = rgb(0, 0, 0);
constexpr Color FigureHit = rgb(255, 255, 0);
constexpr Color BaseHit = sys::HotLight;
constexpr Color GraphF1 = rgb(0, 0, 255);
constexpr Color GraphF2 = rgb(255, 0, 0);
constexpr Color LandPlot = rgb(35, 177, 77);
// Digits and letters of the plane picture: in no catalogue.
constexpr Color PlaneDigitOutline = rgb(0, 0, 0);
constexpr Color PlaneDigitFill = rgb(0, 255, 0);
constexpr Color PlaneLetters = rgb(0, 128, 128);
} // namespace colors

const std::vector<FigureKind>& figureKinds();

// Whether `name` is the exact name of that kind (one of kind::...).
inline bool isKind(const QString& name, const char* kindName) { return name == QString::fromUtf8(kindName); }

// The kind of that exact name, or nothing.
const FigureKind* findFigureKind(const QString& name);

// The colour that identifies the figure of that name, or nothing when the
// name matches no kind or the kind has no single colour.
std::optional<Color> figureColor(const QString& name);

// Every colour the counting methods recognise or paint: the figure colours,
// the base colour, the hit colours and the graph colours. Artwork lying on the
// window surface must carry none of them.
const std::vector<Color>& catalogueColors();
bool isCatalogueColor(Color c);
