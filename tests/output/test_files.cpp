// The CSV format, the suggested names, and writing a file whole or not at
// all; no window.
#include "FileSizeLimit.h"
#include "ReadBack.h"
#include "output/Csv.h"
#include "platform/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(Csv, FieldsQuotedWhereTheyHoldASeparatorAQuoteOrALineBreak)
{
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"", ""},
        {"4,33300", "4,33300"},
        {"Точек основы-No", "Точек основы-No"},
        {"2,00000±0,13330", "2,00000±0,13330"},
        {"a;b", "\"a;b\""},
        {"f(\"x\")", "\"f(\"\"x\"\")\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        // blanks at the ends stay the field's own
        {" Земельный участок", "\" Земельный участок\""},
        {"Рисованная фигура  ", "\"Рисованная фигура  \""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(csvField(QString::fromUtf8(c.text)), QString::fromUtf8(c.field)) << c.text;
        // and every field reads back as it was
        EXPECT_EQ(parseCsv(csvLine({QString::fromUtf8(c.text), QStringLiteral("x")})),
                  (QList<QStringList>{{QString::fromUtf8(c.text), QStringLiteral("x")}}))
            << c.text;
    }
}

// A snapshot with everything: the file opens in a spreadsheet of the
// pupils' locale with every number in a cell of its own, and every error
// follows from the area printed beside it and the exact area 3,33333.
// Whose work it is stands in the first rows, under the program and the
// date, where the pupil has said; without it the file starts with the figure.
TEST(Csv, ThePupilAndTheClassInTheFirstRows)
{
    ResultsSnapshot s;
    s.program = QStringLiteral("Площадь фигур");
    s.taken = QDateTime(QDate(2026, 12, 17), QTime(14, 30));
    s.figure = QStringLiteral("Круг");
    s.pupil = QStringLiteral("Иванов Пётр");
    s.schoolClass = QStringLiteral("7 Б");
    const QList<QStringList> rows = csvRows(resultsCsv(s));
    ASSERT_GE(rows.size(), 4);
    EXPECT_EQ(rows[0], (QStringList{"Площадь фигур", "17.12.2026 14:30"}));
    EXPECT_EQ(rows[1], (QStringList{"Ученик", "Иванов Пётр"}));
    EXPECT_EQ(rows[2], (QStringList{"Класс", "7 Б"}));
    EXPECT_EQ(rows[3], (QStringList{"Фигура", "Круг"}));
    s.pupil.clear();
    const QList<QStringList> classOnly = csvRows(resultsCsv(s));
    EXPECT_EQ(classOnly[1], (QStringList{"Класс", "7 Б"}));
    EXPECT_EQ(classOnly[2][0], QStringLiteral("Фигура"));
    s.schoolClass.clear();
    EXPECT_EQ(csvRows(resultsCsv(s))[1][0], QStringLiteral("Фигура"));
}

