// Compiles arbitrary bytes as a formula and evaluates what compiles at a few
// x values. Beyond crashes, leaks and undefined behaviour it stops on: a
// formula of up to 40 bytes on which the compiler and the plain recognisers
// disagree, a result that depends on letter case or on compiling twice, and a
// value that is not finite without an error.

#include "PlainCompiler.h"
#include "expr/Parser.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Outcome {
    bool ok = false;
    std::string text; // listing or message
};

Outcome compile(TParser& p, const std::string& s) {
    try {
        p.setExpression(s);
        return {true, p.listing()};
    } catch (const EMathParserError& e) {
        return {false, e.what()};
    }
}

[[noreturn]] void fail(const char* what, const std::string& formula, const std::string& a, const std::string& b) {
    std::fprintf(stderr, "%s\nformula: [%s]\n  one:   [%s]\n  other: [%s]\n", what, formula.c_str(), a.c_str(), b.c_str());
    std::abort();
}

void check(const std::string& text, const std::vector<std::string>& extra) {
    std::uint32_t seed = 0;
    TParser p([&seed] {
        seed = seed * 134775813u + 1u;
        return seed / 4294967296.0;
    });
    for (const auto& v : extra) p.assignVariable(v, 1.5);

    const Outcome first = compile(p, text);
    const Outcome again = compile(p, text);
    if (first.ok != again.ok || first.text != again.text) fail("compiling twice differs", text, first.text, again.text);

    std::string lower = text;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const Outcome low = compile(p, lower);
    if (first.ok != low.ok || first.text != low.text) fail("letter case changes the result", text, first.text, low.text);

    // The plain recognisers take exponential time; keeping their answers
    // makes formulas of a few dozen characters affordable.
    if (!text.empty() && text.size() <= 40) {
        const PlainResult plain = plainCompile(text, plainParserTables(extra), text.size() > 12);
        // A message is read through what(), so it ends at a NUL byte of the formula.
        const std::string other = plain.ok ? plain.listing : std::string(plain.message.c_str());
        if (first.ok != plain.ok || first.text != other) fail("compiler and plain recognisers differ", text, first.text, other);
    }

    if (!first.ok) {
        if (p.value() != 0) fail("a failed compilation left a program", text, first.text, "");
        return;
    }
    p.setExpression(text);
    for (double x : {0.0, 1.0, -1.0, 0.5, -2.5, 3.0, 1e-300, 1e300, -7.75}) {
        p.setX(x);
        try {
            const double v = p.value();
            if (!std::isfinite(v)) fail("a non-finite value without an error", text, std::to_string(v), "");
        } catch (const EEvaluationError&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    check(text, {});
    // Names that look like numbers, hide DIV or MOD, or shadow PI.
    check(text, {"XE", "E5", "DIVX", "MODE", "PI", "_1"});
    // Names that are prefixes of one another across MOD: many readings at once.
    check(text, {"A", "AMODA", "AMODAMODA", "AMODAMODAMODA", "AMODAMODAMODAMODA"});
    return 0;
}
