// The shared state, the figure catalogue and the coordinate plane.
#include "state/AppState.h"
#include "state/FigureKind.h"
#include "state/Numbers.h"
#include "state/Plane.h"

#include <QSet>
#include <gtest/gtest.h>

// A fresh state reads as zero, an empty string and false through field(). Values written straight
// into members then read back by name: arrays through an index, scalars with none.
TEST(AppState, StartsEmptyAndReadsFieldsByName)
{
    AppState s;
    EXPECT_EQ(std::get<double>(*s.field("PlaneCentreX")), 0.0);
    EXPECT_EQ(std::get<QString>(*s.field("FigureName")), QString());
    EXPECT_EQ(std::get<bool>(*s.field("DragActive")), false);
    s.BaseArea = 16;
    s.FigureName = QString::fromUtf8(kind::Square);
    s.ValuesF1[3] = -1.25;
    // Index 200000 is accepted here, so ContourX holds far more entries than ValuesF1, which stops
    // at 20000.
    s.ContourX[200000] = 7;
    EXPECT_EQ(std::get<double>(*s.field("BaseArea")), 16.0);
    EXPECT_EQ(std::get<QString>(*s.field("FigureName")), QStringLiteral("Квадрат"));
    EXPECT_EQ(std::get<double>(*s.field("ValuesF1", 3)), -1.25);
    EXPECT_EQ(std::get<double>(*s.field("ContourX", 200000)), 7.0);
    // Arrays need an index inside their capacity; scalars take none.
    EXPECT_FALSE(s.field("ValuesF1").has_value());
    // 20001 is one past the last index ValuesF1 takes: the next test writes index 20000 without
    // error and 20001 with one.
    EXPECT_FALSE(s.field("ValuesF1", 20001).has_value());
    EXPECT_FALSE(s.field("BaseArea", 1).has_value());
    EXPECT_FALSE(s.field("NoSuchField").has_value());
    EXPECT_TRUE(s.hasField("TabX2"));
}

TEST(AppState, ArraysRefuseIndicesOutsideTheirCapacity)
{
    AppState s;
    EXPECT_NO_THROW(s.ValuesF1[20000] = 1);
    // Indices below zero are refused as well, so the accepted range runs from 0 up to the
    // capacity.
    EXPECT_THROW(s.ValuesF1[20001] = 1, AppError);
    EXPECT_THROW(s.TabX1[-1] = 1, AppError);
    // The refused write is caught here so that the message it carries can be checked.
    try {
        s.McPointX[20001] = 0;
    } catch (const AppError& e) {
        EXPECT_STREQ(e.what(), "Range check error");
    }
}

TEST(FigureKind, NamesMatchExactly)
{
    // The circle and the name that starts with a comma share the colour (51, 153, 255). The drawn
    // figure's name matches only with its two trailing blanks.
    EXPECT_EQ(figureColor(QStringLiteral("Круг")), rgb(51, 153, 255));
    EXPECT_EQ(figureColor(QStringLiteral("Квадрат")), rgb(0, 128, 0));
    EXPECT_EQ(figureColor(QStringLiteral(", ограниченная графиками функций")), rgb(51, 153, 255));
    EXPECT_EQ(figureColor(QStringLiteral("Рисованная фигура  ")), rgb(255, 140, 75));
    // A comma, a blank or letter case make another name.
    EXPECT_FALSE(figureColor(QStringLiteral("ограниченная графиками функций")).has_value());
    EXPECT_FALSE(figureColor(QStringLiteral("Рисованная фигура")).has_value());
    EXPECT_FALSE(figureColor(QStringLiteral("Круг ")).has_value());
    EXPECT_FALSE(figureColor(QStringLiteral("круг")).has_value());
    // The base colour and (0, 102, 204) count as catalogue colours, while the plane's background
    // does not.
    EXPECT_TRUE(isCatalogueColor(colors::Base));
    EXPECT_TRUE(isCatalogueColor(rgb(0, 102, 204)));
    EXPECT_FALSE(isCatalogueColor(colors::PlaneBackground));
}

TEST(CoordinatePlane, CentreAndMapping)
{
    // Round takes 914.5 down to 914, not up to 915.
    EXPECT_EQ(Round(plane::Left + plane::Width / 2.0), plane::CentreX); // 914.5 rounds to 914
    EXPECT_EQ(Round(plane::Top + plane::Height / 2.0), plane::CentreY);
    AppState s;
    s.PlaneCentreX = plane::CentreX;
    s.PlaneCentreY = plane::CentreY;
    // One plane unit is 50 pixels, and y grows upward. So x = 1 gives 914 + 50 = 964, y = 1 gives
    // 278 − 50 = 228, and −4.9 gives 914 − 245 = 669. One pixel back is 1/50 = 0.02.
    EXPECT_EQ(planeToWindowX(s, 1), 964);
    EXPECT_EQ(planeToWindowY(s, 1), 228);
    EXPECT_EQ(planeToWindowX(s, -4.9), 669);
    EXPECT_DOUBLE_EQ(windowToPlaneX(s, 914), 0.0);
    EXPECT_DOUBLE_EQ(windowToPlaneY(s, 278), 0.0);
    EXPECT_DOUBLE_EQ(windowToPlaneX(s, 915), 0.02);
}

TEST(CoordinatePlane, PictureHasAxesTicksAndNoCatalogueColour)
{
    const QImage img = plane::designPicture();
    // Both axes are two pixels thick: columns 244 and 245, rows 241 and 242.
    ASSERT_EQ(img.size(), QSize(491, 484));
    auto at = [&](int x, int y) { return Color(img.pixel(x, y) & 0xFFFFFF); };
    const Color black = colors::Axes, bg = colors::PlaneBackground;
    for (int y : {0, 100, 483}) {
        EXPECT_EQ(at(244, y), black);
        EXPECT_EQ(at(245, y), black);
    }
    for (int x : {0, 100, 490}) {
        EXPECT_EQ(at(x, 241), black);
        EXPECT_EQ(at(x, 242), black);
    }
    EXPECT_EQ(at(246, 100), bg);
    EXPECT_EQ(at(100, 240), bg);
    // Ticks every 50 pixels from column 245 and row 242, two pixels beyond the axis.
    for (int col : {45, 95, 145, 195, 295, 345, 395, 445}) {
        EXPECT_EQ(at(col, 239), black) << col;
        EXPECT_EQ(at(col, 244), black) << col;
        // Each tick on the horizontal axis spans rows 239 to 244 and is a single column wide.
        EXPECT_EQ(at(col, 237), bg) << col;
        EXPECT_EQ(at(col + 1, 239), bg) << col;
    }
    for (int row : {42, 92, 142, 192, 292, 342, 392, 442}) {
        // Each tick on the vertical axis spans columns 242 to 247.
        EXPECT_EQ(at(242, row), black) << row;
        EXPECT_EQ(at(247, row), black) << row;
        EXPECT_EQ(at(248, row), bg) << row;
    }
    QSet<Color> seen;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            seen.insert(at(x, y));
    // The picture holds exactly these four colours, and none of them is a catalogue colour.
    EXPECT_EQ(seen, (QSet<Color>{bg, black, colors::PlaneDigitFill, colors::PlaneLetters}));
    for (Color c : seen)
        EXPECT_FALSE(isCatalogueColor(c)) << c;
}
