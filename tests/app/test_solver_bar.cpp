// The matrix-of-points solver's progress bar runs below the plane over the
// notebook's frame: when it goes, what lay under it comes back, pixel for
// pixel, and stays through the figures after.
#include "Form.h"
#include "scenario/Runner.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

void play(Runner& runner, const QString& line)
{
    const QString failure = runner.runLine(line);
    ASSERT_TRUE(failure.isEmpty()) << line.toStdString() << ": " << failure.toStdString();
}

// The bar's columns 848 .. 1339 and rows 535 .. 551.
const QRect BarArea(848, 535, 492, 17);

QImage underBar(TForm1& f) { return f.surface.display().copy(BarArea); }

} // namespace

TEST(SolverBar, LeavesWhatLayUnder)
{
    Runner runner;
    runner.open();
    for (const char* line : {"tick Timer1 3", "click Label22", "click Label7", "click Image26", "click Label14"})
        play(runner, QString::fromUtf8(line));
    const QImage before = underBar(runner.form());
    // not a blank stretch: the notebook's frame and the window beside it
    QSet<QRgb> colours;
    for (int x = 0; x < before.width(); ++x)
        colours.insert(before.pixel(x, 8));
    ASSERT_GE(colours.size(), 3);

    play(runner, QStringLiteral("click Label58"));
    play(runner, QStringLiteral("expect noboxes"));
    EXPECT_EQ(underBar(runner.form()), before);

    // a figure chosen after it finds the frame as it was
    play(runner, QStringLiteral("click Image10"));
    play(runner, QStringLiteral("settext LabeledEdit1 \"2\""));
    EXPECT_EQ(underBar(runner.form()), before);
    runner.close();
}
