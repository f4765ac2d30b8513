// The window "Точная площадь и погрешности" and the fields behind it, on a
// real main window: kept up to date whether or not the window was ever
// opened, one window however often it is opened, and closing it changes
// nothing of the main window.
#include "OpenWindow.h"
#include "accuracy/Accuracy.h"
#include "curves/Curves.h"
#include "entry/Entry.h"
#include "windows/ExactWindow.h"

#include <QImage>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cmath>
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
    EXPECT_EQ(f().exactWindow()->w.ExArea.caption(), QStringLiteral("Точная площадь  S = 12,56637"));  // 4π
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

// The region under sin(3000x) over ±4,9 changes sign 9 359 times: too much
// to integrate within a handler. The window says that its exact area is
// being computed, the numbers wait, and the area arrives by itself: ∫|sin ωx|
// over [0, X] = (2m + 1 − cos(ωX − mπ)) / ω with m = ⌊ωX / π⌋ = 4 679.
TEST_F(AccuracyWindow, AnAreaTooCostlyForAHandlerIsComputedInTheBackground)
{
    f().m.NExact.click();
    ExactWindow& window = *f().exactWindow();
    f().dispatch([this] {
        f().entry->Label22Click();
        f().entry->Label7Click();
        f().w.Edit1.setText(QStringLiteral("sin(3000*x)"));
        f().w.Edit2.setText(QStringLiteral("0"));
        f().w.Edit3.setText(QStringLiteral("-5"));
        f().w.Edit4.setText(QStringLiteral("5"));
        f().curves->Image26Click();
        f().w.Edit5.setText(QStringLiteral("-4,9"));
        f().w.Edit6.setText(QStringLiteral("4,9"));
        f().curves->Label9Click();
    });
    ASSERT_TRUE(f().accuracy->snapshot().figure);
    EXPECT_TRUE(f().accuracy->snapshot().pending);
    EXPECT_EQ(window.w.ExArea.caption(), QStringLiteral("Точная площадь вычисляется…"));
    EXPECT_EQ(f().s.ExactArea, 0);
    const double w = 3000, m = 4679;
    const double exact = 2 * (2 * m + 1 - std::cos(w * 4.9 - m * std::numbers::pi)) / w;
    // The result comes through the event loop; a minute is ample.
    QElapsedTimer waited;
    waited.start();
    while (!f().accuracy->snapshot().exactKnown && waited.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    ASSERT_TRUE(f().accuracy->snapshot().exactKnown);
    EXPECT_FALSE(f().accuracy->snapshot().pending);
    EXPECT_NEAR(f().s.ExactArea, exact, 1e-9 * exact);
    EXPECT_TRUE(window.w.ExArea.caption().startsWith(QStringLiteral("Точная площадь  S = 6,23")));
}

// The Monte Carlo interval where the school formula gives none (no figure
// point, or every point a figure point) is named in words, never "± 0"; one
// that reaches below 0 stops at 0.
TEST_F(AccuracyWindow, TheIntervalInWordsWhereTheFormulaGivesNone)
{
    f().m.NExact.click();
    ExactWindow& window = *f().exactWindow();
    ExactSnapshot s;
    s.figure = true;
    s.exactKnown = true;
    s.exactArea = 0.05;
    s.monteCarlo = {true, 1000, 0, 4, 0, 0, false, 0, 0, false};
    window.Show(s);
    EXPECT_EQ(window.w.ExMethods.cell(4, 1), QStringLiteral("нет интервала"));
    EXPECT_EQ(window.w.ExInterval.caption(),
              QStringLiteral("Монте-Карло, последний счёт: Nф = 0 из Nо = 1000, Sо = 4,000. Ни одна точка не попала в "
                             "фигуру (p = 0): формула Sо·p ± 1,96·Sо·√(p(1−p)/Nо) не даёт 95 % интервала, нужно "
                             "больше точек."));
    s.monteCarlo.figurePoints = 1000;
    s.monteCarlo.centre = 4;
    window.Show(s);
    EXPECT_TRUE(window.w.ExInterval.caption().contains(QStringLiteral("Все точки попали в фигуру (p = 1)")));
    EXPECT_FALSE(window.w.ExInterval.caption().contains(QStringLiteral("± 0")));
    // 3 of 1 000: 0,012 ± 0,01356, from 0 (not −0,00156) to 0,02556.
    const double half = 1.96 * 4 * std::sqrt(0.003 * 0.997 / 1000);
    s.monteCarlo = {true, 1000, 3, 4, 0.012, half, true, 0, 0.012 + half, true};
    window.Show(s);
    EXPECT_EQ(window.w.ExMethods.cell(4, 1), QStringLiteral("0,00000 … 0,02556"));
    EXPECT_TRUE(window.w.ExInterval.caption().contains(QStringLiteral("от 0,00000 до 0,02556 (в пределах от 0 до Sо)")))
        << window.w.ExInterval.caption().toStdString();
}

// An accuracy part takes back what it registered on the window when it
// goes: gone before the window, the handlers after it run without it (and
// without touching it); gone after the window, it finds nothing to take.
TEST(AccuracyPart, TakesItsCallbacksBackWhenItGoes)
{
    ScriptPlatform platform;
    std::unique_ptr<TForm1> form = openWindow(platform);
    const std::size_t done = form->handlerDone.size(), told = form->results->onRecorded.size();
    {
        Accuracy extra(*form, *form->results);
        EXPECT_EQ(form->handlerDone.size(), done + 1);
        EXPECT_EQ(form->results->onRecorded.size(), told + 1);
    }
    EXPECT_EQ(form->handlerDone.size(), done);
    EXPECT_EQ(form->results->onRecorded.size(), told);
    // A figure and a count, each telling the parts that remain.
    circleOfSize(*form, "2");
    form->dispatch(form->w.Label51.onClick);
    EXPECT_EQ(form->s.MatrixDone, 1);
    EXPECT_DOUBLE_EQ(form->s.ExactArea, std::numbers::pi * 4);

    auto late = std::make_unique<Accuracy>(*form, *form->results);
    EXPECT_EQ(form->handlerDone.size(), done + 1);
    form.reset();
    late.reset();
    EXPECT_TRUE(platform.boxes.empty());
}