TEST(Csv, LayoutOfTheFile)
{
    ResultsSnapshot s;
    s.program = QStringLiteral("Площадь фигур");
    s.taken = QDateTime(QDate(2026, 12, 16), QTime(14, 30));
    s.figure = QStringLiteral(", ограниченная графиками функций");
    s.parameters = {{QStringLiteral("Первая функция"), QStringLiteral("f1(x) = x*x")},
                    {QStringLiteral("Левая граница фигуры"), QStringLiteral("-1")}};
    s.series = {{"", "Точек основы-No", "Точек фигуры-Nф", "Коэффициент-Nф/No", "Площадь основы-Sо",
                 "Площадь фигуры-Sф"},
                {"1", "156", "169", "1,0830", "4,00000", "4,33300"},
                {"2", "", "", "", "", ""}};
    s.comparison = {{"Методы вычислений", "Значения площадей"},
                    {"Монте-Карло", "3,33500±0,03340"},
                    {"Матрица точек", "3,43600±0,06705"},
                    {"Прямолинейные отрезки", ""}};
    s.seriesOf = {5, 0, 0};
    s.mean = ResultsSnapshot::Mean{QStringLiteral("3,36900"), QStringLiteral("0,04470")};
    s.exactArea = 10.0 / 3;
    // 4051 of 4860 points in a base of 4: centre 3,3341564, half-width
    // 1,96 · 4 · √(p(1 − p) / 4860) = 0,0418906
    s.monteCarlo = ResultsSnapshot::Interval{4051, 4860, 4.0, 4051.0 / 4860 * 4, 0.04189064440612758, true};

    bool bom = false;
    const QByteArray bytes = resultsCsv(s);
    const QList<QStringList> rows = csvRows(bytes, &bom);
    EXPECT_TRUE(bom);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    const QList<QStringList> want = {
        {"Площадь фигур", "16.12.2026 14:30"},
        {"Фигура", "Фигура, ограниченная графиками функций"},
        {"Первая функция", "f1(x) = x*x"},
        {"Левая граница фигуры", "-1"},
        {""},
        s.series[0] + QStringList{"Относительная погрешность, %"},
        // (4,333 − 3,33333) / 3,33333
        s.series[1] + QStringList{"+29,99"},
        s.series[2] + QStringList{""},
        {""},
        {"Точная площадь", "3,33333"},
        {"Метод", "Площадь", "Отклонение от среднего трёх методов", "Что это за площадь", "Абсолютная погрешность",
         "Относительная погрешность, %"},
        {"Монте-Карло", "3,33500", "0,03340", "среднее серии из 5 измерений", "0,00167", "+0,05"},
        {"Матрица точек", "3,43600", "0,06705", "одно измерение", "0,10267", "+3,08"},
        {"Прямолинейные отрезки", "", "", "не измерена"},
        {"Среднее трёх методов", "3,36900", "0,04470", "среднее трёх методов", "0,03567", "+1,07"},
        {"Монте-Карло, последний счёт", "Nф", "Nо", "Sо", "Центр 95 % интервала", "Полуширина", "От", "До",
         "Точная площадь в интервале"},
        {"", "4051", "4860", "4,000", "3,33416", "0,04189", "3,29227", "3,37605", "да"},
    };
    EXPECT_EQ(rows, want);

    // Below the exact area: the signs of errors under it, and none without it.
    s.comparison[1][1] = QStringLiteral("3,30000");
    s.mean.reset();
    s.monteCarlo.reset();
    QList<QStringList> below = csvRows(resultsCsv(s)).mid(11);
    EXPECT_EQ(below.value(0), (QStringList{"Монте-Карло", "3,30000", "", "среднее серии из 5 измерений", "0,03333",
                                           "-1,00"}));
    s.exactArea.reset();
    const QList<QStringList> without = csvRows(resultsCsv(s));
    EXPECT_EQ(without.value(5), s.series[0]);
    EXPECT_EQ(without.value(9).value(0), QStringLiteral("Метод"));
    EXPECT_EQ(without.value(10), (QStringList{"Монте-Карло", "3,30000", "", "среднее серии из 5 измерений", "", ""}));
    // The convergence experiment's slopes close the file, in the window's
    // rounding and words; a method without a fit has no row.
    s.experimentSlopes[1] = -0.9814;
    s.experimentSlopes[2] = -2.0049;
    const QList<QStringList> withSlopes = csvRows(resultsCsv(s));
    EXPECT_EQ(withSlopes.mid(withSlopes.size() - 3),
              (QList<QStringList>{{"Опыт сходимости", "Наклон ошибки по N", "Словами"},
                                  {"Матрица точек", "-0,98", "ошибка убывает как N в степени −0,98"},
                                  {"Прямолинейные отрезки", "-2,00", "ошибка убывает как N в степени −2,00"}}));
    s.experimentSlopes = {};
    // A method that does not measure figures of this kind says so.
    s.applies[2] = false;
    EXPECT_EQ(csvRows(resultsCsv(s)).value(12), (QStringList{"Прямолинейные отрезки", "", "", "не применяется"}));

    // Without measurements, mean or exact area: the figure and two blank rows.
    ResultsSnapshot bare;
    bare.program = s.program;
    bare.taken = s.taken;
    EXPECT_EQ(csvRows(resultsCsv(bare)),
              (QList<QStringList>{{"Площадь фигур", "16.12.2026 14:30"}, {"Фигура", ""}, {""}, {""}}));
}

