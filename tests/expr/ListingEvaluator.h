#pragma once
// A plain evaluator of a compiled chain as listing() writes it: operation by
// operation in the listed order, each routine written out on its own as the
// reference for the engine's evaluation of one point and of many at once.
// Variables are read from the parser; RND draws from `random`.

#include "expr/Parser.h"

#include <functional>
#include <string>

struct ListedOutcome {
    bool ok = false;
    double value = 0;
    std::string message; // the error text when !ok
};

ListedOutcome evaluateListing(const std::string& listing, const TCustomParser& parser,
                              const std::function<double()>& random);
