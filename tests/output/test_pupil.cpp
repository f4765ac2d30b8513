// The pupil and the class given in «Ученик и класс…», and the folder last
// saved into: kept in the settings (the test process's own, never the
// user's), named in the outputs, answered by the scenario language.
#include "ReadBack.h"
#include "Form.h"
#include "platform/SaveFile.h"
#include "platform/UserSettings.h"
#include "scenario/Runner.h"
#include "scenario/Script.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A square of size 1 measured by the point matrix.
const char* const Square[] = {
    "tick Timer1 3", "click Image10", "settext LabeledEdit1 \"1\"", "click Label19", "tick Timer5 20", "click Label51",
};

struct PupilOutputs : ::testing::Test {
    Runner runner;
    QTemporaryDir dir;

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        runner.open();
        for (const char* line : Square)
            ASSERT_EQ(runner.runLine(QString::fromUtf8(line)), QString()) << line;
    }
    void TearDown() override { runner.close(); }
    TForm1& f() { return runner.form(); }
    ScriptPlatform& platform() { return runner.platform(); }
    QString path(const QString& name) const { return dir.filePath(name); }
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
};

} // namespace


// «Ученик и класс…» asks once; the outputs then name the pupil and the
// class: in the suggested names, in the CSV's first rows and in the report's
// heading. The scenario answers the dialog, or cancels it and nothing changes.
TEST_F(PupilOutputs, ThePupilAndTheClassNameEveryOutput)
{
    EXPECT_EQ(f().m.NPupil.caption(), QStringLiteral("Ученик и класс…"));
    // No answer queued: the dialog fails the line.
    EXPECT_FALSE(runner.runLine("menu NPupil").isEmpty());
    ASSERT_EQ(runner.runLine("answer pupil \"Иванов Пётр\" \"7 Б\""), QString());
    ASSERT_EQ(runner.runLine("menu NPupil"), QString());
    EXPECT_EQ(storedPupil(), (Pupil{QStringLiteral("Иванов Пётр"), QStringLiteral("7 Б")}));
    // A cancelled dialog keeps what was given.
    ASSERT_EQ(runner.runLine("answer pupil cancel"), QString());
    ASSERT_EQ(runner.runLine("menu NPupil"), QString());
    EXPECT_EQ(storedPupil().name, QStringLiteral("Иванов Пётр"));
    for (const char* bad : {"answer pupil", "answer pupil \"Иванов\"", "answer pupil Иванов 7Б"})
        EXPECT_TRUE(runner.runLine(bad).startsWith("usage")) << bad;

    ASSERT_EQ(saveWith(path("square.csv"), "menu NSaveResults"), QString());
    ASSERT_EQ(saveWith(path("square.pdf"), "menu NSaveReport"), QString());
    ASSERT_EQ(platform().saveDialogs.size(), 2u);
    static const QRegularExpression name(
        QStringLiteral("^площадь-квадрат-Иванов-7Б-\\d{4}-\\d\\d-\\d\\d-\\d{4}\\.(csv|pdf)$"));
    for (const Platform::SaveDialog& d : platform().saveDialogs)
        EXPECT_TRUE(name.match(QFileInfo(d.suggestedPath).fileName()).hasMatch()) << d.suggestedPath.toStdString();

    const QList<QStringList> rows = csvRows(read(path("square.csv")));
    ASSERT_GE(rows.size(), 4);
    EXPECT_EQ(rows[1], (QStringList{"Ученик", "Иванов Пётр"}));
    EXPECT_EQ(rows[2], (QStringList{"Класс", "7 Б"}));
    EXPECT_EQ(rows[3][0], QStringLiteral("Фигура"));
    EXPECT_TRUE(pdfText(path("square.pdf")).contains(QStringLiteral("Ученик: Иванов Пётр, класс 7 Б")));
}

// The pupil is kept between starts, in settings of the test's own (never
// the user's).
TEST(PupilSettings, KeptBetweenStartsOutsideTheUsersSettings)
{
    const QString file =
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("areameter"), QStringLiteral("areameter"))
            .fileName();
    EXPECT_TRUE(file.startsWith(QDir::tempPath() + QStringLiteral("/areameter-settings-"))) << file.toStdString();
    EXPECT_FALSE(file.startsWith(QDir::homePath() + QStringLiteral("/.config"))) << file.toStdString();

    clearSettings();
    {
        ScriptPlatform platform;
        TForm1 form(platform);
        platform.pupilAnswers.push_back(Pupil{QStringLiteral(" Сидорова Анна "), QStringLiteral("6 В")});
        form.m.NPupil.click();
        EXPECT_TRUE(platform.unanswered.isEmpty());
    }
    ScriptPlatform platform;
    TForm1 form(platform);
    EXPECT_EQ(storedPupil(), (Pupil{QStringLiteral("Сидорова Анна"), QStringLiteral("6 В")}));
    platform.fileAnswers.push_back(std::nullopt);
    form.m.NSaveResults.click();
    ASSERT_EQ(platform.saveDialogs.size(), 1u);
    EXPECT_TRUE(QFileInfo(platform.saveDialogs[0].suggestedPath).fileName().startsWith(QStringLiteral("площадь-Сидорова-6В-")))
        << platform.saveDialogs[0].suggestedPath.toStdString();
    clearSettings();
}