TEST(Csv, NumberTextsOfTheExactAreaAndTheErrors)
{
    EXPECT_EQ(exactAreaText(10.0 / 3), QStringLiteral("3,33333"));
    EXPECT_EQ(exactAreaText(12.566370614359172), QStringLiteral("12,56637"));
    EXPECT_EQ(absoluteText(0.015666), QStringLiteral("0,01567"));
    // signed as the accuracy window signs them; the spreadsheet's minus
    EXPECT_EQ(percentText(0.0308), QStringLiteral("+3,08"));
    EXPECT_EQ(percentText(-0.125), QStringLiteral("-12,50"));
    EXPECT_EQ(percentText(-0.125, false), QStringLiteral("−12,50"));
    EXPECT_EQ(percentText(0), QStringLiteral("0,00"));

    ResultsSnapshot s;
    s.comparison = {{"Методы вычислений", "Значения площадей"},
                    {"Монте-Карло", " 28,21000±0,04000"},
                    {"Матрица точек", "28,29000"},
                    {"Прямолинейные отрезки", ""}};
    const auto mc = shownArea(s, 0), matrix = shownArea(s, 1);
    ASSERT_TRUE(mc && matrix);
    EXPECT_EQ(mc->area, QStringLiteral("28,21000"));
    EXPECT_EQ(mc->deviation, QStringLiteral("0,04000"));
    EXPECT_EQ(matrix->area, QStringLiteral("28,29000"));
    EXPECT_EQ(matrix->deviation, QString());
    EXPECT_FALSE(shownArea(s, 2));
    EXPECT_FALSE(shownArea(s, 3));
    EXPECT_FALSE(relativeError(s, QStringLiteral("28,29000")));
    // a circle of radius 3: 9π = 28,27433…, printed 28,27433
    s.exactArea = 9 * 3.141592653589793;
    EXPECT_NEAR(*absoluteError(s, QStringLiteral("28,29000")), 0.01567, 1e-12);
    EXPECT_NEAR(*relativeError(s, QStringLiteral("28,21000")), (28.21 - 28.27433) / 28.27433, 1e-12);
    EXPECT_FALSE(relativeError(s, QString()));
    EXPECT_EQ(rowError(s, {"2", "", "", "", "", ""}), std::nullopt);

    for (const auto& [n, text] : std::initializer_list<std::pair<int, const char*>>{
             {0, "одно измерение"}, {1, "одно измерение"}, {2, "среднее серии из 2 измерений"},
             {11, "среднее серии из 11 измерений"}, {21, "среднее серии из 21 измерения"}}) {
        s.seriesOf[1] = n;
        EXPECT_EQ(areaKind(s, 1), QString::fromUtf8(text)) << n;
    }
}

