/*
 * Keeps a table of every picture: its size, flags, painting routine and the catalogue colours it
 * may keep. The public lookups search that table by name, call the painter, then pass the image
 * through finish, which sets the format, flattens alpha for pictures on the window surface and
 * moves catalogue colours off via keepOffCatalogue. The detail helpers give painters blank
 * canvases, smooth painters, pixel-sized fonts, gradients and binary masks. Help memo sizes are
 * fixed per page.
 */
#include "Artwork.h"

#include "ArtCommon.h"
#include "state/FigureKind.h"

#include <QFontDatabase>
#include <QLinearGradient>

#include <vector>

namespace art {

namespace {

using Painter = QImage (*)();

struct Entry {
    PictureInfo info;
    Painter paint;
    QList<unsigned> keep; // catalogue colours the picture is made of
};

// Built on the first call and shared afterwards. Lookups take the first entry whose name matches,
// so a repeated name would hide its later entries.
const std::vector<Entry>& entries()
{
    // Keep colours are masked to their low 24 bits to match the alpha-free colours that isKept
    // compares.
    static const std::vector<Entry> all = {
        {{"Image4", 73, 93, true, true}, detail::drawPresenter, {}},
        {{"Notebook", 640, 695, true, true}, detail::drawNotebook, {}},
        {{"Image31", 187, 193, false, false}, detail::drawAuthorEmblem, {}},
        {{"Image10", 20, 20, false, false}, +[] { return detail::drawPaletteIcon(QStringLiteral("Image10")); }, {}},
        {{"Image11", 20, 20, false, false}, +[] { return detail::drawPaletteIcon(QStringLiteral("Image11")); }, {}},
        {{"Image12", 20, 20, false, false}, +[] { return detail::drawPaletteIcon(QStringLiteral("Image12")); }, {}},
        {{"Image13", 20, 20, false, false}, +[] { return detail::drawPaletteIcon(QStringLiteral("Image13")); }, {}},
        {{"Image14", 20, 20, false, false}, +[] { return detail::drawPaletteIcon(QStringLiteral("Image14")); }, {}},
        {{"Image18", 20, 20, false, false}, +[] { return detail::drawPaletteIcon(QStringLiteral("Image18")); }, {}},
        {{"Image20", 20, 20, false, false}, +[] { return detail::drawPaletteIcon(QStringLiteral("Image20")); }, {}},
        {{"Image17", 20, 20, false, false}, +[] { return detail::drawPaletteIcon(QStringLiteral("Image17")); }, {}},
        {{"Image24", 20, 20, false, false}, +[] { return detail::drawPaletteIcon(QStringLiteral("Image24")); }, {}},
        {{"Image16", 20, 20, false, false}, +[] { return detail::drawPaletteIcon(QStringLiteral("Image16")); }, {}},
        {{"Image26", 75, 24, true, false}, detail::drawPlotButton, {}},
        {{"Image5", 22, 23, true, false}, detail::drawErrorIcon, {}},
        {{"Image7", 176, 20, true, false}, detail::drawSliderScale, {}},
        {{"Image9", 16, 16, true, false}, +[] { return detail::drawSliderKnob(QStringLiteral("Image9")); }, {}},
        {{"Image8", 16, 16, true, false}, +[] { return detail::drawSliderKnob(QStringLiteral("Image8")); }, {}},
        {{"Image19", 16, 16, true, false}, +[] { return detail::drawSliderKnob(QStringLiteral("Image19")); }, {}},
        {{"Image27", 16, 16, true, false}, +[] { return detail::drawSliderKnob(QStringLiteral("Image27")); }, {}},
        {{"ProizvolRisunok", 315, 206, false, true}, detail::drawPictureFigure,
         {detail::PictureFigureColor & 0xFFFFFFu, detail::PictureBaseColor & 0xFFFFFFu}},
        {{"Uchastok", 267, 201, false, true}, detail::drawLandPlot,
         {detail::LandPlotColor & 0xFFFFFFu}},
    };
    return all;
}

// Brings a painted picture to its final form: exact size, plain (not
// premultiplied) ARGB or opaque RGB, binary alpha where it lies on the window
// surface, and no colour of the catalogue apart from the kept ones.
QImage finish(QImage image, const PictureInfo& info, const QList<unsigned>& keep)
{
    // Only debug builds check this, so every painter must itself return exactly the listed size.
    Q_ASSERT(image.width() == info.width && image.height() == info.height);
    // Transparent pictures become plain ARGB32, and opaque ones become RGB32, which drops alpha.
    if (info.transparent) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        if (info.onSurface)
            detail::flattenAlpha(image, detail::WindowMatte);
    } else {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    // This runs after flattening because blending with the matte makes new colours, and any of
    // them may be a catalogue colour.
    keepOffCatalogue(image, keep);
    return image;
}

// Compares only the low 24 bits of each kept colour, so the caller must pass an rgb that is
// already masked.
bool isKept(unsigned rgb, const QList<unsigned>& keep)
{
    for (unsigned k : keep)
        if ((k & 0xFFFFFFu) == rgb)
            return true;
    return false;
}

// The colour one step away in one channel that no counting method knows.
unsigned nudged(unsigned colour)
{
    const int ch[3] = {redOf(colour), greenOf(colour), blueOf(colour)};
    // Tries green, then red, then blue. Each channel moves toward the middle (down from 128 or
    // more, otherwise up), so it stays within 0 to 255. For example, (10, 200, 30) first tries
    // (10, 199, 30).
    for (int i : {1, 0, 2}) {
        int c[3] = {ch[0], ch[1], ch[2]};
        c[i] += c[i] >= 128 ? -1 : 1;
        const Color candidate = rgb(c[0], c[1], c[2]);
        if (!isCatalogueColor(candidate))
            return candidate;
    }
    return colour ^ 0x010101u; // unreachable with the catalogue as it is
}

} // namespace

const QList<PictureInfo>& pictures()
{
    // Copies the infos once, in table order, so the callers and the build tool see one stable
    // list.
    static const QList<PictureInfo> list = [] {
        QList<PictureInfo> l;
        for (const Entry& e : entries())
            l.append(e.info);
        return l;
    }();
    return list;
}

// An unknown name gives a default QSize, which is invalid (-1 x -1) and therefore empty.
QSize pictureSize(const QString& name)
{
    for (const Entry& e : entries())
        if (name == QLatin1String(e.info.name))
            return {e.info.width, e.info.height};
    return {};
}

// Repaints on every call. Caching is left to the callers.
QImage drawnPicture(const QString& name)
{
    for (const Entry& e : entries())
        if (name == QLatin1String(e.info.name))
            return finish(e.paint(), e.info, e.keep);
    return {};
}

const QStringList& menuPictureItems()
{
    static const QStringList items = {"N3", "N4", "N9", "N10", "N11"};
    return items;
}

QImage drawnMenuPicture(const QString& item)
{
    if (!menuPictureItems().contains(item))
        return {};
    // All menu icons share one 16 x 16 transparent description that is not on the surface, so
    // their alpha is not flattened and no colour is kept.
    const PictureInfo info{"menu", 16, 16, true, false};
    return finish(detail::drawMenuIcon(item), info, {});
}

void keepOffCatalogue(QImage& image, const QList<unsigned> keep)
{
    if (image.isNull())
        return;
    // Any other format is converted so that each scan line can be read as 32-bit QRgb values.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                              : QImage::Format_RGB32);
    // Pictures have long runs of one colour: the last answer is kept.
    unsigned lastRgb = 0xFFFFFFFFu;
    // lastRgb starts at a value no masked colour can equal, so the first visible pixel is always
    // checked.
    bool lastMoves = false;
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb px = line[x];
            // Fully transparent pixels show nothing and are left unchanged.
            if (qAlpha(px) == 0)
                continue;
            const unsigned rgb = px & 0xFFFFFFu;
            if (rgb != lastRgb) {
                lastRgb = rgb;
                lastMoves = isCatalogueColor(rgb) && !isKept(rgb, keep);
            }
            // Only the colour changes; the pixel's alpha is kept as it was.
            if (lastMoves)
                line[x] = (px & 0xFF000000u) | nudged(rgb);
        }
    }
}

