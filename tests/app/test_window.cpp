// The window: surface composition and read-back, repaint rules, event
// paths of the controls, the dispatcher and the window's own handlers.
#include "Form.h"
#include "InputEvents.h"
#include "ScriptPlatform.h"
#include "Shell.h"
#include "art/Artwork.h"
#include "state/FigureKind.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test builds a fresh form on a scripting platform and shows it. The synthetic mouse is bound
// to the form's top-level window, and `log` collects the lines that logMouse's handlers append.
struct Window : ::testing::Test {
    ScriptPlatform platform;
    std::unique_ptr<TForm1> form;
    QStringList log;

    void SetUp() override
    {
        form = std::make_unique<TForm1>(platform);
        form->show();
        // The mouse is made after the form because it needs the form's window to target.
        mouse = std::make_unique<SyntheticMouse>(&form->window());
    }
    std::unique_ptr<SyntheticMouse> mouse;
    // Maps a point given in the form's client coordinates to top-level window coordinates, which
    // is what the synthetic mouse takes.
    QPoint at(QPoint clientPoint) { return f().client().mapTo(&f().window(), clientPoint); }
    TForm1& f() { return *form; }
    // A graphic control has no widget of its own, so its client-relative windowRect offset plus
    // the local point is mapped from the client area. A windowed control maps the point through
    // its own widget.
    QPoint onWindow(Control& c, QPoint local)
    {
        if (c.isGraphic())
            return f().client().mapTo(&f().window(), c.windowRect().topLeft() + local);
        return c.widget()->mapTo(&f().window(), local);
    }
    // Replaces five handlers of the control with ones that each append one line, so a test can
    // compare the whole event sequence as a string list. Mouse coordinates are logged exactly as
    // the handler receives them.
    void logMouse(Control& c)
    {
        c.onMouseDown = [this](const MouseArgs& a) { log << QStringLiteral("down %1 %2").arg(a.x).arg(a.y); };
        c.onMouseMove = [this](const MouseArgs& a) { log << QStringLiteral("move %1 %2").arg(a.x).arg(a.y); };
        c.onMouseUp = [this](const MouseArgs& a) { log << QStringLiteral("up %1 %2").arg(a.x).arg(a.y); };
        c.onClick = [this] { log << QStringLiteral("click"); };
        c.onContextPopup = [this] { log << QStringLiteral("popup"); };
    }
};

} // namespace

TEST_F(Window, StartsAsDesignedAfterCreation)
{
    EXPECT_EQ(f().clientWidth(), 1340);
    EXPECT_EQ(f().clientHeight(), 717);
    EXPECT_EQ(f().window().pos(), QPoint(118, 136));
    EXPECT_TRUE(f().w.Image6.visible());
    EXPECT_FALSE(f().w.Image6.enabled());
    EXPECT_TRUE(f().w.Panel24.visible());
    EXPECT_FALSE(f().w.Panel2.visible());
    EXPECT_FALSE(f().m.N9.enabled());
    EXPECT_TRUE(f().m.N5.enabled());
    EXPECT_FALSE(f().s.AuthorName.isEmpty());
    // The plane picture shows through: axes at window column 913/914, row 277/278.
    EXPECT_EQ(f().d.ReadPixel(914, 400), colors::Axes);
    EXPECT_EQ(f().d.ReadPixel(1100, 278), colors::Axes);
    EXPECT_EQ(f().d.ReadPixel(700, 500), colors::PlaneBackground);
    // Under the author card (a panel) there is no surface.
    EXPECT_EQ(f().d.ReadPixel(800, 100), NoColor);
    // Column 1340 is one past the last column of the 1340-wide client area, and -1 is one before
    // the first, so both lie outside any surface.
    EXPECT_EQ(f().d.ReadPixel(-1, 0), NoColor);
    EXPECT_EQ(f().d.ReadPixel(1340, 0), NoColor);
}

