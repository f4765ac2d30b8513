// The window's outputs driven as a scenario drives them: the CSV read back
// cell by cell against the window's grids, the report's PDF read back with
// poppler, saves that fail, the question on exit, and the scenario
// language's answers to dialogs.
#include "FileSizeLimit.h"
#include "ReadBack.h"
#include "Form.h"
#include "output/Output.h"
#include "windows/ExactWindow.h"
#include "scenario/Runner.h"
#include "scenario/Script.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A square of size 1 measured by the point matrix, then five releases of
// the point-spacing knob at different spacings, and the second row zeroed.
const char* const SquareSeries[] = {
    "tick Timer1 3",     "click Image10",       "settext LabeledEdit1 \"1\"", "click Label19",
    "tick Timer5 20",    "click Label51",       "press Image9 8 8",           "release Image9 8 8",
    "press Image9 8 8",  "move Image9 100 8",   "release Image9 0 8",         "press Image9 8 8",
    "move Image9 -200 8", "release Image9 0 8", "press Image9 8 8",           "move Image9 30 8",
    "release Image9 0 8", "press Image9 8 8",   "move Image9 14 8",           "release Image9 0 8",
    "cell Sg 0 2",
};

// The region between y = x*x and y = 2 over the fill limits -1 .. 1 (area
// 10/3), measured by the three methods, and the mean of the three.
const char* const ThreeMethods[] = {
    "tick Timer1 3",   "click Label22",   "click Label7",    "settext Edit1 \"x*x\"", "settext Edit2 \"2\"",
    "click Image26",   "click Label128",  "click Label100",  "click Label132",        "click Label100",
    "click Label132",  "click Label9",    "click Label28",   "click Label45",         "click Label18",
    "click Label21",
};

// The methods' names in the rows of the comparison grid, which every output
// uses.
const char* const ComparisonNames[] = {"Монте-Карло", "Матрица точек", "Прямолинейные отрезки"};

const char* const ExitQuestion = "Сохранить результаты перед выходом?";

struct WindowOutputs : ::testing::Test {
    Runner runner;
    QTemporaryDir dir;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        runner.open();
    }
    void TearDown() override { runner.close(); }
    TForm1& f() { return runner.form(); }
    ScriptPlatform& platform() { return runner.platform(); }
    QString path(const QString& name) const { return dir.filePath(name); }

    template <size_t N>
    void play(const char* const (&lines)[N])
    {
        for (const char* line : lines)
            ASSERT_EQ(runner.runLine(QString::fromUtf8(line)), QString()) << line;
        ASSERT_TRUE(platform().boxes.empty()) << platform().boxes.front().text.toStdString();
    }
    // Answers the next file dialog with `file` and runs the line.
    QString saveWith(const QString& file, const char* line)
    {
        const QString answer = runner.runLine(QStringLiteral("answer file ") + quoteText(file));
        return answer.isEmpty() ? runner.runLine(QString::fromUtf8(line)) : answer;
    }
    QByteArray read(const QString& file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList gridRow(const Grid& g, int row) const
    {
        QStringList cells;
        for (int col = 0; col < g.colCount(); ++col)
            cells << g.cell(col, row);
        return cells;
    }
    // The mean as `Label21` shows it, split into its numbers.
    QStringList shownMean()
    {
        static const QRegularExpression mean(QStringLiteral("^Площадь фигуры= (\\S+) ± (\\S+)$"));
        const auto m = mean.match(f().w.Label21.caption());
        return m.hasMatch() ? QStringList{m.captured(1), m.captured(2)} : QStringList();
    }
    // Every text of a number the window shows in its grids and its mean.
    QStringList shownAreas()
    {
        QStringList areas;
        for (int row = 1; row <= std::min(f().s.MeasureCount, f().w.Sg.rowCount() - 1); ++row)
            for (int col : {4, 5})
                areas << f().w.Sg.cell(col, row);
        for (int row = 1; row <= 3; ++row)
            areas << f().w.StringGrid1.cell(1, row);
        areas << shownMean();
        areas.removeAll(QString());
        return areas;
    }
};

} // namespace

// ------------------------------------------------------------------ CSV

