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
