/*
 * Draws the random sample of the box over the fill limits, evaluating both functions at each
 * point's x and widening the box's vertical extent to the running extremes of their values as it
 * goes.
 */
#include "Sampling.h"

#include <algorithm>

namespace curves {

void SampleRegion(AppState& s, TParser& f1, TParser& f2, SampleSeed seed)
{
    if (seed == SampleSeed::PreviousSample) {
        s.MaxF1 = s.McLowY[1];
        s.MinF1 = s.McHighY[1];
    } else {
        s.MaxF1 = s.MinF1 = s.MaxF2 = s.MinF2 = 0;
    }
    const int n = std::min(s.TabCount, DoubleArray20k::Capacity);
    for (int i = 1; i <= n; ++i) {
        const double r1 = NextRandom(s);
        s.McPointX[i] = s.BoxLeft + r1 * (s.BoxRight - s.BoxLeft);
        const double r2 = NextRandom(s);
        s.McPointY[i] = s.BoxBottom + r2 * (s.BoxTop - s.BoxBottom);
        f1.setX(s.McPointX[i]);
        s.McLowY[i] = f1.value();
        f2.setX(s.McPointX[i]);
        s.McHighY[i] = f2.value();

        if (s.McLowY[i] >= s.MaxF1)
            s.MaxF1 = s.McLowY[i];
        if (s.McHighY[i] >= s.MaxF2)
            s.MaxF2 = s.McHighY[i];
        if (s.McLowY[i] <= s.MinF1)
            s.MinF1 = s.McLowY[i];
        if (s.McHighY[i] <= s.MinF2)
            s.MinF2 = s.McHighY[i];
        // The box is reset after every point, so each later McPointY is drawn over the extent
        // found so far.
        s.BoxBottom = s.MinF1 > s.MinF2 ? s.MinF2 : s.MinF1;
        s.BoxTop = s.MaxF1 >= s.MaxF2 ? s.MaxF1 : s.MaxF2;
    }
}

} // namespace curves
