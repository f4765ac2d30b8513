#pragma once
// The convergence chart as the library of charts and printing draws it
// (platform/ChartsModule.h): the toolkit's chart and SVG libraries are linked
// there only. What goes in is plain data (the view and the texts and lines
// worked out beside it, ChartInput); what comes out is the toolkit's own:
// a chart, a widget that shows it, a picture, the bytes of an SVG drawing.
// The program calls it through ConvergenceChart.h.
#include "ConvergenceView.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <array>
#include <optional>

QT_BEGIN_NAMESPACE
class QChart;
class QPainter;
class QWidget;
QT_END_NAMESPACE

namespace conv {

// How a chart is laid out: the width its title is wrapped to, and a first
// line of the title above the figure (the saved picture's "Сходимость
// методов" and its date).
struct ChartLayout {
    double width = 880;
    QString heading;
};

// Names of the reference lines in the legend.
inline constexpr const char* HalfPowerName = "∝ N в степени −1/2";
inline constexpr const char* FirstPowerName = "∝ N в степени −1";

// Everything a chart is drawn from.
struct ChartInput {
    View view;
    ChartLayout layout;
    // The names of each method's series in the legend.
    std::array<QString, MethodCount> pupilNames;
    std::array<QString, MethodCount> experimentNames;
    // C of the reference lines C · N^−1/2 and C · N^−1 through the middle of
    // the chart's points, where there are points.
    std::optional<double> halfPower;
    std::optional<double> firstPower;
};

class ChartDrawing {
public:
    // A new chart (the caller owns it). Its title is the view's figure, a
    // line for each clause and wrapped at blanks to the layout's width.
    virtual QChart* build(const ChartInput& input) = 0;
    // A chart view inside `parent` showing `chart` (it takes it over).
    virtual QWidget* newView(QChart* chart, QWidget* parent) = 0;
    // The chart a view shows.
    virtual QChart* chartOf(QWidget* view) = 0;
    // The view shows `chart` from now on; the chart it showed is deleted.
    virtual void replaceChart(QWidget* view, QChart* chart) = 0;
    // The chart laid out at `size` (the layout's width is the size's) and
    // painted into `target` of the painter.
    virtual void paint(QPainter& painter, const QRectF& target, const ChartInput& input, QSize size) = 0;
    // The plot area of the chart laid out at `size`.
    virtual QRectF plotArea(const ChartInput& input, QSize size) = 0;
    // The chart drawn off the screen at `size`: as a picture, and as an SVG
    // drawing.
    virtual QImage picture(const ChartInput& input, QSize size) = 0;
    virtual QByteArray svg(const ChartInput& input, QSize size) = 0;

protected:
    ~ChartDrawing() = default;
};

// The chart drawing of the library, loaded the first time; throws
// ChartsModuleMissing where it cannot be loaded.
ChartDrawing& chartDrawing();

} // namespace conv
