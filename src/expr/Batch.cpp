// Evaluation over many values of one variable at once: the chain is run one
// operation at a time over a block of points, each operation a plain loop
// over arrays, with the same routines as the evaluation of one point.
#include "Program.h"
#include "Routines.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cfloat>
#include <cmath>
#include <vector>

namespace exprdetail {
namespace {

// Points per block: the block's arrays of every operation stay in the cache.
constexpr int Block = 256;

inline bool finite(double v) { return std::fabs(v) <= DBL_MAX; }

// The operations' loops gather r * 0 of every result with a bitwise or: the
// product is a zero for a finite r and NaN otherwise, so the exponent bits of
// the gathered word tell whether any result is not finite, and the loops
// still run on whole vectors.
constexpr std::uint64_t ExponentBits = 0x7ff0000000000000u;
inline std::uint64_t mark(double r) { return std::bit_cast<std::uint64_t>(r * 0.0); }

// The first i in [0, m) whose r[i] is not finite, or m, given the marks.
int firstNonFinite(const double* r, int m, std::uint64_t marks) {
    if ((marks & ExponentBits) != ExponentBits) return m;
    int i = 0;
    while (i < m && finite(r[i])) ++i;
    return i;
}

template <class F> std::uint64_t each(const double* a, double* r, int m, F f) {
    std::uint64_t marks = 0;
    for (int i = 0; i < m; ++i) {
        r[i] = f(a[i]);
        marks |= mark(r[i]);
    }
    return marks;
}
template <class F> std::uint64_t each(const double* a, const double* b, double* r, int m, F f) {
    std::uint64_t marks = 0;
    for (int i = 0; i < m; ++i) {
        r[i] = f(a[i], b[i]);
        marks |= mark(r[i]);
    }
    return marks;
}
// For the routines that may throw: m becomes the number of points done
// before one did.
template <class F> std::uint64_t eachThrowing(const double* a, double* r, int& m, F f) {
    std::uint64_t marks = 0;
    int i = 0;
    try {
        for (; i < m; ++i) {
            r[i] = f(a[i]);
            marks |= mark(r[i]);
        }
    } catch (const EEvaluationError&) {
        m = i;
    }
    return marks;
}
template <class F> std::uint64_t eachThrowing(const double* a, const double* b, double* r, int& m, F f) {
    std::uint64_t marks = 0;
    int i = 0;
    try {
        for (; i < m; ++i) {
            r[i] = f(a[i], b[i]);
            marks |= mark(r[i]);
        }
    } catch (const EEvaluationError&) {
        m = i;
    }
    return marks;
}

// One operation over points [0, m) of a block; returns how many leading
// points succeed.
int runOperation(Exec exec, const double* a, const double* b, double* r, int m) {
    std::uint64_t marks = 0;
    switch (exec) {
    case XNegate: marks = each(a, r, m, [](double v) { return -v; }); break;
    case XAdd: marks = each(a, b, r, m, [](double u, double v) { return u + v; }); break;
    case XSubtract: marks = each(a, b, r, m, [](double u, double v) { return u - v; }); break;
    case XMultiply: marks = each(a, b, r, m, [](double u, double v) { return u * v; }); break;
    case XDivide: marks = each(a, b, r, m, quotient); break;
    case XMod: marks = eachThrowing(a, b, r, m, modulo); break;
    case XDiv: marks = eachThrowing(a, b, r, m, intDivide); break;
    case XIntPower: marks = eachThrowing(a, b, r, m, intPower); break;
    case XPower: marks = eachThrowing(a, b, r, m, power); break;
    case XSquare: marks = each(a, r, m, [](double v) { return v * v; }); break;
    case XCube: marks = each(a, r, m, [](double v) { return (v * v) * v; }); break;
    case XFourth: marks = each(a, r, m, [](double v) { return (v * v) * (v * v); }); break;
    case XTan: marks = each(a, r, m, [](double v) { return std::tan(v); }); break;
    case XSin: marks = each(a, r, m, sine); break;
    case XCos: marks = each(a, r, m, cosine); break;
    case XSinh: marks = each(a, r, m, [](double v) { return std::sinh(v); }); break;
    case XCosh: marks = each(a, r, m, [](double v) { return std::cosh(v); }); break;
    case XArctan: marks = each(a, r, m, [](double v) { return std::atan(v); }); break;
    case XExp: marks = each(a, r, m, [](double v) { return std::exp(v); }); break;
    case XLn: marks = each(a, r, m, lnPlain); break;
    case XSqrt: marks = each(a, r, m, sqrtPlain); break;
    case XAbs: marks = each(a, r, m, [](double v) { return std::fabs(v); }); break;
    case XHeav: marks = each(a, r, m, heav); break;
    case XSign: marks = each(a, r, m, sign); break;
    case XZero: marks = each(a, r, m, zero); break;
    case XPh: marks = eachThrowing(a, r, m, ph); break;
    case XMax: marks = each(a, b, r, m, maximum); break;
    case XMin: marks = each(a, b, r, m, minimum); break;
    default: return 0; // RND: never run here
    }
    return firstNonFinite(r, m, marks);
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
        // The last operation writes straight into out; an earlier result
        // that it reads has its own array.
        int m = length;
        const std::size_t last = ops.size() - 1;
        for (std::size_t j = 0; j < ops.size() && m > 0; ++j)
            m = runOperation(ops[j].exec, array(as[j]), array(bs[j]), j == last ? out + start : results + j * Block, m);
        if (m < length) return start + m;
    }
    return n;
}

} // namespace exprdetail
