// The pictures of the window and the help pages.
#include "ColourRegion.h"
#include "art/Artwork.h"
#include "state/FigureKind.h"

#include <QFontInfo>
#include <QResource>
#include <QSet>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Colour constants are bare 24-bit RGB values with no alpha byte, so they are only ever compared
// against pixels after `rgbOf` or an explicit `& 0xFFFFFFu` mask.
constexpr QRgb FigureGreen = 0x00C800;  // RGB(0,200,0)
constexpr QRgb BaseColour = 0xD2FFFF;   // RGB(210,255,255)
constexpr QRgb PlotGreen = 0x23B14D;    // RGB(35,177,77)

// Drops the alpha byte so that a pixel can be compared with the constants above whatever its
// alpha; for example, 0xFF00C800 becomes 0x00C800, which is FigureGreen.
QRgb rgbOf(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; }

// Pixels of colour `c`, their 4-connected groups, and their bounding box.
ColourRegion regionOf(const QImage& img, QRgb c)
{
    // The predicate matches on RGB alone, so a partly transparent pixel of colour `c` still counts
    // toward the region.
    return colourRegion(img.width(), img.height(), [&](int x, int y) { return rgbOf(img, x, y) == c; });
}

// Only the figure and the land plot may carry catalogue colours. Every other name gets an empty
// set, so any catalogue colour in it is foreign, and it must also show at least eight colours.
QSet<QRgb> allowedCatalogueColours(const QString& name)
{
    if (name == "ProizvolRisunok")
        return {FigureGreen, BaseColour};
    if (name == "Uchastok")
        return {PlotGreen};
    return {};
}

} // namespace

TEST(Artwork, EveryPictureHasItsSizeAndKeepsOffTheCatalogue)
{
    QSet<QString> names;
    // The set holds the names seen so far, so a name listed twice fails on its second occurrence.
    for (const art::PictureInfo& info : art::pictures()) {
        SCOPED_TRACE(info.name);
        EXPECT_FALSE(names.contains(info.name));
        names.insert(info.name);

        const QImage img = art::picture(info.name);
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(info.width, info.height));
        const QSet<QRgb> allowed = allowedCatalogueColours(info.name);
        QSet<QRgb> colours;
        // `foreign` counts visible pixels in a catalogue colour outside `allowed`, while the two
        // alpha counters feed the opacity checks below.
        int foreign = 0, partialAlpha = 0, transparentPixels = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb px = img.pixel(x, y);
                const int a = qAlpha(px);
                // Fully clear pixels are skipped first, so whatever RGB they hold neither adds a
                // colour nor counts as foreign.
                if (a == 0) {
                    ++transparentPixels;
                    continue;
                }
                if (a != 255)
                    ++partialAlpha;
                // Colours are gathered by RGB only, so one colour at two alpha levels counts once
                // toward the eight.
                colours.insert(px & 0xFFFFFFu);
                if (isCatalogueColor(px & 0xFFFFFFu) && !allowed.contains(px & 0xFFFFFFu))
                    ++foreign;
            }
        EXPECT_EQ(foreign, 0) << "pixels in a colour the counting methods recognise";
        // An opaque picture may have no pixel below alpha 255. A transparent one needs at least
        // one fully clear pixel, and one drawn on the window surface may use only full or zero
        // alpha.
        if (!info.transparent) {
            EXPECT_EQ(partialAlpha + transparentPixels, 0) << "an opaque picture shows through";
        } else {
            EXPECT_GT(transparentPixels, 0);
            if (info.onSurface) {
                EXPECT_EQ(partialAlpha, 0) << "partial alpha on the window surface";
            }
        }
        // Artwork, not a flat box: many colours except in the two-colour figure.
        if (allowed.isEmpty()) {
            EXPECT_GE(colours.size(), 8);
        }
    }
    // An unknown name and the empty name both give a null image rather than a failure.
    EXPECT_TRUE(art::picture("Image6").isNull());
    EXPECT_TRUE(art::picture("").isNull());
}