TEST_F(WindowOutputs, SeriesOfTheSquareReadBackCellByCell)
{
    play(SquareSeries);
    ASSERT_EQ(f().s.MeasureCount, 5);
    ASSERT_EQ(saveWith(path("square.csv"), "menu NSaveResults"), QString());
    EXPECT_TRUE(platform().boxes.empty());

    bool bom = false;
    const auto sections = csvSections(csvRows(read(path("square.csv")), &bom));
    EXPECT_TRUE(bom);
    ASSERT_EQ(sections.size(), 3);

    const auto& head = sections[0];
    ASSERT_EQ(head.size(), 3);
    EXPECT_EQ(head[0].value(0), QStringLiteral("Площадь фигур"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$"))
                    .match(head[0].value(1))
                    .hasMatch())
        << head[0].value(1).toStdString();
    EXPECT_EQ(head[1], (QStringList{"Фигура", "Квадрат"}));
    EXPECT_EQ(head[2], (QStringList{"Размер", "1"}));

    // The header row and the five measurements, every cell as the grid
    // shows it; the zeroed row keeps its number only.
    const auto& series = sections[1];
    ASSERT_EQ(series.size(), 6);
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(series[row].mid(0, 6), gridRow(f().w.Sg, row)) << row;
    EXPECT_EQ(series[0].value(1), QStringLiteral("Точек основы-No"));
    EXPECT_EQ(series[2], (QStringList{"2", "", "", "", "", "", ""}));
    for (int row : {1, 3, 4, 5})
        EXPECT_FALSE(series[row].value(5).isEmpty()) << row;

    // Each row's relative error, from the area in the row and the exact
    // area: the square of size 1 is drawn 100 pixels a side, 50 to a unit,
    // so its exact area is 2·2.
    EXPECT_EQ(series[0].value(6), QStringLiteral("Относительная погрешность, %"));
    EXPECT_EQ(series[2].value(6), QString());
    for (int row : {1, 3, 4, 5})
        EXPECT_EQ(errorsFollow(series[row].value(5), "4,00000", QString(), series[row].value(6)), QString()) << row;

    // The point matrix's area as its row of the comparison grid shows it:
    // the zeroing put the mean of the four rows left there.
    const auto& comparison = sections[2];
    ASSERT_EQ(comparison.size(), 5);
    EXPECT_EQ(comparison[0], (QStringList{"Точная площадь", "4,00000"}));
    EXPECT_EQ(comparison[1].value(1), QStringLiteral("Площадь"));
    // Monte Carlo and the segments measure only the region between graphs.
    EXPECT_EQ(comparison[2], (QStringList{"Монте-Карло", "", "", "не применяется"}));
    EXPECT_EQ(comparison[4], (QStringList{"Прямолинейные отрезки", "", "", "не применяется"}));
    const QStringList matrix = comparison[3];
    ASSERT_EQ(matrix.size(), 6);
    EXPECT_EQ(matrix[0], QStringLiteral("Матрица точек"));
    EXPECT_EQ(matrix[1], f().w.StringGrid1.cell(1, 2));
    double sum = 0;
    for (int row : {1, 3, 4, 5})
        sum += printedNumber(series[row].value(5));
    EXPECT_NEAR(printedNumber(matrix[1]), sum / 4, 0.0051);
    EXPECT_EQ(matrix[3], QStringLiteral("среднее серии из 4 измерений"));
    EXPECT_EQ(errorsFollow(matrix[1], comparison[0][1], matrix[4], matrix[5]), QString());

    // The accuracy window shows the same area with the same error.
    ASSERT_EQ(runner.runLine("menu NExact"), QString());
    EXPECT_EQ(runner.runLine(QStringLiteral("expect cell ExMethods 1 2 ") + quoteText(matrix[1])), QString());
    EXPECT_EQ(runner.runLine(QStringLiteral("expect cell ExMethods 2 2 ") + quoteText(matrix[4])), QString());
    EXPECT_EQ(runner.runLine(QStringLiteral("expect cell ExMethods 3 2 ") +
                             quoteText(QString(matrix[5]).replace('-', QChar(0x2212)) + " %")),
              QString());
    // Its exact area with the digits the error needs, the absolute error the
    // difference of the two numbers shown; what the area is, and the
    // methods that do not measure a square, said as the outputs say them.
    const auto& w = f().exactWindow()->w;
    EXPECT_EQ(w.ExArea.caption(), QStringLiteral("Точная площадь  S = ") + comparison[0][1]);
    EXPECT_EQ(errorsFollow(w.ExMethods.cell(1, 2), comparison[0][1], w.ExMethods.cell(2, 2),
                           w.ExMethods.cell(3, 2).remove(QStringLiteral(" %"))),
              QString());
    EXPECT_EQ(w.ExSeriesTitle.caption(),
              QStringLiteral("Серия измерений (таблица результатов): 5 строк; площадь «Матрица точек» выше — "
                             "среднее серии из 4 измерений, других методов — одно измерение"));
    EXPECT_EQ(w.ExMethods.cell(1, 1), QStringLiteral("не применяется"));
    EXPECT_EQ(w.ExMethods.cell(1, 3), QStringLiteral("не применяется"));
}

TEST_F(WindowOutputs, ThreeMethodsWithTheirMeanAndTheExactArea)
{
    play(ThreeMethods);
    ASSERT_EQ(f().s.MethodsDone, 3);
    ASSERT_EQ(shownMean().size(), 2) << f().w.Label21.caption().toStdString();
    // The exact area of the region is 2·2 − 2/3; the program finds it and
    // each method's error against it by itself.
    const double exact = 10.0 / 3;
    ASSERT_EQ(saveWith(path("region.csv"), "menu NSaveResults"), QString());
    ASSERT_EQ(saveWith(path("region.pdf"), "menu NSaveReport"), QString());
    EXPECT_TRUE(platform().boxes.empty());

    const auto sections = csvSections(csvRows(read(path("region.csv"))));
    ASSERT_EQ(sections.size(), 3);
    EXPECT_EQ(sections[0].value(1), (QStringList{"Фигура", "Фигура, ограниченная графиками функций"}));
    const QList<QStringList> parameters = sections[0].mid(2);
    const QList<QStringList> want = {
        {"Первая функция", "f1(x) = " + f().w.Edit1.text()},
        {"Вторая функция", "f2(x) = " + f().w.Edit2.text()},
        {"Начальное значение аргумента", f().w.Edit3.text()},
        {"Конечное значение аргумента", f().w.Edit4.text()},
        {"Левая граница фигуры", f().w.Edit5.text()},
        {"Правая граница фигуры", f().w.Edit6.text()},
    };
    EXPECT_EQ(parameters, want);
    EXPECT_EQ(parameters.value(0).value(1), QStringLiteral("f1(x) = x*x"));
    // No knob was moved: no series.
    EXPECT_TRUE(sections[1].isEmpty());

    // Each method's area as its row of the comparison grid shows it, the
    // grid's deviation from the mean of the three, and errors that follow
    // from the area and the exact area printed.
    const auto& rest = sections[2];
    ASSERT_GE(rest.size(), 6);
    EXPECT_EQ(rest[0], (QStringList{"Точная площадь", "3,33333"}));
    EXPECT_EQ(rest[1], (QStringList{"Метод", "Площадь", "Отклонение от среднего трёх методов", "Что это за площадь",
                                     "Абсолютная погрешность", "Относительная погрешность, %"}));
    for (int m = 0; m < 3; ++m) {
        const QStringList row = rest[2 + m];
        ASSERT_EQ(row.size(), 6) << m;
        EXPECT_EQ(row[0], QString::fromUtf8(ComparisonNames[m]));
        EXPECT_EQ(row[1] + QStringLiteral("±") + row[2], f().w.StringGrid1.cell(1, m + 1)) << m;
        EXPECT_EQ(row[3], QStringLiteral("одно измерение"));
        EXPECT_EQ(errorsFollow(row[1], rest[0][1], row[4], row[5]), QString()) << m;
    }
    const QStringList meanRow = rest[5];
    EXPECT_EQ(meanRow.mid(0, 4), QStringList({"Среднее трёх методов", shownMean().value(0), shownMean().value(1),
                                              "среднее трёх методов"}));
    EXPECT_EQ(errorsFollow(meanRow[1], rest[0][1], meanRow[4], meanRow[5]), QString());
    // The last Monte Carlo count's interval: its ends from the centre and
    // the half-width printed.
    if (rest.size() > 6) {
        ASSERT_EQ(rest.size(), 8);
        const QStringList i = rest[7];
        ASSERT_EQ(i.size(), 9);
        EXPECT_NEAR(printedNumber(i[6]), printedNumber(i[4]) - printedNumber(i[5]), 1e-9);
        EXPECT_NEAR(printedNumber(i[7]), printedNumber(i[4]) + printedNumber(i[5]), 1e-9);
        EXPECT_EQ(i[8], printedNumber(i[6]) <= exact && exact <= printedNumber(i[7]) ? "да" : "нет");
    }

    // The report: the figure, every area as shown, the exact area, and the
    // plane as its one picture.
    const QString text = pdfText(path("region.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("Фигура, ограниченная графиками функций"))) << text.toStdString();
    for (const QString& area : shownAreas())
        EXPECT_TRUE(text.contains(area.section(QStringLiteral("±"), 0, 0))) << area.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("3,33333")));
    EXPECT_EQ(pdfPages(path("region.pdf")), 1);
    EXPECT_EQ(pdfPictures(path("region.pdf")), QStringList{"491 484"});
    // The report's table of the methods, line by line: the area, its
    // deviation, its absolute and its relative error, the same as the CSV's.
    const QStringList lines = pdfLayoutText(path("region.pdf")).split('\n');
    for (int m = 0; m < 3; ++m) {
        const QRegularExpression line(QStringLiteral("^\\s*%1\\s+(\\S+)\\s+(\\S+)\\s+одно измерение\\s+(\\S+)\\s+(\\S+) %$")
                                          .arg(QString::fromUtf8(ComparisonNames[m])));
        QRegularExpressionMatch found;
        for (const QString& l : lines)
            if (const auto match = line.match(l); match.hasMatch())
                found = match;
        ASSERT_TRUE(found.hasMatch()) << m;
        const QStringList& row = rest[2 + m];
        EXPECT_EQ(found.captured(1), row[1]);
        EXPECT_EQ(found.captured(2), row[2]);
        EXPECT_EQ(found.captured(3), row[4]);
        EXPECT_EQ(errorsFollow(found.captured(1), "3,33333", found.captured(3), found.captured(4)), QString()) << m;
    }
}

// ------------------------------------------------------------------ the other outputs

TEST_F(WindowOutputs, ReportPrintAndPictureOfTheSquare)
{
    play(SquareSeries);
    ASSERT_EQ(saveWith(path("square.pdf"), "menu NSaveReport"), QString());
    ASSERT_EQ(saveWith(path("printed.pdf"), "menu NPrint"), QString());
    ASSERT_EQ(saveWith(path("plane.png"), "menu NSavePicture"), QString());
    EXPECT_TRUE(platform().boxes.empty());

    for (const QString& pdf : {path("square.pdf"), path("printed.pdf")}) {
        const QString text = pdfText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("Квадрат"))) << pdf.toStdString();
        const QStringList areas = shownAreas();
        EXPECT_GE(areas.size(), 9);
        for (const QString& area : areas)
            EXPECT_TRUE(text.contains(area)) << area.toStdString() << " in " << pdf.toStdString();
        // every row's error follows from its area and the exact area
        int rows = 0;
        static const QRegularExpression row(QStringLiteral("^\\s*\\d+\\s.*\\s(\\d+,\\d+)\\s+([+−]?\\d+,\\d\\d) %$"));
        for (const QString& l : pdfLayoutText(pdf).split('\n'))
            if (const auto m = row.match(l); m.hasMatch()) {
                ++rows;
                EXPECT_EQ(errorsFollow(m.captured(1), "4,00000", QString(), m.captured(2)), QString()) << l.toStdString();
            }
        EXPECT_EQ(rows, 4) << pdf.toStdString();
        // The exact area of the square drawn 100 pixels a side: 2·2.
        EXPECT_TRUE(text.contains(QStringLiteral("4,00000"))) << pdf.toStdString();
        EXPECT_EQ(pdfPages(pdf), 1);
        EXPECT_EQ(pdfPictures(pdf), QStringList{"491 484"});
    }

    // The picture is the plane: its axes at picture column 245 and row 242
    // (window 914 and 278) where the figure does not cover them, the square
    // (0, 128, 0) over columns 195 to 294 and rows 192 to 291 (window 864
    // to 963 and 228 to 327) save the matrix points on it, and the base
    // below it, slid to rows 292 to 391.
    const QImage png(path("plane.png"));
    ASSERT_EQ(png.size(), QSize(491, 484));
    EXPECT_EQ(png.pixelColor(245, 100), QColor(0, 0, 0));
    EXPECT_EQ(png.pixelColor(100, 242), QColor(0, 0, 0));
    int square = 0, base = 0;
    for (int y = 192; y < 392; ++y)
        for (int x = 195; x < 295; ++x) {
            square += png.pixelColor(x, y) == QColor(0, 128, 0);
            base += png.pixelColor(x, y) == QColor(210, 255, 255);
        }
    EXPECT_GT(square, 9000);
    EXPECT_GT(base, 9000);
}

