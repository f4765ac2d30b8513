#include "ReportPage.h"
#include "accuracy/ConvergenceChart.h"
#include "platform/state/Numbers.h"

#include <QBuffer>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Lengths in tenths of a millimetre.
constexpr double Margin = 150;
constexpr double Left = Margin;
constexpr double Right = ReportPageWidth - Margin;
constexpr double Bottom = ReportPageHeight - Margin;
constexpr double ContentWidth = Right - Left;
constexpr double PlaneWidth = 800;
constexpr double PlaneMostHeight = 900;
constexpr double Gap = 50;
// The convergence chart: at least this high, at most this part of its width
// high, and laid out this many pixels wide.
constexpr double ChartLeast = 800;
constexpr double ChartMostRatio = 0.8;
constexpr int ChartPixels = 720;
// Text sizes: body text about 9 points, tables from 8 points down to 5.5
// where a long series has to fit the page.
constexpr int TitleSize = 60;
constexpr int HeadingSize = 38;
constexpr int TextSize = 32;
constexpr int TableSizes[] = {28, 26, 24, 22, 20};

const QColor Ink(0, 0, 0);
const QColor Rule(140, 140, 140);
const QColor HeaderFill(232, 236, 242);

QFont pageFont(int size, bool bold = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(size);
    f.setBold(bold);
    return f;
}

// Draws wrapped text from `top` within [x, x + width]; returns its height.
double drawText(QPainter& p, double x, double top, double width, const QString& text, const QFont& font,
                int align = Qt::AlignLeft)
{
    p.setFont(font);
    p.setPen(Ink);
    const int flags = align | Qt::AlignTop | Qt::TextWordWrap;
    const QRectF r = p.boundingRect(QRectF(x, top, width, 10000), flags, text);
    p.drawText(QRectF(x, top, width, r.height()), flags, text);
    return r.height();
}

// A table with a shaded header row; the cells' texts centred, but for the
// first column's below the header, which start at the left.
struct Table {
    QList<double> widths;
    QList<QStringList> rows; // the first is the header
    int textSize = TableSizes[0];

    double rowHeight() const { return std::round(textSize * 1.6); }

    double headerHeight(QPainter& p) const
    {
        if (rows.isEmpty())
            return 0;
        p.setFont(pageFont(textSize, true));
        double h = rowHeight();
        for (int c = 0; c < rows[0].size() && c < widths.size(); ++c) {
            const QRectF r = p.boundingRect(QRectF(0, 0, widths[c] - 16, 10000),
                                            Qt::AlignCenter | Qt::TextWordWrap, rows[0][c]);
            h = std::max(h, r.height() + 12);
        }
        return std::ceil(h);
    }

    // Draws the header and the first `bodyRows` rows below it.
    double draw(QPainter& p, double x, double top, int bodyRows) const
    {
        const int n = std::min(bodyRows + 1, int(rows.size()));
        const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
        const double hh = headerHeight(p), rh = rowHeight();
        p.fillRect(QRectF(x, top, total, hh), HeaderFill);
        QList<double> rules{top};
        double y = top;
        for (int r = 0; r < n; ++r) {
            const double h = r == 0 ? hh : rh;
            p.setFont(pageFont(textSize, r == 0));
            p.setPen(Ink);
            double cx = x;
            for (int c = 0; c < widths.size(); ++c) {
                const int align = (c == 0 && r > 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter) |
                                  Qt::TextWordWrap;
                p.drawText(QRectF(cx + 8, y, widths[c] - 16, h), align, rows[r].value(c));
                cx += widths[c];
            }
            y += h;
            rules << y;
        }
        p.setPen(QPen(Rule, 2));
        for (double ry : rules)
            p.drawLine(QPointF(x, ry), QPointF(x + total, ry));
        double cx = x;
        for (int c = 0; c <= widths.size(); ++c) {
            p.drawLine(QPointF(cx, top), QPointF(cx, y));
            if (c < widths.size())
                cx += widths[c];
        }
        return y - top;
    }
};

QString dateText(const QDateTime& when)
{
    return QLocale(QLocale::Russian).toString(when, QStringLiteral("d MMMM yyyy 'г.,' HH:mm"));
}

