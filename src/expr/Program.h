#pragma once
// A compiled formula: a chain of operations over double cells. Variable
// cells belong to the parser; constant and result cells belong to the
// program and live in one block whose addresses are fixed when it is built.

#include "Parser.h"

#include <cstdint>
#include <vector>

namespace exprdetail {

enum OpCode : std::uint8_t {
    OpVariable = 0,
    OpConstant = 1,
    OpNegate = 2,
    OpAdd = 3,
    OpSubtract = 4,
    OpMultiply = 5,
    OpDivide = 6,
    OpMod = 7,
    OpDiv = 8,
    OpIntPower = 9,
    OpPower = 10,
    OpSquare = 11,
    OpCube = 12,
    OpFourth = 13,
    OpCall1 = 14,
    OpCall2 = 15,
};

// What the evaluator dispatches on: the op code for codes 2 to 13, and one
// entry per function for calls, so that one switch does all the work.
enum Exec : std::uint8_t {
    XNegate, XAdd, XSubtract, XMultiply, XDivide, XMod, XDiv, XIntPower, XPower,
    XSquare, XCube, XFourth,
    XTan, XSin, XCos, XSinh, XCosh, XArctan, XExp, XLn, XSqrt, XAbs, XHeav, XSign,
    XZero, XPh, XRnd, XMax, XMin,
};

struct Operation {
    const double* a;
    const double* b; // null for one-operand operations
    double* r;
    Exec exec;
    OpCode code;
    FunctionId routine; // meaningful for calls
};

struct Program {
    std::vector<double> cells;   // constants and results; never resized once linked
    std::vector<Operation> ops;  // in evaluation order
    const double* result = nullptr;
    const double* single = nullptr; // a program that is one variable or one number
};

Exec execFor(OpCode code, FunctionId routine);

// Runs the chain; throws an EEvaluationError kind (or std::logic_error when
// RND has no random source).
double evaluate(Program& program, const RandomSource& random);

} // namespace exprdetail
