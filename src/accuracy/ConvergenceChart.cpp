/*
 * Turns the plain View into a ChartInput by adding each method's legend names and the constants of
 * the two reference lines. Each drawing call then goes on to the loaded ChartDrawing. Every public
 * function rebuilds the input from the view it is given, so callers keep nothing between calls.
 */
#include "ConvergenceChart.h"
#include "platform/ChartsModule.h"

#include <cmath>

using accuracy::convergence::Sample;

namespace conv {

// Short, so that the legend keeps them whole beside the plot on the
// report's page too.
QString PupilSeriesName(Method m) { return MethodName(m) + QStringLiteral(" — ученик"); }
QString ExperimentSeriesName(Method m) { return MethodName(m) + QStringLiteral(" — опыт"); }

ChartInput ChartInputOf(const View& view, const ChartLayout& layout)
{
    ChartInput input{view, layout, {}, {}, std::nullopt, std::nullopt};
    for (int i = 0; i < MethodCount; ++i) {
        input.pupilNames[std::size_t(i)] = PupilSeriesName(Method(i));
        input.experimentNames[std::size_t(i)] = ExperimentSeriesName(Method(i));
    }
    // The reference slopes go through the middle of every point the chart
    // shows: those with an error on the logarithmic axes.
    std::vector<Sample> all;
    // Only points with N above 0 and a finite error above 0 fit on both logarithmic axes, so only
    // these place the reference lines; pupil and experiment points from every method are pooled.
    for (const MethodView& m : view.methods)
        for (const auto* list : {&m.pupil, &m.experiment})
            for (const Sample& s : *list)
                if (s.n > 0 && s.error > 0 && std::isfinite(s.error))
                    all.push_back(s);
    input.halfPower = accuracy::convergence::throughMiddle(all, -0.5);
    input.firstPower = accuracy::convergence::throughMiddle(all, -1.0);
    return input;
}

ChartDrawing& chartDrawing()
{
    using Entry = ChartDrawing* (*)();
    // The module's entry is looked up and called on every use, and the drawing it returns is used
    // by reference.
    return *reinterpret_cast<Entry>(chartsmodule::resolve(chartsmodule::ChartEntry))();
}

QChart* BuildChart(const View& view, const ChartLayout& layout)
{
    return chartDrawing().build(ChartInputOf(view, layout));
}

void PaintChart(QPainter& painter, const QRectF& target, const View& view, QSize size, const ChartLayout& layout)
{
    chartDrawing().paint(painter, target, ChartInputOf(view, layout), size);
}

QRectF ChartPlotArea(const View& view, QSize size, const ChartLayout& layout)
{
    return chartDrawing().plotArea(ChartInputOf(view, layout), size);
}

QImage ChartPicture(const View& view, QSize size, const ChartLayout& layout)
{
    return chartDrawing().picture(ChartInputOf(view, layout), size);
}

QByteArray ChartSvg(const View& view, QSize size, const ChartLayout& layout)
{
    return chartDrawing().svg(ChartInputOf(view, layout), size);
}

} // namespace conv
