#pragma once
// A compiled formula: a chain of operations over double cells. Variable
// cells belong to the parser; constant and result cells belong to the
// program and live in one block whose addresses are fixed when it is built.

#include "Parser.h"

#include <cstdint>
#include <vector>

namespace exprdetail {

struct Program {
    std::vector<Operation> ops;  // in evaluation order
    const double* single = nullptr; // a program that is one variable or one number
    const double* result = nullptr;
    std::vector<double> cells;   // constants and results; never resized once linked
};

Exec execFor(OpCode code, FunctionId routine);

// run() (declared with the parser) goes through the chain and throws an
// EEvaluationError kind, or std::logic_error when RND has no random source.

} // namespace exprdetail
