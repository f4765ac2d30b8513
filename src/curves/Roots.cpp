/*
 * Finds where two tabulated functions meet. FindCandidates keeps the points whose values lie
 * within a tolerance of each other. GroupCandidates merges consecutive candidates whose x rounds
 * to the same integer into one mean root. SnapToInteger tidies a root's coordinates, and
 * AgreeEverywhere tells whether the tables match at every point.
 */
#include "Roots.h"
#include "platform/state/Numbers.h"

#include <cmath>

namespace curves {

CandidateSearch FindCandidates(const std::vector<double>& f1, const std::vector<double>& f2,
                               const std::vector<double>& x, double tolerance, bool sameText)
{
    CandidateSearch search;
    // Index 0 is skipped, as in the state's arrays; f2 and x must be at least as long as f1.
    for (std::size_t i = 1; i < f1.size(); ++i) {
        const double a = f1[i], b = f2[i];
        if (!sameText && std::fabs(a - b) < tolerance)
            search.candidates.push_back({x[i], (a + b) / 2});
        if (sameText && a - b == 0)
            search.sameText = true;
    }
    return search;
}

std::vector<RootGroup> GroupCandidates(const std::vector<Candidate>& candidates)
{
    std::vector<RootGroup> groups;
    bool first = true;
    std::int64_t last = 0;
    for (const Candidate& c : candidates) {
        const std::int64_t r = Round(c.x);
        // A group opens at the first candidate and whenever the rounded x changes: candidates at
        // 1.2, 1.4 and 2.6 give the groups {1.2, 1.4}, with mean x 1.3, and {2.6}.
        if (first || r != last)
            groups.emplace_back();
        first = false;
        last = r;
        RootGroup& g = groups.back();
        g.size += 1;
        g.sumX += c.x;
        g.sumY += c.y;
    }
    for (RootGroup& g : groups) {
        g.x = g.sumX / g.size;
        g.y = g.sumY / g.size;
    }
    return groups;
}

double SnapToInteger(double v, double tolerance)
{
    const double r = double(Round(v));
    return std::fabs(v - r) < tolerance ? r : v;
}

bool AgreeEverywhere(const std::vector<double>& f1, const std::vector<double>& f2, int n)
{
    if (n < 1)
        return false;
    for (int i = 1; i <= n; ++i)
        if (f1[std::size_t(i)] != f2[std::size_t(i)])
            return false;
    return true;
}

} // namespace curves