TEST_F(Window, ShapesReadBackTheirExactBrush)
{
    Shape& base = f().w.Shape5;
    base.setBounds(700, 400, 30, 20);
    base.setBrushColor(colors::Base);
    base.show();
    EXPECT_EQ(f().d.ReadPixel(700, 400), colors::Base);
    // A 30x20 shape at 700,400 covers columns 700..729 and rows 400..419. So 729,419 is its last
    // pixel and column 730 already shows the plane.
    EXPECT_EQ(f().d.ReadPixel(729, 419), colors::Base);
    EXPECT_EQ(f().d.ReadPixel(730, 419), colors::PlaneBackground);
    // The figure lies above the base.
    Shape& fig = f().w.Shape3;
    fig.setBounds(710, 405, 10, 10);
    fig.setBrushColor(rgb(0, 128, 0));
    fig.show();
    EXPECT_EQ(f().d.ReadPixel(715, 410), rgb(0, 128, 0));
    // Hiding the upper shape shows what lies directly beneath it, the base, and not the plane
    // background.
    fig.hide();
    EXPECT_EQ(f().d.ReadPixel(715, 410), colors::Base);
    // Moving the base repaints both places.
    base.setLeft(760);
    EXPECT_EQ(f().d.ReadPixel(700, 400), colors::PlaneBackground);
    EXPECT_EQ(f().d.ReadPixel(760, 400), colors::Base);
}

TEST_F(Window, DirectPaintIsErasedByRepaintsAndKeptUnderPanels)
{
    DrawingSurface& d = f().d;
    d.SetPixel(700, 500, rgb(1, 2, 3));
    EXPECT_EQ(d.ReadPixel(700, 500), rgb(1, 2, 3));
    // Repainting Image6's area draws the plane picture over it again, which wipes the pixel set
    // directly.
    d.RepaintArea(f().w.Image6);
    EXPECT_EQ(d.ReadPixel(700, 500), colors::PlaneBackground);

    d.pen().color = rgb(4, 5, 6);
    d.Line(680, 450, 720, 450);
    EXPECT_EQ(d.ReadPixel(690, 450), rgb(4, 5, 6));
    // A window refresh also discards direct paint on the plane.
    d.WindowRefresh();
    EXPECT_EQ(d.ReadPixel(690, 450), colors::PlaneBackground);

    // Under a visible panel the screen shows no surface, but paint there
    // lands on the drawing; when the panel goes, the drawing shows as it is.
    Panel& p = f().w.Panel5; // 314, 237, 199 x 104
    p.show();
    // The screen read gives NoColor under the panel. ReadDrawing reads the drawing itself, so it
    // shows where the paint went.
    EXPECT_EQ(d.ReadPixel(320, 240), NoColor);
    d.SetPixel(320, 240, rgb(7, 8, 9));
    EXPECT_EQ(d.ReadDrawing(320, 240), rgb(7, 8, 9));
    p.hide();
    EXPECT_EQ(d.ReadPixel(320, 240), rgb(7, 8, 9));

    // Showing and hiding a windowed control leaves the paint beneath it.
    d.SetPixel(321, 240, rgb(10, 11, 12));
    p.show();
    EXPECT_EQ(d.ReadDrawing(321, 240), rgb(10, 11, 12));
    p.hide();
    EXPECT_EQ(d.ReadPixel(320, 240), rgb(7, 8, 9));
    EXPECT_EQ(d.ReadPixel(321, 240), rgb(10, 11, 12));
    // ... as does a help page over the plane, opened and closed.
    d.SetPixel(700, 480, rgb(13, 14, 15));
    // Menu item N4 opens Memo2 over the plane. Dispatching Memo2's click handler closes it again.
    f().m.N4.click();
    ASSERT_TRUE(f().w.Memo2.visible());
    EXPECT_EQ(d.ReadPixel(700, 480), NoColor);
    f().dispatch(f().w.Memo2.onClick);
    ASSERT_FALSE(f().w.Memo2.visible());
    EXPECT_EQ(d.ReadPixel(700, 480), rgb(13, 14, 15));
    // A repaint of the panel's area erases it.
    d.RepaintArea(p);
    // Panel5 lies left of the plane picture, so repainting its area gives the system window
    // background, not the plane colour.
    EXPECT_EQ(d.ReadPixel(320, 240), sys::WindowBackground);

    // Labels lie above the surface without hiding or repainting it.
    d.SetPixel(700, 410, rgb(7, 8, 9));
    f().w.Label59.show();
    EXPECT_EQ(d.ReadPixel(700, 410), rgb(7, 8, 9));
    f().w.Label59.hide();
    EXPECT_EQ(d.ReadPixel(700, 410), rgb(7, 8, 9));
}