// Whose work it is: "Ученик: Иванов Пётр, класс 7 Б", or what of it is known.
QString pupilText(const ResultsSnapshot& s)
{
    QStringList parts;
    if (!s.pupil.isEmpty())
        parts << QStringLiteral("Ученик: ") + s.pupil;
    if (!s.schoolClass.isEmpty())
        parts << (parts.isEmpty() ? QStringLiteral("Класс ") : QStringLiteral("класс ")) + s.schoolClass;
    return parts.join(QStringLiteral(", "));
}

// The plane with the figure and its base, framed.
double drawPlane(QPainter& p, double top, const QImage& plane)
{
    // A picture taller than the plane (a base slid below it) keeps its
    // proportions within PlaneMostHeight, narrower.
    double w = PlaneWidth;
    double h = plane.isNull() ? PlaneWidth : std::round(PlaneWidth * plane.height() / plane.width());
    if (h > PlaneMostHeight) {
        w = std::round(PlaneWidth * PlaneMostHeight / h);
        h = PlaneMostHeight;
    }
    const QRectF r(Left, top, w, h);
    if (!plane.isNull())
        p.drawImage(r, plane);
    p.setPen(QPen(Ink, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    return h;
}

// A relative error as the report and the accuracy window show it: "+0,26 %".
QString percentCell(const std::optional<double>& relative)
{
    return relative ? percentText(*relative, false) + QStringLiteral(" %") : QString();
}

// Beside the plane: the figure, its parameters, the exact area, the mean of
// the three methods and the last Monte Carlo count's interval.
double drawFigureColumn(QPainter& p, double top, const ResultsSnapshot& s)
{
    const double x = Left + PlaneWidth + Gap;
    const double width = Right - x;
    double y = top;
    const QString title = figureTitle(s.figure);
    y += drawText(p, x, y, width, title.isEmpty() ? QStringLiteral("Фигура не выбрана") : title,
                  pageFont(HeadingSize, true));
    y += 10;
    for (const auto& [label, value] : s.parameters)
        y += drawText(p, x, y, width, label + QStringLiteral(": ") + value, pageFont(TextSize));
    y += Gap;

    if (s.exactArea) {
        y += drawText(p, x, y, width, QStringLiteral("Точная площадь: ") + exactAreaText(*s.exactArea),
                      pageFont(TextSize, true));
        y += 20;
    }
    if (s.comparison.isEmpty()) {
        y += drawText(p, x, y, width, QStringLiteral("Площадь ещё не измерена ни одним из методов."),
                      pageFont(TextSize));
        return y - top;
    }
    if (s.mean) {
        y += drawText(p, x, y, width, QStringLiteral("Среднее значение площади по трём методам:"),
                      pageFont(TextSize));
        // The mean and its deviation on one line, never broken at the sign.
        y += drawText(p, x, y, width, s.mean->area + QStringLiteral("\u00a0±\u00a0") + s.mean->deviation,
                      pageFont(TextSize, true));
        if (const auto rel = relativeError(s, s.mean->area))
            y += drawText(p, x, y, width,
                          QStringLiteral("погрешность среднего: %1 (%2)")
                              .arg(absoluteText(*absoluteError(s, s.mean->area)), percentCell(rel)),
                          pageFont(TextSize));
        y += 20;
    }
    if (s.monteCarlo) {
        const ResultsSnapshot::Interval& c = *s.monteCarlo;
        const IntervalTexts i = intervalTexts(c);
        QString text = QStringLiteral("Монте-Карло, последний счёт: Nф = %1 из Nо = %2; 95 %-й интервал "
                                      "%3\u00a0±\u00a0%4, от %5 до %6")
                           .arg(I(c.figurePoints), I(c.basePoints), i.centre, i.halfWidth, i.low, i.high);
        if (s.exactArea)
            text += c.coversExact ? QStringLiteral(": точная площадь внутри интервала.")
                                  : QStringLiteral(": точная площадь вне интервала.");
        else
            text += QLatin1Char('.');
        y += drawText(p, x, y, width, text, pageFont(TextSize));
    }
    return y - top;
}

// The methods across the page: each area as the comparison grid shows it,
// what it is, and its errors worked out from it.
double drawMethods(QPainter& p, double top, const ResultsSnapshot& s)
{
    if (s.comparison.isEmpty())
        return 0;
    Table t;
    t.rows << QStringList{QStringLiteral("Метод"), QStringLiteral("Площадь"),
                          QStringLiteral("± от среднего трёх методов"), QStringLiteral("Что это за площадь"),
                          QStringLiteral("Абсолютная погрешность"), QStringLiteral("Относительная погрешность")};
    for (int m = 0; m < 3; ++m) {
        const std::optional<ShownArea> a = shownArea(s, m);
        if (!a) {
            t.rows << QStringList{methodName(m), noAreaText(s, m)};
            continue;
        }
        const auto abs = absoluteError(s, a->area);
        t.rows << QStringList{methodName(m), a->area, a->deviation, areaKind(s, m),
                              abs ? absoluteText(*abs) : QString(), percentCell(relativeError(s, a->area))};
    }
    const double w = ContentWidth;
    t.widths = {w * 0.20, w * 0.11, w * 0.13, w * 0.26, w * 0.15, w * 0.15};
    return t.draw(p, Left, top, int(t.rows.size()) - 1);
}

// The results grid, in as large a type as lets it fit above `bottom`; a
// series too long even in the smallest type shows its first rows and says
// how many more there are in the CSV file.
double drawSeries(QPainter& p, double top, double bottom, const ResultsSnapshot& s)
{
    double y = top;
    y += drawText(p, Left, y, ContentWidth, QStringLiteral("Результаты измерений"), pageFont(HeadingSize, true));
    y += 15;
    if (s.series.isEmpty()) {
        y += drawText(p, Left, y, ContentWidth, QStringLiteral("В текущей серии повторных измерений нет."), pageFont(TextSize));
        return y - top;
    }
    Table t;
    t.rows = s.series;
    if (s.exactArea) {
        for (int row = 0; row < t.rows.size(); ++row) {
            while (t.rows[row].size() < 6)
                t.rows[row] << QString();
            t.rows[row] << (row == 0 ? QStringLiteral("Относительная погрешность")
                                     : percentCell(rowError(s, s.series[row])));
        }
    }
    int cols = 0;
    for (const QStringList& row : t.rows)
        cols = std::max(cols, int(row.size()));
    const double first = cols > 1 ? 130 : ContentWidth;
    t.widths << first;
    for (int c = 1; c < cols; ++c)
        t.widths << (ContentWidth - first) / (cols - 1);

    const int body = int(s.series.size()) - 1;
    for (int size : TableSizes) {
        t.textSize = size;
        if (t.headerHeight(p) + body * t.rowHeight() <= bottom - y)
            return y + t.draw(p, Left, y, body) - top;
    }
    const double room = bottom - y - t.headerHeight(p) - t.rowHeight();
    const int shown = std::max(0, int(room / t.rowHeight()));
    y += t.draw(p, Left, y, shown);
    y += 10;
    y += drawText(p, Left, y, ContentWidth,
                  QStringLiteral("… и ещё %1 строк: вся серия — в файле результатов (CSV).").arg(body - shown),
                  pageFont(t.textSize));
    return y - top;
}

// The convergence chart as lines and text on the page, laid out at
// ChartPixels pixels across the page's width: its smallest text, 12
// pixels, prints at 12 × 180 mm / 720 = 3 mm, 8,5 points.
void drawChart(QPainter& p, const QRectF& target, const conv::View& view)
{
    const double pixel = target.width() / ChartPixels;
    const QSize size(ChartPixels, int(std::floor(target.height() / pixel)));
    conv::PaintChart(p, QRectF(target.topLeft(), QSizeF(size) * pixel), view, size);
}

// Each method's slope in words, as the window "Сходимость методов" gives
// them, for the methods the chart has something of.
QStringList slopeLines(const conv::View& view)
{
    QStringList lines;
    for (int i = 0; i < conv::MethodCount; ++i) {
        const conv::MethodView& m = view.methods[std::size_t(i)];
        if (m.pupil.empty() && !m.experimentDone)
            continue;
        QString text = conv::MethodName(conv::Method(i)) + QStringLiteral(": ");
        if (m.experimentDone && !m.applies)
            text += QStringLiteral("к этой фигуре метод не применяется");
        else if (m.experimentFit)
            text += QStringLiteral("по опыту ") + conv::SlopeWords(m.experimentFit->slope);
        else if (m.experimentDone)
            text += QStringLiteral("по опыту наклона нет");
        else
            text += QStringLiteral("опыт не проводился");
        if (m.pupilFit)
            text += QStringLiteral("; по измерениям ученика (%1) %2")
                        .arg(m.pupilFit->used)
                        .arg(conv::SlopeWords(m.pupilFit->slope).remove(QStringLiteral("ошибка ")));
        else if (!m.pupil.empty())
            text += QStringLiteral("; по измерениям ученика наклона нет");
        lines << text;
    }
    return lines;
}

double textHeight(QPainter& p, const QStringList& lines, const QFont& font)
{
    p.setFont(font);
    double h = 0;
    for (const QString& line : lines)
        h += p.boundingRect(QRectF(0, 0, ContentWidth, 10000), Qt::AlignLeft | Qt::TextWordWrap, line).height();
    return h;
}

} // namespace

void paintReportPage(QPainter& p, const QRect& target, const ResultsSnapshot& s)
{
    p.save();
    // A4 in proportion, as large as the target allows, at its top.
    const double scale = std::min(double(target.width()) / ReportPageWidth, double(target.height()) / ReportPageHeight);
    const QRect viewport(target.left() + int((target.width() - ReportPageWidth * scale) / 2), target.top(),
                         int(ReportPageWidth * scale), int(ReportPageHeight * scale));
    p.setViewport(viewport);
    p.setWindow(0, 0, ReportPageWidth, ReportPageHeight);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The plane's pixels as they are: no blur of a lossy compression.
    p.setRenderHint(QPainter::LosslessImageRendering);
    p.fillRect(QRectF(0, 0, ReportPageWidth, ReportPageHeight), Qt::white);

    double y = Margin;
    y += drawText(p, Left, y, ContentWidth, QStringLiteral("Площадь фигур: отчёт об измерении площади"),
                  pageFont(TitleSize, true));
    y += 10;
    y += drawText(p, Left, y, ContentWidth, dateText(s.taken), pageFont(TextSize));
    if (const QString whose = pupilText(s); !whose.isEmpty()) {
        y += 6;
        y += drawText(p, Left, y, ContentWidth, whose, pageFont(TextSize, true));
    }
    y += 25;
    p.setPen(QPen(Rule, 3));
    p.drawLine(QPointF(Left, y), QPointF(Right, y));
    y += Gap;

    const double planeHeight = drawPlane(p, y, s.plane);
    const double columnHeight = drawFigureColumn(p, y, s);
    y += std::max(planeHeight, columnHeight) + Gap;
    if (const double h = drawMethods(p, y, s); h > 0)
        y += h + Gap;

    // The series, then the chart right below it, which takes the rest of
    // the page: the series gives up rows to leave the chart its least
    // height.
    if (!s.chart) {
        drawSeries(p, y, Bottom, s);
    } else {
        const QStringList slopes = slopeLines(*s.chart);
        const double slopesHeight = textHeight(p, slopes, pageFont(TextSize));
        const double heading = 60;
        const double chartRoom = heading + ChartLeast + Gap + slopesHeight;
        y += drawSeries(p, y, Bottom - chartRoom - Gap, s) + Gap;
        y += drawText(p, Left, y, ContentWidth, QStringLiteral("Сходимость методов"), pageFont(HeadingSize, true));
        const double h = std::max(std::min(Bottom - y - Gap - slopesHeight, ContentWidth * ChartMostRatio), 100.0);
        drawChart(p, QRectF(Left, y, ContentWidth, h), *s.chart);
        y += h + Gap / 2;
        for (const QString& line : slopes)
            y += drawText(p, Left, y, ContentWidth, line, pageFont(TextSize));
    }
    p.restore();
}

QByteArray reportPdf(const ResultsSnapshot& s)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        writer.setTitle(QStringLiteral("Площадь фигур: отчёт об измерении площади"));
        writer.setCreator(s.program);
        QPainter painter(&writer);
        paintReportPage(painter, QRect(0, 0, writer.width(), writer.height()), s);
    }
    return bytes;
}
