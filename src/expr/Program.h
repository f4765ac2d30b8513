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
