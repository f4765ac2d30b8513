// The window on small screens: it moves into the screen and, where the
// screen is smaller than the window, is shown scaled down, while the drawing
// surface, its read-back and the design coordinates of the controls stay as
// at full size. Each screen size runs in a process of its own:
//   small_screen_tests --screen 1024x600 --gtest_filter=Netbook.*
#include "Form.h"
#include "Headless.h"
#include "QtPlatform.h"
#include "ScreenFit.h"
#include "ScriptPlatform.h"
#include "figures/Figures.h"
#include "measure/Measure.h"
#include "state/FigureKind.h"
#include "AddedWindow.h"
#include "InputEvents.h"

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace {

QSize screenSize(1600, 1000);

struct SmallScreen : ::testing::Test {
    ScriptPlatform platform;
    std::unique_ptr<TForm1> form;
    void SetUp() override
    {
        form = std::make_unique<TForm1>(platform);
        form->show();
        QCoreApplication::processEvents();
    }
    TForm1& f() { return *form; }
};

using Netbook = SmallScreen;
using Laptop = SmallScreen;
using Taskbar = SmallScreen;

// 600 / 736 = 0.815 and 1024 / 1340 = 0.764: the width decides, and the
// height is cut to whole rows: 0.764 * 736 = 562.4, so 562 rows.
constexpr double NetbookScale = 562.0 / 736.0;

} // namespace

TEST_F(Laptop, WindowMovesIntoTheScreenAtFullScale)
{
    ASSERT_EQ(screenSize, QSize(1366, 768));
    EXPECT_EQ(f().screenScale(), 1.0);
    EXPECT_EQ(&f().screenWindow(), &f().window());
    EXPECT_EQ(f().window().size(), DesignWindowSize);
    // 1366 - 1340 = 26 and 768 - 736 = 32: as near to (118, 136) as fits.
    EXPECT_EQ(f().window().pos(), QPoint(26, 32));
}

TEST_F(Netbook, WindowIsShownScaledDownWithinTheScreen)
{
    ASSERT_EQ(screenSize, QSize(1024, 600));
    EXPECT_DOUBLE_EQ(f().screenScale(), NetbookScale);
    // The window keeps its design size in its own coordinates ...
    EXPECT_EQ(f().window().size(), DesignWindowSize);
    EXPECT_EQ(f().clientWidth(), 1340);
    EXPECT_EQ(f().clientHeight(), 717);
    // ... and the screen shows it in 1024 x 562 pixels (1340 * 0.7636 = 1023.2).
    const QWidget& shown = f().screenWindow();
    EXPECT_NE(&shown, &f().window());
    EXPECT_TRUE(shown.isVisible());
    EXPECT_EQ(shown.size(), QSize(1024, 562));
    EXPECT_EQ(shown.geometry().intersected(QRect(0, 0, 1024, 600)), shown.geometry());
}

TEST_F(Netbook, SurfaceAndReadBackStayAtFullSize)
{
    EXPECT_EQ(QSize(f().surface.width(), f().surface.height()), QSize(1340, 717));
    // the drawing reaches below the client area, for bases slid below it
    EXPECT_EQ(f().surface.display().size(), QSize(1340, 1040));
    EXPECT_EQ(f().d.ReadPixel(914, 400), colors::Axes);
    EXPECT_EQ(f().d.ReadPixel(1100, 278), colors::Axes);
    EXPECT_EQ(f().d.ReadPixel(700, 500), colors::PlaneBackground);
    EXPECT_EQ(f().d.ReadPixel(800, 100), NoColor); // under the author card
    EXPECT_EQ(f().d.ReadPixel(1339, 716), sys::WindowBackground);
    EXPECT_EQ(f().d.ReadPixel(1340, 0), NoColor);
    EXPECT_EQ(f().d.ReadPixel(914, 717), NoColor); // below the window's edge
}

