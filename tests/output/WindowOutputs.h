#pragma once
// The window driven as a scenario drives it, for the tests of its outputs:
// the runner, a folder of its own, the plays of a measurement and the
// readers of what the window shows.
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

} // namespace

// One fixture for the tests of every file (one class, outside the files' own
// namespaces, as a test suite needs).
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