TEST(SaveFile, SuggestedNamesCarryTheFigureAndTheTime)
{
    const QDateTime when(QDate(2026, 12, 16), QTime(14, 30, 59));
    const struct {
        const char* figure;
        const char* suffix;
        const char* name;
    } cases[] = {
        {"Квадрат", "csv", "площадь-квадрат-2026-12-16-1430.csv"},
        {"Квадрат в окружности", "pdf", "площадь-квадрат-в-окружности-2026-12-16-1430.pdf"},
        {", ограниченная графиками функций", "csv", "площадь-ограниченная-графиками-функций-2026-12-16-1430.csv"},
        {"Рисованная фигура  ", "png", "площадь-рисованная-фигура-2026-12-16-1430.png"},
        {" Земельный участок", "csv", "площадь-земельный-участок-2026-12-16-1430.csv"},
        {"", "csv", "площадь-2026-12-16-1430.csv"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(suggestedFileName(QString::fromUtf8(c.figure), when, QString::fromUtf8(c.suffix)),
                  QString::fromUtf8(c.name))
            << c.figure;
}

// The pupil's surname and the class go into the name, with nothing a file
// system could take for a folder, a device or the end of the name.
TEST(SaveFile, SuggestedNamesCarryThePupilAndTheClassSafely)
{
    const QDateTime when(QDate(2026, 12, 17), QTime(14, 30));
    const struct {
        const char* pupil;
        const char* schoolClass;
        const char* name;
    } cases[] = {
        {"Иванов Пётр", "7 Б", "площадь-круг-Иванов-7Б-2026-12-17-1430.csv"},
        {"  Иванов   Пётр  ", " 7 Б ", "площадь-круг-Иванов-7Б-2026-12-17-1430.csv"},
        {"Иванов", "", "площадь-круг-Иванов-2026-12-17-1430.csv"},
        {"", "11 А", "площадь-круг-11А-2026-12-17-1430.csv"},
        {"", "", "площадь-круг-2026-12-17-1430.csv"},
        // Path separators, control characters and what FAT refuses go; a
        // tab or a new line is a blank between words.
        {"../Ив\\ан/ов\tПётр", "7\nБ", "площадь-круг-..Иванов-7Б-2026-12-17-1430.csv"},
        {"Ива\x07нов", "7:Б*?", "площадь-круг-Иванов-7Б-2026-12-17-1430.csv"},
        {"\"<Иванов>|", "/", "площадь-круг-Иванов-2026-12-17-1430.csv"},
        // Nothing left of it, or only dots: no part at all.
        {"///", "..", "площадь-круг-2026-12-17-1430.csv"},
        {"Петров-Водкин Кузьма", "5 «В»", "площадь-круг-Петров-Водкин-5«В»-2026-12-17-1430.csv"},
    };
    for (const auto& c : cases) {
        const Pupil pupil{QString::fromUtf8(c.pupil), QString::fromUtf8(c.schoolClass)};
        const QString name = suggestedFileName(QStringLiteral("Круг"), when, QStringLiteral("csv"), pupil);
        EXPECT_EQ(name, QString::fromUtf8(c.name)) << c.pupil << " / " << c.schoolClass;
        EXPECT_FALSE(name.contains(u'/') || name.contains(u'\\'));
    }
}

struct SaveWhole : ::testing::Test {
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }
};

TEST_F(SaveWhole, WritesTheFileAndReplacesAnEarlierOne)
{
    ASSERT_TRUE(dir.isValid());
    writeFile(path("a.csv"), "earlier");
    EXPECT_EQ(saveWhole(path("a.csv"), "new contents"), QString());
    EXPECT_EQ(readFile(path("a.csv")), QByteArray("new contents"));
    EXPECT_EQ(entries(), QStringList{"a.csv"});
}

// Paths that cannot be files: a folder, and a file inside a regular file.
TEST_F(SaveWhole, FailsOnAPathThatIsAFolderOrLiesUnderAFile)
{
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkdir("folder");
    writeFile(path("plain"), "a file");
    for (const QString& p : {path("folder"), path("plain/inner.csv")}) {
        EXPECT_FALSE(saveWhole(p, "x").isEmpty()) << p.toStdString();
    }
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());
    EXPECT_EQ(readFile(path("plain")), QByteArray("a file"));
    EXPECT_EQ(entries(), (QStringList{"folder", "plain"}));
}

// The disk fills up while the file is written (a file size limit stands
// for it, and works for every user): the earlier file stays byte for byte
// and nothing else is left behind.
TEST_F(SaveWhole, AFullDiskLeavesTheEarlierFileAsItWas)
{
    ASSERT_TRUE(dir.isValid());
    const QByteArray earlier("earlier results;1;2\r\n");
    writeFile(path("results.csv"), earlier);
    const QByteArray larger(4096, 'x');

    QString reason;
    {
        FileSizeLimit full(100);
        ASSERT_TRUE(full.set());
        reason = saveWhole(path("results.csv"), larger);
    }

    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(readFile(path("results.csv")), earlier);
    EXPECT_EQ(entries(), QStringList{"results.csv"});
}

// A folder without write permission (the superuser writes anywhere, so
// this case cannot be made for it).
TEST_F(SaveWhole, AReadOnlyFolderLeavesTheEarlierFileAsItWas)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "run as root, who may write into a read-only folder: CTest runs this test from an "
                        "ordinary account (tests/as-user.sh)";
    ASSERT_TRUE(dir.isValid());
    const QByteArray earlier("earlier");
    writeFile(path("results.csv"), earlier);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const QString reason = saveWhole(path("results.csv"), "new");
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(readFile(path("results.csv")), earlier);
    EXPECT_EQ(entries(), QStringList{"results.csv"});
}

TEST(SaveFile, TheErrorBoxNamesTheFileAndTheReason)
{
    const QString text = saveFailedText(QStringLiteral("/home/u/площадь.csv"), QStringLiteral("Permission denied"));
    EXPECT_EQ(text.split('\n'), (QStringList{"Не удалось сохранить файл.", "/home/u/площадь.csv: Permission denied"}));
}
