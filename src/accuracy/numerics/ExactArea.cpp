#include "ExactArea.h"
#include "Quadrature.h"
#include "expr/Parser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace accuracy {

double shapeArea(Outline outline, int width, int height)
{
    const double w = width / PixelsPerUnit, h = height / PixelsPerUnit;
    return outline == Outline::Box ? w * h : std::numbers::pi * (w / 2) * (h / 2);
}

double shoelace(const std::vector<Point>& corners)
{
    const std::size_t n = corners.size();
    if (n < 3)
        return 0;
    // Coordinates taken relative to the first corner keep the products small
    // and the sum exact for whole pixels.
    const Point o = corners[0];
    double twice = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point& p = corners[i];
        const Point& q = corners[(i + 1) % n];
        twice += (p.x - o.x) * (q.y - o.y) - (q.x - o.x) * (p.y - o.y);
    }
    return std::fabs(twice) / 2;
}

std::int64_t countPixels(const std::uint32_t* bits, int width, int height, std::ptrdiff_t stride, std::uint32_t rgb)
{
    std::int64_t n = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = bits + y * stride;
        for (int x = 0; x < width; ++x)
            n += (row[x] & 0xFFFFFFu) == rgb;
    }
    return n;
}

double pixelArea(std::int64_t pixels, double unitsPer50Pixels)
{
    const double side = unitsPer50Pixels / PixelsPerUnit;
    return double(pixels) * side * side;
}

// ---------------------------------------------------------------- between two graphs

namespace {

// Thrown by the random source of the formulas: a formula with RND has no
// fixed value at a point.
struct DrawsRandom {};
// Ends the work once the outcome is written.
struct Stop {};

constexpr double ScanStep = 0.0005;
constexpr int MinScan = 200;
constexpr int MaxFirstScan = 40000;
// The scan is refined by halving its step while it sees fewer than this many
// of its points between neighbouring crossings on average, or while halving
// the step still finds new crossings, up to MaxScan steps.
constexpr int PointsPerCrossing = 8;
constexpr int MaxScan = 1 << 21;
constexpr double Relative = 1e-9;

class Region {
public:
    Region(CurveArea& out, const CurveWork& work) : out_(out), work_(work)
    {
        for (TParser& p : p_)
            p.setRandomSource([]() -> double { throw DrawsRandom{}; });
    }

    bool compile(int which, const std::string& text)
    {
        out_.failing = which;
        if (text.empty()) {
            out_.outcome = CurveArea::Outcome::NoFormula;
            out_.message = "empty formula";
            return false;
        }
        try {
            p_[which - 1].setExpression(text);
        } catch (const EMathParserError& e) {
            out_.outcome = CurveArea::Outcome::NoFormula;
            out_.message = e.what();
            return false;
        }
        out_.failing = 0;
        return true;
    }

    // f1 − f2 at x, or an outcome written and Stop thrown.
    double difference(double x)
    {
        const Try t = attempt(x);
        if (!t.ok)
            fail(CurveArea::Outcome::Undefined, t.which, x, t.message);
        return t.d;
    }

    // f1 − f2 at x where both have a value and the difference is finite;
    // otherwise which function failed (0: the difference) and why. A random
    // number or the end of the allowance still stop the work.
    struct Try {
        bool ok = true;
        double d = 0;
        int which = 0;
        const char* message = "";
    };
    Try attempt(double x)
    {
        if (++out_.evaluations > work_.evaluations)
            fail(CurveArea::Outcome::Costly, 0, x, "");
        if (work_.cancel && (out_.evaluations & 1023) == 0 && work_.cancel->load(std::memory_order_relaxed))
            fail(CurveArea::Outcome::Costly, 0, x, "");
        Try t;
        double v[2] = {0, 0};
        for (int which = 1; which <= 2; ++which) {
            TParser& p = p_[which - 1];
            p.setX(x);
            try {
                v[which - 1] = p.value();
            } catch (const EEvaluationError& e) {
                message_ = e.what();
                return {false, 0, which, message_.c_str()};
            } catch (const DrawsRandom&) {
                fail(CurveArea::Outcome::Random, which, x, "");
            }
            if (std::fabs(v[which - 1]) > PlaneLimit && !out_.beyond[which - 1]) {
                out_.beyond[which - 1] = true;
                out_.beyondAt[which - 1] = x;
            }
        }
        t.d = v[0] - v[1];
        if (std::isnan(t.d))
            return {false, 0, 0, "Invalid floating point operation"};
        if (!std::isfinite(t.d))
            return {false, 0, 0, "Floating point overflow"};
        return t;
    }

