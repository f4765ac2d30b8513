#pragma once
#include "platform/Subsystem.h"

#include <functional>

class Curves;
class Results;

// The Monte Carlo method for the figure between the graphs: random points
// thrown into the base, the rectangle over the fill limits, count for the
// base (Nо) and, when their y lies between the two function values stored
// with them, for the figure (Nф); Sф = Nф / Nо × Sо. No pixel is read back:
// the points are painted only so that the pupil sees them, the base's red and
// the figure's yellow over them.
//
// "Вычислить  площать методом Монте-Карло " (`Label45`) counts the sample
// the fill left with 6100 points and starts a series; the knob `Image19`
// draws a fresh sample at each press and counts 60 × its position at the
// release, one row of the results grid per release, the method's area the
// mean of the series.
class MonteCarlo : public Subsystem {
public:
    MonteCarlo(MainForm& form, Curves& curves, Results& results);

    void Label45Click();
    void Image19MouseDown(int x, int y);
    void Image19MouseMove(int x);
    void Image19MouseUp();

    // The count of the first `McPointCount` sample entries (never more than
    // the last sampling pass wrote): sets `BasePoints` and `FigurePoints`
    // and paints one pixel per counted point.
    void MonteCarloCount();

private:
    // Reads the fill limits and the range as the fill reads them; false (the
    // refusal shown) when the tabulation cannot serve them.
    bool LimitsAccepted();
    void ShowReadouts(double area, const char* baseCountText);
private:
    Curves& curves_;
    Results& results_;
};

namespace montecarlo {

// The sample entries a count examines: the first `McPointCount`, but no
// more than the last sampling pass wrote (`TabCount`, at most the arrays'
// capacity). Entries beyond them belong to an earlier pass or were never
// written.
int ExaminedEntries(const AppState& s);

// Whether entry k lies in the base (all bounds inclusive).
bool InBase(const AppState& s, int k);
// Whether entry k lies between the graphs: inside the limits, its y between
// the two function values stored with it (either one the upper), bounds
// inclusive.
bool InFigure(const AppState& s, int k);

struct Count {
    int base = 0;
    int figure = 0;
};
// The two passes of the count over entries 1 .. n: first every base point,
// then every figure point, each reported to `mark` in that order (x, y in
// plane units; figure false for the base pass).
Count CountEntries(const AppState& s, int n, const std::function<void(double x, double y, bool figure)>& mark);

} // namespace montecarlo