// The flood fill from the picture's corner also covers the axes, as the first pair of checks
// shows. ClearPlanePicture restores the axes both in Image6's own image and on the surface.
// Image6's pixel 245,464 appears at window pixel 914,500.
TEST_F(Window, ClearingThePlanePictureKeepsItsAxes)
{
    f().d.PlaneFloodFill(0, 0, sys::Window, colors::PlaneBackground); // wipes everything
    EXPECT_EQ(f().w.Image6.pixel(245, 464), colors::PlaneBackground);
    EXPECT_EQ(f().d.ReadPixel(914, 500), colors::PlaneBackground);
    f().d.ClearPlanePicture();
    EXPECT_EQ(f().w.Image6.pixel(245, 464), colors::Axes);
    EXPECT_EQ(f().d.ReadPixel(914, 500), colors::Axes);
}

// The label sits inside Panel1, so it is a widget control. A left click logs down, click, up. A
// right click gives popup in place of click.
TEST_F(Window, LeftAndRightClicksOnAWidgetLabel)
{
    Label& l = f().w.Label9;
    f().w.Panel1.show();
    l.show();
    logMouse(l);
    mouse->click(onWindow(l, QPoint(5, 6)));
    mouse->click(onWindow(l, QPoint(7, 8)), Qt::RightButton);
    EXPECT_EQ(log, (QStringList{"down 5 6", "click", "up 5 6", "down 7 8", "popup", "up 7 8"}));

    log.clear();
    // A disabled label receives none of these events.
    l.setEnabled(false);
    mouse->click(onWindow(l, QPoint(5, 6)));
    EXPECT_TRUE(log.isEmpty());
}

// Trace: the press is at local 3,4 on the sight at 672,257. The move to 702,261 is reported as
// 702-672 = 30, 261-257 = 4, and the handler shifts the sight to 702. The next move gives 900-702
// = 198 and 100-257 = -157, and the sight moves to 900. The release there reports 0,-157.
TEST_F(Window, GraphicControlsKeepTheMouseWhileDragged)
{
    Shape& sight = f().w.Shape1; // 672, 257, 10 x 10
    sight.show();
    logMouse(sight);
    mouse->press(onWindow(sight, QPoint(3, 4)));
    // The handler moves the circle under the pointer, as the sight does.
    sight.onMouseMove = [&](const MouseArgs& a) {
        log << QStringLiteral("move %1 %2").arg(a.x).arg(a.y);
        sight.setLeft(sight.left() + a.x);
    };
    mouse->move(at(QPoint(702, 261)));
    mouse->move(at(QPoint(900, 100))); // far away: still ours
    mouse->release(at(QPoint(900, 100)));
    // Coordinates are relative to where the circle is at each event.
    EXPECT_EQ(log, (QStringList{"down 3 4", "move 30 4", "move 198 -157", "up 0 -157"}));
    EXPECT_EQ(sight.left(), 900);
}

// The knob's window column is 454 + 97 = 551. The first move reports x 40, so the handler moves
// the knob to 97 + 40 = 137. The second move is at the same x, so it reports 0, and y is 222 - 162
// = 60. This holds even though the point lies outside the panel.
TEST_F(Window, WidgetsInPanelsKeepTheMouseWhileDragged)
{
    f().w.Panel22.show(); // 454, 104
    Picture& knob = f().w.Image9; // 97, 58 in the panel
    logMouse(knob);
    knob.onMouseMove = [&](const MouseArgs& a) {
        log << QStringLiteral("move %1 %2").arg(a.x).arg(a.y);
        knob.setLeft(knob.left() + a.x);
    };
    mouse->press(onWindow(knob, QPoint(2, 3)));
    mouse->move(at(QPoint(454 + 97 + 40, 104 + 58 + 3)));   // 40 px right of the knob's left edge
    mouse->move(at(QPoint(454 + 97 + 40, 104 + 58 + 60))); // below the panel: still the knob's
    mouse->release(at(QPoint(454 + 97 + 40, 104 + 58 + 60)));
    EXPECT_EQ(log, (QStringList{"down 2 3", "move 40 3", "move 0 60", "up 0 60"}));
    EXPECT_EQ(knob.left(), 137);
}

// Image6 starts disabled, as the first test checks, so clicks reach none of its handlers until it
// is enabled.
TEST_F(Window, DisabledGraphicControlsGetNoMouse)
{
    logMouse(f().w.Image6);
    mouse->click(onWindow(f().w.Image6, QPoint(10, 10)));
    EXPECT_TRUE(log.isEmpty());
    f().w.Image6.setEnabled(true);
    mouse->click(onWindow(f().w.Image6, QPoint(10, 10)));
    EXPECT_EQ(log, (QStringList{"down 10 10", "click", "up 10 10"}));
}

