#include "ConvergenceChart.h"

#include <QBuffer>
#include <QChart>
#include <QFont>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

using accuracy::convergence::Fit;
using accuracy::convergence::Sample;

namespace conv {

namespace {

QColor qcolor(Color c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

// The range the data spans on one axis, widened by a factor either side;
// a range of one value is widened all the same.
struct Span {
    double low = 0, high = 0;
    bool empty() const { return !(low > 0 && high > 0); }
    void add(double v)
    {
        if (!(v > 0) || !std::isfinite(v))
            return;
        low = empty() ? v : std::min(low, v);
        high = empty() ? v : std::max(high, v);
    }
};

// The chart's texts, large enough to read on the report's page too.
QFont chartFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The power of ten at or below v, and at or above it.
double decadeBelow(double v) { return std::pow(10.0, std::floor(std::log10(v))); }
double decadeAbove(double v) { return std::pow(10.0, std::ceil(std::log10(v))); }

QLogValueAxis* logAxis(const QString& title, Span span, double emptyLow, double emptyHigh)
{
    auto* axis = new QLogValueAxis;
    axis->setBase(10);
    axis->setTitleText(title);
    axis->setTitleFont(chartFont(13, true));
    axis->setLabelsFont(chartFont(12));
    axis->setLabelFormat(QStringLiteral("%.6g"));
    axis->setMinorTickCount(8);
    if (span.empty())
        axis->setRange(emptyLow, emptyHigh);
    else
        axis->setRange(decadeBelow(span.low / 1.2), decadeAbove(span.high * 1.2));
    // Below 10^−4 the general form writes "1E-05": then every label has the
    // decimals of the smallest, in the decimal-comma form of the others.
    if (const double low = axis->min(); low > 0 && low < 1e-4)
        axis->setLabelFormat(QStringLiteral("%.%1f").arg(int(std::ceil(-std::log10(low) - 1e-9))));
    return axis;
}

void addPoints(QXYSeries& series, const std::vector<Sample>& samples)
{
    for (const Sample& s : samples)
        if (s.n > 0 && s.error > 0 && std::isfinite(s.error))
            series.append(s.n, s.error);
}

// A line C · N^exponent (or a fit) over [from, to], drawn as a run of points
// so that it stays straight on the logarithmic axes whatever they span.
void addPowerLine(QLineSeries& series, double c, double exponent, double from, double to)
{
    constexpr int Steps = 16;
    for (int i = 0; i <= Steps; ++i) {
        const double n = from * std::pow(to / from, double(i) / Steps);
        series.append(n, c * std::pow(n, exponent));
    }
}

void attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y, bool inLegend)
{
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    if (!inLegend)
        for (QLegendMarker* marker : chart.legend()->markers(series))
            marker->setVisible(false);
}

} // namespace

QString PupilSeriesName(Method m) { return MethodName(m) + QStringLiteral(": измерения ученика"); }
QString ExperimentSeriesName(Method m) { return MethodName(m) + QStringLiteral(": опыт"); }

QChart* BuildChart(const View& view)
{
    auto* chart = new QChart;
    chart->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    chart->setLocalizeNumbers(true);
    chart->setTitle(view.figure);
    chart->setTitleFont(chartFont(14, true));
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setFont(chartFont(12));
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);

    Span xs, ys;
    std::vector<Sample> all;
    for (const MethodView& m : view.methods)
        for (const auto* list : {&m.pupil, &m.experiment})
            for (const Sample& s : *list)
                if (s.n > 0 && s.error > 0 && std::isfinite(s.error)) {
                    xs.add(s.n);
                    ys.add(s.error);
                    all.push_back(s);
                }
    QLogValueAxis* x = logAxis(QStringLiteral("Число точек N (для суммы отрезков — число отрезков)"), xs, 10, 1e5);
    QLogValueAxis* y = logAxis(QStringLiteral("Относительная ошибка |S − S*| / S*"), ys, 1e-4, 1);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    for (int i = 0; i < MethodCount; ++i) {
        const Method method = Method(i);
        const MethodView& m = view.methods[std::size_t(i)];
        const QColor colour = qcolor(m.color);
        if (!m.pupil.empty()) {
            auto* pupil = new QScatterSeries;
            pupil->setName(PupilSeriesName(method));
            pupil->setMarkerShape(QScatterSeries::MarkerShapeCircle);
            pupil->setMarkerSize(11);
            pupil->setColor(colour);
            pupil->setBorderColor(colour.darker(160));
            addPoints(*pupil, m.pupil);
            attach(*chart, pupil, x, y, true);
        }
        if (!m.experiment.empty()) {
            if (m.experimentFit) {
                double from = m.experiment.front().n, to = from;
                for (const Sample& s : m.experiment) {
                    from = std::min(from, s.n);
                    to = std::max(to, s.n);
                }
                auto* fit = new QLineSeries;
                fit->setName(ExperimentSeriesName(method) + QStringLiteral(", прямая"));
                fit->setPen(QPen(colour, 1.5));
                addPowerLine(*fit, std::exp(m.experimentFit->intercept), m.experimentFit->slope, from, to);
                attach(*chart, fit, x, y, false);
            }
            auto* experiment = new QScatterSeries;
            experiment->setName(ExperimentSeriesName(method));
            experiment->setMarkerShape(QScatterSeries::MarkerShapeCircle);
            experiment->setMarkerSize(11);
            experiment->setBrush(Qt::NoBrush);
            experiment->setPen(QPen(colour, 2));
            addPoints(*experiment, m.experiment);
            attach(*chart, experiment, x, y, true);
        }
    }

    // The reference slopes through the middle of everything on the chart.
    if (!xs.empty() && xs.high > xs.low) {
        const struct {
            const char* name;
            double exponent;
        } references[] = {{HalfPowerName, -0.5}, {FirstPowerName, -1.0}};
        for (const auto& r : references) {
            const std::optional<double> c = accuracy::convergence::throughMiddle(all, r.exponent);
            if (!c)
                continue;
            auto* line = new QLineSeries;
            line->setName(QString::fromUtf8(r.name));
            QPen pen(QColor(90, 90, 90), 1.2, r.exponent == -0.5 ? Qt::DashLine : Qt::DashDotLine);
            line->setPen(pen);
            addPowerLine(*line, *c, r.exponent, xs.low, xs.high);
            attach(*chart, line, x, y, true);
        }
    }
    return chart;
}

namespace {

// Lays the chart out at `size` in a scene of its own and paints it.
void paintChart(const View& view, QSize size, QPainter& painter)
{
    QGraphicsScene scene;
    QChart* chart = BuildChart(view);
    scene.addItem(chart);  // the scene owns it now
    chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
    if (QGraphicsLayout* layout = chart->layout())
        layout->activate();
    scene.setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), scene.sceneRect());
}

} // namespace

QImage ChartPicture(const View& view, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintChart(view, size, painter);
    painter.end();
    return image;
}

QByteArray ChartSvg(const View& view, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Сходимость методов"));
    svg.setDescription(view.figure);
    QPainter painter(&svg);
    paintChart(view, size, painter);
    painter.end();
    return bytes;
}

} // namespace conv