// A circle of size 3 (300 pixels across about the plane centre (914, 278))
// whose base slid 300 pixels down, to window rows 428 to 727, past the
// plane's foot (the plane is window columns 669 to 1159 and rows 36 to 519):
// the picture and the report's plane show the drawing from the plane's top
// down to the base's foot, 692 rows, with the whole base disc in it.
TEST_F(WindowOutputs, ThePictureTakesInTheBaseBelowThePlane)
{
    const char* const lines[] = {"tick Timer1 3", "click Image12", "settext LabeledEdit1 \"3\"", "click Label19",
                                 "tick Timer5 43", "expect bounds Shape5 764 428 300 300", "click Label51"};
    play(lines);
    ASSERT_EQ(saveWith(path("circle.png"), "menu NSavePicture"), QString());
    ASSERT_EQ(saveWith(path("circle.pdf"), "menu NSaveReport"), QString());
    const QImage png(path("circle.png"));
    EXPECT_EQ(png.width(), 491);
    EXPECT_NEAR(png.height(), 692, 2);
    // The base disc's column through its centre (picture column 245): its
    // base colour reaches down to the disc's foot, row 727 − 36 = 691, and
    // the rows below the plane hold the disc's lower half whole.
    int lowest = -1, belowPlane = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const QColor c = png.pixelColor(x, y);
            const bool base = c == QColor(210, 255, 255);
            if (base && x == 245)
                lowest = y;
            belowPlane += base && y > 519 - 36;
        }
    EXPECT_NEAR(lowest, 691, 2);
    // The disc below row 520: radius 150 about row 578, a segment of
    // 150² · (acos(h / 150) − h / 150 · √(1 − h² / 150²)) pixels with
    // h = 520 − 578 = −58, less the grid points the count marked.
    const double h = -58.0 / 150;
    const double segment = 150.0 * 150 * (std::acos(h) - h * std::sqrt(1 - h * h));
    EXPECT_GT(belowPlane, 0.9 * segment);
    EXPECT_LT(belowPlane, 1.01 * segment);
    EXPECT_EQ(pdfPictures(path("circle.pdf")), QStringList{QStringLiteral("491 %1").arg(png.height())});
}