TEST_F(Netbook, ScreenShowsTheWholeWindowScaledDown)
{
    f().flushScreen(true);
    const QImage shown = f().screenWindow().grab().toImage();
    ASSERT_EQ(shown.size(), QSize(1024, 562));
    // Window point (x, y) is at screen pixel (x, y) * scale; the client area
    // starts below the 19-row menu bar. Inside wide areas of one colour the
    // scaled picture keeps the colour exactly.
    auto at = [&](int x, int y) {
        return shown.pixelColor(int(x * NetbookScale), int((y + 19) * NetbookScale)).rgb() & 0xFFFFFFu;
    };
    EXPECT_EQ(at(700, 500), colors::PlaneBackground);
    EXPECT_EQ(at(1000, 450), colors::PlaneBackground);
    EXPECT_EQ(at(400, 550), sys::WindowBackground);
    EXPECT_EQ(at(300, 20), sys::MoneyGreen); // the command strip
    EXPECT_EQ(at(200, 655), rgb(166, 202, 240)); // the banner along the bottom
}

TEST_F(Netbook, PointerPositionsOnTheScreenMapBackToDesignCoordinates)
{
    Shape& sight = f().w.Shape1; // 672, 257, 10 x 10
    sight.show();
    QStringList log;
    bool down = false;
    sight.onMouseDown = [&](const MouseArgs& a) {
        down = true;
        log << QStringLiteral("down %1 %2").arg(a.x).arg(a.y);
    };
    sight.onMouseMove = [&](const MouseArgs& a) {
        if (!down)
            return; // the pointer arriving before the press
        log << QStringLiteral("move %1 %2").arg(a.x).arg(a.y);
        sight.setLeft(sight.left() + a.x);
    };
    sight.onMouseUp = [&](const MouseArgs& a) { log << QStringLiteral("up %1 %2").arg(a.x).arg(a.y); };
    // Screen pixels through the window system. Pixel p of the view is window
    // point p / scale, rounded to a whole client pixel: 515 / 0.76359 = 674.4
    // gives column 674, (200 - 0.76359 * 19) / 0.76359 = 242.9 row 243 ...
    QWindow* handle = f().screenWindow().windowHandle();
    ASSERT_TRUE(handle);
    auto back = [](int px) { return int(std::lround(px / NetbookScale)); };
    const int x0 = 515, y0 = 211, x1 = 540;
    const int cx0 = back(x0), cy0 = back(y0) - 19, cx1 = back(x1);
    ASSERT_TRUE(QRect(672, 257, 10, 10).contains(cx0, cy0));
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(x0, y0));
    QTest::mouseMove(handle, QPoint(x1, y0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(x1, y0));
    const int dx = cx1 - 672;
    EXPECT_EQ(log, (QStringList{QStringLiteral("down %1 %2").arg(cx0 - 672).arg(cy0 - 257),
                                QStringLiteral("move %1 %2").arg(dx).arg(cy0 - 257),
                                QStringLiteral("up %1 %2").arg(cx1 - (672 + dx)).arg(cy0 - 257)}));
    EXPECT_EQ(sight.left(), cx1);
}

// Closing the scaled view from outside is leaving the program: with a
// measurement not saved, the pupil is asked, and Отмена keeps both the view
// and the window.
TEST_F(Netbook, ClosingTheViewAsksAboutUnsavedMeasurements)
{
    f().figures->Image10Click();
    f().w.LabeledEdit1.setText(QStringLiteral("1"));
    f().figures->Label19Click();
    for (int i = 0; i < 20; ++i)
        f().t.Timer5.fire();
    f().measure->Label51Click();
    ASSERT_FALSE(f().w.StringGrid1.cell(1, 2).isEmpty());
    ASSERT_NE(&f().screenWindow(), &f().window());

    platform.questionAnswers.push_back(Platform::Answer::Cancel);
    f().screenWindow().close();
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_TRUE(platform.boxes.front().question);
    EXPECT_FALSE(f().closed());
    EXPECT_TRUE(f().screenWindow().isVisible());

    platform.questionAnswers.push_back(Platform::Answer::No);
    f().screenWindow().close();
    EXPECT_EQ(platform.boxes.size(), 2u);
    EXPECT_TRUE(f().closed());
    EXPECT_FALSE(f().screenWindow().isVisible());
}

// ------------------------------------------------------------------ the added windows

