// The report page: one A4 page whatever the length of the series, its text
// readable from the PDF, the plane as its one picture (and the chart as a
// second when there is one); the same page painted on screen.
#include "ReadBack.h"
#include "output/ReportPage.h"
#include "platform/state/Color.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A plane picture of the window's size in its background colour, with a
// square of the square's colour on it.
QImage planePicture()
{
    QImage img(491, 484, QImage::Format_RGB32);
    img.fill(QColor(128, 255, 255));
    QPainter(&img).fillRect(QRect(220, 200, 50, 50), QColor(0, 128, 0));
    return img;
}

ResultsSnapshot squareSeries(int rows)
{
    ResultsSnapshot s;
    s.program = QStringLiteral("Площадь фигур");
    s.taken = QDateTime(QDate(2026, 12, 16), QTime(14, 30));
    s.figure = QStringLiteral("Квадрат");
    s.parameters = {{QStringLiteral("Размер"), QStringLiteral("1")}};
    s.series << QStringList{"", "Точек основы-No", "Точек фигуры-Nф", "Коэффициент-Nф/No", "Площадь основы-Sо",
                            "Площадь фигуры-Sф"};
    for (int k = 1; k <= rows; ++k)
        s.series << QStringList{QString::number(k), QString::number(150 + k), "169", "1,0830", "4,00000",
                                QStringLiteral("4,%1").arg(10000 + k)};
    s.comparison = {{"Методы вычислений", "Значения площадей"},
                    {"Монте-Карло", ""},
                    {"Матрица точек", "4,27100"},
                    {"Прямолинейные отрезки", ""}};
    s.plane = planePicture();
    return s;
}

QString writePdf(const QTemporaryDir& dir, const ResultsSnapshot& s)
{
    const QString path = dir.filePath("report.pdf");
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(reportPdf(s));
    return path;
}

} // namespace

TEST(Report, OnePageWithTheTextsAndThePlaneAsItsOnePicture)
{
    QTemporaryDir dir;
    ResultsSnapshot s = squareSeries(5);
    s.exactArea = 1.0;
    const QString pdf = writePdf(dir, s);
    EXPECT_EQ(pdfPages(pdf), 1);
    const QString text = pdfText(pdf);
    for (const char* want : {"Квадрат", "Размер: 1", "16 декабря 2026", "4,27100", "4,10001", "4,10005", "151", "155",
                             "Точная площадь: 1,00000",
                             // the point matrix's errors: 4,271 − 1, and per cent of 1; the first row's
                             "3,27100", "+327,10 %", "+310,00 %", "одно измерение"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(want))) << want << "\n" << text.toStdString();
    EXPECT_EQ(pdfPictures(pdf), QStringList{"491 484"});
    // the text in fonts carried by the file itself
    const QStringList fonts = pdfFonts(pdf);
    EXPECT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts)
        EXPECT_TRUE(font.endsWith(" yes")) << font.toStdString();
}

// A series longer than the page can hold: still one page, its first rows
// in the smallest type, and a line saying how many more the CSV file has.
TEST(Report, ALongSeriesStaysOnOnePage)
{
    QTemporaryDir dir;
    const QString shortPdf = writePdf(dir, squareSeries(40));
    EXPECT_EQ(pdfPages(shortPdf), 1);
    EXPECT_TRUE(pdfText(shortPdf).contains("4,10040"));
    EXPECT_FALSE(pdfText(shortPdf).contains("ещё"));

    const QString longPdf = writePdf(dir, squareSeries(400));
    EXPECT_EQ(pdfPages(longPdf), 1);
    const QString text = pdfText(longPdf);
    EXPECT_TRUE(text.contains("4,10001"));
    EXPECT_FALSE(text.contains("4,10400"));
    const QRegularExpression more(QStringLiteral("и ещё (\\d+) строк"));
    const auto m = more.match(text);
    ASSERT_TRUE(m.hasMatch()) << text.toStdString();
    // the rows shown and the rows left make the series
    int shown = 0;
    for (int k = 1; k <= 400; ++k)
        shown += text.contains(QStringLiteral("4,%1").arg(10000 + k));
    EXPECT_EQ(shown + m.captured(1).toInt(), 400);
}