    [[noreturn]] void fail(CurveArea::Outcome o, int which, double x, const std::string& message)
    {
        out_.outcome = o;
        out_.failing = which;
        out_.failingAt = x;
        out_.message = message;
        throw Stop{};
    }

    // The point in (lo, hi) where the difference changes sign, to the
    // precision of the numbers; dlo and dhi are the differences at the ends,
    // of opposite signs. False position with the Illinois halving, and a
    // plain halving wherever a step leaves most of the bracket (a pole).
    double crossing(double lo, double hi, double dlo, double dhi)
    {
        int side = 0;
        for (int i = 0; i < 300; ++i) {
            const double mid = 0.5 * (lo + hi);
            if (mid == lo || mid == hi)
                break;
            double x = hi - dhi * (hi - lo) / (dhi - dlo);
            const bool secant = i % 4 != 3 && x > lo && x < hi;
            if (!secant)
                x = mid;
            const double dx = difference(x);
            if (dx == 0)
                return x;
            if ((dx < 0) == (dlo < 0)) {
                lo = x;
                dlo = dx;
                if (secant && side == -1)
                    dhi *= 0.5;
                side = -1;
            } else {
                hi = x;
                dhi = dx;
                if (secant && side == 1)
                    dlo *= 0.5;
                side = 1;
            }
        }
        return 0.5 * (lo + hi);
    }

private:
    CurveArea& out_;
    CurveWork work_;
    TParser p_[2];
    std::string message_;
};

int sign(double v) { return (v > 0) - (v < 0); }

// The scan of f1 − f2 at n + 1 evenly spaced points over [a, b].
struct Scan {
    std::vector<double> x, d;
    std::vector<char> ok;
    int n = 0;
};

double gridPoint(double a, double b, int i, int n) { return i == n ? b : a + (b - a) * i / n; }

// The sign changes between neighbouring points of the scan that both have a
// value, zeros of the scan that lie between opposite signs counted once.
int signChanges(const Scan& s)
{
    int changes = 0, last = 0;
    for (int i = 0; i <= s.n; ++i) {
        if (!s.ok[std::size_t(i)]) {
            last = 0;
            continue;
        }
        const int sg = sign(s.d[std::size_t(i)]);
        if (sg == 0)
            continue;
        changes += last != 0 && sg != last;
        last = sg;
    }
    return changes;
}

} // namespace