// onKeyDown receives the platform's key code and onKeyPress the character, and they can differ.
// For the period key, down is 190 and press is 46. Clearing the character in onKeyPress drops the
// key, so 'x' makes no change. Replacing it inserts the new character, so '.' becomes ','.
// Backspace and Return reach both handlers, and only Backspace changes the text.
TEST_F(Window, EditKeysComeInThePlatformsOrderAndCanBeSwallowed)
{
    Edit& e = f().w.Edit3;
    f().w.Panel12.show();
    e.show();
    e.onKeyDown = [&](int& key) { log << QStringLiteral("down %1").arg(key); };
    e.onKeyPress = [&](QChar& key) {
        log << QStringLiteral("press %1").arg(key.unicode());
        if (key == 'x')
            key = QChar(); // swallowed
        if (key == '.')
            key = ','; // replaced
    };
    e.onChange = [&] { log << QStringLiteral("change ") + e.text(); };
    QTest::keyClick(e.widget(), Qt::Key_1, Qt::NoModifier);
    QTest::keyClick(e.widget(), Qt::Key_X, Qt::NoModifier);
    QTest::keyClick(e.widget(), Qt::Key_Period, Qt::NoModifier);
    QTest::keyClick(e.widget(), Qt::Key_Backspace, Qt::NoModifier);
    QTest::keyClick(e.widget(), Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(log, (QStringList{"down 49", "press 49", "change 1", "down 88", "press 120", "down 190", "press 46",
                                "change 1,", "down 8", "press 8", "change 1", "down 13", "press 13"}));
    // Writing the same text again is no change.
    log.clear();
    // Setting the text the edit already holds fires no onChange. Only an actual change does.
    e.setText(QStringLiteral("1"));
    EXPECT_TRUE(log.isEmpty());
    e.setText(QStringLiteral("2"));
    EXPECT_EQ(log, QStringList{"change 2"});
}

// Pasted text is fed through onKeyPress. While the filter clears every character, Ctrl+V inserts
// nothing. Once it allows them, the whole clipboard text arrives.
TEST_F(Window, PastingGoesThroughTheKeyFilter)
{
    Edit& e = f().w.Edit3;
    f().w.Panel12.show();
    e.show();
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    bool allow = false;
    e.onKeyPress = [&](QChar& key) {
        if (!allow)
            key = QChar();
    };
    QTest::keyClick(e.widget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.text(), QString());
    allow = true;
    QTest::keyClick(e.widget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.text(), QStringLiteral("12"));
}

// An AppError thrown from a click handler is caught by the dispatcher and shown as exactly one
// error box with its message. Later clicks still reach the label's new handler.
TEST_F(Window, AnEscapingErrorIsShownAndTheWindowStaysUsable)
{
    Label& l = f().w.Label25;
    l.onClick = [] { throw AppError(QStringLiteral("'' is not a valid floating point value")); };
    mouse->click(onWindow(l, QPoint(5, 5)));
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_TRUE(platform.boxes[0].error);
    EXPECT_EQ(platform.boxes[0].text, QStringLiteral("'' is not a valid floating point value"));
    int clicks = 0;
    l.onClick = [&] { ++clicks; };
    mouse->click(onWindow(l, QPoint(5, 5)));
    EXPECT_EQ(clicks, 1);
}

// Only the increments for i = 0..4 may run. At i = 5 the nested dispatch closes the window through
// N1Click. The PumpEvents that follows must leave the outer handler before ++done, and the
// dispatcher must show no box for that.
TEST_F(Window, ClosingDuringAPumpedLoopEndsTheLoopQuietly)
{
    int done = 0;
    f().dispatch([&] {
        for (int i = 0; i < 10000; ++i) {
            if (i == 5)
                f().dispatch([&] { f().shell->N1Click(); }); // as if the menu came in between
            f().d.PumpEvents();
            ++done;
        }
    });
    EXPECT_EQ(done, 5);
    EXPECT_TRUE(f().closed());
    EXPECT_TRUE(platform.boxes.empty());
}

// After two ticks Panel24 is 12 high. The third tick hides the opening panels and Label34 and
// shows palette Panel2. Every later tick shows Panel2 again, whatever hid it.
TEST_F(Window, OpeningAnimationKeepsThePaletteVisible)
{
    f().t.Timer1.fire();
    f().t.Timer1.fire();
    EXPECT_EQ(f().w.Panel24.height(), 12);
    EXPECT_FALSE(f().w.Panel2.visible());
    f().t.Timer1.fire();
    EXPECT_FALSE(f().w.Panel24.visible());
    EXPECT_FALSE(f().w.Panel18.visible());
    EXPECT_FALSE(f().w.Label34.visible());
    EXPECT_TRUE(f().w.Panel2.visible());
    f().w.Panel2.hide(); // whatever hides it, the next tick brings it back
    f().t.Timer1.fire();
    EXPECT_TRUE(f().w.Panel2.visible());
}

// The first tick leaves the caption empty and turns on double buffering. Each later tick adds one
// character of AuthorName.
TEST_F(Window, AuthorNameIsTypedOut)
{
    f().t.Timer2.fire();
    EXPECT_EQ(f().w.Label34.caption(), QString());
    EXPECT_TRUE(f().doubleBuffered());
    f().t.Timer2.fire();
    f().t.Timer2.fire();
    EXPECT_EQ(f().w.Label34.caption(), f().s.AuthorName.left(2));
}

// A tick while the timer is stopped changes nothing. Once started, the Enter label's colour goes
// from white to window text, then to red. Timer4 does the same for the Delete label, Label134.
TEST_F(Window, EnterAndDeleteKeysBlinkOnlyWhileTheirTimersRun)
{
    Label& enter = f().w.Label132;
    EXPECT_EQ(enter.fontColor(), rgb(255, 255, 255));
    f().t.Timer3.fire(); // stopped: nothing happens
    EXPECT_EQ(enter.fontColor(), rgb(255, 255, 255));
    f().t.Timer3.start();
    f().t.Timer3.fire();
    EXPECT_EQ(enter.fontColor(), sys::WindowText);
    f().t.Timer3.fire();
    EXPECT_EQ(enter.fontColor(), rgb(255, 0, 0));
    f().t.Timer4.start();
    f().t.Timer4.fire();
    EXPECT_EQ(f().w.Label134.fontColor(), sys::WindowText);
}

// The base moves 7 px per tick: 228 + 14 * 7 = 326. One more full step would give 333, past the
// stop line, so it stops at 328 and stays there. The timer is still enabled afterwards.
TEST_F(Window, BaseSlidesDownAndStopsOnItsLine)
{
    f().s.PlaneCentreY = 278;
    f().s.BoxTop = 1; // stop line 278 + 50 = 328
    Shape& base = f().w.Shape5;
    base.setBounds(864, 228, 100, 100);
    base.show();
    f().t.Timer5.start();
    for (int i = 0; i < 14; ++i)
        f().t.Timer5.fire();
    EXPECT_EQ(base.top(), 326);
    f().t.Timer5.fire();
    EXPECT_EQ(base.top(), 328);
    f().t.Timer5.fire();
    EXPECT_EQ(base.top(), 328);
    EXPECT_TRUE(f().t.Timer5.enabled());
}

// Three Timer1 ticks finish the opening animation, so palette Panel2 is showing before the figure
// icon is clicked.
TEST_F(Window, HelpPagesPlaceThingsWhereTheWindowShowsThem)
{
    f().t.Timer1.fire();
    f().t.Timer1.fire();
    f().t.Timer1.fire();
    // The tour says the digit keypad appears above the figure palette: a
    // figure choice brings it there.
    mouse->click(onWindow(f().w.Image10, QPoint(10, 10)));
    ASSERT_TRUE(f().w.Panel10.showing());
    const QRect keypad = f().w.Panel10.windowRect(), palette = f().w.Panel2.windowRect();
    EXPECT_LT(keypad.bottom(), palette.top());
    EXPECT_LT(f().w.Panel7.windowRect().bottom(), palette.top());
    const QString tour = art::helpPage(2);
    EXPECT_TRUE(tour.contains(QStringLiteral("появляется над панелью фигур")));
    EXPECT_FALSE(tour.contains(QStringLiteral("под панелью")));

    // The sight's readout lies in the upper left corner of the plane.
    const QRect plane = f().w.Image6.windowRect(), readout = f().w.Label13.windowRect();
    // The readout must start inside the plane and left of and above its centre, which is the
    // upper-left quarter.
    EXPECT_TRUE(plane.contains(readout.topLeft()));
    EXPECT_LT(readout.left(), plane.center().x());
    EXPECT_LT(readout.top(), plane.center().y());
    EXPECT_TRUE(art::helpPage(5).contains(QStringLiteral("в левом верхнем углу плоскости показывается координата X")));
}
