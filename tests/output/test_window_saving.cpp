// The window's outputs where saving fails, the question on exit, and the
// scenario language's answers to dialogs.
#include "WindowOutputs.h"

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
