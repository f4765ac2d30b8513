#pragma once
// Shared helpers of the picture painters. Not part of the artwork interface.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace art::detail {

// An empty canvas: fully transparent ARGB, or opaque filled with `fill`.
QImage canvas(int width, int height, bool transparent, const QColor& fill = Qt::white);

// A painter on `image` with antialiasing and smooth text switched on.
void beginSmooth(QPainter& p, QImage& image);

// Font of a family at a pixel size; the family falls back to what is installed.
QFont pixelFont(const QString& family, int pixelSize, bool bold = true);

// A vertical two-colour gradient over [top, bottom].
QBrush verticalGradient(qreal top, qreal bottom, const QColor& upper, const QColor& lower);

// Replaces partial alpha by full alpha: pixels at least `threshold` opaque are
// blended over `matte` and made opaque, the others become fully transparent.
void flattenAlpha(QImage& image, const QColor& matte, int threshold = 90);

// Keeps only the largest 4-connected group of set pixels of `mask` (Grayscale8,
// set = non-zero). Returns its pixel count.
int keepLargestRegion(QImage& mask);

// A mask (Grayscale8) with `path` filled without antialiasing.
QImage pathMask(int width, int height, const QPainterPath& path);

// Painters of the single pictures, each returning an image of the exact size.
QImage drawPresenter();        // Image4
QImage drawNotebook();         // Notebook
QStringList functionKeyLabels(); // the labels of the notebook's function keys
QImage drawAuthorEmblem();     // Image31
QImage drawPictureFigure();    // ProizvolRisunok
QImage drawLandPlot();         // Uchastok
QImage drawPaletteIcon(const QString& name); // Image10 ... Image24, Image16
QImage drawPlotButton();       // Image26
QImage drawErrorIcon();        // Image5
QImage drawSliderScale();      // Image7
QImage drawSliderKnob(const QString& name); // Image9, Image8, Image19, Image27
QImage drawMenuIcon(const QString& item);   // N3, N4, N9, N10, N11

// Colours of the two picture figures.
inline constexpr QRgb PictureFigureColor = 0xFF00C800;   // RGB(0,200,0)
inline constexpr QRgb PictureBaseColor = 0xFFD2FFFF;     // RGB(210,255,255)
inline constexpr QRgb LandPlotColor = 0xFF23B14D;        // RGB(35,177,77)

// Background of the window, behind the pictures that lie on it.
inline const QColor WindowMatte(215, 228, 242);

} // namespace art::detail