TEST(Artwork, MenuPicturesAreSmallAndKeepOffTheCatalogue)
{
    // Each item must be 16 x 16 with more than 40 of its 256 pixels visible, and no visible pixel
    // may be in a catalogue colour.
    for (const char* item : {"N3", "N4", "N9", "N10", "N11"}) {
        SCOPED_TRACE(item);
        const QImage img = art::menuPicture(item);
        ASSERT_EQ(img.size(), QSize(16, 16));
        int visible = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb px = img.pixel(x, y);
                if (qAlpha(px) == 0)
                    continue;
                ++visible;
                EXPECT_FALSE(isCatalogueColor(px & 0xFFFFFFu)) << x << "," << y;
            }
        EXPECT_GT(visible, 40);
    }
    // An item outside the menu's list has no picture.
    EXPECT_TRUE(art::menuPicture("N7").isNull());
}

// The pictures the program shows are read from what the build drew with the
// same routines: the resource of every picture is there, and every pixel and
// the format are those of the picture drawn here and now.
TEST(Artwork, StoredPicturesAreWhatTheRoutinesDraw)
{
    // The stored pictures exist only when the build drew them in advance, so the rest of the test
    // needs this flag.
    ASSERT_TRUE(art::prebuilt);
    QStringList resources;
    // `resources` and `pairs` are filled in the same order, so index i of each names and holds the
    // same picture; menu pictures are stored under a "menu-" prefix.
    std::vector<std::pair<QImage, QImage>> pairs; // stored, drawn
    for (const art::PictureInfo& info : art::pictures()) {
        resources << QString::fromUtf8(info.name);
        pairs.emplace_back(art::picture(info.name), art::drawnPicture(info.name));
    }
    for (const QString& item : art::menuPictureItems()) {
        resources << "menu-" + item;
        pairs.emplace_back(art::menuPicture(item), art::drawnMenuPicture(item));
    }
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        SCOPED_TRACE(resources[int(i)].toStdString());
        EXPECT_TRUE(QResource(":/artwork/" + resources[int(i)]).isValid());
        const auto& [stored, drawn] = pairs[i];
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(stored.format(), drawn.format());
        EXPECT_EQ(stored, drawn);
    }
    // Drawn afresh, not the stored picture handed back.
    EXPECT_NE(art::drawnPicture("Notebook").constBits(), art::picture("Notebook").constBits());
}

TEST(Artwork, KeepOffCatalogueMovesOnlyCatalogueColoursByOneStep)
{
    const auto& catalogue = catalogueColors();
    const QRgb ordinary = 0xFF406080;
    // The row holds one pixel per catalogue colour, then an ordinary colour at index size(), then
    // PlotGreen at size()+1, which the call below is told to keep.
    QImage img(int(catalogue.size()) + 2, 1, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < int(catalogue.size()); ++i)
        img.setPixel(i, 0, 0xFF000000u | catalogue[i]);
    img.setPixel(int(catalogue.size()), 0, ordinary);
    img.setPixel(int(catalogue.size()) + 1, 0, 0xFF000000u | PlotGreen);

    art::keepOffCatalogue(img, {PlotGreen});

    for (int i = 0; i < int(catalogue.size()); ++i) {
        const QRgb after = img.pixel(i, 0);
        SCOPED_TRACE(i);
        EXPECT_EQ(qAlpha(after), 255);
        // PlotGreen, if it is in the catalogue, is exempt and must keep its exact colour.
        if (catalogue[i] == PlotGreen) {
            EXPECT_EQ(after & 0xFFFFFFu, PlotGreen);
            continue;
        }
        EXPECT_FALSE(isCatalogueColor(after & 0xFFFFFFu));
        const QRgb before = catalogue[i];
        const int dr = std::abs(qRed(after) - qRed(before));
        const int dg = std::abs(qGreen(after) - qGreen(before));
        const int db = std::abs(qBlue(after) - qBlue(before));
        // The channel differences summing to 1 means exactly one channel moved by one, for example
        // (10,20,30) becoming (10,20,31).
        EXPECT_EQ(dr + dg + db, 1);
    }
    // A colour outside the catalogue keeps all 32 bits, alpha included.
    EXPECT_EQ(img.pixel(int(catalogue.size()), 0), ordinary);
    EXPECT_EQ(img.pixel(int(catalogue.size()) + 1, 0) & 0xFFFFFFu, PlotGreen);
}

