/*
 * Window-free numbers for the hand-drawn figure's point-matrix count: base rectangle, base sides,
 * grid index ranges and scan rules.
 */
#include "SweepCount.h"
#include "platform/state/Numbers.h"

namespace sweep {

QRect BaseRect(QPoint picture, double boxLeft, double boxRight, double boxBottom, double boxTop)
{
    const int left = RoundInt(picture.x() + boxLeft - BaseMargin);
    const int top = RoundInt(picture.y() + boxBottom - BaseMargin);
    const int right = RoundInt(picture.x() + boxRight + BaseMargin);
    const int bottom = RoundInt(picture.y() + boxTop + BaseMargin);
    // QRect's corner form is inclusive, hence the - 1: picture x 10 and box 5..15 give left 12,
    // right 28, width 16.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

double BaseSide(double boxLow, double boxHigh) { return (boxHigh - boxLow + 2 * BaseMargin) / 50; }

Span Indices(int lo, int hi, int centre, int step)
{
    if (lo > hi)
        return {};
    if (step < 1)
        return centre >= lo && centre <= hi ? Span{0, 0} : Span{};
    // For example, lo 10, hi 50, centre 30 and step 8 give -2..2, which is 14 to 46.
    return {CeilDiv((long long)lo - centre, step), FloorDiv((long long)hi - centre, step)};
}

Scan ScanRules(double baseWidth, double baseHeight, double figureSize, int scale, int step)
{
    if (baseWidth <= 4 || baseHeight <= 4 || figureSize <= 4)
        scale = 80;
    // Step 2 becomes 1 first, so it also gets scale 280, overriding 80.
    if (step == 2)
        step = 1;
    if (step == 1)
        scale = 280;
    return {scale, step};
}

} // namespace sweep
