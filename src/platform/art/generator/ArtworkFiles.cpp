// Draws every picture of the window once, while the program is built, with
// the program's own routines, and writes what the program's resources hold:
// each finished picture's pixels as they lie in memory (32 bits a pixel, row
// after row) in a file named after the picture (menu pictures "menu-" and
// the item), and the resource list artwork.qrc naming them.
//   artwork-files FOLDER
#include "art/Artwork.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

bool write(const QDir& folder, const QString& file, const QImage& image)
{
    if (image.isNull() || image.depth() != 32 || image.bytesPerLine() != image.width() * 4) {
        std::fprintf(stderr, "artwork-files: %s is not a picture of 32 bits a pixel\n", qPrintable(file));
        return false;
    }
    QFile out(folder.filePath(file));
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const qint64 bytes = qint64(image.bytesPerLine()) * image.height();
    return out.write(reinterpret_cast<const char*>(image.constBits()), bytes) == bytes;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: artwork-files FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;
    QStringList files;
    for (const art::PictureInfo& info : art::pictures())
        files << QString::fromUtf8(info.name);
    for (const QString& item : art::menuPictureItems())
        files << QStringLiteral("menu-") + item;

    QString list = QStringLiteral("<RCC>\n  <qresource prefix=\"/artwork\">\n");
    for (const QString& file : files) {
        const QImage image = file.startsWith(QLatin1String("menu-")) ? art::drawnMenuPicture(file.mid(5))
                                                                      : art::drawnPicture(file);
        if (!write(folder, file, image))
            return 1;
        list += QStringLiteral("    <file>%1</file>\n").arg(file);
    }
    list += QStringLiteral("  </qresource>\n</RCC>\n");
    QFile qrc(folder.filePath(QStringLiteral("artwork.qrc")));
    if (!qrc.open(QIODevice::WriteOnly) || qrc.write(list.toUtf8()) < 0)
        return 1;
    return 0;
}
