// The library of charts and printing, part one: the convergence chart on
// the toolkit's chart library, its picture and its SVG drawing. Built into
// areameter-charts only; it uses nothing of the program but the plain data
// of accuracy/ChartDrawing.h.
#include "accuracy/ChartDrawing.h"
#include "ModuleExport.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QFont>
#include <QFontMetricsF>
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

// What the axes show.
struct Box {
    double left, right, bottom, top;
};

Box boxOf(const QLogValueAxis& x, const QLogValueAxis& y) { return {x.min(), x.max(), y.min(), y.max()}; }

// A line C · N^exponent (or a fit) over [from, to], drawn as a run of points
// so that it stays straight on the logarithmic axes whatever they span; the
// part outside the axes' box is left off (the whole line where it misses
// the box).
void addPowerLine(QLineSeries& series, double c, double exponent, double from, double to, const Box& box)
{
    if (!(c > 0))
        return;
    from = std::max(from, box.left);
    to = std::min(to, box.right);
    // Where C · N^exponent crosses the box's bottom and top.
    if (exponent != 0) {
        const double atBottom = std::pow(box.bottom / c, 1 / exponent);
        const double atTop = std::pow(box.top / c, 1 / exponent);
        from = std::max(from, std::min(atBottom, atTop));
        to = std::min(to, std::max(atBottom, atTop));
    } else if (c < box.bottom || c > box.top) {
        return;
    }
    if (!(from < to))
        return;
    constexpr int Steps = 16;
    for (int i = 0; i <= Steps; ++i) {
        const double n = i == Steps ? to : from * std::pow(to / from, double(i) / Steps);
        series.append(n, std::clamp(c * std::pow(n, exponent), box.bottom, box.top));
    }
}

// The title's lines, each as wide as the chart allows: every clause (up to
// a "; ") on a line of its own, broken at blanks where it is longer, so
// that a long figure text wraps and the exact area "S* = …" keeps a line of
// its own. Rich text, so that the chart keeps the line breaks.
QString wrappedTitle(const QString& heading, const QString& text, const QFont& font, double width)
{
    const QFontMetricsF metrics(font);
    QStringList lines;
    if (!heading.isEmpty())
        lines << heading;
    QStringList clauses = text.split(QStringLiteral("; "), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < clauses.size(); ++i)
        clauses[i] += QLatin1Char(';');
    for (const QString& clause : clauses) {
        QString line;
        for (const QString& word : clause.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        if (!line.isEmpty())
            lines << line;
    }
    for (QString& l : lines)
        l = l.toHtmlEscaped();
    return lines.join(QStringLiteral("<br>"));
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

QChart* buildChart(const ChartInput& input)
{
    const View& view = input.view;
    const ChartLayout& layout = input.layout;
    auto* chart = new QChart;
    chart->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    chart->setLocalizeNumbers(true);
    const QFont titleFont = chartFont(14, true);
    // The chart's margins and the title's own take about 50 pixels.
    chart->setTitle(wrappedTitle(layout.heading, view.figure, titleFont, layout.width - 60));
    chart->setTitleFont(titleFont);
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->legend()->setFont(chartFont(12));
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);

    Span xs, ys;
    for (const MethodView& m : view.methods)
        for (const auto* list : {&m.pupil, &m.experiment})
            for (const Sample& s : *list)
                if (s.n > 0 && s.error > 0 && std::isfinite(s.error)) {
                    xs.add(s.n);
                    ys.add(s.error);
                }
    QLogValueAxis* x = logAxis(QStringLiteral("Число точек N (у отрезков — число отрезков)"), xs, 10, 1e5);
    QLogValueAxis* y = logAxis(QStringLiteral("Ошибка |S − S*| / S*"), ys, 1e-4, 1);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    const Box box = boxOf(*x, *y);

    for (int i = 0; i < MethodCount; ++i) {
        const MethodView& m = view.methods[std::size_t(i)];
        const QColor colour = qcolor(m.color);
        if (!m.pupil.empty()) {
            auto* pupil = new QScatterSeries;
            pupil->setName(input.pupilNames[std::size_t(i)]);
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
                fit->setName(input.experimentNames[std::size_t(i)] + QStringLiteral(", прямая"));
                fit->setPen(QPen(colour, 1.5));
                addPowerLine(*fit, std::exp(m.experimentFit->intercept), m.experimentFit->slope, from, to, box);
                attach(*chart, fit, x, y, false);
            }
            auto* experiment = new QScatterSeries;
            experiment->setName(input.experimentNames[std::size_t(i)]);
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
            std::optional<double> c;
        } references[] = {{HalfPowerName, -0.5, input.halfPower}, {FirstPowerName, -1.0, input.firstPower}};
        for (const auto& r : references) {
            const std::optional<double>& c = r.c;
            if (!c)
                continue;
            auto* line = new QLineSeries;
            line->setName(QString::fromUtf8(r.name));
            // Told apart by their pattern, on paper without colour too:
            // long dashes for N^−1/2, round dots for N^−1.
            QPen pen(QColor(90, 90, 90), 1.5, r.exponent == -0.5 ? Qt::DashLine : Qt::DotLine);
            if (r.exponent == -0.5) {
                pen.setDashPattern({8, 4});
            } else {
                pen.setWidthF(2.5);
                pen.setCapStyle(Qt::RoundCap);
                pen.setDashPattern({0.01, 2});
            }
            line->setPen(pen);
            addPowerLine(*line, *c, r.exponent, xs.low, xs.high, box);
            attach(*chart, line, x, y, true);
        }
    }
    return chart;
}