// The convergence chart: saved as a PNG picture and as an SVG drawing, and
// taken into the report once its window has been opened.
TEST_F(WindowOutputs, ConvergenceChartSavedAndInTheReport)
{
    play(ThreeMethods);
    ASSERT_EQ(saveWith(path("before.pdf"), "menu NSaveReport"), QString());
    EXPECT_EQ(pdfPictures(path("before.pdf")), QStringList{"491 484"});

    ASSERT_EQ(runner.runLine("menu NConvergence"), QString());
    ASSERT_EQ(runner.runLine("click ConvRun"), QString());
    ASSERT_EQ(saveWith(path("chart.png"), "click ConvSave"), QString());
    ASSERT_EQ(saveWith(path("chart.svg"), "click ConvSave"), QString());
    ASSERT_EQ(saveWith(path("report.pdf"), "menu NSaveReport"), QString());
    ASSERT_EQ(saveWith(path("results.csv"), "menu NSaveResults"), QString());
    EXPECT_TRUE(platform().boxes.empty());

    // The experiment's slopes at the end of the CSV: each as the state keeps
    // it, to two decimals.
    const QList<QStringList> rows = csvRows(read(path("results.csv")));
    const qsizetype head = rows.indexOf(QStringList{"Опыт сходимости", "Наклон ошибки по N", "Словами"});
    ASSERT_GE(head, 0);
    const struct {
        const char* name;
        double slope;
    } slopes[] = {{"Монте-Карло", f().s.SlopeMonteCarlo},
                  {"Матрица точек", f().s.SlopeMatrix},
                  {"Прямолинейные отрезки", f().s.SlopeSegments}};
    ASSERT_EQ(rows.size(), head + 4);
    for (int m = 0; m < 3; ++m) {
        const QStringList& row = rows[head + 1 + m];
        EXPECT_EQ(row.value(0), QString::fromUtf8(slopes[m].name));
        EXPECT_NEAR(printedNumber(row.value(1)), slopes[m].slope, 0.005 + 1e-12) << m;
        EXPECT_TRUE(row.value(2).endsWith(QString(row.value(1)).replace('-', QChar(0x2212)))) << m;
    }

    const QImage png(path("chart.png"));
    ASSERT_EQ(png.size(), QSize(1200, 800));
    // The pupil's first count of the point matrix, a filled purple mark, and
    // the experiment's hollow ones in the same colour: purple is there.
    int purple = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            purple += png.pixelColor(x, y) == QColor(128, 0, 128);
    EXPECT_GT(purple, 100);

    const QByteArray svg = read(path("chart.svg"));
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("</svg>"));
    EXPECT_TRUE(svg.contains(QStringLiteral("Матрица точек — опыт").toUtf8()));
    EXPECT_TRUE(svg.contains(QStringLiteral("S − S*| / S*").toUtf8()));
    // Its title: "Сходимость методов" and the date of the saving above the
    // figure with S*; the drawing writes a text in runs, read here without
    // their blanks.
    QString texts;
    static const QRegularExpression run(QStringLiteral("<text [^>]*>([^<]*)</text>"));
    for (auto it = run.globalMatch(QString::fromUtf8(svg)); it.hasNext();)
        texts += it.next().captured(1).remove(QLatin1Char(' '));
    const QString today = QLocale(QLocale::Russian).toString(QDate::currentDate(), QStringLiteral("dMMMMyyyy"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Сходимостьметодов,") + today + QStringLiteral("г.,")))
        << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("S*=3,33333")));

    const QString text = pdfText(path("report.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("Сходимость методов"))) << text.toStdString();
    EXPECT_EQ(pdfPages(path("report.pdf")), 1);
    // The chart is drawn as lines and text: the plane stays the one picture.
    EXPECT_EQ(pdfPictures(path("report.pdf")), QStringList{"491 484"});
}

// The menu shows the shortcuts of the outputs, and Ctrl+S saves the results.
TEST_F(WindowOutputs, ShortcutsOfTheOutputs)
{
    const struct {
        MenuItem& item;
        QKeySequence keys;
    } cases[] = {{f().m.NSaveResults, QKeySequence(QStringLiteral("Ctrl+S"))},
                 {f().m.NSaveReport, QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
                 {f().m.NPrint, QKeySequence(QStringLiteral("Ctrl+P"))}};
    for (const auto& c : cases) {
        ASSERT_NE(c.item.action(), nullptr) << c.item.name().toStdString();
        EXPECT_EQ(c.item.action()->shortcut(), c.keys) << c.item.name().toStdString();
    }
    play(SquareSeries);
    ASSERT_EQ(runner.runLine("answer file " + quoteText(path("keys.csv"))), QString());
    f().m.NSaveResults.action()->trigger();
    EXPECT_TRUE(QFileInfo(path("keys.csv")).size() > 0);
    EXPECT_FALSE(f().output->HasUnsavedMeasurements());
}

// A teacher's documents in Russian: a folder whose path holds Cyrillic
// letters and blanks, and files named so. Every output is written there, under
// the name given, and reads back (the tests run in C and in ru_RU.UTF-8).
TEST_F(WindowOutputs, EveryOutputInAFolderOfCyrillicLettersAndBlanks)
{
    play(ThreeMethods);
    const QString folder = path(QStringLiteral("Документы/7 Б класс"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString csv = folder + QStringLiteral("/площадь фигуры.csv");
    const QString pdf = folder + QStringLiteral("/отчёт 7 Б.pdf");
    const QString png = folder + QStringLiteral("/плоскость.png");
    const QString chart = folder + QStringLiteral("/сходимость методов.png");
    ASSERT_EQ(saveWith(csv, "menu NSaveResults"), QString());
    ASSERT_EQ(saveWith(png, "menu NSavePicture"), QString());
    ASSERT_EQ(runner.runLine("menu NConvergence"), QString());
    ASSERT_EQ(saveWith(chart, "click ConvSave"), QString());
    ASSERT_EQ(saveWith(pdf, "menu NSaveReport"), QString());
    EXPECT_TRUE(platform().boxes.empty()) << platform().boxes.front().text.toStdString();

    // On the disk the names are the UTF-8 of what was given, as a file
    // manager of the pupil's desktop shows them, and nothing else is left.
    for (const QString& file : {csv, pdf, png, chart})
        EXPECT_EQ(::access(file.toUtf8().constData(), R_OK), 0) << file.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name).size(), 4);

    const auto sections = csvSections(csvRows(read(csv)));
    ASSERT_EQ(sections.size(), 3);
    EXPECT_EQ(sections[0].value(1), (QStringList{"Фигура", "Фигура, ограниченная графиками функций"}));
    EXPECT_EQ(sections[2].value(0), (QStringList{"Точная площадь", "3,33333"}));

    EXPECT_EQ(QImage(png).size(), QSize(491, 484));
    EXPECT_EQ(QImage(chart).size(), QSize(1200, 800));

    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Фигура, ограниченная графиками функций"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("3,33333")));
    EXPECT_EQ(pdfPictures(pdf), QStringList{"491 484"});
}

// ------------------------------------------------------------------ failures

TEST_F(WindowOutputs, CancelWritesNothingAndAFolderIsNoFile)
{
    play(SquareSeries);
    ASSERT_EQ(runner.runLine("answer file cancel"), QString());
    ASSERT_EQ(runner.runLine("menu NSaveResults"), QString());
    ASSERT_EQ(runner.runLine("answer file cancel"), QString());
    ASSERT_EQ(runner.runLine("menu NPrint"), QString());
    EXPECT_TRUE(platform().boxes.empty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    QDir(dir.path()).mkdir("folder");
    ASSERT_EQ(saveWith(path("folder"), "menu NSaveReport"), QString());
    ASSERT_EQ(platform().boxes.size(), 1u);
    const QStringList lines = platform().boxes.front().text.split('\n');
    EXPECT_TRUE(platform().boxes.front().error);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Не удалось сохранить файл."));
    EXPECT_TRUE(lines[1].startsWith(path("folder") + QStringLiteral(": "))) << lines[1].toStdString();
    EXPECT_GT(lines[1].size(), path("folder").size() + 2);
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
    EXPECT_EQ(QDir(path("folder")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// The disk is full (a file size limit stands for it, for any user): the
// error box, and the earlier file byte for byte as it was.
TEST_F(WindowOutputs, AFailedSaveLeavesTheEarlierFile)
{
    play(SquareSeries);
    const QByteArray earlier("an earlier file of that name\r\n");
    {
        QFile f(path("results.csv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    }
    QString failure;
    {
        FileSizeLimit full(64);
        ASSERT_TRUE(full.set());
        failure = saveWith(path("results.csv"), "menu NSaveResults");
    }

    EXPECT_EQ(failure, QString());
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(platform().boxes.front().text.section('\n', 0, 0), QStringLiteral("Не удалось сохранить файл."));
    EXPECT_TRUE(platform().boxes.front().text.section('\n', 1).startsWith(path("results.csv")));
    EXPECT_EQ(read(path("results.csv")), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"results.csv"});
    // not saved: leaving still asks
    EXPECT_TRUE(f().output->HasUnsavedMeasurements());
}

TEST_F(WindowOutputs, AReadOnlyFolderLeavesTheEarlierFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "run as root, who may write into a read-only folder: CTest runs this test from an "
                        "ordinary account (tests/as-user.sh)";
    play(SquareSeries);
    QDir(dir.path()).mkdir("ro");
    const QString file = path("ro/results.csv");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }
    QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(saveWith(file, "menu NSaveResults"), QString());
    QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_EQ(platform().boxes.front().text.section('\n', 0, 0), QStringLiteral("Не удалось сохранить файл."));
    EXPECT_EQ(read(file), QByteArray("earlier"));
}

// ------------------------------------------------------------------ exit

TEST_F(WindowOutputs, ExitWithoutMeasurementsAsksNothing)
{
    ASSERT_EQ(runner.runLine("tick Timer1 3"), QString());
    f().window().close();
    EXPECT_TRUE(f().closed());
    EXPECT_TRUE(platform().boxes.empty());
}

// Each answer to the question, by each way out: the menu, the exit label,
// and the window's own close button.
TEST_F(WindowOutputs, ExitWithUnsavedMeasurementsAsks)
{
    play(SquareSeries);
    auto asked = [&] {
        const bool one = platform().boxes.size() == 1 && platform().boxes.front().question &&
                         platform().boxes.front().text == QString::fromUtf8(ExitQuestion);
        platform().boxes.clear();
        return one;
    };

    // Отмена: the pupil stays, by every way out.
    for (const char* line : {"menu N1", "click Label25"}) {
        ASSERT_EQ(runner.runLine("answer question cancel"), QString());
        ASSERT_EQ(runner.runLine(line), QString()) << line;
        EXPECT_TRUE(asked()) << line;
        EXPECT_FALSE(f().closed()) << line;
    }
    platform().questionAnswers.push_back(Platform::Answer::Cancel);
    f().window().close();
    EXPECT_TRUE(asked());
    EXPECT_FALSE(f().closed());
    EXPECT_TRUE(f().window().isVisible());

    // Да, but the save is cancelled or fails: the pupil stays.
    ASSERT_EQ(runner.runLine("answer question yes"), QString());
    ASSERT_EQ(runner.runLine("answer file cancel"), QString());
    ASSERT_EQ(runner.runLine("menu N1"), QString());
    EXPECT_TRUE(asked());
    EXPECT_FALSE(f().closed());
    QDir(dir.path()).mkdir("folder");
    ASSERT_EQ(runner.runLine("answer question yes"), QString());
    ASSERT_EQ(saveWith(path("folder"), "click Label25"), QString());
    ASSERT_EQ(platform().boxes.size(), 2u);
    EXPECT_TRUE(platform().boxes[0].question);
    EXPECT_TRUE(platform().boxes[1].error);
    platform().boxes.clear();
    EXPECT_FALSE(f().closed());

    // Нет: the program ends without saving.
    platform().questionAnswers.push_back(Platform::Answer::No);
    f().window().close();
    EXPECT_TRUE(asked());
    EXPECT_TRUE(f().closed());
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
}

TEST_F(WindowOutputs, YesSavesTheResultsAndEnds)
{
    play(SquareSeries);
    ASSERT_EQ(runner.runLine("answer question yes"), QString());
    ASSERT_EQ(saveWith(path("at-exit.csv"), "menu N1"), QString());
    EXPECT_TRUE(f().closed());
    ASSERT_EQ(platform().boxes.size(), 1u);
    EXPECT_TRUE(platform().boxes.front().question);
    const auto sections = csvSections(csvRows(read(path("at-exit.csv"))));
    ASSERT_EQ(sections.size(), 3);
    EXPECT_EQ(sections[1].size(), 6);
}

// Saved results need no question; a measurement made after the save does.
TEST_F(WindowOutputs, MeasurementsSavedAreNotAskedAbout)
{
    play(SquareSeries);
    EXPECT_TRUE(f().output->HasUnsavedMeasurements());
    ASSERT_EQ(saveWith(path("square.csv"), "menu NSaveResults"), QString());
    EXPECT_FALSE(f().output->HasUnsavedMeasurements());
    // a picture or a printout saves no results, and changes none
    ASSERT_EQ(saveWith(path("plane.png"), "menu NSavePicture"), QString());
    EXPECT_FALSE(f().output->HasUnsavedMeasurements());

    ASSERT_EQ(runner.runLine("press Image9 8 8"), QString());
    ASSERT_EQ(runner.runLine("release Image9 8 8"), QString());
    EXPECT_TRUE(f().output->HasUnsavedMeasurements());
    // the report holds the measurements as well
    ASSERT_EQ(saveWith(path("square.pdf"), "menu NSaveReport"), QString());
    EXPECT_FALSE(f().output->HasUnsavedMeasurements());
    ASSERT_EQ(runner.runLine("menu N1"), QString());
    EXPECT_TRUE(f().closed());
    EXPECT_TRUE(platform().boxes.empty());
}

// A new figure drops the measurements of the one before from the window:
// there is nothing left to save, and the rows still in the grid are no
// rows of the new figure.
TEST_F(WindowOutputs, ANewFigureHasNoMeasurementsOfTheOneBefore)
{
    play(SquareSeries);
    ASSERT_EQ(runner.runLine("click Image12"), QString());
    EXPECT_EQ(f().w.Sg.rowCount(), 6);
    const ResultsSnapshot r = f().output->TakeSnapshot();
    EXPECT_EQ(r.figure, QStringLiteral("Круг"));
    EXPECT_TRUE(r.series.isEmpty());
    EXPECT_TRUE(r.comparison.isEmpty());
    EXPECT_FALSE(r.hasMeasurements());
    EXPECT_FALSE(f().output->HasUnsavedMeasurements());
}

// ------------------------------------------------------------------ the scenario language

TEST_F(WindowOutputs, DialogsWithoutAnAnswerFailTheirLine)
{
    play(SquareSeries);
    EXPECT_TRUE(runner.runLine("menu NSaveResults").contains("no answer"));
    EXPECT_TRUE(runner.runLine("menu NPrint").contains("no answer"));
    EXPECT_TRUE(runner.runLine("menu N1").contains("no answer"));
    // the unanswered question was cancelled: the window stays
    EXPECT_FALSE(f().closed());
    EXPECT_EQ(runner.runLine(QStringLiteral("expect question \"%1\"").arg(ExitQuestion)), QString());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    for (const char* bad : {"answer file", "answer file maybe", "answer question perhaps", "answer dialog yes"})
        EXPECT_TRUE(runner.runLine(bad).startsWith("usage")) << bad;
}

TEST_F(WindowOutputs, ChecksOfQuestionsErrorLinesAndFiles)
{
    play(SquareSeries);
    QDir(dir.path()).mkdir("folder");
    ASSERT_EQ(saveWith(path("folder"), "menu NSaveResults"), QString());
    ASSERT_EQ(runner.runLine("answer question cancel"), QString());
    ASSERT_EQ(runner.runLine("menu N1"), QString());
    // A question is no message box; the error line is the first line only.
    EXPECT_FALSE(runner.runLine(QStringLiteral("expect message \"%1\"").arg(ExitQuestion)).isEmpty());
    EXPECT_EQ(runner.runLine("expect errorline \"Не удалось сохранить файл.\""), QString());
    EXPECT_EQ(runner.runLine(QStringLiteral("expect question \"%1\"").arg(ExitQuestion)), QString());
    EXPECT_FALSE(runner.runLine(QStringLiteral("expect question \"%1\"").arg(ExitQuestion)).isEmpty());
    EXPECT_EQ(runner.runLine("expect noboxes"), QString());
    // A wrong first line fails, and the box counts as read.
    ASSERT_EQ(saveWith(path("folder"), "menu NSaveResults"), QString());
    EXPECT_FALSE(runner.runLine("expect errorline \"Не удалось\"").isEmpty());
    EXPECT_EQ(runner.runLine("expect noboxes"), QString());

    QFile empty(path("empty.csv"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_FALSE(runner.runLine("expect file " + quoteText(path("empty.csv"))).isEmpty());
    EXPECT_FALSE(runner.runLine("expect file " + quoteText(path("none.csv"))).isEmpty());
    EXPECT_FALSE(runner.runLine("expect file " + quoteText(path("folder"))).isEmpty());
    ASSERT_EQ(saveWith(path("full.csv"), "menu NSaveResults"), QString());
    EXPECT_EQ(runner.runLine("expect file " + quoteText(path("full.csv"))), QString());
}

