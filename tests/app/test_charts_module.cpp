// The library of the convergence chart and of printing, loaded the first
// time a command needs it from beside the program: where it is missing or
// is no library, the command tells the pupil in the error box and the
// window goes on; found again, the command works.
#include "OpenWindow.h"
#include "QtPlatform.h"
#include "WorkFile.h"
#include "accuracy/Convergence.h"
#include "platform/ChartsModule.h"
#include "platform/Printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The library is looked for at `path` only while this lives.
struct LookOnlyAt {
    explicit LookOnlyAt(const QString& path) { chartsmodule::lookOnlyAt(path); }
    ~LookOnlyAt() { chartsmodule::lookOnlyAt(QString()); }
};

// A platform whose print command asks the library for its print dialog, as
// the running program's does, and records its boxes as a scenario's does.
struct PrintingPlatform : ScriptPlatform {
    std::unique_ptr<PrintTarget> choosePrinter(const QString& documentName) override
    {
        return printDialogs().choosePrinter(nullptr, documentName);
    }
};

using ChartsModule = WindowTest<PrintingPlatform>;

// Where the library is not, and a file of its name that is no library.
struct Broken {
    QTemporaryDir dir;
    QString missing = dir.filePath(QStringLiteral("нет такой папки/areameter-charts.so"));
    QString notALibrary = dir.filePath(QStringLiteral("areameter-charts.so"));
    Broken()
    {
        QFile file(notALibrary);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("не библиотека\n");
    }
};

void expectMissingBox(const ScriptPlatform& platform, const QString& path)
{
    ASSERT_EQ(platform.boxes.size(), 1u);
    const ScriptPlatform::Box& box = platform.boxes.front();
    EXPECT_TRUE(box.error);
    EXPECT_TRUE(box.text.startsWith(QString::fromUtf8(chartsmodule::MissingText) + QLatin1Char('\n'))) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(path)) << box.text.toStdString();
}

} // namespace

TEST(ChartsModulePlaces, BesideTheProgramThenInThePackagesPrivateFolder)
{
    const QString bin = QCoreApplication::applicationDirPath();
    EXPECT_EQ(chartsmodule::places(),
              QStringList({bin + QStringLiteral("/areameter-charts.so"),
                           QDir::cleanPath(bin + QStringLiteral("/../lib/areameter/areameter-charts.so"))}));
}

TEST_F(ChartsModule, TheConvergenceWindowWithoutItSaysWhyAndOpensOnceItIsBack)
{
    Broken broken;
    for (const QString& path : {broken.missing, broken.notALibrary}) {
        SCOPED_TRACE(path.toStdString());
        platform.boxes.clear();
        {
            LookOnlyAt only(path);
            f().m.NConvergence.click();
        }
        EXPECT_EQ(f().convergence->window(), nullptr);
        expectMissingBox(platform, path);
    }
    platform.boxes.clear();
    f().m.NConvergence.click();
    ASSERT_NE(f().convergence->window(), nullptr);
    EXPECT_TRUE(f().convergence->window()->isOpen());
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(ChartsModule, PrintingWithoutItSaysWhy)
{
    Broken broken;
    for (const QString& path : {broken.missing, broken.notALibrary}) {
        SCOPED_TRACE(path.toStdString());
        platform.boxes.clear();
        LookOnlyAt only(path);
        f().m.NPrint.click();
        expectMissingBox(platform, path);
    }
}

TEST(ChartsModulePrinting, TheProgramsPrintDialogWithoutItThrowsTheText)
{
    QtPlatform platform;
    LookOnlyAt only(QStringLiteral("/нет такой папки/areameter-charts.so"));
    try {
        platform.choosePrinter(QStringLiteral("отчёт"));
        ADD_FAILURE() << "no exception";
    } catch (const ChartsModuleMissing& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QString::fromUtf8(chartsmodule::MissingText)));
    }
}

TEST_F(ChartsModule, AWorkWithTheChartOpensWithoutItAndSaysWhy)
{
    // A square of size 2 with the chart's window open, kept in a file.
    f().dispatch(f().w.Image17.onClick);
    f().dispatch([this] { f().w.LabeledEdit1.setText(QStringLiteral("2")); });
    f().dispatch(f().w.Label19.onClick);
    f().m.NConvergence.click();
    ASSERT_NE(f().convergence->window(), nullptr);
    QTemporaryDir dir;
    const QString work = dir.filePath(QStringLiteral("работа.ploshad"));
    QFile file(work);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(f().workFile->Write());
    file.close();

    PrintingPlatform other;
    const std::unique_ptr<TForm1> fresh = openWindow(other);
    Broken broken;
    {
        LookOnlyAt only(broken.missing);
        EXPECT_TRUE(fresh->workFile->Open(work));
    }
    EXPECT_EQ(fresh->convergence->window(), nullptr);
    expectMissingBox(other, broken.missing);
    EXPECT_EQ(fresh->s.FigureName, f().s.FigureName);
    EXPECT_EQ(fresh->s.FigureSize, f().s.FigureSize);
}
