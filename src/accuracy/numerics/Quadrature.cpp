#include "Quadrature.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <vector>

namespace accuracy {

namespace {

// The 15-point Kronrod nodes on [-1, 1] (the positive half, the centre
// last) with their weights, and the weights of the 7-point Gauss rule whose
// nodes are every second Kronrod node.
constexpr double Xk[8] = {0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
                          0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
                          0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
                          0.207784955007898467600689403773245, 0.000000000000000000000000000000000};
constexpr double Wk[8] = {0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
                          0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
                          0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
                          0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
constexpr double Wg[4] = {0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                          0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

constexpr double Eps = std::numeric_limits<double>::epsilon();

struct Piece {
    double a, b, value, error;
    // Only finite estimates reach the queue, so this is a strict order.
    bool operator<(const Piece& o) const { return error < o.error; }
};

// Thrown from a rule that met a value no quadrature can use.
struct NonFinite {
    Quadrature::Finding finding;
    double at;
};

double checked(double x, double v)
{
    if (std::isnan(v))
        throw NonFinite{Quadrature::Finding::NotANumber, x};
    if (std::isinf(v))
        throw NonFinite{Quadrature::Finding::Infinite, x};
    return v;
}

// One piece by the Kronrod rule, with the error estimate of the classic
// adaptive codes: the difference to the embedded Gauss rule, scaled by how
// much the integrand varies over the piece (a rough Gauss-Kronrod
// difference on a smooth piece overstates the Kronrod rule's error by far).
Piece rule(const std::function<double(double)>& f, double a, double b, int& evaluations)
{
    const double centre = 0.5 * (a + b);
    const double half = 0.5 * (b - a);
    const double fc = checked(centre, f(centre));
    double gauss = fc * Wg[3];
    double kronrod = fc * Wk[7];
    double absolute = std::fabs(kronrod);
    double left[7], right[7];
    for (int j = 0; j < 7; ++j) {
        const double dx = half * Xk[j];
        left[j] = checked(centre - dx, f(centre - dx));
        right[j] = checked(centre + dx, f(centre + dx));
        const double sum = left[j] + right[j];
        kronrod += Wk[j] * sum;
        absolute += Wk[j] * (std::fabs(left[j]) + std::fabs(right[j]));
        if (j % 2 == 1)
            gauss += Wg[j / 2] * sum;
    }
    evaluations += 15;
    const double mean = 0.5 * kronrod;
    double spread = Wk[7] * std::fabs(fc - mean);
    for (int j = 0; j < 7; ++j)
        spread += Wk[j] * (std::fabs(left[j] - mean) + std::fabs(right[j] - mean));
    const double width = std::fabs(half);
    spread *= width;
    absolute *= width;
    double error = std::fabs((kronrod - gauss) * half);
    if (spread != 0 && error != 0)
        error = spread * std::min(1.0, std::pow(200 * error / spread, 1.5));
    error = std::max(50 * Eps * absolute, error);
    // Finite values so large that their weighted sums overflow.
    if (!std::isfinite(kronrod * half) || !std::isfinite(error))
        throw NonFinite{Quadrature::Finding::Overflow, centre};
    return {a, b, kronrod * half, error};
}

} // namespace

namespace {

Quadrature adapt(const std::function<double(double)>& f, double a, double b, double relative, double absolute,
                 int maxPieces);

} // namespace

Quadrature integrate(const std::function<double(double)>& f, double a, double b, double relative, double absolute,
                     int maxPieces)
{
    try {
        return adapt(f, a, b, relative, absolute, maxPieces);
    } catch (const NonFinite& n) {
        Quadrature q;
        q.finding = n.finding;
        q.findingAt = n.at;
        q.hardestAt = n.at;
        return q;
    }
}

Quadrature integrateToEnds(const std::function<double(double)>& f, double a, double b, double relative,
                           double absolute, int maxPieces)
{
    const double width = b - a;
    const auto at = [=](double t) {
        const double x = a + width * (t * t * (3 - 2 * t));
        // Nodes that round onto an end are moved just inside it.
        if (width > 0)
            return std::clamp(x, std::nextafter(a, b), std::nextafter(b, a));
        return std::clamp(x, std::nextafter(b, a), std::nextafter(a, b));
    };
    // An evaluation count and the x of a finding are those of the integrand.
    double lastX = a;
    Quadrature q = integrate(
        [&](double t) {
            lastX = at(t);
            const double v = f(lastX);
            if (!std::isfinite(v))
                return v;
            return v * 6 * width * t * (1 - t);
        },
        0, 1, relative, absolute, maxPieces);
    if (q.finding != Quadrature::Finding::None)
        q.findingAt = q.finding == Quadrature::Finding::Overflow ? at(q.findingAt) : lastX;
    q.hardestAt = at(q.hardestAt);
    return q;
}

namespace {

Quadrature adapt(const std::function<double(double)>& f, double a, double b, double relative, double absolute,
                 int maxPieces)
{
    Quadrature q;
    if (a == b) {
        q.converged = true;
        return q;
    }
    std::priority_queue<Piece> pieces;
    pieces.push(rule(f, a, b, q.evaluations));
    double value = pieces.top().value, error = pieces.top().error;
    int count = 1;
    bool halvable = true;
    // Written so that a sum that is not a number does not end the halving as
    // if it were accurate.
    while (!(error <= std::max(absolute, relative * std::fabs(value)))) {
        // An infinite value or error: no accuracy can be reached.
        if (count >= maxPieces || !std::isfinite(value) || !std::isfinite(error)) {
            halvable = false;
            break;
        }
        const Piece worst = pieces.top();
        const double mid = 0.5 * (worst.a + worst.b);
        // A piece as short as the numbers allow cannot be halved again.
        if (std::fabs(worst.b - worst.a) <= 8 * Eps * std::max(std::fabs(worst.a), std::fabs(worst.b)) ||
            mid == worst.a || mid == worst.b) {
            halvable = false;
            break;
        }
        pieces.pop();
        const Piece l = rule(f, worst.a, mid, q.evaluations);
        const Piece r = rule(f, mid, worst.b, q.evaluations);
        pieces.push(l);
        pieces.push(r);
        ++count;
        value += l.value + r.value - worst.value;
        error += l.error + r.error - worst.error;
    }
    // The sums again from the pieces, free of the drift of the running ones.
    value = 0;
    error = 0;
    std::vector<Piece> all;
    all.reserve(pieces.size());
    while (!pieces.empty()) {
        all.push_back(pieces.top());
        pieces.pop();
    }
    std::sort(all.begin(), all.end(), [](const Piece& x, const Piece& y) { return std::fabs(x.value) < std::fabs(y.value); });
    for (const Piece& p : all) {
        value += p.value;
        error += p.error;
    }
    const auto hardest = std::max_element(all.begin(), all.end(), [](const Piece& x, const Piece& y) { return x.error < y.error; });
    q.hardestAt = 0.5 * (hardest->a + hardest->b);
    q.pieces = count;
    if (!std::isfinite(value) || !std::isfinite(error)) {
        q.finding = Quadrature::Finding::Overflow;
        q.findingAt = q.hardestAt;
        return q;
    }
    q.value = value;
    q.error = error;
    q.converged = halvable && std::isfinite(value) && std::isfinite(error) &&
                  error <= std::max(absolute, relative * std::fabs(value));
    return q;
}

} // namespace

} // namespace accuracy