// The save dialogs open in the documents folder the first time, then in the
// folder last saved into (kept between starts), and in the documents folder
// again once that folder is gone.
TEST_F(PupilOutputs, SaveDialogsOpenInTheFolderLastUsed)
{
    auto folderOf = [](const Platform::SaveDialog& d) { return QFileInfo(d.suggestedPath).absolutePath(); };
    const QString documents = QFileInfo(documentsFolder()).absoluteFilePath();
    QDir(dir.path()).mkdir(QStringLiteral("7 Б класс"));
    const QString folder = QDir(path(QStringLiteral("7 Б класс"))).absolutePath();
    ASSERT_EQ(saveWith(folder + QStringLiteral("/first.csv"), "menu NSaveResults"), QString());
    ASSERT_EQ(saveWith(path("second.pdf"), "menu NSaveReport"), QString());
    // A cancelled dialog and a failed save leave the folder as it was.
    ASSERT_EQ(runner.runLine("answer file cancel"), QString());
    ASSERT_EQ(runner.runLine("menu NSavePicture"), QString());
    ASSERT_EQ(saveWith(path("no such folder/x.png"), "menu NSavePicture"), QString());
    ASSERT_EQ(runner.runLine("expect errorline \"Не удалось сохранить файл.\""), QString());
    ASSERT_EQ(runner.runLine("answer file cancel"), QString());
    ASSERT_EQ(runner.runLine("menu NSaveResults"), QString());
    const std::vector<Platform::SaveDialog>& d = platform().saveDialogs;
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(folderOf(d[0]), documents);
    EXPECT_EQ(folderOf(d[1]), folder);
    EXPECT_EQ(folderOf(d[2]), QDir(dir.path()).absolutePath());
    EXPECT_EQ(folderOf(d[3]), QDir(dir.path()).absolutePath());
    EXPECT_EQ(folderOf(d[4]), QDir(dir.path()).absolutePath());
    EXPECT_EQ(lastSaveFolder(), QDir(dir.path()).absolutePath());

    // The folder gone: the documents folder again.
    ASSERT_EQ(saveWith(folder + QStringLiteral("/third.csv"), "menu NSaveResults"), QString());
    EXPECT_EQ(lastSaveFolder(), folder);
    QDir(folder).removeRecursively();
    ASSERT_EQ(runner.runLine("answer file cancel"), QString());
    ASSERT_EQ(runner.runLine("menu NSaveResults"), QString());
    EXPECT_EQ(folderOf(d.back()), documents);
}

// The work file says whose work it is: saved under a name with the pupil and
// the class, into the folder last used, and opened on another account (no
// pupil given there) it names them again in every output made from it.
TEST_F(PupilOutputs, TheWorkFileCarriesThePupilAndTheClass)
{
    ASSERT_EQ(runner.runLine("answer pupil \"Иванов Пётр\" \"7 Б\""), QString());
    ASSERT_EQ(runner.runLine("menu NPupil"), QString());
    ASSERT_EQ(saveWith(path("square.csv"), "menu NSaveResults"), QString());
    ASSERT_EQ(saveWith(path("square.ploshad"), "menu NSaveWork"), QString());
    ASSERT_EQ(platform().saveDialogs.size(), 2u);
    const QFileInfo suggested(platform().saveDialogs[1].suggestedPath);
    EXPECT_EQ(suggested.absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    static const QRegularExpression name(QStringLiteral("^площадь-квадрат-Иванов-7Б-\\d{4}-\\d\\d-\\d\\d-\\d{4}\\.ploshad$"));
    EXPECT_TRUE(name.match(suggested.fileName()).hasMatch()) << suggested.fileName().toStdString();
    const QString text = QString::fromUtf8(read(path("square.ploshad")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nwork.pupil = \"Иванов Пётр\"\n"))) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nwork.class = \"7 Б\"\n")));

    clearSettings();
    ASSERT_EQ(storedPupil(), Pupil{});
    ASSERT_EQ(runner.runLine("answer file " + quoteText(path("square.ploshad"))), QString());
    ASSERT_EQ(runner.runLine("menu NOpenWork"), QString());
    ASSERT_EQ(runner.runLine("expect noboxes"), QString());
    EXPECT_EQ(storedPupil(), (Pupil{QStringLiteral("Иванов Пётр"), QStringLiteral("7 Б")}));
    ASSERT_EQ(saveWith(path("again.pdf"), "menu NSaveReport"), QString());
    EXPECT_TRUE(pdfText(path("again.pdf")).contains(QStringLiteral("Ученик: Иванов Пётр, класс 7 Б")));
}
