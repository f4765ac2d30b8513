#include "Tabulation.h"
#include "platform/state/Numbers.h"

#include <algorithm>

namespace curves {

int PointsInRange(double start, double end, double step)
{
    int n = 0;
    double x = start;
    while (x < end) {
        if (++n > MaxPoints)
            return MaxPoints + 1;
        x = x + step;
    }
    return n;
}

OwnValues Tabulate(AppState& s, TParser& f1, TParser& f2, double start, int n, double step)
{
    OwnValues own;
    own.f1.assign(std::size_t(n) + 1, 0.0);
    own.f2.assign(std::size_t(n) + 1, 0.0);
    own.x.assign(std::size_t(n) + 1, 0.0);
    // The arguments as the loop below walks them, then both functions at all
    // of them at once, bit for bit what value() gives one by one. The loop
    // takes over after the points so made: at the first point that fails
    // (and raises its error there), or from the start for a formula that
    // draws random numbers.
    double x = start;
    for (int i = 1; i <= n; ++i) {
        own.x[i] = x;
        x = x + step;
    }
    const double* args = own.x.data() + 1;
    const int ready = f2.valuesAtX(args, own.f2.data() + 1, f1.valuesAtX(args, own.f1.data() + 1, n));
    for (int i = 1; i <= ready; ++i) {
        s.ValuesF1[i] = own.f1[i];
        s.ArgsF1[i] = own.x[i];
        s.ValuesF2[i] = own.f2[i];
        s.ArgsF2[i] = own.x[i];
        s.TabX1[i] = i < n ? own.x[i + 1] : own.x[i] + step;
        s.TabX2[i] = s.TabX1[i];
    }
    s.TabCount = ready;
    if (ready > 0) {
        f1.setX(own.x[ready]);
        f2.setX(own.x[ready]);
    }
    x = ready < n ? own.x[ready + 1] : x;
    for (int i = ready + 1; i <= n; ++i) {
        s.TabCount = i;
        f1.setX(x);
        f2.setX(x);
        s.ValuesF1[i] = f1.value();
        s.ArgsF1[i] = f1.x();
        s.ValuesF2[i] = f2.value();
        s.ArgsF2[i] = f2.x();
        own.f1[i] = s.ValuesF1[i];
        own.f2[i] = s.ValuesF2[i];
        own.x[i] = s.ArgsF1[i];
        x = x + step;
        s.TabX1[i] = x;
        s.TabX2[i] = x;
    }
    return own;
}

int FillLineRow(double v, int centreY, int height)
{
    const double row = std::clamp(double(centreY) - 50.0 * v, -1.0, double(height));
    return int(Round(row));
}

int GraphRow(double v, int centreY, int height)
{
    const double limited = std::clamp(v, -1e6, 1e6);
    return int(std::clamp<std::int64_t>(centreY - Round(50 * limited), -1, height));
}

} // namespace curves
