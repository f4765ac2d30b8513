// A work file that cannot be opened changes nothing: every kind of bad file
// gets the error box «Не удалось открыть файл.» with the file and the reason,
// and the window keeps its work to the last pixel. The program also opens a
// file named on its command line.
#include "Form.h"
#include "OpenWindow.h"
#include "WorkFile.h"
#include "platform/work/WorkText.h"
#include "scenario/Runner.h"
#include "scenario/SameWork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Builds a QString from a UTF-8 literal, since the paths and messages here are not ASCII.
QString u8(const char* s) { return QString::fromUtf8(s); }

// A window with a measured square and a row of its series.
void measureSquare(Runner& r)
{
    // The road leaves one measurement, so the tests that open a good file expect MeasureCount 1.
    for (const char* line : {"tick Timer1 3", "click Image10", "settext LabeledEdit1 \"2\"", "click Label19",
                             "tick Timer5 30", "click Label51", "press Image9 8 8", "release Image9 8 8"})
        ASSERT_EQ(r.runLine(u8(line)), QString()) << line;
}

// Replaces the value of the line `key` in a work file.
QByteArray withValue(QByteArray file, const char* key, const QByteArray& value)
{
    // The leading newline ties the key to the start of a line, so a key that only ends another key
    // does not match. The value runs from after " = " up to the next newline.
    const QByteArray start = '\n' + QByteArray(key) + " = ";
    const int at = file.indexOf(start);
    EXPECT_GE(at, 0) << key;
    const int from = at + start.size();
    return file.replace(from, file.indexOf('\n', from) - from, value);
}

// A kind of bad file, made from a good one. `reason` is matched against the start of the box's
// third line.
struct Bad {
    const char* name;
    std::function<QByteArray(const QByteArray& good)> make;
    const char* reason;  // how the reason begins
};

std::vector<Bad> badFiles()
{
    return {
        {"empty", [](const QByteArray&) { return QByteArray(); }, "Это не файл работы"},
        {"results table",
         [](const QByteArray&) { return QByteArray("\xEF\xBB\xBFПрограмма;Площадь фигур\r\nФигура;Квадрат\r\n"); },
         "Это не файл работы"},
        {"several megabytes of junk",
         [](const QByteArray&) {
             // 5 << 20 gives 5,242,880 bytes. The fixed seed makes the junk the same on every run.
             QByteArray junk(5 << 20, '\0');
             QRandomGenerator g(7);
             for (char& c : junk)
                 c = char(g.bounded(256));
             return junk;
         },
         "Это не файл работы"},
        {"junk beyond the size of a work file",
         [](const QByteArray& good) { return good + QByteArray(int(work::MaxFileBytes), 'x'); },
         "Файл слишком велик"},
        {"newer version",
         [](const QByteArray& good) {
             QByteArray f = good;
             // Only the number in the header line changes, from 1 to 2.
             return f.replace(u8("Площадь фигур: работа 1\n").toUtf8(), u8("Площадь фигур: работа 2\n").toUtf8());
         },
         "Файл записан более новой версией программы"},
        {"cut off within a line", [](const QByteArray& good) { return good.left(good.size() / 2); }, "Файл оборван"},
        {"cut off after a line",
         [](const QByteArray& good) { return good.left(good.lastIndexOf('\n', good.size() / 3) + 1); },
         "Файл оборван: в нём нет последней строки «end»"},
        {"a line lost",
         [](const QByteArray& good) {
             QByteArray f = good;
             // Removes the line from its leading newline up to the next one, so the lines around
             // it still join on one newline.
             const int at = f.indexOf("\nstate.FigureSize = ");
             return f.remove(at, f.indexOf('\n', at + 1) - at);
         },
         "Файл повреждён"},
        {"a line garbled",
         [](const QByteArray& good) { return withValue(good, "state.BaseArea", "шестнадцать"); },
         "Файл повреждён: строка"},
        {"count beyond its array",
         [](const QByteArray& good) { return withValue(good, "state.MeasureCount", "999999"); },
         "Файл повреждён: строка"},
        {"integer field beyond its range",
         [](const QByteArray& good) { return withValue(good, "state.PointStep", "4294967296"); },
         "Файл повреждён: строка"},
        {"list longer than its array",
         [](const QByteArray& good) { return withValue(good, "state.MeasureArea", "20002: 1"); },
         "Файл повреждён: строка"},
        {"formula the engine refuses",
         [](const QByteArray& good) { return withValue(good, "parser1.formula", "\"sin(x\""); },
         "Формулу первой функции «sin(x» программа не принимает"},
        {"picture damaged",
         [](const QByteArray& good) { return withValue(good, "surface.drawing", "png:iVBORw0KGgo="); },
         "Файл повреждён: строка"},
        {"picture of another size",
         [](const QByteArray& good) {
             // A valid 10x10 PNG is encoded through the file's own writer. The drawing line then
             // decodes, but to a picture of the wrong size.
             QImage small(10, 10, QImage::Format_RGB32);
             small.fill(Qt::white);
             work::Writer w;
             w.image(u8("x"), small);
             // Takes the second line of the writer's output, the one holding the image.
             const QByteArray line = w.finish().split('\n')[1];
             return withValue(good, "surface.drawing", line.mid(line.indexOf("png:")));
         },
         "Файл повреждён: строка"},
        {"a line this program does not know",
         [](const QByteArray& good) {
             QByteArray f = good;
             const int end = f.lastIndexOf("end = ");
             const long long n = f.mid(end + 6).trimmed().toLongLong();
             // The number on the end line is raised by one with the added line, so the unknown key
             // is all that is wrong.
             return f.left(end) + "state.Unknown = 1\nend = " + QByteArray::number(n + 1) + '\n';
         },
         "Файл повреждён: строка"},
        {"text not in UTF-8",
         [](const QByteArray& good) { return withValue(good, "state.FigureName", "\"\xFF\xFE\""); },
         "Файл повреждён: его текст не в кодировке UTF-8"},
    };
}

