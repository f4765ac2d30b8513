// The pictures as the program shows them: read from the resources that the
// build made by drawing every picture once with the routines of this folder
// (generator/ArtworkFiles.cpp), so that start-up need not draw them. Each
// resource holds the finished picture's pixels as they lie in memory, row
// after row, uncompressed: a picture is shown straight from the program's
// own data, copied only when it is painted on.
#include "Artwork.h"

#include <QHash>
#include <QResource>

#include <cstdint>
#include <cstring>

// The resources are compiled into the program's static library: their
// registration must be asked for, or the linker leaves it out.
static void registerArtwork()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(artwork);
        return true;
    }();
    (void)done;
}

namespace art {

bool prebuilt = true;

namespace {

// The stored pixels of a picture of that size and format, or a null image
// when the resource is missing or not what the picture must be.
QImage stored(const QString& name, int width, int height, QImage::Format format)
{
    registerArtwork();
    const QResource resource(QStringLiteral(":/artwork/") + name);
    const qsizetype bytes = qsizetype(width) * height * 4;
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != bytes)
        return {};
    const uchar* data = resource.data();
    if (reinterpret_cast<std::uintptr_t>(data) % 4 == 0)
        return QImage(data, width, height, width * 4, format); // read only: painting copies it
    QImage copy(width, height, format);
    for (int y = 0; y < height; ++y)
        std::memcpy(copy.scanLine(y), data + qsizetype(y) * width * 4, size_t(width) * 4);
    return copy;
}

// Read or drawn, once per way of making them.
QImage kept(QHash<QString, QImage> (&caches)[2], const QString& name, const auto& read, const auto& draw)
{
    QHash<QString, QImage>& cache = caches[prebuilt ? 1 : 0];
    auto it = cache.constFind(name);
    if (it != cache.constEnd())
        return *it;
    QImage image = prebuilt ? read() : QImage();
    if (image.isNull())
        image = draw();
    if (!image.isNull())
        cache.insert(name, image);
    return image;
}

} // namespace

QImage picture(const QString& name)
{
    static QHash<QString, QImage> caches[2];
    return kept(
        caches, name,
        [&]() -> QImage {
            for (const PictureInfo& info : pictures())
                if (name == QLatin1String(info.name))
                    return stored(name, info.width, info.height,
                                  info.transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            return {};
        },
        [&] { return drawnPicture(name); });
}

QImage menuPicture(const QString& item)
{
    static QHash<QString, QImage> caches[2];
    return kept(
        caches, item,
        [&]() -> QImage {
            return menuPictureItems().contains(item) ? stored(QStringLiteral("menu-") + item, 16, 16, QImage::Format_ARGB32)
                                                     : QImage();
        },
        [&] { return drawnMenuPicture(item); });
}

} // namespace art