TEST(Artwork, PictureFigureIsOneGreenShapeOnTheBase)
{
    const QImage img = art::picture("ProizvolRisunok");
    ASSERT_EQ(img.size(), QSize(315, 206));
    int others = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = rgbOf(img, x, y);
            if (c != FigureGreen && c != BaseColour)
                ++others;
            // Only the outermost rows and columns must be the base, so the figure never touches
            // the border.
            const bool edge = x == 0 || y == 0 || x == img.width() - 1 || y == img.height() - 1;
            if (edge) {
                EXPECT_EQ(c, BaseColour) << "the base reaches every edge: " << x << "," << y;
            }
        }
    EXPECT_EQ(others, 0);
    const ColourRegion figure = regionOf(img, FigureGreen);
    EXPECT_EQ(figure.groups, 1);
    // The figure must cover 40 to 70 percent of the 315 x 206 = 64890 pixels, which is more than
    // 25956 and fewer than 45423.
    EXPECT_GT(figure.pixels, img.width() * img.height() * 4 / 10);
    EXPECT_LT(figure.pixels, img.width() * img.height() * 7 / 10);
}

TEST(Artwork, LandPlotIsOneRegionSpanningTheMap)
{
    const QImage img = art::picture("Uchastok");
    ASSERT_EQ(img.size(), QSize(267, 201));
    const ColourRegion plot = regionOf(img, PlotGreen);
    EXPECT_EQ(plot.groups, 1);
    // The plot must cover 35 to 65 percent of 267 x 201 = 53667 pixels, which is more than 18783
    // and fewer than 34883.
    EXPECT_GT(plot.pixels, img.width() * img.height() * 35 / 100);
    EXPECT_LT(plot.pixels, img.width() * img.height() * 65 / 100);
    // The inner rectangle is the image inset by 20 on each side, QRect(20, 20, 227, 161), and the
    // plot's bounding box must cover it.
    const QRect inner = QRect(QPoint(0, 0), img.size()).adjusted(20, 20, -20, -20);
    EXPECT_TRUE(plot.box.contains(inner)) << "the plot reaches nearly to the edges";
    // The box must still miss the full image, so at least one edge row or column holds no plot.
    EXPECT_FALSE(plot.box.contains(QRect(QPoint(0, 0), img.size())));
}

TEST(Artwork, HelpPagesFitTheirMemos)
{
    const QFont font = art::helpFont();
    ASSERT_EQ(QFontInfo(font).family(), QString("Liberation Sans Narrow"));
    EXPECT_TRUE(QFontInfo(font).bold());
    EXPECT_EQ(QFontInfo(font).pixelSize(), 12);

    // Captions of the program that each page quotes.
    const QList<QStringList> quoted = {
        {},
        {"Нажать на любой объект", "Создать f(x ) или удалить", "Выход из программы"},
        {"Ввод", "Delete", "Пример функций", "Выбрать функцию", "Создать f(x ) или удалить"},
        {"Ввод", "Delete", "Построить графики", "Ошибка ввода!"},
        {"Ввод", "Левая граница фигуры", "Правая граница фигуры",
         "Выполнить заливку  выделенной фигуры"},
    };
    // The memo's frame takes 2 pixels on each side, so the text gets the memo width minus 4; the
    // document adds its own margin of 4 inside that.
    constexpr int frame = 2, margin = 4;
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const QString text = art::helpPage(n);
        ASSERT_FALSE(text.isEmpty());
        // At least two blank-line breaks means at least three paragraphs, and two blank lines in a
        // row are never allowed.
        EXPECT_GE(text.count("\n\n"), 2) << "several paragraphs";
        EXPECT_FALSE(text.contains("\n\n\n"));
        // `quoted` is indexed from page 1, so page n uses entry n-1; each caption must appear
        // inside «» quotes.
        for (const QString& caption : quoted[n - 1])
            EXPECT_TRUE(text.contains("«" + caption + "»")) << caption.toStdString();

        const QSize memo = art::helpMemoSize(n);
        QTextDocument doc;
        doc.setDefaultFont(font);
        doc.setDocumentMargin(margin);
        doc.setPlainText(text);
        doc.setTextWidth(memo.width() - 2 * frame);
        // An ideal width above the set text width means some word could not be wrapped to fit.
        EXPECT_LE(doc.idealWidth(), memo.width() - 2 * frame) << "a word wider than the memo";
        EXPECT_LE(doc.size().height(), memo.height() - 2 * frame) << "the page needs scrolling";
    }
    // Only pages 1 to 5 exist; page 0 and page 6 give empty text, and memo 6 has no valid size.
    EXPECT_TRUE(art::helpPage(0).isEmpty());
    EXPECT_TRUE(art::helpPage(6).isEmpty());
    EXPECT_FALSE(art::helpMemoSize(6).isValid());
}
