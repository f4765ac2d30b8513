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
    double x = start;
    s.TabCount = 0;
    for (int i = 1; i <= n; ++i) {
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
