// What is put off or done before start (artwork read from what the build
// drew and shown on first show, the surface composed on first use, the text
// of closed pages laid out when they open) shows exactly what doing it all
// at once, drawing every picture at start, shows: the same window, run
// through the same steps both ways, pixel for pixel.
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
};

// The window from creation through a few steps, with a picture of it after each.
std::vector<Shot> run(bool lazily)
{
    Picture::drawArtworkLazily = lazily;
    WindowSurface::composeLazily = lazily;
    Memo::setTextLazily = lazily;
    art::prebuilt = lazily;
    std::vector<Shot> shots;
    {
        ScriptPlatform platform;
        TForm1 f(platform);
        f.show();
        auto take = [&](const char* step) {
            QCoreApplication::processEvents(); // as the event loop does before a frame
            shots.push_back({QString::fromUtf8(step), f.surface.display().copy(), f.window().grab().toImage()});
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
        EXPECT_EQ(f.w.Memo1.text(), art::helpPage(1)); // never shown, read all the same
    }
    Picture::drawArtworkLazily = true;
    WindowSurface::composeLazily = true;
    Memo::setTextLazily = true;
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
    }
    // The steps change what is shown, so equal pictures are not equal by accident.
    EXPECT_NE(lazy.front().surface, lazy[2].surface);
    EXPECT_NE(lazy.front().window, lazy.back().window);
}
