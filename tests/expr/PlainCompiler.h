#pragma once
// A direct, unoptimised transcription of the formula compiler's recognisers,
// expansion and linking: every recogniser works on string copies and checks
// its operands by calling the other recognisers again, so it takes time
// exponential in the length. It serves as the reference that the real
// compiler must agree with on short formulas.

#include <string>
#include <vector>

struct PlainResult {
    bool ok = false;
    std::string listing; // same format as TCustomParser::listing()
    std::string message; // the error text when !ok
};

struct PlainTables {
    std::vector<std::string> variables;  // upper case
    std::vector<std::string> functions1; // upper case
    std::vector<std::string> functions2; // upper case
};

PlainTables plainParserTables(std::vector<std::string> extraVariables = {});

// rememberAnswers keeps each recogniser's answer for each sub-text, which
// makes longer formulas affordable without changing any result.
PlainResult plainCompile(const std::string& text, const PlainTables& tables, bool rememberAnswers = false);