CurveArea curveArea(const std::string& f1, const std::string& f2, double a, double b, const CurveWork& work)
{
    CurveArea out;
    Region region(out, work);
    if (!region.compile(1, f1) || !region.compile(2, f2))
        return out;
    try {
        if (a >= b) {
            // A region no wider than a line; its functions still have to be
            // defined at its place.
            region.difference(a);
            return out;
        }
        // The scan, with its step halved while the difference changes sign
        // too often for it to follow (only the new middle points are
        // evaluated).
        Scan scan;
        scan.n = std::clamp(int(std::ceil((b - a) / ScanStep)), MinScan, MaxFirstScan);
        // Two neighbouring points of the scan without a value are a stretch
        // with no figure, and so no area: the work ends at the first of them.
        const auto keep = [&](double x, double d, bool ok) {
            if (!ok && !scan.ok.empty() && !scan.ok.back())
                region.difference(scan.x.back());
            scan.x.push_back(x);
            scan.d.push_back(d);
            scan.ok.push_back(ok);
        };
        const auto probe = [&](double x) {
            const Region::Try t = region.attempt(x);
            keep(x, t.d, t.ok);
        };
        for (int i = 0; i <= scan.n; ++i)
            probe(gridPoint(a, b, i, scan.n));
        int changes = signChanges(scan);
        for (int previous = -1; scan.n <= MaxScan / 2 &&
                                (changes * PointsPerCrossing > scan.n || (previous >= 0 && changes > previous + previous / 100));) {
            Scan coarse = std::move(scan);
            scan = Scan{};
            scan.n = 2 * coarse.n;
            scan.x.reserve(std::size_t(scan.n) + 1);
            scan.d.reserve(std::size_t(scan.n) + 1);
            scan.ok.reserve(std::size_t(scan.n) + 1);
            for (int i = 0; i <= coarse.n; ++i) {
                if (i > 0)
                    probe(gridPoint(a, b, 2 * i - 1, scan.n));
                keep(coarse.x[std::size_t(i)], coarse.d[std::size_t(i)], coarse.ok[std::size_t(i)]);
            }
            previous = changes;
            changes = signChanges(scan);
        }
        // A point of the scan without a value and neighbours with one is a
        // gap the region is split at.
        for (int i = 0; i <= scan.n; ++i)
            if (!scan.ok[std::size_t(i)])
                out.gaps.push_back(scan.x[std::size_t(i)]);
        // A gap at every point of the scan leaves nothing to integrate.
        if (out.gaps.size() > 1 && out.gaps.size() > std::size_t(scan.n) / 2)
            region.difference(out.gaps.front());
        int lastSign = 0;
        double lastX = a, lastD = 0;
        bool zeroSince = false;
        double zeroAt = a;
        for (int i = 0; i <= scan.n; ++i) {
            const double x = scan.x[std::size_t(i)], d = scan.d[std::size_t(i)];
            if (!scan.ok[std::size_t(i)]) {
                // A sign change across a gap is the gap's, not a crossing.
                lastSign = 0;
                zeroSince = false;
                continue;
            }
            const int sg = sign(d);
            if (sg == 0) {
                if (!zeroSince)
                    zeroAt = x;
                zeroSince = true;
                continue;
            }
            if (lastSign != 0 && sg != lastSign)
                out.crossings.push_back(zeroSince ? zeroAt : region.crossing(lastX, x, lastD, d));
            lastSign = sg;
            lastX = x;
            lastD = d;
            zeroSince = false;
        }
        // |f1 − f2| on each piece between the crossings and gaps: smooth
        // there but for kinks inside the formulas, which the halving
        // follows. A piece with a gap at an end is integrated up to it.
        struct Cut {
            double x;
            bool gap;
        };
        std::vector<Cut> cuts;
        for (double c : out.crossings)
            cuts.push_back({c, false});
        for (double g : out.gaps)
            cuts.push_back({g, true});
        std::sort(cuts.begin(), cuts.end(), [](const Cut& p, const Cut& q) { return p.x < q.x; });
        std::vector<Cut> ends{{a, false}};
        for (const Cut& c : cuts) {
            if (c.x == ends.back().x)
                ends.back().gap = ends.back().gap || c.gap;
            else if (c.x > ends.back().x && c.x < b)
                ends.push_back(c);
            else if (c.x >= b)
                ends.push_back({b, c.gap});
        }
        if (ends.back().x < b)
            ends.push_back({b, false});
        const auto absolute = [&](double x) { return std::fabs(region.difference(x)); };
        // A piece's integral into the area, or the reason there is none.
        const auto add = [&](const Quadrature& q) {
            if (q.finding != Quadrature::Finding::None)
                region.fail(CurveArea::Outcome::Undefined, 0, q.findingAt,
                            q.finding == Quadrature::Finding::NotANumber ? "Invalid floating point operation"
                                                                          : "Floating point overflow");
            if (!q.converged)
                region.fail(CurveArea::Outcome::Unbounded, 0, q.hardestAt, "");
            out.area += q.value;
            out.error += q.error;
        };
        for (std::size_t k = 0; k + 1 < ends.size(); ++k) {
            const double lo = ends[k].x, hi = ends[k + 1].x;
            if (!ends[k].gap && !ends[k + 1].gap) {
                const Quadrature q = integrate(absolute, lo, hi, Relative, 1e-14 * (hi - lo));
                add(q);
                continue;
            }
            // Towards a gap the nodes come as close as the numbers allow: a
            // difference that overflows there, or never settles, grows
            // without bound at the gap (1/x at 0), and is told so.
            const auto atGap = [&](double x) {
                const double near = 1e-6 * (hi - lo);
                return ends[k].gap && x - lo <= near ? lo : ends[k + 1].gap && hi - x <= near ? hi : NAN;
            };
            Quadrature q;
            try {
                q = integrateToEnds(absolute, lo, hi, Relative, 1e-14 * (hi - lo));
            } catch (const Stop&) {
                const double gap = atGap(out.failingAt);
                // A value beyond the numbers there, not a stretch without any.
                if (out.outcome != CurveArea::Outcome::Undefined || std::isnan(gap) ||
                    out.message == "Invalid floating point operation")
                    throw;
                region.fail(CurveArea::Outcome::Unbounded, 0, gap, "");
            }
            if ((!q.converged || q.finding != Quadrature::Finding::None) && !std::isnan(atGap(q.hardestAt)))
                region.fail(CurveArea::Outcome::Unbounded, 0, atGap(q.hardestAt), "");
            add(q);
        }
    } catch (const Stop&) {
        out.area = 0;
        out.error = 0;
        out.crossings.clear();
        out.gaps.clear();
    }
    return out;
}

} // namespace accuracy
