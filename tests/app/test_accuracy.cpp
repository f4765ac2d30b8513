// The window "Точная площадь и погрешности" and the fields behind it, on a
// real main window: kept up to date whether or not the window was ever
// opened, one window however often it is opened, and closing it changes
// nothing of the main window.
#include "OpenWindow.h"
#include "accuracy/Accuracy.h"
#include "windows/ExactWindow.h"

#include <QImage>
#include <numbers>

namespace {

using AccuracyWindow = WindowTest<>;

void circleOfSize(TForm1& f, const char* size)
{
    f.dispatch(f.w.Image12.onClick);
    f.dispatch([&f, size] { f.w.LabeledEdit1.setText(QString::fromUtf8(size)); });
}

} // namespace

TEST_F(AccuracyWindow, KeptUpToDateWithTheWindowNeverOpened)
{
    circleOfSize(f(), "2");
    EXPECT_EQ(f().exactWindow(), nullptr);
    // A circle 200 pixels across: π · 2².
    EXPECT_DOUBLE_EQ(f().s.ExactArea, std::numbers::pi * 4);
    EXPECT_TRUE(f().accuracy->snapshot().exactKnown);
    EXPECT_DOUBLE_EQ(f().accuracy->snapshot().exactArea, std::numbers::pi * 4);
    // Opened later, it shows what the snapshot holds.
    f().m.NExact.click();
    ASSERT_NE(f().exactWindow(), nullptr);
    EXPECT_EQ(f().exactWindow()->w.ExArea.caption(), QStringLiteral("Точная площадь  S = 12,5664"));
}

TEST_F(AccuracyWindow, OneWindowHoweverOftenOpenedAndClosingChangesNothing)
{
    circleOfSize(f(), "2");
    f().m.NExact.click();
    ExactWindow* window = f().exactWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(f().findWindow(QStringLiteral("ExactForm")), window);
    EXPECT_EQ(f().findControl(QStringLiteral("ExArea")), &window->w.ExArea);
    f().m.NExact.click();
    EXPECT_EQ(f().exactWindow(), window);
    EXPECT_TRUE(window->isOpen());
    // A separate top-level window, not a part of the main one.
    EXPECT_TRUE(window->topLevel().isWindow());
    EXPECT_FALSE(f().window().isAncestorOf(&window->topLevel()));

    const QImage surface = f().surface.display().copy();
    const double exact = f().s.ExactArea;
    const ExactSnapshot snapshot = f().accuracy->snapshot();
    f().dispatch(window->w.ExClose.onClick);
    EXPECT_FALSE(window->isOpen());
    EXPECT_EQ(f().surface.display(), surface);
    EXPECT_EQ(f().s.ExactArea, exact);
    EXPECT_EQ(f().accuracy->snapshot(), snapshot);

    f().m.NExact.click();
    EXPECT_EQ(f().exactWindow(), window);
    EXPECT_TRUE(window->isOpen());
}

TEST_F(AccuracyWindow, GoesWithTheMainWindow)
{
    f().m.NExact.click();
    ExactWindow* window = f().exactWindow();
    ASSERT_NE(window, nullptr);
    f().close();
    EXPECT_FALSE(window->isOpen());
}

TEST_F(AccuracyWindow, UpdatesWhileOpen)
{
    f().m.NExact.click();
    ExactWindow& window = *f().exactWindow();
    EXPECT_EQ(window.w.ExFigure.caption(), QStringLiteral("Фигура ещё не построена"));
    circleOfSize(f(), "1");
    EXPECT_EQ(window.w.ExFigure.caption(), QStringLiteral("Круг, размер 1"));
    EXPECT_EQ(window.w.ExHow.caption(), QStringLiteral("S = π·r² = 3,14159·1² = 3,14159"));
    f().dispatch([this] { f().w.LabeledEdit1.setText(QStringLiteral("3")); });
    EXPECT_EQ(window.w.ExHow.caption(), QStringLiteral("S = π·r² = 3,14159·3² = 28,2743"));
}
