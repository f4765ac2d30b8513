#pragma once
// Adaptive quadrature: the 15-point Gauss-Kronrod rule on each piece, the
// piece with the largest error estimate halved until the estimates add up
// to the accuracy asked for. Plain C++; the integrand may throw, and its
// exception then leaves integrate() unchanged. A node where the integrand
// gives no finite number ends the work with that finding and no value.
#include <functional>

namespace accuracy {

struct Quadrature {
    double value = 0;     // the integral
    double error = 0;     // the summed error estimate of the pieces
    int pieces = 0;       // pieces the interval was cut into
    int evaluations = 0;  // calls of the integrand
    bool converged = false;
    // The middle of the piece whose error estimate is the largest at the
    // end: where the integrand is hardest to follow (a pole, a jump).
    double hardestAt = 0;
    // What ended the work before any accuracy could be reached: a node where
    // the integrand was not a number or infinite, or finite values whose
    // weighted sum overflowed; `findingAt` is the node (or the piece's
    // middle). With a finding, `value` and `error` are 0 and `converged`
    // false: no number is built on it.
    enum class Finding { None, NotANumber, Infinite, Overflow };
    Finding finding = Finding::None;
    double findingAt = 0;
};

// The integral of f over [a, b] (a > b gives the negative of [b, a]) to a
// relative accuracy `relative`, or to `absolute` where the integral is so
// small that no relative accuracy can be reached. Stops unconverged after
// `maxPieces` pieces, or when a piece becomes too short to halve: the value
// is then the best found, and `converged` false.
Quadrature integrate(const std::function<double(double)>& f, double a, double b, double relative = 1e-9,
                     double absolute = 1e-13, int maxPieces = 4000);

// As integrate(), for an integrand that may have no value at a or b, or grow
// without bound there in an integrable way (1/√(x − a), ln(x − a)): the
// nodes crowd towards both ends through x = a + (b − a)·(3t² − 2t³), whose
// derivative 6(b − a)·t(1 − t) cancels a singularity like 1/√ at either
// end, and never touch them. A singularity that is not integrable (1/(x − a))
// leaves the result unconverged with `hardestAt` at that end. `hardestAt`
// and `findingAt` are values of x.
Quadrature integrateToEnds(const std::function<double(double)>& f, double a, double b, double relative = 1e-9,
                           double absolute = 1e-13, int maxPieces = 4000);

} // namespace accuracy
