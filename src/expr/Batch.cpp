// Evaluation over many values of one variable at once: the chain is run one
// operation at a time over a block of points, each operation a plain loop
// over arrays, with the same routines as the evaluation of one point.
#include "Program.h"
#include "Routines.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace exprdetail {
namespace {

// Points per block: the block's arrays of every operation stay in the cache.
constexpr int Block = 256;

inline bool finite(double v) { return std::fabs(v) <= DBL_MAX; }

// The first i in [0, m) whose r[i] is not finite, or m.
int firstNonFinite(const double* r, int m) {
    bool bad = false;
    for (int i = 0; i < m; ++i) bad |= !finite(r[i]);
    if (!bad) return m;
    int i = 0;
    while (finite(r[i])) ++i;
    return i;
}

template <class F> void each(const double* a, double* r, int m, F f) {
    for (int i = 0; i < m; ++i) r[i] = f(a[i]);
}
template <class F> void each(const double* a, const double* b, double* r, int m, F f) {
    for (int i = 0; i < m; ++i) r[i] = f(a[i], b[i]);
}
// For the routines that may throw: the number of points done before one did.
template <class F> int eachThrowing(const double* a, double* r, int m, F f) {
    int i = 0;
    try {
        for (; i < m; ++i) r[i] = f(a[i]);
    } catch (const EEvaluationError&) {
    }
    return i;
}
template <class F> int eachThrowing(const double* a, const double* b, double* r, int m, F f) {
    int i = 0;
    try {
        for (; i < m; ++i) r[i] = f(a[i], b[i]);
    } catch (const EEvaluationError&) {
    }
    return i;
}

// One operation over points [0, m) of a block; returns how many leading
// points succeed.
int runOperation(Exec exec, const double* a, const double* b, double* r, int m) {
    switch (exec) {
    case XNegate: each(a, r, m, [](double v) { return -v; }); break;
    case XAdd: each(a, b, r, m, [](double u, double v) { return u + v; }); break;
    case XSubtract: each(a, b, r, m, [](double u, double v) { return u - v; }); break;
    case XMultiply: each(a, b, r, m, [](double u, double v) { return u * v; }); break;
    case XDivide: each(a, b, r, m, quotient); break;
    case XMod: m = eachThrowing(a, b, r, m, modulo); break;
    case XDiv: m = eachThrowing(a, b, r, m, intDivide); break;
    case XIntPower: m = eachThrowing(a, b, r, m, intPower); break;
    case XPower: m = eachThrowing(a, b, r, m, power); break;
    case XSquare: each(a, r, m, [](double v) { return v * v; }); break;
    case XCube: each(a, r, m, [](double v) { return (v * v) * v; }); break;
    case XFourth: each(a, r, m, [](double v) { return (v * v) * (v * v); }); break;
    case XTan: each(a, r, m, [](double v) { return std::tan(v); }); break;
    case XSin: each(a, r, m, sine); break;
    case XCos: each(a, r, m, cosine); break;
    case XSinh: each(a, r, m, [](double v) { return std::sinh(v); }); break;
    case XCosh: each(a, r, m, [](double v) { return std::cosh(v); }); break;
    case XArctan: each(a, r, m, [](double v) { return std::atan(v); }); break;
    case XExp: each(a, r, m, [](double v) { return std::exp(v); }); break;
    case XLn: each(a, r, m, lnPlain); break;
    case XSqrt: each(a, r, m, sqrtPlain); break;
    case XAbs: each(a, r, m, [](double v) { return std::fabs(v); }); break;
    case XHeav: each(a, r, m, heav); break;
    case XSign: each(a, r, m, sign); break;
    case XZero: each(a, r, m, zero); break;
    case XPh: m = eachThrowing(a, r, m, ph); break;
    case XMax: each(a, b, r, m, maximum); break;
    case XMin: each(a, b, r, m, minimum); break;
    default: return 0; // RND: never run here
    }
    return firstNonFinite(r, m);
}

// Where an operand comes from within a block.
struct Source {
    enum Kind { Argument, Result, Fixed } kind;
    int index; // the operation whose result it is, or the fixed array
};

} // namespace

int runBatch(const Program& program, const double* cell, const double* args, double* out, int n) {
    if (n <= 0) return 0;
    if (program.single) {
        if (program.single == cell) {
            for (int i = 0; i < n; ++i) {
                if (!finite(args[i])) return i;
                out[i] = args[i];
            }
            return n;
        }
        const double v = *program.single;
        if (!finite(v)) return 0;
        std::fill(out, out + n, v);
        return n;
    }
    if (program.drawsRandom || program.ops.empty()) return 0;

    // Operands: the argument, an earlier result, or a cell that keeps its
    // value (a constant or another variable), spread over a block once.
    const std::vector<Operation>& ops = program.ops;
    const double* const cells = program.cells.data();
    const std::size_t cellCount = program.cells.size();
    std::vector<int> resultOf(cellCount, -1);
    for (std::size_t j = 0; j < ops.size(); ++j) resultOf[std::size_t(ops[j].r - cells)] = int(j);
    std::vector<const double*> fixedCells;
    auto sourceOf = [&](const double* p) -> Source {
        if (p == cell) return {Source::Argument, 0};
        if (p >= cells && p < cells + cellCount && resultOf[std::size_t(p - cells)] >= 0)
            return {Source::Result, resultOf[std::size_t(p - cells)]};
        const auto it = std::find(fixedCells.begin(), fixedCells.end(), p);
        if (it != fixedCells.end()) return {Source::Fixed, int(it - fixedCells.begin())};
        fixedCells.push_back(p);
        return {Source::Fixed, int(fixedCells.size()) - 1};
    };
    std::vector<Source> as, bs;
    as.reserve(ops.size());
    bs.reserve(ops.size());
    for (const Operation& op : ops) {
        as.push_back(sourceOf(op.a));
        bs.push_back(op.b ? sourceOf(op.b) : Source{Source::Fixed, -1});
    }

    thread_local std::vector<double> scratch;
    scratch.resize((ops.size() + fixedCells.size()) * Block);
    double* const results = scratch.data();
    double* const fixed = results + ops.size() * Block;
    for (std::size_t k = 0; k < fixedCells.size(); ++k) std::fill_n(fixed + k * Block, Block, *fixedCells[k]);

    for (int start = 0; start < n; start += Block) {
        const int length = std::min(Block, n - start);
        auto array = [&](const Source& s) -> const double* {
            switch (s.kind) {
            case Source::Argument: return args + start;
            case Source::Result: return results + std::size_t(s.index) * Block;
            default: return s.index < 0 ? nullptr : fixed + std::size_t(s.index) * Block;
            }
        };
        int m = length;
        for (std::size_t j = 0; j < ops.size() && m > 0; ++j)
            m = runOperation(ops[j].exec, array(as[j]), array(bs[j]), results + j * Block, m);
        std::copy_n(results + (ops.size() - 1) * Block, m, out + start);
        if (m < length) return start + m;
    }
    return n;
}

} // namespace exprdetail