QFont helpFont()
{
    return detail::pixelFont(QStringLiteral("Liberation Sans Narrow"), 12, true);
}

QSize helpMemoSize(int n)
{
    switch (n) {
    case 1: return {360, 310};
    case 2: return {384, 447};
    case 3: return {440, 588};
    case 4: return {367, 441};
    case 5: return {444, 448};
    default: return {};
    }
}

namespace detail {

QImage canvas(int width, int height, bool transparent, const QColor& fill)
{
    // Transparent canvases start fully transparent and ignore fill. They are premultiplied while
    // painting, and finish converts them afterwards.
    QImage image(width, height, transparent ? QImage::Format_ARGB32_Premultiplied
                                            : QImage::Format_RGB32);
    image.fill(transparent ? QColor(Qt::transparent) : fill);
    return image;
}

void beginSmooth(QPainter& p, QImage& image)
{
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QFont pixelFont(const QString& family, int pixelSize, bool bold)
{
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QBrush verticalGradient(qreal top, qreal bottom, const QColor& upper, const QColor& lower)
{
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, upper);
    g.setColorAt(1, lower);
    return QBrush(g);
}

void flattenAlpha(QImage& image, const QColor& matte, int threshold)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    const int mr = matte.red(), mg = matte.green(), mb = matte.blue();
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb px = line[x];
            const int a = qAlpha(px);
            // Opaque pixels stay as they are. Pixels below the threshold become zero, which is
            // fully transparent. The rest are blended over the matte with rounding and made
            // opaque. For example, a = 128, c = 255, m = 0 gives (32640 + 127) / 255 = 128.
            if (a == 255)
                continue;
            if (a < threshold) {
                line[x] = 0;
                continue;
            }
            auto mix = [a](int c, int m) { return (c * a + m * (255 - a) + 127) / 255; };
            line[x] = qRgba(mix(qRed(px), mr), mix(qGreen(px), mg), mix(qBlue(px), mb), 255);
        }
    }
}

