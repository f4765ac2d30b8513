// Where the window goes and at what scale on screens of different sizes.
#include "ScreenFit.h"

#include <gtest/gtest.h>

TEST(ScreenFit, ScaleAndPlaceForScreensOfEverySize)
{
    // Expected values worked out by hand: the scale is the smaller of the two
    // ratios, cut down to whole rows of the 736-row window; the position is
    // (118, 136) clamped into the area.
    const struct {
        QRect available;
        double scale;
        QPoint scaledPlace; // placement of the scaled-down window, in the scaled area
    } cases[] = {
        {{0, 0, 1600, 1000}, 1.0, {118, 136}},             // large: the design place
        {{0, 0, 1920, 1040}, 1.0, {118, 136}},
        {{0, 0, 1366, 768}, 1.0, {26, 32}},                // fits after a move only
        {{0, 0, 1458, 872}, 1.0, {118, 136}},              // exactly fits at its place
        {{0, 0, 1457, 872}, 1.0, {117, 136}},
        {{0, 32, 1366, 736}, 1.0, {26, 32}},               // a panel along the top
        {{0, 0, 1366, 728}, 728.0 / 736, {41, 0}},         // a taskbar along the bottom: 1381 x 736
        {{0, 0, 1024, 600}, 562.0 / 736, {1, 49}},         // 1024/1340 the smaller ratio: 1341 x 785
        {{0, 0, 1280, 800}, 703.0 / 736, {0, 101}},        // 1280/1340: 703,04 rows; 1340 x 837
        {{0, 0, 800, 600}, 439.0 / 736, {1, 136}},         // 1341 x 1005
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.available.width() << "x" << c.available.height());
        const double scale = fitScale(c.available, DesignWindowSize);
        EXPECT_DOUBLE_EQ(scale, c.scale);
        if (scale >= 1.0) {
            EXPECT_EQ(fitPosition(c.available, DesignWindowSize, DesignWindowPlace), c.scaledPlace);
        } else {
            // The area as the scaled application sees it holds the window.
            const QRect scaled(QPoint(int(c.available.left() / scale), int(c.available.top() / scale)),
                               QSize(int(c.available.width() / scale), int(c.available.height() / scale)));
            EXPECT_GE(scaled.width(), DesignWindowSize.width());
            EXPECT_GE(scaled.height(), DesignWindowSize.height());
            EXPECT_EQ(fitPosition(scaled, DesignWindowSize, DesignWindowPlace), c.scaledPlace);
            EXPECT_LE(scale * DesignWindowSize.width(), c.available.width());
            EXPECT_LE(scale * DesignWindowSize.height(), c.available.height());
        }
    }
    // A window larger than the area goes to its top left corner.
    EXPECT_EQ(fitPosition(QRect(10, 20, 500, 400), DesignWindowSize, DesignWindowPlace), QPoint(10, 20));
    EXPECT_EQ(fitScale(QRect(), DesignWindowSize), 1.0);
}

// The windows added beside the main one: scaled to the screen's free area,
// then right of the main window where there is room, left of it, or over it
// at its right edge, always inside the area.
TEST(ScreenFit, AddedWindowsBesideTheMainOne)
{
    // Worked out by hand. The main window shows at `owner`: on 1366 × 768 it
    // moved to (26, 32); on a 1366 × 728 area it is scaled to 728/736 and
    // shows 1326 × 728 at (40, 0); on 1024 × 600 at 562/736, 1024 × 562 at
    // (0, 38). The exact window is 620 × 600, the convergence 900 × 740.
    const QSize exact(620, 600), convergence(900, 740);
    const struct {
        const char* what;
        QRect available, owner;
        QSize size;
        QPoint at;
        double scale;
        QSize shown;
    } cases[] = {
        {"room on the right", {0, 0, 2560, 1440}, {118, 136, 1340, 736}, exact, {1466, 136}, 1.0, exact},
        {"room on the left only", {0, 0, 2560, 1440}, {1000, 100, 1340, 736}, exact, {372, 100}, 1.0, exact},
        // 1458 − 620 = 838 and 1458 − 900 = 558: over the main window.
        {"1600 × 1000, exact", {0, 0, 1600, 1000}, {118, 136, 1340, 736}, exact, {838, 136}, 1.0, exact},
        {"1600 × 1000, convergence", {0, 0, 1600, 1000}, {118, 136, 1340, 736}, convergence, {558, 136}, 1.0,
         convergence},
        // 1366 − 620 = 746; 1366 − 900 = 466, and 768 − 740 = 28 rows up.
        {"1366 × 768, exact", {0, 0, 1366, 768}, {26, 32, 1340, 736}, exact, {746, 32}, 1.0, exact},
        {"1366 × 768, convergence", {0, 0, 1366, 768}, {26, 32, 1340, 736}, convergence, {466, 28}, 1.0,
         convergence},
        // A 40-pixel taskbar: 728 rows. 900 · 728/740 = 885,4, so 886 wide.
        {"1366 × 728, exact", {0, 0, 1366, 728}, {40, 0, 1326, 728}, exact, {746, 0}, 1.0, exact},
        {"1366 × 728, convergence", {0, 0, 1366, 728}, {40, 0, 1326, 728}, convergence, {480, 0}, 728.0 / 740,
         {886, 728}},
        // A panel along the top: the window starts below it; 736/740 gives
        // 900 · 736/740 = 895,1, so 896 wide.
        {"panel on top, exact", {0, 32, 1366, 736}, {26, 32, 1340, 736}, exact, {746, 32}, 1.0, exact},
        {"panel on top, convergence", {0, 32, 1366, 736}, {26, 32, 1340, 736}, convergence, {470, 32}, 736.0 / 740,
         {896, 736}},
        // 1024 × 600: the exact window just fits the height; the convergence
        // window at 600/740, 900 · 600/740 = 729,7, so 730 wide.
        {"1024 × 600, exact", {0, 0, 1024, 600}, {0, 38, 1024, 562}, exact, {404, 0}, 1.0, exact},
        {"1024 × 600, convergence", {0, 0, 1024, 600}, {0, 38, 1024, 562}, convergence, {294, 0}, 600.0 / 740,
         {730, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Placement p = placeBeside(c.available, c.owner, c.size);
        EXPECT_EQ(p.at, c.at);
        EXPECT_DOUBLE_EQ(p.scale, c.scale);
        EXPECT_EQ(p.shown, c.shown);
        EXPECT_TRUE(c.available.contains(QRect(p.at, p.shown)));
    }
}
