#pragma once
// The computational search for the points where the two graphs meet: plain
// numerics over the tabulated values, callable without a window.
#include <vector>

namespace curves {

// The tolerance on |f1 - f2| for a candidate, and on a root's y for snapping.
inline constexpr double RootTolerance = 0.003;

struct Candidate {
    double x; // the argument of the tabulated point
    double y; // (f1 + f2) / 2 there
};

struct CandidateSearch {
    std::vector<Candidate> candidates;
    // The two formulas are the same text and differ by exactly 0 somewhere:
    // no candidate is recorded, and the search counts one group made of
    // whatever the first candidate slot holds.
    bool sameText = false;
};

// The points 1 .. size - 1 where the functions' values f1 and f2 differ by
// less than `tolerance`, in order, each with its argument x. With `sameText`
// the formulas are one text: then nothing is recorded.
CandidateSearch FindCandidates(const std::vector<double>& f1, const std::vector<double>& f2,
                               const std::vector<double>& x, double tolerance, bool sameText);

struct RootGroup {
    int size = 0;
    double sumX = 0, sumY = 0;
    double x = 0, y = 0; // the mean of the members
};

// Consecutive candidates whose x round (halves to even) to the same integer
// form one group, whose root is their mean. Two roots within one unit
// interval that follow each other merge; a root near a half-integer may split.
std::vector<RootGroup> GroupCandidates(const std::vector<Candidate>& candidates);

// v replaced by round(v) when it lies closer to it than `tolerance`.
double SnapToInteger(double v, double tolerance);

// Whether the two functions take the same value at every point 1..n (and
// there is at least one point): then their graphs coincide and there are no
// separate intersection points to show.
bool AgreeEverywhere(const std::vector<double>& f1, const std::vector<double>& f2, int n);

} // namespace curves
