// The real compiler against the plain transcription of the recognisers on
// many generated formulas: same acceptance, same chain of operations (codes,
// functions, operands), same error message.

#include "PlainCompiler.h"
#include "expr/Parser.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

class FormulaGenerator {
public:
    explicit FormulaGenerator(unsigned seed) : rng_(seed) {}

    // A well-formed expression tree printed with random brackets, or random
    // tokens, or either of them with a few characters changed.
    std::string next(std::size_t maxLength, int depth = 3, std::size_t minLength = 1) {
        std::string s;
        do {
            switch (pick(4)) {
            case 0: s = tree(depth); break;
            case 1: s = tokens(1 + pick(7)); break;
            default: s = mutate(pick(2) ? tree(depth) : tokens(1 + pick(6))); break;
            }
        } while (s.size() < minLength || s.size() > maxLength);
        return s;
    }

private:
    std::mt19937 rng_;
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    template <std::size_t N> const char* any(const char* const (&list)[N]) { return list[pick(N)]; }

    std::string atom() {
        static const char* const atoms[] = {"X", "x", "E", "A", "T", "2", "0", "7", "1.5", ".5", "5.", "PI", "-PI",
                                            "pi", "E5", "E-1", "2E3", "1E+2", "-2", "+3", "-0", "3E-2", "XE", "DIVX",
                                            "MODE", "E5X", "PIX", "_1", "."};
        return any(atoms);
    }

    std::string tree(int depth) {
        if (depth == 0 || pick(3) == 0) return atom();
        std::string s;
        switch (pick(6)) {
        case 0: s = "-" + tree(depth - 1); break;
        case 1: {
            static const char* const f1[] = {"SIN", "cos", "LN", "SQRT", "ABS", "RND", "SINH", "PH", "TAN"};
            s = std::string(any(f1)) + "(" + tree(depth - 1) + ")";
            break;
        }
        case 2: s = std::string(pick(2) ? "MAX" : "min") + "(" + tree(depth - 1) + "," + tree(depth - 1) + ")"; break;
        default: {
            static const char* const ops[] = {"+", "-", "*", "/", "^", "DIV", "MOD", "+", "-", "*"};
            s = tree(depth - 1) + any(ops) + tree(depth - 1);
        }
        }
        if (pick(4) == 0) s = "(" + s + ")";
        return s;
    }

    std::string tokens(int n) {
        static const char* const pool[] = {"X", "E", "2", "1.5", "PI", "-", "+", "*", "/", "^", "DIV", "MOD", "(", ")",
                                           "(", ")", ",", "SIN(", "MAX(", "SIN", "E", "5", ".", "E-", "-PI", "X"};
        std::string s;
        for (int i = 0; i < n; ++i) s += any(pool);
        return s;
    }

    std::string mutate(std::string s) {
        static const char alphabet[] = "X2E.+-*/^(),DIVMOP \t";
        const int edits = 1 + pick(2);
        for (int i = 0; i < edits; ++i) {
            const std::size_t at = s.empty() ? 0 : static_cast<std::size_t>(pick(static_cast<int>(s.size()) + 1));
            const char c = alphabet[pick(sizeof alphabet - 1)];
            switch (pick(3)) {
            case 0: s.insert(s.begin() + at, c); break;
            case 1: if (at < s.size()) s.erase(at, 1); break;
            default: if (at < s.size()) s[at] = c; break;
            }
        }
        return s;
    }
};

struct Outcome {
    bool ok = false;
    std::string listing, message;
};

Outcome compileWith(TParser& p, const std::string& text) {
    Outcome o;
    try {
        p.setExpression(text);
        o.ok = true;
        o.listing = p.listing();
    } catch (const EMathParserError& e) {
        o.message = e.what();
    }
    return o;
}

std::string visible(std::string s) {
    for (char& c : s)
        if (c == '\r') c = '|';
    return s;
}

void compareMany(const std::vector<std::string>& extraVariables, unsigned seed, int count, std::size_t maxLength,
                 int depth = 3, std::size_t minLength = 1, bool rememberAnswers = false, int minAcceptedPercent = 20) {
    TParser parser;
    for (const auto& v : extraVariables) parser.assignVariable(v, 1.0);
    const PlainTables tables = plainParserTables(extraVariables);
    FormulaGenerator gen(seed);
    int accepted = 0, mismatches = 0;
    for (int i = 0; i < count; ++i) {
        const std::string text = gen.next(maxLength, depth, minLength);
        const Outcome fast = compileWith(parser, text);
        const PlainResult plain = plainCompile(text, tables, rememberAnswers);
        accepted += plain.ok;
        if (fast.ok != plain.ok || fast.listing != plain.listing || fast.message != plain.message) {
            if (++mismatches <= 10)
                ADD_FAILURE() << "formula \"" << visible(text) << "\"\n  compiler: "
                              << (fast.ok ? fast.listing : visible(fast.message))
                              << "\n  plain:    " << (plain.ok ? plain.listing : visible(plain.message));
        }
    }
    EXPECT_EQ(mismatches, 0);
    // The generator must produce both kinds in quantity for the comparison to mean anything.
    EXPECT_GT(accepted * 100, count * minAcceptedPercent);
    EXPECT_LT(accepted, count * 4 / 5);
}

TEST(Differential, AgreesWithPlainRecognisersOnTheParserVariables) {
    compareMany({}, 20240601u, 30000, 16);
}

TEST(Differential, AgreesWithPlainRecognisersWithNamesThatOverlapNumbersAndOperators) {
    // Variables created by assignVariable may look like numbers ("E5"), hide
    // DIV or MOD ("DIVX", "MODE"), or shadow PI.
    compareMany({"XE", "E5", "DIVX", "MODE", "PI", "E5X", "_1", "XDIVY"}, 7u, 20000, 16);
}

TEST(Differential, AgreesWhereManyParsesRunSideBySide) {
    // Names that are prefixes of one another across MOD give one text many
    // readings at once, so the compiler keeps many states pending together.
    const std::vector<std::string> names = {"A", "AMODA", "AMODAMODA", "AMODAMODAMODA", "AMODAMODAMODAMODA", "E5", "E"};
    TParser parser;
    for (const auto& v : names) parser.assignVariable(v, 2.0);
    const PlainTables tables = plainParserTables(names);
    const char* const texts[] = {
        "AMODAMODAMODAMODA+1", "AMODAMODAMODAMODAMODA", "AMODAMODAMODAMODA-E5+E+5", "(AMODAMODAMODAMODA)*-A",
        "AMODA*AMODAMODA-A^2", "SIN(AMODAMODAMODA)MODAMODA", "-AMODAMODAMODAMODA^2", "AMODAMODAMODAMODA/",
        "MAX(AMODAMODA,AMODAMODAMODA)-E-5", "E+5MODAMODAMODA-E-5+E+5",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const Outcome fast = compileWith(parser, text);
        const PlainResult plain = plainCompile(text, tables, true);
        EXPECT_EQ(fast.ok, plain.ok);
        EXPECT_EQ(fast.ok ? fast.listing : visible(fast.message), plain.ok ? plain.listing : visible(plain.message));
    }
}

TEST(Differential, AgreesWithRememberingPlainRecognisersOnLongerFormulas) {
    // Longer formulas: chains and nesting deep enough for the compiler's
    // shared runs to meet, checked against the same recognisers that keep
    // their answers.
    // Long random formulas are mostly rejected somewhere; a tenth accepted is plenty.
    compareMany({"XE", "E5", "DIVX"}, 99u, 3000, 80, 6, 25, true, 8);
}

} // namespace
