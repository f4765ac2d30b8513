// The chain as value() runs it: the steps are chosen once, when a formula is
// compiled, and run in one loop with the arithmetic in it. A step may also do
// the cheap operation whose result is its operand (a product of two cells, or
// the cube of one), so that a short chain such as x^3-2*x is one step instead
// of three; the operations, their order and their checks stay those of the
// listed chain.
#include "Program.h"
#include "Routines.h"

#include <cmath>
#include <vector>

namespace exprdetail {
namespace {

// The step kind of an operation done in the chain itself, with its operands
// from the cells; the kinds that take an operand from the step before follow.
bool inlineKind(Exec e, StepKind& kind) {
    switch (e) {
    case XNegate: kind = SNegate; return true;
    case XAdd: kind = SAdd; return true;
    case XSubtract: kind = SSubtract; return true;
    case XMultiply: kind = SMultiply; return true;
    case XDivide: kind = SDivide; return true;
    case XSquare: kind = SSquare; return true;
    case XCube: kind = SCube; return true;
    case XFourth: kind = SFourth; return true;
    case XMax: kind = SMax; return true;
    case XMin: kind = SMin; return true;
    case XRnd: kind = SRandom; return true;
    case XSin: kind = SSin; return true;
    case XCos: kind = SCos; return true;
    case XAbs: kind = SAbs; return true;
    case XSqrt: kind = SSqrt; return true;
    default: return false;
    }
}

// Whether c is a power of two whose reciprocal is a normal double: then
// a / c and a * (1 / c) are the same double for every a, both the exact
// quotient rounded once, and c is never 0.
bool exactReciprocal(double c) {
    if (!std::isfinite(c) || c == 0) return false;
    int e = 0;
    const double m = std::frexp(std::fabs(c), &e); // |c| = m * 2^e, m in [0.5, 1)
    return m == 0.5 && e - 1 >= -1022 && e - 1 <= 1022;
}

// Where a fused step's operand comes from (the letters of the step kinds).
enum class From : std::uint8_t { Cell, Last, Product, Cube };

// Offsets of the fused two-operand kinds from their operation's first one.
int fusedOffset(From a, From b) {
    if (b == From::Cell) return a == From::Product ? 0 : 1;
    if (a == From::Cell) return b == From::Product ? 2 : 3;
    if (a == From::Last) return b == From::Product ? 4 : 5;
    return 6 + (a == From::Cube ? 2 : 0) + (b == From::Cube ? 1 : 0);
}

static_assert(SSubtractPC == SAddPC + 10 && SMultiplyPC == SAddPC + 20 && SDividePC == SAddPC + 30 &&
              SAddWW == SAddPC + 9 && StepKindCount == SDividePC + 10);

} // namespace

void prepareSteps(Program& program) {
    const std::vector<Operation>& ops = program.ops;
    program.steps.clear();
    program.steps.reserve(ops.size());
    program.factors.clear();
    program.factors.reserve(ops.size()); // at most one per operation: never moved
    // A constant is a cell of the program that no operation writes.
    const double* const cells = program.cells.data();
    const std::size_t cellCount = program.cells.size();
    auto inCells = [&](const double* p) { return p >= cells && p < cells + cellCount; };
    std::vector<bool> written(cellCount, false);
    std::vector<int> reads(cellCount, 0);
    for (const Operation& op : ops) {
        written[std::size_t(op.r - cells)] = true;
        for (const double* p : {op.a, op.b})
            if (p && inCells(p)) ++reads[std::size_t(p - cells)];
    }
    auto constant = [&](const double* p) { return inCells(p) && !written[std::size_t(p - cells)]; };
    // Division by a constant power of two: the multiplication by its reciprocal.
    auto byReciprocal = [&](const Operation& op) {
        return op.exec == XDivide && constant(op.b) && exactReciprocal(*op.b);
    };
    auto reciprocal = [&](const Operation& op) -> const double* {
        program.factors.push_back(1.0 / *op.b);
        return &program.factors.back();
    };
    // An operation that the next step can do first, as its operand: a
    // product of two cells or the cube of one, read by that step only.
    auto fusable = [&](std::size_t k) -> From {
        const Operation& op = ops[k];
        if (reads[std::size_t(op.r - cells)] != 1) return From::Cell;
        if (op.exec == XMultiply || op.exec == XSquare || byReciprocal(op)) return From::Product;
        return op.exec == XCube ? From::Cube : From::Cell;
    };
    // Fills the operand fields of such an operation.
    auto fuse = [&](const Operation& op, const double*& p, const double*& q, double*& cell) {
        p = op.a;
        q = op.exec == XSquare ? op.a : op.exec == XDivide ? reciprocal(op) : op.b; // null for the cube
        cell = op.r;
    };
    auto fusedTwoBase = [](Exec e, StepKind& kind) {
        switch (e) {
        case XAdd: kind = SAddPC; return true;
        case XSubtract: kind = SSubtractPC; return true;
        case XMultiply: kind = SMultiplyPC; return true;
        case XDivide: kind = SDividePC; return true;
        default: return false;
        }
    };
    auto fusedOneKind = [](Exec e, StepKind& kind) {
        switch (e) {
        case XNegate: kind = SNegateP; return true;
        case XSin: kind = SSinP; return true;
        case XCos: kind = SCosP; return true;
        case XAbs: kind = SAbsP; return true;
        case XSqrt: kind = SSqrtP; return true;
        default: return oneOperandStep(e) && (kind = SOneP, true); // the routines called through their entry
        }
    };

    const double* last = nullptr; // the result of the step before
    for (std::size_t i = 0; i < ops.size();) {
        Step step;
        std::size_t taken = 1;
        const From first = fusable(i);
        StepKind kind;
        if (first != From::Cell && i + 1 < ops.size()) {
            const Operation& leaf = ops[i];
            const Operation& next = ops[i + 1];
            const From second = fusable(i + 1);
            if (second != From::Cell && i + 2 < ops.size() && ops[i + 2].a == leaf.r && ops[i + 2].b == ops[i + 1].r &&
                fusedTwoBase(ops[i + 2].exec, kind)) {
                // Both operands, the left one first: three operations in one step.
                fuse(leaf, step.a, step.a2, step.ra);
                fuse(next, step.b, step.b2, step.rb);
                step.r = ops[i + 2].r;
                step.kind = static_cast<StepKind>(kind + fusedOffset(first, second));
                taken = 3;
            } else if (next.b == leaf.r && next.a != leaf.r && fusedTwoBase(next.exec, kind)) {
                fuse(leaf, step.b, step.b2, step.rb);
                step.a = next.a;
                step.r = next.r;
                step.kind = static_cast<StepKind>(kind + fusedOffset(last && next.a == last ? From::Last : From::Cell, first));
                taken = 2;
            } else if (next.a == leaf.r && next.b && next.b != leaf.r && fusedTwoBase(next.exec, kind)) {
                fuse(leaf, step.a, step.a2, step.ra);
                step.b = next.b;
                if (byReciprocal(next)) {
                    step.b = reciprocal(next);
                    kind = SMultiplyPC;
                }
                step.r = next.r;
                step.kind = static_cast<StepKind>(kind + fusedOffset(first, From::Cell));
                taken = 2;
            } else if (next.a == leaf.r && !next.b && fusedOneKind(next.exec, kind)) {
                fuse(leaf, step.a, step.a2, step.ra);
                step.one = kind == SOneP ? oneOperandStep(next.exec) : nullptr;
                step.r = next.r;
                step.kind = static_cast<StepKind>(kind + (first == From::Cube ? 1 : 0));
                taken = 2;
            }
        }
        if (taken == 1) {
            const Operation& op = ops[i];
            const int from = last && op.a == last ? 1 : last && op.b == last ? 2 : 0;
            step.a = op.a;
            step.b = op.b;
            step.r = op.r;
            if (from != 2 && byReciprocal(op)) {
                step.b = reciprocal(op);
                kind = SMultiply;
            } else if (!inlineKind(op.exec, kind)) {
                step.one = oneOperandStep(op.exec);
                step.two = twoOperandStep(op.exec);
                kind = step.one ? SOne : STwo;
            }
            step.kind = static_cast<StepKind>(kind + from);
        }
        program.steps.push_back(step);
        last = step.r;
        i += taken;
    }
    for (const Operation& op : ops) program.drawsRandom = program.drawsRandom || op.exec == XRnd;
}

namespace {

// A fused step's operand: a cell, the step before's result, or the
// operation done here, checked and stored as its own step would.
template <From F> inline double operand(const double* p, const double* q, double* cell, double last) {
    if constexpr (F == From::Cell) {
        return *p;
    } else if constexpr (F == From::Last) {
        return last;
    } else {
        double v;
        if constexpr (F == From::Product)
            v = *p * *q;
        else
            v = (*p * *p) * *p;
        if (!std::isfinite(v)) [[unlikely]]
            nonFinite(v);
        *cell = v;
        return v;
    }
}

enum class Arith { Add, Subtract, Multiply, Divide };

template <Arith O, From A, From B> inline double fusedTwo(const Step* s, double last) {
    const double a = operand<A>(s->a, s->a2, s->ra, last); // the left operand's operation first
    const double b = operand<B>(s->b, s->b2, s->rb, last);
    if constexpr (O == Arith::Add) {
        return a + b;
    } else if constexpr (O == Arith::Subtract) {
        return a - b;
    } else if constexpr (O == Arith::Multiply) {
        return a * b;
    } else {
        if (b == 0) [[unlikely]]
            divideByZero(a);
        return a / b;
    }
}

template <From F> inline double fusedOperand(const Step* s) { return operand<F>(s->a, s->a2, s->ra, 0.0); }

} // namespace

double runSteps(const Step* s, const Step* const end, const RandomSource& rnd) {
    double last = 0;
    for (; s != end; ++s) {
        double r;
        switch (s->kind) {
        case SNegate: r = -*s->a; break;
        case SNegateLast: r = -last; break;
        case SAdd: r = *s->a + *s->b; break;
        case SAddLast: r = last + *s->b; break;
        case SAddLastB: r = *s->a + last; break;
        case SSubtract: r = *s->a - *s->b; break;
        case SSubtractLast: r = last - *s->b; break;
        case SSubtractLastB: r = *s->a - last; break;
        case SMultiply: r = *s->a * *s->b; break;
        case SMultiplyLast: r = last * *s->b; break;
        case SMultiplyLastB: r = *s->a * last; break;
        case SDivide:
        case SDivideLast:
        case SDivideLastB: {
            const double a = s->kind == SDivideLast ? last : *s->a;
            const double b = s->kind == SDivideLastB ? last : *s->b;
            if (b == 0) [[unlikely]]
                divideByZero(a);
            r = a / b;
            break;
        }
        case SSquare: r = *s->a * *s->a; break;
        case SSquareLast: r = last * last; break;
        case SCube: r = (*s->a * *s->a) * *s->a; break;
        case SCubeLast: r = (last * last) * last; break;
        case SFourth: r = (*s->a * *s->a) * (*s->a * *s->a); break;
        case SFourthLast: r = (last * last) * (last * last); break;
        case SMax: r = *s->a >= *s->b ? *s->a : *s->b; break;
        case SMaxLast: r = last >= *s->b ? last : *s->b; break;
        case SMaxLastB: r = *s->a >= last ? *s->a : last; break;
        case SMin: r = *s->a >= *s->b ? *s->b : *s->a; break;
        case SMinLast: r = last >= *s->b ? *s->b : last; break;
        case SMinLastB: r = *s->a >= last ? last : *s->a; break;
        // The sine and cosine of arguments whose magnitude reaches 2^63 are
        // 0; of NaN, NaN (an invalid operation, as below).
        case SSin: r = sine(*s->a); break;
        case SSinLast: r = sine(last); break;
        case SCos: r = cosine(*s->a); break;
        case SCosLast: r = cosine(last); break;
        case SAbs: r = std::fabs(*s->a); break;
        case SAbsLast: r = std::fabs(last); break;
        case SSqrt:
        case SSqrtLast: {
            const double a = s->kind == SSqrtLast ? last : *s->a;
            if (a < 0) [[unlikely]]
                invalidOperation();
            r = std::sqrt(a);
            break;
        }
        // The routines check their own results.
        case SOne: *s->r = last = s->one(*s->a); continue;
        case SOneLast: *s->r = last = s->one(last); continue;
        case STwo: *s->r = last = s->two(*s->a, *s->b); continue;
        case STwoLast: *s->r = last = s->two(last, *s->b); continue;
        case STwoLastB: *s->r = last = s->two(*s->a, last); continue;
        case SRandom: r = random(*s->a, rnd); break;
        case SRandomLast: r = random(last, rnd); break;

        case SNegateP: r = -fusedOperand<From::Product>(s); break;
        case SNegateW: r = -fusedOperand<From::Cube>(s); break;
        case SSinP: r = sine(fusedOperand<From::Product>(s)); break;
        case SSinW: r = sine(fusedOperand<From::Cube>(s)); break;
        case SCosP: r = cosine(fusedOperand<From::Product>(s)); break;
        case SCosW: r = cosine(fusedOperand<From::Cube>(s)); break;
        case SAbsP: r = std::fabs(fusedOperand<From::Product>(s)); break;
        case SAbsW: r = std::fabs(fusedOperand<From::Cube>(s)); break;
        case SSqrtP:
        case SSqrtW: {
            const double a = s->kind == SSqrtP ? fusedOperand<From::Product>(s) : fusedOperand<From::Cube>(s);
            if (a < 0) [[unlikely]]
                invalidOperation();
            r = std::sqrt(a);
            break;
        }
        case SOneP: *s->r = last = s->one(fusedOperand<From::Product>(s)); continue;
        case SOneW: *s->r = last = s->one(fusedOperand<From::Cube>(s)); continue;
#define EXPR_FUSED_TWO(OP)                                                                                   \
    case S##OP##PC: r = fusedTwo<Arith::OP, From::Product, From::Cell>(s, last); break;                       \
    case S##OP##WC: r = fusedTwo<Arith::OP, From::Cube, From::Cell>(s, last); break;                          \
    case S##OP##CP: r = fusedTwo<Arith::OP, From::Cell, From::Product>(s, last); break;                       \
    case S##OP##CW: r = fusedTwo<Arith::OP, From::Cell, From::Cube>(s, last); break;                          \
    case S##OP##LP: r = fusedTwo<Arith::OP, From::Last, From::Product>(s, last); break;                       \
    case S##OP##LW: r = fusedTwo<Arith::OP, From::Last, From::Cube>(s, last); break;                          \
    case S##OP##PP: r = fusedTwo<Arith::OP, From::Product, From::Product>(s, last); break;                    \
    case S##OP##PW: r = fusedTwo<Arith::OP, From::Product, From::Cube>(s, last); break;                       \
    case S##OP##WP: r = fusedTwo<Arith::OP, From::Cube, From::Product>(s, last); break;                       \
    case S##OP##WW: r = fusedTwo<Arith::OP, From::Cube, From::Cube>(s, last); break;
        EXPR_FUSED_TWO(Add)
        EXPR_FUSED_TWO(Subtract)
        EXPR_FUSED_TWO(Multiply)
        EXPR_FUSED_TWO(Divide)
#undef EXPR_FUSED_TWO
        default: __builtin_unreachable();
        }
        if (!std::isfinite(r)) [[unlikely]]
            nonFinite(r);
        *s->r = r;
        last = r;
    }
    return last;
}

} // namespace exprdetail
