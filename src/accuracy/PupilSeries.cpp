#include "PupilSeries.h"
#include "platform/MainForm.h"
#include "platform/Results.h"
#include "platform/state/Numbers.h"

#include <algorithm>
#include <cmath>

namespace accuracy {

namespace {

std::optional<conv::Method> chartMethod(std::optional<Results::Method> m)
{
    if (!m)
        return std::nullopt;
    switch (*m) {
    case Results::Method::Matrix: return conv::Matrix;
    case Results::Method::MonteCarlo: return conv::MonteCarlo;
    case Results::Method::Segments: return conv::Segments;
    }
    return std::nullopt;
}

// The grid's header names the segment sums by their first column.
bool segmentRows(const MainForm& f) { return f.w.Sg.cell(1, 0).startsWith(QStringLiteral("Сумма")); }

// A zeroed row has its area set to 0 and its cells emptied.
bool zeroed(const MainForm& f, int r) { return f.s.MeasureArea[r] == 0 && f.w.Sg.cell(5, r).isEmpty(); }

// The rows of the current series that have their measurement.
int rowsInGrid(const AppState& s)
{
    return std::clamp(std::min(s.MeasureCount, s.ResultRows), 0, DoubleArray20k::Capacity);
}

} // namespace

void PupilSeries::Follow(const MainForm& f, bool newFigure)
{
    if (newFigure) {
        // What the window holds is the figure before's; the counts told
        // since the last Follow were made after it changed.
        kept_.clear();
        rows_.clear();
        earlierSeries_ = rowsInGrid(f.s) > 0;
        lastFirst_.reset();
        TakeFirstCounts();
        return;
    }
    FollowRows(f);
    TakeFirstCounts();
}

void PupilSeries::Recorded(const Results::Recorded& r)
{
    if (r.row != 0)
        return;
    const std::optional<conv::Method> method = chartMethod(r.method);
    if (!method || !(r.n > 0))
        return;
    firstCounts_.push_back({*method, r.n, r.area, 0});
}

void PupilSeries::TakeFirstCounts()
{
    for (const Measurement& m : firstCounts_) {
        if (lastFirst_ == m)
            continue;
        lastFirst_ = m;
        kept_.push_back(m);
    }
    firstCounts_.clear();
}

void PupilSeries::CloseSeries()
{
    for (const Row& r : rows_)
        if (!r.zeroed)
            kept_.push_back(r.m);
    rows_.clear();
}

void PupilSeries::FollowRows(const MainForm& f)
{
    const AppState& s = f.s;
    const int n = rowsInGrid(s);
    if (earlierSeries_) {
        // Until a new series starts with no rows, they are the figure before's.
        if (n > 0)
            return;
        earlierSeries_ = false;
    }
    // Fewer rows, or a recorded row that is another one now: a new series.
    bool another = n < int(rows_.size());
    for (int r = 1; !another && r <= int(rows_.size()); ++r) {
        const Row& row = rows_[std::size_t(r - 1)];
        if (zeroed(f, r))
            continue;
        another = row.zeroed || s.MeasureArea[r] != row.m.area;
    }
    if (another)
        CloseSeries();

    for (int r = int(rows_.size()) + 1; r <= n; ++r) {
        Row row;
        row.m.row = r;
        row.m.area = s.MeasureArea[r];
        const bool segments = segmentRows(f);
        row.m.method = chartMethod(Results::methodNamed(f.w.Panel4.caption()))
                           .value_or(segments ? conv::Segments : conv::Matrix);
        if (!segments) {
            row.m.n = s.MeasureBasePoints[r];
        } else if (r == n) {
            // The release that wrote the last row walked this many segments.
            row.m.n = s.SegmentCount;
        } else {
            // Every base segment of a walk is as long as the base is high.
            const double h = std::fabs(double(Round(50 * s.BoxTop) - Round(50 * s.BoxBottom))) / 50;
            row.m.n = h > 0 ? std::round(s.MeasureSegSumBase[r] / h) : 0;
        }
        row.zeroed = zeroed(f, r);
        rows_.push_back(row);
    }
    for (int r = 1; r <= int(rows_.size()); ++r)
        rows_[std::size_t(r - 1)].zeroed = rows_[std::size_t(r - 1)].zeroed || zeroed(f, r);
}

std::vector<PupilSeries::Measurement> PupilSeries::measurements() const
{
    std::vector<Measurement> all = kept_;
    for (const Row& r : rows_)
        if (!r.zeroed)
            all.push_back(r.m);
    return all;
}

} // namespace accuracy
