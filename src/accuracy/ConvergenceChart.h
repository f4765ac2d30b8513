#pragma once
// The chart of the window "Сходимость методов", one routine for the screen,
// the saved file and the report: x the number of points N, y the relative
// error, both logarithmic; per method the pupil's measurements as filled
// marks and the experiment's as hollow ones with its fitted line, in the
// colours of the methods' commands in the main window; reference lines
// "N в степени −1/2" (dashes) and "N в степени −1" (dots) through the middle
// of the data; a legend and axis titles in Russian. Every line is cut to the
// plot's axes before it is drawn, so that a drawing without clipping (the
// SVG file) shows what the screen shows. Drawn by the library of charts and
// printing (ChartDrawing.h), loaded by the first of these calls.
#include "ChartDrawing.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace conv {

// Names of the chart's series, for the legend and for finding them.
QString PupilSeriesName(Method m);
QString ExperimentSeriesName(Method m);

// What the chart of the view is drawn from.
ChartInput ChartInputOf(const View& view, const ChartLayout& layout = {});

// A new chart of the view (the caller owns it). Its title is the view's
// figure, a line for each clause and wrapped at blanks to the width, so
// that no part of it (the exact area S*) is cut off.
QChart* BuildChart(const View& view, const ChartLayout& layout = {});

// The chart laid out at `size` and painted into `target` of the painter
// (a PDF page takes it as lines and text).
void PaintChart(QPainter& painter, const QRectF& target, const View& view, QSize size,
                const ChartLayout& layout = {});
// The plot area of the chart laid out at `size`.
QRectF ChartPlotArea(const View& view, QSize size, const ChartLayout& layout = {});

// The chart drawn off the screen at the given size: as a picture, and as
// an SVG drawing.
QImage ChartPicture(const View& view, QSize size, const ChartLayout& layout = {});
QByteArray ChartSvg(const View& view, QSize size, const ChartLayout& layout = {});

} // namespace conv
