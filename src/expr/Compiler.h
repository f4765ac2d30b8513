#pragma once
// Turns a formula text into a Program: preparation, classification of each
// sub-expression by the recognisers, expansion into the operation table of
// 20 levels by 50 positions, and linking into the evaluation chain.

#include "Program.h"

#include <map>
#include <memory>
#include <string>

namespace exprdetail {

struct Tables {
    const std::map<std::string, double*>& variables;
    const std::map<std::string, FunctionId>& functions1;
    const std::map<std::string, FunctionId>& functions2;
};

// Throws an EMathParserError kind; on failure nothing of the program survives.
std::unique_ptr<Program> compile(const std::string& text, const Tables& tables);

} // namespace exprdetail