// The convergence chart as lines and text on the page: no second picture,
// its words as large as 8 points at least, right below the series (no
// blank band) down to the slopes in words at the foot of the page.
TEST(Report, TheChartIsDrawnAsTextAndLinesBelowTheSeries)
{
    QTemporaryDir dir;
    ResultsSnapshot s = squareSeries(5);
    s.exactArea = 1.0;
    conv::View v;
    v.figure = QStringLiteral("Квадрат, сторона 1 (1 × 1); точная площадь S* = 1");
    v.errorsKnown = true;
    conv::MethodView& m = v.methods[conv::Matrix];
    m.color = rgb(128, 0, 128);
    // The pupil's errors halve as N quadruples: N to the power −1/2; the
    // experiment's quarter: N to the power −1.
    m.pupil = {{100, 0.2}, {400, 0.1}, {1600, 0.05}};
    m.pupilFit = accuracy::convergence::fitPowerLaw(m.pupil);
    m.experimentDone = m.applies = true;
    m.experiment = {{100, 0.1}, {400, 0.025}, {1600, 0.00625}};
    m.experimentFit = accuracy::convergence::fitPowerLaw(m.experiment);
    v.methods[conv::MonteCarlo].experimentDone = true;
    s.chart = v;
    const QString pdf = writePdf(dir, s);
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_EQ(pdfPictures(pdf), QStringList{"491 484"});
    const QString text = pdfText(pdf).simplified();
    for (const char* want : {"Сходимость методов", "S* = 1",
                             "Матрица точек: по опыту ошибка убывает как N в степени −1,00; по измерениям ученика "
                             "(3) убывает как N в степени −0,50",
                             "Монте-Карло: к этой фигуре метод не применяется", "∝ N в степени −1/2",
                             "∝ N в степени −1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(want))) << want << "\n" << text.toStdString();

    const QList<PdfWord> words = pdfWords(pdf);
    auto find = [&](const QString& w, bool last = false) {
        std::optional<PdfWord> found;
        for (const PdfWord& word : words)
            if (word.text == w && (last || !found))
                found = word;
        return found;
    };
    // The body text is 3,2 mm high, 9,07 points: the scale of every word's box.
    const auto body = find(QStringLiteral("Размер:"));
    const auto heading = find(QStringLiteral("Сходимость"));
    const auto lastRow = find(QStringLiteral("4,10005"));
    const auto slopes = find(QStringLiteral("Монте-Карло:"), true);
    ASSERT_TRUE(body && heading && lastRow && slopes);
    const double perPoint = body->height() / (32 / 254.0 * 72);
    // The words of the error axis's title run up the page, in the column
    // of its first word: their boxes' width is their height. A text cut
    // short ("…") would be a legend or a title that did not fit.
    const auto upward = find(QStringLiteral("Ошибка"));
    ASSERT_TRUE(upward);
    EXPECT_GT(upward->height(), upward->right - upward->left);
    int chartWords = 0;
    for (const PdfWord& w : words)
        if (w.top > heading->bottom && w.bottom < slopes->top) {
            ++chartWords;
            const bool upright = std::fabs(w.left - upward->left) < 0.01 && std::fabs(w.right - upward->right) < 0.01;
            EXPECT_GE((upright ? w.right - w.left : w.height()) / perPoint, 8.0) << w.text.toStdString();
            EXPECT_FALSE(w.text.contains(QStringLiteral("...")) || w.text.contains(QChar(0x2026)))
                << w.text.toStdString();
        }
    EXPECT_GT(chartWords, 15);
    // The heading right below the series: no more than 10 mm between.
    EXPECT_LT(heading->top - lastRow->bottom, 10 / 25.4 * 72);
    // The slopes end within 25 mm of the page's foot (A4 is 297 mm).
    EXPECT_GT(slopes->bottom, (297 - 15 - 25) / 25.4 * 72);
}

// The same routine paints the page on screen: A4 in proportion at the top
// of the target, the plane at its place (15 mm from the left, 80 mm wide).
TEST(Report, PaintedOnAnImage)
{
    QImage page(1050, 1600, QImage::Format_RGB32);
    page.fill(Qt::black);
    {
        QPainter p(&page);
        paintReportPage(p, page.rect(), squareSeries(5));
    }
    // 1050 / 2100 = 0.5 pixel per tenth of a millimetre; 1485 rows of page
    EXPECT_EQ(page.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(5, 1480), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(5, 1495), QColor(Qt::black));
    // the square on the plane: picture pixel (245, 225) at 80 / 491 mm each
    const double scale = 0.5 * 800.0 / 491.0;
    int green = 0;
    for (int y = 0; y < 1485; ++y)
        green += page.pixelColor(int(75 + 245 * scale), y) == QColor(0, 128, 0);
    EXPECT_GT(green, int(40 * scale));
}
