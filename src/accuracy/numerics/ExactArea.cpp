#include "ExactArea.h"
#include "Quadrature.h"
#include "expr/Parser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
constexpr int MaxScan = 40000;
constexpr double Relative = 1e-9;

class Region {
public:
    Region(CurveArea& out) : out_(out)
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

    double value(int which, double x)
    {
        TParser& p = p_[which - 1];
        p.setX(x);
        double v = 0;
        try {
            v = p.value();
        } catch (const EEvaluationError& e) {
            fail(CurveArea::Outcome::Undefined, which, x, e.what());
        } catch (const DrawsRandom&) {
            fail(CurveArea::Outcome::Random, which, x, "");
        }
        if (std::fabs(v) > PlaneLimit && !out_.beyond[which - 1]) {
            out_.beyond[which - 1] = true;
            out_.beyondAt[which - 1] = x;
        }
        return v;
    }

    double difference(double x)
    {
        const double d = value(1, x) - value(2, x);
        if (!std::isfinite(d))
            fail(CurveArea::Outcome::Undefined, 0, x, "Floating point overflow");
        return d;
    }

    [[noreturn]] void fail(CurveArea::Outcome o, int which, double x, const char* message)
    {
        out_.outcome = o;
        out_.failing = which;
        out_.failingAt = x;
        out_.message = message;
        throw Stop{};
    }

    // The point in (lo, hi) where the difference changes sign, to the
    // precision of the numbers; dlo is the difference at lo.
    double crossing(double lo, double hi, double dlo)
    {
        for (int i = 0; i < 200; ++i) {
            const double mid = 0.5 * (lo + hi);
            if (mid == lo || mid == hi)
                break;
            const double dm = difference(mid);
            if (dm == 0)
                return mid;
            if ((dm < 0) == (dlo < 0)) {
                lo = mid;
                dlo = dm;
            } else {
                hi = mid;
            }
        }
        return 0.5 * (lo + hi);
    }

private:
    CurveArea& out_;
    TParser p_[2];
};

int sign(double v) { return (v > 0) - (v < 0); }

} // namespace

CurveArea curveArea(const std::string& f1, const std::string& f2, double a, double b)
{
    CurveArea out;
    Region region(out);
    if (!region.compile(1, f1) || !region.compile(2, f2))
        return out;
    try {
        if (a >= b) {
            // A region no wider than a line; its functions still have to be
            // defined at its place.
            region.difference(a);
            return out;
        }
        // Where the difference changes sign, found on a fine grid and
        // refined; zeros of the grid that lie between opposite signs count.
        const int n = std::clamp(int(std::ceil((b - a) / ScanStep)), MinScan, MaxScan);
        int lastSign = 0;
        double lastX = a, lastD = 0;
        bool zeroSince = false;
        double zeroAt = a;
        for (int i = 0; i <= n; ++i) {
            const double x = i == n ? b : a + (b - a) * i / n;
            const double d = region.difference(x);
            const int sg = sign(d);
            if (sg == 0) {
                if (!zeroSince)
                    zeroAt = x;
                zeroSince = true;
                continue;
            }
            if (lastSign != 0 && sg != lastSign)
                out.crossings.push_back(zeroSince ? zeroAt : region.crossing(lastX, x, lastD));
            lastSign = sg;
            lastX = x;
            lastD = d;
            zeroSince = false;
        }
        // |f1 − f2| on each piece between the crossings: smooth there but
        // for kinks inside the formulas, which the halving follows.
        std::vector<double> cuts{a};
        for (double c : out.crossings)
            if (c > cuts.back() && c < b)
                cuts.push_back(c);
        cuts.push_back(b);
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            const Quadrature q = integrate([&](double x) { return std::fabs(region.difference(x)); }, cuts[k],
                                           cuts[k + 1], Relative, 1e-14 * (cuts[k + 1] - cuts[k]));
            if (!q.converged)
                region.fail(CurveArea::Outcome::Unbounded, 0, q.hardestAt, "");
            out.area += q.value;
            out.error += q.error;
        }
    } catch (const Stop&) {
        out.area = 0;
        out.error = 0;
        out.crossings.clear();
    }
    return out;
}

} // namespace accuracy
