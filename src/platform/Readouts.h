#pragma once
// What the measuring commands show of a count: the readouts on the readout
// panel `Panel4` and the known base in `StringGrid2` on `Panel13`. Every
// method writes them here, each with its own texts where they differ.
#include "FormControls.h"

#include <QString>

namespace readouts {

// The count of the base points, by the colour the method marks them in.
inline constexpr const char* BlueBasePoints = "Кол-во синих точек основы   Nо=";
inline constexpr const char* RedBasePoints = "Кол-во красных точек основы   Nо=";

// The texts of a point count that differ between methods and figures.
struct PointTexts {
    const char* figureCount = "Кол-во желтых точек фигуры   Nф=";
    const char* baseCount = BlueBasePoints;
    QString figureArea = QStringLiteral("Площадь фигуры  Sф=");
};

// The ratio Nф / Nо (`Label1`), the figure's count (`Label2`), the base's
// count (`Label36`), the base area Sо (`Label55`) and the figure area Sф
// (`Label37`), all five shown. The ratio comes first: with no base point its
// division error is raised before any readout changes.
void ShowPointCount(Controls& w, int figurePoints, int basePoints, double baseArea, double figureArea,
                    const PointTexts& texts = {});

// The two layouts of the base table.
enum class BaseLayout {
    // " Параметры основы", "  Значения" and the wider labels: the point
    // matrix and the land plot's first base.
    Indented,
    // "Параметры основы", "Значения": the fill, the segment sums and the
    // land plot's knob.
    Plain,
};
// `Panel13` and `StringGrid2` shown, with the header row and the area row.
void ShowBaseFrame(Controls& w, BaseLayout layout, double area);
// The same with the length and the width of a rectangular base.
void ShowBaseSides(Controls& w, BaseLayout layout, double width, double height, double area);

} // namespace readouts