namespace {

// Opens both added windows and checks each against where it belongs (worked
// out by hand in ScreenFit.AddedWindowsBesideTheMainOne): inside the screen,
// a tool window of the main one as the screen shows it, at its place and
// scale; Escape closes it, and the main window and its drawing stay as
// they were.
struct Expected {
    const char* name;
    QRect shown;
    double scale;
};
void checkAddedWindows(TForm1& f, const Expected (&expected)[2])
{
    const QRect mainShown = f.screenWindow().geometry();
    const QImage drawing = f.surface.display().copy();
    f.m.NExact.click();
    f.m.NConvergence.click();
    QCoreApplication::processEvents();
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        AddedWindow* w = f.findWindow(QString::fromUtf8(e.name));
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->isOpen());
        QWidget& top = w->topLevel();
        EXPECT_TRUE(top.isVisible());
        EXPECT_EQ(top.geometry(), e.shown);
        EXPECT_TRUE(QRect(QPoint(0, 0), screenSize).contains(top.frameGeometry()));
        EXPECT_DOUBLE_EQ(w->scale(), e.scale);
        EXPECT_EQ(&w->window() == &top, e.scale == 1.0);
        // A tool window of the main one: it stays above it.
        EXPECT_EQ(top.windowType(), Qt::Tool);
        EXPECT_EQ(top.parentWidget(), &f.screenWindow());
    }
    EXPECT_EQ(f.screenWindow().geometry(), mainShown);
    EXPECT_EQ(f.surface.display(), drawing);

    // The close command answers a click on the screen, scaled or not: the
    // pointer at the middle of `ExClose` / `ConvClose` as the screen shows it.
    for (const char* close : {"ExClose", "ConvClose"}) {
        Control* c = f.findControl(QString::fromUtf8(close));
        ASSERT_TRUE(c);
        auto* w = dynamic_cast<AddedWindow*>(&c->host());
        ASSERT_TRUE(w);
        SyntheticMouse mouse(&w->topLevel(), w->scale());
        mouse.click(c->widget()->mapTo(&w->window(), c->widget()->rect().center()));
        EXPECT_FALSE(w->isOpen()) << close;
        EXPECT_FALSE(w->topLevel().isVisible()) << close;
    }
    // Opened again: where it was; Escape closes it.
    f.m.NExact.click();
    f.m.NConvergence.click();
    for (const Expected& e : expected) {
        AddedWindow* w = f.findWindow(QString::fromUtf8(e.name));
        ASSERT_TRUE(w->isOpen());
        EXPECT_EQ(w->topLevel().geometry(), e.shown);
        QTest::keyClick(&w->topLevel(), Qt::Key_Escape);
        EXPECT_FALSE(w->isOpen()) << e.name;
        EXPECT_FALSE(w->topLevel().isVisible()) << e.name;
    }
    EXPECT_EQ(f.surface.display(), drawing);
}

} // namespace

// The main window at (26, 32): no room beside it, so over it at its right
// edge; the convergence window 28 rows up to stay on the screen.
TEST_F(Laptop, AddedWindowsFitTheScreenAboveTheMainWindow)
{
    checkAddedWindows(f(), {{"ExactForm", QRect(746, 32, 620, 600), 1.0},
                            {"ConvergenceForm", QRect(466, 28, 900, 740), 1.0}});
}

// A 40-pixel taskbar leaves 1366 × 728: the convergence window is scaled to
// 728/740 and shows 886 × 728.
TEST_F(Taskbar, AddedWindowsFitTheScreenAboveTheMainWindow)
{
    ASSERT_EQ(screenSize, QSize(1366, 728));
    checkAddedWindows(f(), {{"ExactForm", QRect(746, 0, 620, 600), 1.0},
                            {"ConvergenceForm", QRect(480, 0, 886, 728), 728.0 / 740}});
}

// 1024 × 600: the exact window just fits; the convergence window at 600/740.
TEST_F(Netbook, AddedWindowsFitTheScreenAboveTheMainWindow)
{
    checkAddedWindows(f(), {{"ExactForm", QRect(404, 0, 620, 600), 1.0},
                            {"ConvergenceForm", QRect(294, 0, 730, 600), 600.0 / 740}});
}

int main(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--screen") == 0 && !parseScreenSize(QString::fromLocal8Bit(argv[i + 1]), screenSize))
            return 2;
    prepareHeadless(screenSize);
    QApplication app(argc, argv);
    setupApplication(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