// The chart laid out at `size` in a scene of its own.
struct LaidOut {
    QGraphicsScene scene;
    QChart* chart;
    LaidOut(ChartInput input, QSize size)
    {
        input.layout.width = size.width();
        chart = buildChart(input);
        scene.addItem(chart);  // the scene owns it now
        chart->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
        if (QGraphicsLayout* l = chart->layout())
            l->activate();
        scene.setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
    }
};

void paintChart(QPainter& painter, const QRectF& target, const ChartInput& input, QSize size)
{
    LaidOut chart(input, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    chart.scene.render(&painter, target, chart.scene.sceneRect());
    painter.restore();
}

class Drawing final : public ChartDrawing {
public:
    QChart* build(const ChartInput& input) override { return buildChart(input); }
    QWidget* newView(QChart* chart, QWidget* parent) override;
    QChart* chartOf(QWidget* view) override { return static_cast<QChartView*>(view)->chart(); }
    void replaceChart(QWidget* view, QChart* chart) override;
    void paint(QPainter& painter, const QRectF& target, const ChartInput& input, QSize size) override
    {
        paintChart(painter, target, input, size);
    }
    QRectF plotArea(const ChartInput& input, QSize size) override { return LaidOut(input, size).chart->plotArea(); }
    QImage picture(const ChartInput& input, QSize size) override;
    QByteArray svg(const ChartInput& input, QSize size) override;
};

QWidget* Drawing::newView(QChart* chart, QWidget* parent)
{
    // Made with its chart: a view made without one makes a default chart of
    // its own, which a later setChart gives up without deleting.
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

void Drawing::replaceChart(QWidget* widget, QChart* chart)
{
    auto* view = static_cast<QChartView*>(widget);
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}

QImage Drawing::picture(const ChartInput& input, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), input, size);
    painter.end();
    return image;
}

QByteArray Drawing::svg(const ChartInput& input, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Сходимость методов"));
    svg.setDescription(input.view.figure);
    QPainter painter(&svg);
    paintChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), input, size);
    painter.end();
    return bytes;
}

} // namespace

} // namespace conv

AREA_MODULE_ENTRY conv::ChartDrawing* areameter_chart_drawing()
{
    static conv::Drawing drawing;
    return &drawing;
}
