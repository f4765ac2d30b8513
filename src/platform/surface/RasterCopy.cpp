/*
 * Copies a picture, placed on rectangle r of the target, into the target within area, by one of
 * three paths. Unscaled RGB32 pictures without alpha go row by row with memcpy. Unscaled ARGB32
 * pictures with alpha copy only their opaque runs, which are found once and cached in opaqueRuns_.
 * Every other case maps each target column and row to a source pixel by integer division and
 * copies pixel by pixel. Each pixel written gets alpha 255.
 */
#include "RasterCopy.h"

#include <algorithm>
#include <cstring>

namespace raster {

void CopyPicture(QImage& target, const QRect& area, const QImage& image_, const QRect& r, bool scaled, OpaqueRuns& opaqueRuns_)
{
    const bool alpha = image_.hasAlphaChannel();
    if (!alpha && !scaled && image_.format() == QImage::Format_RGB32 && target.depth() == 32) {
        // Opaque and unscaled: whole rows at once (the pixels of RGB32 are
        // opaque already).
        const QRect src = area.intersected(target.rect()).translated(-r.topLeft()).intersected(image_.rect());
        // The source rectangle is area clipped to the target, moved into picture coordinates and
        // clipped to the picture, so every copied row stays inside both images; adding r.topLeft()
        // back gives the target position.
        for (int sy = src.top(); sy <= src.bottom(); ++sy)
            std::memcpy(reinterpret_cast<QRgb*>(target.scanLine(sy + r.top())) + src.left() + r.left(),
                        reinterpret_cast<const QRgb*>(image_.constScanLine(sy)) + src.left(),
                        std::size_t(src.width()) * sizeof(QRgb));
        return;
    }
    if (alpha && !scaled && image_.format() == QImage::Format_ARGB32 && target.depth() == 32) {
        // Transparent and unscaled: the opaque runs of each row, copied whole.
        if (opaqueRuns_.empty()) {
            const int width = image_.width(), height = image_.height();
            // The runs are computed only while the cache is empty, so it must be emptied when the
            // picture changes; a picture with no opaque pixel still gets one empty list per row.
            opaqueRuns_.resize(std::size_t(height));
            for (int sy = 0; sy < height; ++sy) {
                const QRgb* in = reinterpret_cast<const QRgb*>(image_.constScanLine(sy));
                for (int sx = 0; sx < width;) {
                    // With alpha in the top byte of a QRgb, a value below 0x80000000 has alpha
                    // under 128: 0x7FFFFFFF is skipped, 0x80000000 starts a run.
                    while (sx < width && in[sx] < 0x80000000u)
                        ++sx;
                    const int from = sx;
                    while (sx < width && in[sx] >= 0x80000000u)
                        ++sx;
                    // Runs are half-open, so a row that ends in opaque pixels closes its last run
                    // at width.
                    if (sx > from)
                        opaqueRuns_[std::size_t(sy)].push_back({from, sx});
                }
            }
        }
        const QRect src = area.intersected(target.rect()).translated(-r.topLeft()).intersected(image_.rect());
        for (int sy = src.top(); sy <= src.bottom(); ++sy) {
            QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(sy + r.top())) + r.left();
            const QRgb* in = reinterpret_cast<const QRgb*>(image_.constScanLine(sy));
            for (const auto& [from, to] : opaqueRuns_[std::size_t(sy)]) {
                // Each run is cut to the requested columns, right edge exclusive: run [10, 40)
                // with source columns 20..29 copies columns 20 to 29.
                const int a = std::max(from, src.left()), b = std::min(to, src.right() + 1);
                for (int sx = a; sx < b; ++sx)
                    out[sx] = 0xFF000000u | in[sx];
            }
        }
        return;
    }
    // The source column of every target column, -1 outside the image.
    const int imageWidth = image_.width(), imageHeight = image_.height();
    const int x0 = area.left(), columns = area.width();
    std::vector<int> source(std::size_t(std::max(0, columns)));
    for (int i = 0; i < columns; ++i) {
        const int x = x0 + i;
        // Scaled example: a picture 100 pixels wide stretched over an r.width() of 200, at target
        // x = r.left() + 150, reads column 150 * 100 / 200 = 75.
        const int sx = scaled ? (x - r.left()) * imageWidth / r.width() : x - r.left();
        source[std::size_t(i)] = sx >= 0 && sx < imageWidth ? sx : -1;
    }
    const int* src = source.data();
    // Pictures drawn transparent show only their opaque pixels.
    const QRgb opaqueFrom = alpha ? 0x80000000u : 0u;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const int sy = scaled ? (y - r.top()) * imageHeight / r.height() : y - r.top();
        if (sy < 0 || sy >= imageHeight)
            continue;
        QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(y)) + x0;
        const QRgb* in = reinterpret_cast<const QRgb*>(image_.constScanLine(sy));
        for (int i = 0; i < columns; ++i) {
            if (src[i] < 0)
                continue;
            const QRgb px = in[src[i]];
            if (px >= opaqueFrom)
                out[i] = 0xFF000000u | px;
        }
    }
}

} // namespace raster
