#include "Invariants.h"
#include "app/Form.h"

QStringList stateFaults(const TForm1& f)
{
    QStringList faults;
    const AppState& s = f.s;
    if (f.closed())
        return faults;
    // A new figure ends the series by zeroing MeasureCount and hiding the
    // grid; the grid's own row counter starts again with the next series
    // (the outputs read no more rows than measurements). While the grid
    // shows a series, it holds no row without its measurement.
    const bool seriesShown = f.w.Sg.showing();
    if (seriesShown && s.ResultRows > s.MeasureCount)
        faults << QStringLiteral("ResultRows %1 above MeasureCount %2").arg(s.ResultRows).arg(s.MeasureCount);
    // A new series zeroes the count and keeps the flags until its first
    // comparison counts them again (a refused count leaves it so).
    const int flags = s.MatrixDone + s.MonteCarloDone + s.SegmentsDone;
    if (s.MethodsDone != flags && s.MethodsDone != 0)
        faults << QStringLiteral("MethodsDone %1, the flags sum to %2").arg(s.MethodsDone).arg(flags);
    // Row r of the grid holds measurement r: its number and five cells, or
    // its number only once it has been zeroed.
    const Grid& g = f.w.Sg;
    if (seriesShown && s.ResultRows > 0 && g.rowCount() < s.ResultRows + 1)
        faults << QStringLiteral("Sg has %1 rows for %2 results").arg(g.rowCount()).arg(s.ResultRows);
    for (int r = 1; seriesShown && r <= s.ResultRows && r < g.rowCount(); ++r) {
        if (g.cell(0, r) != QString::number(r))
            faults << QStringLiteral("Sg row %1 is numbered \"%2\"").arg(r).arg(g.cell(0, r));
        int written = 0;
        for (int c = 1; c <= 5; ++c)
            written += !g.cell(c, r).isEmpty();
        if (written != 0 && written != 5)
            faults << QStringLiteral("Sg row %1 has %2 of its five cells").arg(r).arg(written);
    }
    return faults;
}
