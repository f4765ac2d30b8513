// What is put off or done before start (artwork read from what the build
// drew and shown on first show, the surface composed on first use, the text
// of closed pages laid out when they open, the widgets of controls made when
// they first show, the labels sized and fitted when first read) shows
// exactly what doing it all at once, drawing every picture at start, shows:
// the same window, run through the same steps both ways, pixel for pixel,
// with the keyboard going through the same controls in the same order.
#include "Form.h"
#include "ScriptPlatform.h"
#include "art/Artwork.h"
#include "figures/LandPlot.h"
#include "figures/PictureFigure.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

struct Shot {
    QString step;
    QImage surface; // what the counting methods read
    QImage window;  // what the screen shows, widgets included
    QStringList tab; // the controls Tab goes through, in order
};

// The controls that Tab reaches, from the window's start of the chain.
QStringList tabOrder(TForm1& f)
{
    QWidget& window = f.window();
    QStringList names;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&window) && w->isEnabled() && f.w.find(w->objectName()))
            names << w->objectName();
    return names;
}

// The window from creation through a few steps, with a picture of it after each.
std::vector<Shot> run(bool lazily)
{
    Picture::drawArtworkLazily = lazily;
    WindowSurface::composeLazily = lazily;
    Memo::setTextLazily = lazily;
    Control::makeWidgetsLazily = lazily;
    art::prebuilt = lazily;
    std::vector<Shot> shots;
    {
        ScriptPlatform platform;
        TForm1 f(platform);
        f.show();
        auto take = [&](const char* step) {
            QCoreApplication::processEvents(); // as the event loop does before a frame
            shots.push_back({QString::fromUtf8(step), f.surface.display().copy(), f.window().grab().toImage(),
                             tabOrder(f)});
        };
        take("start");
        for (int i = 0; i < 3; ++i)
            f.t.Timer1.fire(); // the opening card goes, the palette shows
        take("palette");
        f.picture->Image20Click();
        take("picture figure");
        f.landPlot->Image24Click();
        take("land plot");
        f.m.N4.click();
        take("help page");
        f.m.N8.click();
        take("another help page");
        f.w.Label22.onClick();
        take("two functions");
        EXPECT_EQ(f.w.Memo1.text(), art::helpPage(1)); // never shown, read all the same
    }
    Picture::drawArtworkLazily = true;
    WindowSurface::composeLazily = true;
    Memo::setTextLazily = true;
    Control::makeWidgetsLazily = true;
    art::prebuilt = true;
    return shots;
}

} // namespace

TEST(LazyStart, ShowsWhatDrawingEverythingAtOnceShows)
{
    const std::vector<Shot> eager = run(false);
    const std::vector<Shot> lazy = run(true);
    ASSERT_EQ(lazy.size(), eager.size());
    for (std::size_t i = 0; i < lazy.size(); ++i) {
        SCOPED_TRACE(lazy[i].step.toStdString());
        ASSERT_FALSE(eager[i].surface.isNull());
        ASSERT_FALSE(eager[i].window.isNull());
        EXPECT_EQ(lazy[i].surface, eager[i].surface);
        EXPECT_EQ(lazy[i].window, eager[i].window);
        EXPECT_EQ(lazy[i].tab, eager[i].tab);
    }
    // The steps change what is shown, so equal pictures are not equal by accident.
    EXPECT_NE(lazy.front().surface, lazy[2].surface);
    EXPECT_NE(lazy.front().window, lazy.back().window);
    EXPECT_GE(lazy.back().tab.size(), 3) << "the formula fields and the range take the keyboard";
}
