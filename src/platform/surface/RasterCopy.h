#pragma once
// The copy of a picture onto the drawing, pixel for pixel as the surface
// composes it: opaque and unscaled pictures by whole rows, transparent ones
// by the opaque runs of their rows, stretched ones through a table of source
// columns; a picture drawn transparent shows only its opaque pixels.
#include <QImage>
#include <QRect>

#include <utility>
#include <vector>

namespace raster {

// The opaque runs [from, to) of every row of a transparent picture, found
// on its first copy and kept with the picture until it changes.
using OpaqueRuns = std::vector<std::vector<std::pair<int, int>>>;

// Copies `image`, placed on the rectangle `r` of `target` (stretched to it
// when `scaled`), into `target` within `area`, a part of `r`.
void CopyPicture(QImage& target, const QRect& area, const QImage& image, const QRect& r, bool scaled,
                 OpaqueRuns& opaqueRuns);

} // namespace raster
