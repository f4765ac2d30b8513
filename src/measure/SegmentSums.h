#pragma once
#include "platform/Subsystem.h"

#include <cstdint>
#include <vector>

class Curves;
class Figures;
class Results;

// The segment-sum method for the figure between the graphs: at evenly spaced
// fill lines a red segment across the base and a yellow one across the
// figure; Dо and Dф are their summed lengths in plane units, and
// Sф = Dф / Dо × Sо. No pixel is read back.
//
// "Вычислить площадь суммой  отрезков" (`Label18`) measures with segments 40
// tabulation steps apart and starts a series; the knob `Image8` draws a fresh
// sample and repaints base and figure at each press and measures with 4 ×
// its value at the release, one row of the results grid per release, the
// method's area the mean of the series.
class SegmentSums : public Subsystem {
public:
    SegmentSums(MainForm& form, Curves& curves, Figures& figures, Results& results);

    void Label18Click();
    void Image8MouseDown(int x, int y);
    void Image8MouseMove(int x);
    void Image8MouseUp();

private:
    struct Texts {
        const char* baseSum;
        const char* figureSum;
    };
    // The red base segment and the yellow figure segment at fill line p, their
    // lengths added to the sums, the running texts shown.
    void SegmentPair(std::int64_t p, const Texts& texts);
private:
    Curves& curves_;
    Figures& figures_;
    Results& results_;
};

namespace segments {

// The fill lines of the first measurement: from Round(FillLeft) - 10 in steps
// of `step`, every line that lies within the fill limits (the first one
// `step` - 10 lines right of the left limit). None when step < 1.
std::vector<std::int64_t> FirstWalk(std::int64_t left, std::int64_t right, int step);

// The fill lines of a knob measurement: from `left` in steps of `step` while
// the line before lies more than a step left of `right`: every one strictly
// between the limits. None when step < 1.
std::vector<std::int64_t> KnobWalk(std::int64_t left, std::int64_t right, int step);

// The lengths at fill line p, in plane units: the base's |top - bottom| / 50
// and the figure's |Y1 - Y2| / 50 (its two graph ends).
struct Lengths {
    double base;
    double figure;
};
Lengths PairLengths(const AppState& s, std::int64_t p);

} // namespace segments
