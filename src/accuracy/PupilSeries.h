#pragma once
// The pupil's own measurements of the current figure, for the convergence
// chart: each first count of a method and each row of the results grid, as
// the number of points it used and the area it gave. Followed after every
// handler, like the exact area: it reads the window and changes nothing.
//
// A row belongs to the method named on the readout panel when it appeared;
// a zeroed row drops out (it comes back no more); rows of an earlier series
// stay when a new series starts, and everything goes when the figure
// changes. A first count is the one the results table tells of when it
// writes the method's area into the comparison grid; a count that gives the
// same as the one before adds nothing new to see.
#include "ConvergenceView.h"
#include "platform/Results.h"

#include <optional>
#include <vector>

class MainForm;

namespace accuracy {

class PupilSeries {
public:
    struct Measurement {
        conv::Method method = conv::Matrix;
        double n = 0;      // Nо, or the number of segments
        double area = 0;
        int row = 0;       // its row in the results grid; 0 for a first count
        bool operator==(const Measurement&) const = default;
    };

    // Catches up with the window after a handler; `newFigure` when the
    // figure is another one now: what the window holds belongs to the one
    // before.
    void Follow(const MainForm& f, bool newFigure);
    // A measurement the results table has recorded: its first counts are
    // taken from here, at the next Follow (its rows are followed in the
    // grid, where they may be zeroed).
    void Recorded(const Results::Recorded& r);
    // The measurements of the current figure, zeroed rows left out, in the
    // order they were made.
    std::vector<Measurement> measurements() const;

    struct Row {
        Measurement m;
        bool zeroed = false;
        bool operator==(const Row&) const = default;
    };
    // Everything it follows, for the work file.
    struct Memory {
        std::vector<Measurement> kept;
        std::vector<Row> rows;
        bool earlierSeries = false;
        std::optional<Measurement> lastFirst;
    };
    Memory memory() const { return {kept_, rows_, earlierSeries_, lastFirst_}; }
    void restore(Memory m)
    {
        kept_ = std::move(m.kept);
        rows_ = std::move(m.rows);
        earlierSeries_ = m.earlierSeries;
        lastFirst_ = m.lastFirst;
    }

private:
    void FollowRows(const MainForm& f);
    void TakeFirstCounts();
    // Rows of the grid that no longer are the rows recorded: kept with the
    // earlier measurements, and the recording starts again.
    void CloseSeries();

    std::vector<Measurement> kept_;  // first counts and the rows of earlier series
    std::vector<Row> rows_;          // the current series, row r at r - 1
    bool earlierSeries_ = false;     // the rows in the grid are the figure before's
    std::optional<Measurement> lastFirst_;
    std::vector<Measurement> firstCounts_; // told since the last Follow
};

} // namespace accuracy
