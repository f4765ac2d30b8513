#pragma once
// A compiled formula: a chain of operations over double cells. Variable
// cells belong to the parser; constant and result cells belong to the
// program and live in one block whose addresses are fixed when it is built.

#include "Parser.h"

#include <cstdint>
#include <vector>

namespace exprdetail {

enum OpCode : std::uint8_t {
    OpVariable, OpConstant, OpNegate, OpAdd, OpSubtract, OpMultiply, OpDivide, OpMod, OpDiv,
    OpIntPower, OpPower, OpSquare, OpCube, OpFourth, OpCall1, OpCall2,
};

// What the evaluators dispatch on: the op code for codes 2 to 13, and one
// entry per function for calls.
enum Exec : std::uint8_t {
    XNegate, XAdd, XSubtract, XMultiply, XDivide, XMod, XDiv, XIntPower, XPower,
    XSquare, XCube, XFourth,
    XTan, XSin, XCos, XSinh, XCosh, XArctan, XExp, XLn, XSqrt, XAbs, XHeav, XSign,
    XZero, XPh, XRnd, XMax, XMin,
    ExecCount
};

inline bool hasTwoOperands(Exec e) {
    return e == XAdd || e == XSubtract || e == XMultiply || e == XDivide || e == XMod || e == XDiv ||
           e == XIntPower || e == XPower || e == XMax || e == XMin;
}

struct Operation {
    const double* a;
    const double* b; // null for one-operand operations
    double* r;
    Exec exec;
    OpCode code;
    FunctionId routine; // meaningful for calls
};

// What a step does, and where its operands come from: both from their cells,
// or one of them ("Last" for the left operand, "LastB" for the right) straight
// from the step before, so that a chain passes its values in a register.
enum StepKind : std::uint8_t {
    SNegate, SNegateLast,
    SAdd, SAddLast, SAddLastB,
    SSubtract, SSubtractLast, SSubtractLastB,
    SMultiply, SMultiplyLast, SMultiplyLastB,
    SDivide, SDivideLast, SDivideLastB,
    SSquare, SSquareLast,
    SCube, SCubeLast,
    SFourth, SFourthLast,
    SMax, SMaxLast, SMaxLastB,
    SMin, SMinLast, SMinLastB,
    SSin, SSinLast,             // the routines that formulas call most,
    SCos, SCosLast,             // done in the chain itself with the checks
    SAbs, SAbsLast,             // of their entry points
    SSqrt, SSqrtLast,
    SOne, SOneLast,             // a routine of one operand
    STwo, STwoLast, STwoLastB,  // a routine of two operands
    SRandom, SRandomLast,       // RND, which draws from the parser's source
    // Steps that also do the operation (or two) whose result is their
    // operand, just before their own: a product of two cells (P: k*x, x*x,
    // x^2, x/4 as x*0.25) or the cube of a cell (W: x^3), each checked and
    // stored in its cell as a step of its own would. The letters give the
    // operands in order: C a cell, L the step before's result, P or W.
    SNegateP, SNegateW, SSinP, SSinW, SCosP, SCosW, SAbsP, SAbsW, SSqrtP, SSqrtW, SOneP, SOneW,
#define EXPR_FUSED_TWO(OP) \
    S##OP##PC, S##OP##WC, S##OP##CP, S##OP##CW, S##OP##LP, S##OP##LW, S##OP##PP, S##OP##PW, S##OP##WP, S##OP##WW
    EXPR_FUSED_TWO(Add), EXPR_FUSED_TWO(Subtract), EXPR_FUSED_TWO(Multiply), EXPR_FUSED_TWO(Divide),
#undef EXPR_FUSED_TWO
    StepKindCount
};

struct Step {
    const double* a = nullptr; // the operands' cells; for a fused P or W
    const double* b = nullptr; // operand, the first operand of that operation
    double* r = nullptr;
    OneOperand one = nullptr;
    TwoOperands two = nullptr;
    const double* a2 = nullptr; // a fused operand's second operand (P)
    double* ra = nullptr;       // and its result cell
    const double* b2 = nullptr;
    double* rb = nullptr;
    StepKind kind = SNegate;
};

struct Program {
    std::vector<Operation> ops;  // in evaluation order
    std::vector<Step> steps;     // the same operations, as runSteps() takes them
    const double* single = nullptr; // a program that is one variable or one number
    const double* result = nullptr;
    std::vector<double> cells;   // constants and results; never resized once linked
    std::vector<double> factors; // reciprocals that steps multiply by; never resized once filled
    bool drawsRandom = false;    // RND occurs: evaluations depend on their order
};

Exec execFor(OpCode code, FunctionId routine);

// The routine of a one-operation program; null for RND and for the other kind.
OneOperand oneOperandStep(Exec e);
TwoOperands twoOperandStep(Exec e);

// Fills steps (and drawsRandom) from ops.
void prepareSteps(Program& program);

// The values at n arguments of the variable in `cell`; see TCustomParser::valuesAt.
int runBatch(const Program& program, const double* cell, const double* args, double* out, int n);

} // namespace exprdetail
