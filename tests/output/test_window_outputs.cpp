// The window's outputs driven as a scenario drives them: the CSV read back
// cell by cell against the window's grids, the report's PDF read back with
// poppler, the picture and the convergence chart.
#include "WindowOutputs.h"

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

    // With the convergence chart as well, the tall plane leaves the page
    // room for it: everything within the page's 15 mm margin, A4 being
    // 297 mm high.
    ASSERT_EQ(runner.runLine("menu NConvergence"), QString());
    ASSERT_EQ(saveWith(path("circle-chart.pdf"), "menu NSaveReport"), QString());
    EXPECT_EQ(pdfPages(path("circle-chart.pdf")), 1);
    const QList<PdfWord> words = pdfWords(path("circle-chart.pdf"));
    ASSERT_FALSE(words.isEmpty());
    double foot = 0;
    for (const PdfWord& w : words)
        foot = std::max(foot, w.bottom);
    EXPECT_LE(foot, (297 - 15) / 25.4 * 72);
    EXPECT_TRUE(pdfText(path("circle-chart.pdf")).contains(QStringLiteral("Матрица точек: опыт не проводился")));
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

