#pragma once
// The chart of the window "Сходимость методов", one routine for the screen,
// the saved file and the report: x the number of points N, y the relative
// error, both logarithmic; per method the pupil's measurements as filled
// marks and the experiment's as hollow ones with its fitted line, in the
// colours of the methods' commands in the main window; dashed reference
// lines N^−1/2 and N^−1 through the middle of the data; a legend and axis
// titles in Russian.
#include "ConvergenceView.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace conv {

// Names of the chart's series, for the legend and for finding them.
QString PupilSeriesName(Method m);
QString ExperimentSeriesName(Method m);
inline constexpr const char* HalfPowerName = "∝ N^−1/2";
inline constexpr const char* FirstPowerName = "∝ N^−1";

// A new chart of the view (the caller owns it).
QChart* BuildChart(const View& view);

// The chart drawn off the screen at the given size: as a picture, and as
// an SVG drawing.
QImage ChartPicture(const View& view, QSize size);
QByteArray ChartSvg(const View& view, QSize size);

} // namespace conv
