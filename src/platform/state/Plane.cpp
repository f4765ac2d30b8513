#include "Plane.h"
#include "FigureKind.h"
#include "Numbers.h"

namespace {

// A 5 x 7 pixel font for the unit numbers and axis letters, so that the
// picture is the same pixel for pixel on every machine.
const char* glyph(char c)
{
    switch (c) {
    case '0': return " ### #   ##  ### # ###  ##   # ### ";
    case '1': return "  #   ##    #    #    #    #   ### ";
    case '2': return " ### #   #    #   #   #   #   #####";
    case '3': return "#####   #   #     #     ##   # ### ";
    case '4': return "   #   ##  # # #  # #####   #    # ";
    case '-': return "               ####                ";
    case 'X': return "#   ##   # # #   #   # # #   ##   #";
    case 'Y': return "#   ##   # # #   #    #    #    #  ";
    default: return nullptr;
    }
}

constexpr int GlyphW = 5;
constexpr int GlyphH = 7;

void putGlyph(QImage& img, int x0, int y0, char c, Color ink)
{
    const char* g = glyph(c);
    if (!g)
        return;
    const int len = int(std::char_traits<char>::length(g));
    for (int i = 0; i < GlyphW * GlyphH && i < len; ++i)
        if (g[i] == '#')
            img.setPixel(x0 + i % GlyphW, y0 + i / GlyphW, 0xFF000000u | ink);
}

// A number in black on a small lime plate, the way text with a background
// brush looks.
void putNumber(QImage& img, int x0, int y0, const char* text)
{
    const int n = int(std::char_traits<char>::length(text));
    const int w = n * (GlyphW + 1) + 1;
    const int h = GlyphH + 2;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            img.setPixel(x, y, 0xFF000000u | colors::PlaneDigitFill);
    for (int i = 0; i < n; ++i)
        putGlyph(img, x0 + 1 + i * (GlyphW + 1), y0 + 1, text[i], colors::PlaneDigitOutline);
}

QImage build()
{
    using namespace plane;
    QImage img(Width, Height, QImage::Format_RGB32);
    img.fill(0xFF000000u | colors::PlaneBackground);
    const QRgb black = 0xFF000000u | colors::Axes;
    // Axes, two pixels wide.
    for (int y = 0; y < Height; ++y) {
        img.setPixel(AxisColumn - 1, y, black);
        img.setPixel(AxisColumn, y, black);
    }
    for (int x = 0; x < Width; ++x) {
        img.setPixel(x, AxisRow - 1, black);
        img.setPixel(x, AxisRow, black);
    }
    // Ticks every 50 pixels, two pixels beyond the axis on each side.
    static const char* const labels[] = {"-4", "-3", "-2", "-1", "", "1", "2", "3", "4"};
    for (int k = -4; k <= 4; ++k) {
        if (k == 0)
            continue;
        const int col = AxisColumn + PixelsPerUnit * k;
        for (int y = AxisRow - 3; y <= AxisRow + 2; ++y)
            img.setPixel(col, y, black);
        const int row = AxisRow - PixelsPerUnit * k;
        for (int x = AxisColumn - 3; x <= AxisColumn + 2; ++x)
            img.setPixel(x, row, black);
        const char* text = labels[k + 4];
        const int w = int(std::char_traits<char>::length(text)) * (GlyphW + 1) + 1;
        // x numbers under the axis, centred on the tick; y numbers left of it.
        putNumber(img, col - w / 2, AxisRow + 5, text);
        putNumber(img, AxisColumn - 6 - w, row - (GlyphH + 2) / 2, text);
    }
    putNumber(img, AxisColumn - 11, AxisRow + 5, "0");
    // Axis letters.
    putGlyph(img, Width - 12, AxisRow - 13, 'X', colors::PlaneLetters);
    putGlyph(img, AxisColumn + 6, 4, 'Y', colors::PlaneLetters);
    return img;
}

} // namespace

QImage plane::designPicture()
{
    static const QImage picture = build();
    return picture;
}

int planeToWindowX(const AppState& s, double x) { return s.PlaneCentreX + RoundInt(50 * x); }
int planeToWindowY(const AppState& s, double y) { return s.PlaneCentreY - RoundInt(50 * y); }
double windowToPlaneX(const AppState& s, int X) { return (X - s.PlaneCentreX) / 50.0; }
double windowToPlaneY(const AppState& s, int Y) { return (s.PlaneCentreY - Y) / 50.0; }
