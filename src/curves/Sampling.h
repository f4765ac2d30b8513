#pragma once
// SampleRegion: the random sampling of the rectangle over the fill limits.
//
// The pass throws random points into the rectangle BoxLeft..BoxRight x
// BoxBottom..BoxTop (plane units) and, while it does so, finds the vertical
// extent of the region between the two graphs. The fill uses it to find the
// height of the base; the Monte Carlo method counts the points it leaves; the
// sliders run it again before they measure.
//
// Reads (AppState): BoxLeft, BoxRight (the fill limits), BoxBottom, BoxTop
//   (the box as it stands; it widens during the pass), TabCount (the number
//   of points to draw), McLowY[1], McHighY[1] and MaxF2, MinF2 (the seeds,
//   see SampleSeed).
// Writes, for i = 1 .. TabCount (at most the arrays' 20 000 entries; entries
//   after the last keep what an earlier pass left there):
//   McPointX[i] = BoxLeft + r1 (BoxRight - BoxLeft), r1 the next NextRandom;
//   McPointY[i] = BoxBottom + r2 (BoxTop - BoxBottom), r2 drawn after r1,
//                 with the box as it stands at that point;
//   McLowY[i]   = f1(McPointX[i]);  McHighY[i] = f2(McPointX[i]);
//   the running extremes MaxF1, MinF1 (of f1) and MaxF2, MinF2 (of f2),
//   each replaced by a value that is >= (or <=) it;
//   BoxBottom = the smaller of MinF1 and MinF2, BoxTop = the larger of MaxF1
//   and MaxF2, after every point.
// Random numbers come from the window's one generator NextRandom (the
// state's RandomSeed), so the sequence runs on across every caller and a
// given road through the program always draws the same sample. Formulas
// with RND draw from the same generator, after r1 and r2 of their point.
// An evaluation error ends the pass at that point; it propagates with the
// evaluator's message. The pass does not pump events.
#include "expr/Parser.h"
#include "platform/state/AppState.h"

namespace curves {

enum class SampleSeed {
    // MaxF1 := McLowY[1] and MinF1 := McHighY[1] (the first entries of the
    // previous pass); MaxF2 and MinF2 keep their values. The sliders use this.
    PreviousSample,
    // All four extremes start from 0, so the box reaches y = 0 and depends
    // only on this pass. The fill uses this.
    Zero,
};

void SampleRegion(AppState& s, TParser& f1, TParser& f2, SampleSeed seed);

} // namespace curves