class BadWorkFile : public ::testing::TestWithParam<Bad> {};

// The bad bytes go to a file with a non-ASCII name. Open must refuse it and show exactly one error
// box of three lines: the heading, the absolute path and the reason. The work written afterwards
// must equal the work written before.
TEST_P(BadWorkFile, IsRefusedInWordsAndChangesNothing)
{
    const Bad& bad = GetParam();
    QTemporaryDir dir;
    Runner r;
    r.open();
    measureSquare(r);
    TForm1& f = r.form();
    const QByteArray good = f.workFile->Write();
    const QString path = dir.filePath(u8("плохая работа.ploshad"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bad.make(good));
    file.close();

    EXPECT_FALSE(f.workFile->Open(path));
    ASSERT_EQ(r.platform().boxes.size(), 1u);
    const ScriptPlatform::Box box = r.platform().boxes.front();
    EXPECT_TRUE(box.error);
    const QStringList lines = box.text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << box.text.toStdString();
    EXPECT_EQ(lines[0], u8("Не удалось открыть файл."));
    EXPECT_EQ(lines[1], QFileInfo(path).absoluteFilePath());
    EXPECT_TRUE(lines[2].startsWith(u8(bad.reason))) << lines[2].toStdString();
    EXPECT_EQ(workDifference(good, f.workFile->Write()), QString());
}

// gtest accepts only letters, digits and underscores in instance names, so each other character
// becomes '_'.
INSTANTIATE_TEST_SUITE_P(Files, BadWorkFile, ::testing::ValuesIn(badFiles()),
                         [](const ::testing::TestParamInfo<Bad>& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

TEST(WorkFile, NoFileOrAFolderIsRefused)
{
    QTemporaryDir dir;
    Runner r;
    r.open();
    measureSquare(r);
    const QByteArray good = r.form().workFile->Write();
    // A path with no file behind it and a folder path must both be refused with one box each. The
    // work stays as it was.
    for (const QString& path : {dir.filePath(u8("нет такой.ploshad")), dir.path()}) {
        EXPECT_FALSE(r.form().workFile->Open(path));
        ASSERT_EQ(r.platform().boxes.size(), 1u);
        EXPECT_TRUE(r.platform().boxes.front().text.startsWith(u8("Не удалось открыть файл.\n")));
        r.platform().boxes.clear();
    }
    EXPECT_EQ(workDifference(good, r.form().workFile->Write()), QString());
}

// The program's start with a work file on its command line.
TEST(WorkFile, OpensTheFileOfTheCommandLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u8("работа.ploshad"));
    QByteArray saved;
    {
        Runner r;
        r.open();
        measureSquare(r);
        saved = r.form().workFile->Write();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(saved);
    }
    ScriptPlatform platform;
    TForm1 form(platform);
    form.show();
    form.workFile->OpenFromCommandLine({path});
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(workDifference(saved, form.workFile->Write()), QString());
    EXPECT_EQ(form.s.MeasureCount, 1);

    // A bad one on the command line is said so, and the window starts empty.
    ScriptPlatform other;
    TForm1 fresh(other);
    fresh.show();
    const QByteArray before = fresh.workFile->Write();
    fresh.workFile->OpenFromCommandLine({dir.filePath(u8("нет.ploshad"))});
    ASSERT_EQ(other.boxes.size(), 1u);
    EXPECT_TRUE(other.boxes.front().text.startsWith(u8("Не удалось открыть файл.\n")));
    EXPECT_EQ(workDifference(before, fresh.workFile->Write()), QString());
}

} // namespace