// Labels the 4-connected regions of nonzero bytes with an explicit stack, then keeps only the
// largest region at 255. It returns that region's pixel count, or 0 for an empty mask. The mask
// must have one byte per pixel.
int keepLargestRegion(QImage& mask)
{
    const int w = mask.width(), h = mask.height();
    std::vector<int> label(size_t(w) * h, 0);
    // Slot 0 is a size-0 placeholder, so label 0 means "unlabelled" and region ids start at 1.
    std::vector<int> sizes{0};
    std::vector<int> stack;
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            if (!mask.constScanLine(y0)[x0] || label[size_t(y0) * w + x0])
                continue;
            const int id = int(sizes.size());
            int count = 0;
            stack.assign(1, y0 * w + x0);
            // A pixel is labelled when it is pushed, not when it is popped, so each pixel is
            // pushed once and count is exact.
            label[size_t(y0) * w + x0] = id;
            while (!stack.empty()) {
                const int i = stack.back();
                stack.pop_back();
                ++count;
                const int x = i % w, y = i / w;
                const int nx[4] = {x - 1, x + 1, x, x};
                const int ny[4] = {y, y, y - 1, y + 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h)
                        continue;
                    const size_t j = size_t(ny[k]) * w + nx[k];
                    if (label[j] || !mask.constScanLine(ny[k])[nx[k]])
                        continue;
                    label[j] = id;
                    stack.push_back(int(j));
                }
            }
            sizes.push_back(count);
        }
    }
    int best = 0;
    for (int i = 1; i < int(sizes.size()); ++i)
        if (sizes[i] > sizes[best])
            best = i;
    for (int y = 0; y < h; ++y) {
        uchar* line = mask.scanLine(y);
        for (int x = 0; x < w; ++x)
            line[x] = (best && label[size_t(y) * w + x] == best) ? 255 : 0;
    }
    return sizes[best];
}

QImage pathMask(int width, int height, const QPainterPath& path)
{
    // Grayscale8 with antialiasing off gives only the values 0 and 255, which is the one-byte
    // binary mask that keepLargestRegion reads.
    QImage mask(width, height, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.end();
    return mask;
}

} // namespace detail
} // namespace art
