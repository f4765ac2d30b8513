/*
 * Compiles a formula into the same "; "-separated listing as the parser, working by recursive
 * recognition on text. compile normalises the text, then expand classifies each term and places
 * each operation in a table by nesting level and position. Each operand is written into its parent
 * operation as a variable name, a number, or the id of a child operation. Linking lists operations
 * from the deepest level upward, so every operand exists before it is used, and turns ids into
 * 1-based places in that list. A Plain keeps its table, counters and remembered answers across one
 * compile call.
 */
#include "PlainCompiler.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

namespace {

// Thrown with the user-facing error text; compile catches it into PlainResult::message.
struct Failure {
    std::string message;
};

// One term to expand. The record holds its text and the slot in its parent where its value goes:
// level, position, and side 1 or 2. classify fills in the code and the operand texts. first and
// second start as one blank, and recognisers that get as far as splitting overwrite them; the
// syntax error message shows those parts.
struct TermRec {
    std::string text;
    std::string first = " ";
    std::string second = " ";
    int code = 0;
    int level = 0;
    int position = 0;
    int side = 1;
};

// VarOrNum and Bracketed serve only as operand kinds. Each Form's numeric value is its key among
// remembered answers, next to -1 for valid.
enum Form { VarOrNum, Bracketed, Negation, Sum, Difference, Product, Div, Mod, Quotient, Power, Call1, Call2 };

class Plain {
public:
    Plain(const PlainTables& t, bool rememberAnswers) : tables(t), remember(rememberAnswers) {}
    PlainResult compile(const std::string& text);

private:
    using Text = std::string_view;
    const PlainTables& tables;
    // With remember set, each recogniser's answer for each text is kept, which
    // changes nothing but the time: the recognisers below the top level write
    // nothing, and their answer depends on the text alone.
    const bool remember;
    // The key is recogniser and text; the value is the answer plus the offset and length of the
    // output inside that text, so the answer can be re-applied to any view with the same contents.
    mutable std::map<std::pair<int, std::string>, std::pair<bool, std::pair<std::size_t, std::size_t>>> answers;

    template <class F> bool remembered(int key, Text t, Text* out, F&& compute) const {
        if (!remember) return compute(out);
        auto k = std::make_pair(key, std::string(t));
        auto it = answers.find(k);
        if (it == answers.end()) {
            Text o = t;
            const bool r = compute(&o);
            // The output starts as the whole text, so a recogniser that never writes it is stored
            // as offset 0 and full length; an empty output is stored at offset 0.
            const std::size_t at = o.empty() ? 0 : static_cast<std::size_t>(o.data() - t.data());
            it = answers.emplace(k, std::make_pair(r, std::make_pair(at, o.size()))).first;
        }
        if (it->second.first && out) *out = t.substr(it->second.second.first, it->second.second.second);
        return it->second.first;
    }

    static bool has(const std::vector<std::string>& v, Text s) {
        for (const auto& name : v)
            if (name == s) return true;
        return false;
    }
    bool isVariable(Text t) const { return has(tables.variables, t); }

    // Accepts an optional sign, then digits, an optional point with digits, and an optional E
    // exponent that needs at least one digit. Digits before the exponent are not required, so ".",
    // "-." and "E5" count as numbers, while "E" and "2X" do not.
    static bool isNumber(Text t) {
        if (t == "PI" || t == "-PI") return true;
        if (t.empty() || t == "+" || t == "-") return false;
        std::size_t i = 0;
        auto digit = [&](std::size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
        if (t[i] == '+' || t[i] == '-') ++i;
        while (digit(i)) ++i;
        if (i < t.size() && t[i] == '.') {
            ++i;
            while (digit(i)) ++i;
        }
        if (i < t.size() && t[i] == 'E') {
            ++i;
            if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
            if (!digit(i)) return false;
            while (digit(i)) ++i;
        }
        return i == t.size();
    }

    static double numberValue(Text t) {
        if (t == "PI") return 3.141592653589793;
        if (t == "-PI") return -3.141592653589793;
        bool digits = false;
        for (char c : t) {
            if (c == 'E') break;
            if (c >= '0' && c <= '9') digits = true;
        }
        // Without a digit before any E, strtod would read nothing, so the value is a signed zero:
        // "E5" and "E-1" give 0 and "-." gives -0.
        if (!digits) return t[0] == '-' ? -0.0 : 0.0;
        return std::strtod(std::string(t).c_str(), nullptr);
    }

    static int count(Text t, char c) { return static_cast<int>(std::count(t.begin(), t.end(), c)); }

    // bracketed: replaces *out by the reduced inner text on success
    bool bracketed(Text t, Text* out) const {
        if (t.size() < 1 || t.front() != '(' || t.back() != ')' || t.size() < 2) return false;
        Text inner;
        // The inner text must be one whole valid expression, so "(X)+(Y)" is not bracketed,
        // because "X)+(Y" fails.
        if (!valid(t.substr(1, t.size() - 2), &inner)) return false;
        if (out) *out = inner;
        return true;
    }

    bool valid(Text t, Text* out) const {
        return remembered(-1, t, out, [&](Text* o) { return validNow(t, o); });
    }

    bool validNow(Text t, Text* out) const {
        if (t.empty()) return false;
        // The output defaults to the text itself; only the bracketed case, tried last, replaces
        // it, so "((X))" comes out as "X".
        if (out) *out = t;
        if (isNumber(t) || isVariable(t) || negation(t, nullptr, nullptr)) return true;
        for (Form f : {Sum, Difference, Product, Div, Mod, Quotient, Power})
            if (binary(f, t, nullptr, nullptr, nullptr, nullptr)) return true;
        if (call2(t, nullptr, nullptr, nullptr) || call1(t, nullptr, nullptr)) return true;
        return bracketed(t, out);
    }

    bool negation(Text t, Text* operand, TermRec* w) const {
        // The operand after the minus must be bracketed, a variable, a power or a call. So "-X-1"
        // is not a negation and becomes a difference, and "-2^2" negates the power 2^2.
        if (t.empty() || t[0] != '-') return false;
        Text rest = t.substr(1);
        // The operand is recorded before it is checked, so "-" alone shows an empty first part in
        // its error message.
        if (w) w->first = std::string(rest);
        Text inner;
        if (bracketed(rest, &inner)) {
            if (operand) *operand = inner;
            return true;
        }
        if (isVariable(rest) || binary(Power, rest, nullptr, nullptr, nullptr, nullptr) ||
            call1(rest, nullptr, nullptr) || call2(rest, nullptr, nullptr, nullptr)) {
            if (operand) *operand = rest;
            return true;
        }
        return false;
    }

    bool call1(Text t, Text* operand, TermRec* w) const {
        std::size_t p = t.find('(');
        if (p == Text::npos || p < 1) return false;
        if (!has(tables.functions1, t.substr(0, p))) return false;
        Text rest = t.substr(p);
        // Records the text between the brackets for the error message, such as "X,1" for SIN(X,1),
        // even when the call is then rejected.
        if (rest.front() == '(' && rest.back() == ')' && w) w->first = std::string(rest.size() >= 2 ? rest.substr(1, rest.size() - 2) : "");
        Text inner;
        if (!bracketed(rest, &inner)) return false;
        if (operand) *operand = inner;
        return true;
    }

    bool call2(Text t, Text* a, Text* b, TermRec* w) const {
        std::size_t p = t.find('(');
        if (p == Text::npos || p < 1 || t.back() != ')') return false;
        if (!has(tables.functions2, t.substr(0, p))) return false;
        if (t.size() < p + 2) return false;
        Text part = t.substr(p + 1, t.size() - p - 2);
        // Commas are tried left to right and the first split with two valid sides wins, which
        // passes over commas inside nested calls. In MIN(X,1),2 the first comma leaves MIN(X on
        // the left, so the next comma is used. A comma at either end fails at once.
        for (std::size_t c = 0; c < part.size(); ++c) {
            if (part[c] != ',') continue;
            if (c == 0 || c == part.size() - 1) return false;
            Text left = part.substr(0, c), right = part.substr(c + 1), lr, rr;
            if (w) w->first = std::string(left);
            if (!valid(left, &lr)) continue;
            if (w) w->second = std::string(right);
            if (!valid(right, &rr)) continue;
            if (a) *a = lr;
            if (b) *b = rr;
            return true;
        }
        return false;
    }

    bool hasForm(Form f, Text t, Text* out) const {
        return remembered(static_cast<int>(f), t, out, [&](Text* o) { return hasFormNow(f, t, o); });
    }

    // Only Bracketed writes an output, the reduced inner text; every other form leaves the text as
    // its own operand.
    bool hasFormNow(Form f, Text t, Text* out) const {
        switch (f) {
        case VarOrNum: return isVariable(t) || isNumber(t);
        case Bracketed: return bracketed(t, out);
        case Negation: return negation(t, nullptr, nullptr);
        case Call1: return call1(t, nullptr, nullptr);
        case Call2: return call2(t, nullptr, nullptr, nullptr);
        default: return binary(f, t, nullptr, nullptr, nullptr, nullptr);
        }
    }

    static Text opText(Form f) {
        switch (f) {
        case Sum: return "+";
        case Difference: return "-";
        case Product: return "*";
        case Div: return "DIV";
        case Mod: return "MOD";
        case Quotient: return "/";
        default: return "^";
        }
    }

    using Forms = std::vector<Form>;
    // These lists fix the grouping. A sum may not stand left of a sum, so a+b+c splits as a+(b+c).
    // Neither a sum nor a difference may stand right of a difference, so a-b-c splits as (a-b)-c.
    // A negation may only stand on a left side, so x+-y and 2*-x fail. Powers accept neither a
    // negation nor a power on either side, so 2^3^2 and x^-x fail, while x^-1 reads -1 as a
    // number.
    static void allowed(Form f, const Forms*& left, const Forms*& right) {
        static const Forms sumLeft = {VarOrNum, Bracketed, Negation, Difference, Product, Div, Mod, Quotient, Power, Call1, Call2};
        static const Forms sumRight = {VarOrNum, Bracketed, Sum, Difference, Product, Div, Mod, Quotient, Power, Call1, Call2};
        static const Forms diffRight = {VarOrNum, Bracketed, Product, Div, Mod, Quotient, Power, Call1, Call2};
        static const Forms mulLeft = {VarOrNum, Bracketed, Negation, Div, Mod, Quotient, Power, Call1, Call2};
        static const Forms mulRight = {VarOrNum, Bracketed, Product, Div, Mod, Quotient, Power, Call1, Call2};
        static const Forms divRight = {VarOrNum, Bracketed, Power, Call1, Call2};
        static const Forms powSide = {VarOrNum, Bracketed, Call1, Call2};
        switch (f) {
        case Sum: left = &sumLeft; right = &sumRight; break;
        case Difference: left = &sumLeft; right = &diffRight; break;
        case Product: left = &mulLeft; right = &mulRight; break;
        case Div:
        case Mod:
        case Quotient: left = &mulLeft; right = &divRight; break;
        default: left = &powSide; right = &powSide; break;
        }
    }

    // A two-operand form: occurrences left to right, the first accepted wins.
    bool binary(Form f, Text t, Text* a, Text* b, TermRec* w, int* code) const {
        const Text op = opText(f);
        const Forms *lf, *rf;
        allowed(f, lf, rf);
        std::size_t from = 0;
        for (;;) {
            std::size_t p = t.find(op, from);
            if (p == Text::npos) return false;
            // Each occurrence is tried in turn from one past the last. A leading - is skipped so
            // the left side can be a negation, a leading + or * fails, and an operator at the end
            // fails.
            from = p + 1;
            if (op.size() == 1) {
                if (p == 0) {
                    if (op == "-") continue;
                    return false;
                }
                if (p == t.size() - 1) return false;
            } else {
                if (p == 0) continue;
                if (p >= t.size() - 1) return false;
            }
            Text left = t.substr(0, p), right = t.substr(p + op.size());
            // The latest split attempted stays in the term for the error message, so a rejected
            // "X+*2" shows the product split's X+ and 2.
            if (w) {
                w->first = std::string(left);
                w->second = std::string(right);
            }
            // A side with unbalanced brackets cannot be valid, so the split is dropped before any
            // recogniser runs on it.
            if (count(left, '(') != count(left, ')') || count(right, '(') != count(right, ')')) continue;
            Text l2 = left, r2 = right;
            bool lok = false, rok = false;
            for (Form g : *lf)
                if (hasForm(g, left, &l2)) {
                    lok = true;
                    break;
                }
            if (!lok) continue;
            for (Form g : *rf)
                if (hasForm(g, right, &r2)) {
                    rok = true;
                    break;
                }
            if (!rok) continue;
            if (a) *a = l2;
            if (b) *b = r2;
            if (code) {
                *code = 10;
                // Only a literal exponent with an integral value in int range gets a special code:
                // 2, 3 and 4 give 11 to 13, and any other, as in x^5 or x^-2147483648, gives 9.
                // x^PI, x^2147483648 and x^(2) stay 10. The raw right text is tested, so a
                // variable named E5 still gives 9.
                if (f == Power && isNumber(right)) {
                    double v = numberValue(right);
                    if (v >= -2147483648.0 && v <= 2147483647.0 && static_cast<int>(v) == v) {
                        int n = static_cast<int>(v);
                        *code = n == 2 ? 11 : n == 3 ? 12 : n == 4 ? 13 : 9;
                    }
                }
            }
            return true;
        }
    }

    // Decides the op code of a term, leaving its operands in it.
    void classify(TermRec& term) const {
        // The first recogniser that accepts wins. Variables come before numbers, so an assigned E5
        // or PI shadows the number. Sums come before products and the power comes last, so the
        // loosest operator found becomes the top operation.
        const std::string& t = term.text;
        if (isVariable(t)) { term.code = 0; return; }
        if (isNumber(t)) { term.code = 1; return; }
        Text a, b;
        if (negation(t, &a, &term)) { term.code = 2; term.first = std::string(a); return; }
        const std::pair<Form, int> order[] = {{Sum, 3}, {Difference, 4}, {Product, 5}, {Div, 8}, {Mod, 7}, {Quotient, 6}, {Power, 10}};
        for (auto [f, code] : order) {
            int c = code;
            if (binary(f, t, &a, &b, &term, f == Power ? &c : nullptr)) {
                term.code = c;
                term.first = std::string(a);
                term.second = std::string(b);
                return;
            }
        }
        if (call1(t, &a, &term)) { term.code = 14; term.first = std::string(a); return; }
        if (call2(t, &a, &b, &term)) { term.code = 15; term.first = std::string(a); term.second = std::string(b); return; }
        std::string msg = "Error parsing expression:\r";
        // If no recogniser split the text, both parts keep their blank defaults and the whole text
        // is shown; otherwise the last split is shown, as in "X+\r2" for X+*2.
        if (term.first != " " || term.second != " ")
            msg += term.first + "\r" + term.second;
        else
            msg += t;
        throw Failure{msg};
    }

    // operation table
    struct Cell {
        std::string name; // variable, or empty
        double value = 0;
        int result = -1;  // slot index of the producing operation, or -1
    };
    // One operation in the table; id is its allocation order, used to find its place when linking.
    struct Op {
        int code = 0;
        std::string fn;
        Cell a, b;
        bool hasB = false;
        int id = -1;
    };
    std::map<int, Op> table[21]; // level -> position -> operation
    // Positions filled at each level; positions start at 1.
    int used[21] = {};
    // Deepest level holding an operation; 0 means the formula is a single variable or number.
    int deepest = 0;
    int nextId = 0;

    void put(int level, int pos, int side, const Cell& c) {
        if (side == 1) table[level][pos].a = c;
        else { table[level][pos].b = c; table[level][pos].hasB = true; }
    }

    void expand(TermRec& term) {
        classify(term);
        // Variables and numbers create no operation; their cell goes straight into the parent's
        // slot.
        if (term.code <= 1) {
            Cell c;
            if (term.code == 0) c.name = term.text;
            else c.value = numberValue(term.text);
            put(term.level, term.position, term.side, c);
            return;
        }
        const bool one = term.code == 2 || term.code == 11 || term.code == 12 || term.code == 13 || term.code == 14;
        // An operation sits one level below its parent, with at most 20 levels and 50 positions
        // per level. Twenty-one chained additions need level 21, and a balanced sum of 128 leaves
        // needs 64 positions on level 7.
        int L = term.level + 1;
        if (L > 20) throw Failure{"Expression contains too many nestings"};
        deepest = std::max(deepest, L);
        int pos = used[L] + 1;
        if (pos > 50) throw Failure{"Expression is too complex"};
        Op& op = table[L][pos];
        op.code = term.code;
        if (term.code == 14 || term.code == 15) op.fn = term.text.substr(0, term.text.find('('));
        op.id = nextId++;
        Cell r;
        r.result = op.id;
        put(term.level, term.position, term.side, r);
        if (one) ++used[L];
        TermRec child1;
        child1.text = term.first;
        child1.level = L;
        child1.position = pos;
        child1.side = 1;
        expand(child1);
        if (one) return;
        // The operands' own operations go one level deeper, so used[L] is still pos - 1 here. That
        // makes pos2 equal to pos, and both children fill the same operation.
        int pos2 = used[L] + 1;
        if (pos2 > 50) throw Failure{"Expression is too complex"};
        TermRec child2;
        child2.text = term.second;
        child2.level = L;
        child2.position = pos2;
        child2.side = 2;
        ++used[L];
        expand(child2);
    }

    // Writes the shortest text that reads back to the same double, such as 2.5 or
    // -3.141592653589793.
    static std::string number(double v) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        return std::string(buf, r.ptr);
    }
};

PlainResult Plain::compile(const std::string& raw) {
    PlainResult res;
    try {
        std::string s = raw;
        // Only ASCII letters are upper-cased and only spaces are trimmed, so a tab stays inside
        // and fails later as a syntax error.
        for (char& c : s)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        while (!s.empty() && s.front() == ' ') s.erase(s.begin());
        while (!s.empty() && s.back() == ' ') s.pop_back();
        if (s.find(' ') != std::string::npos) throw Failure{"Expression has blanks"};
        // Brackets are only counted here; their order is left to the recognisers, so ")X(" passes
        // this check.
        if (count(s, '(') != count(s, ')')) throw Failure{"Missing brackets in expression"};
        Text inner;
        while (bracketed(s, &inner)) s = std::string(inner);
        TermRec root;
        root.text = s;
        root.level = 0;
        root.position = 1;
        root.side = 1;
        used[0] = 1;
        expand(root);
    } catch (const Failure& f) {
        res.message = f.message;
        return res;
    }
    res.ok = true;
    auto cellText = [&](const Cell& c, const std::vector<int>& chainIndex) {
        if (!c.name.empty()) return c.name;
        if (c.result >= 0) return "@" + std::to_string(chainIndex[c.result]);
        return number(c.value);
    };
    // A leaf formula has no operation and lists as code 0 with its single cell.
    if (deepest == 0) {
        res.listing = "0 " + cellText(table[0][1].a, {});
        return res;
    }
    std::vector<int> chainIndex(nextId);
    std::vector<const Op*> chain;
    // Operations are listed by level, deepest first, and by position within a level. For
    // (X+1)*(X-1), level 2 holds X+1 and X-1 as @1 and @2, then the product lists as 5 @1 @2.
    for (int L = deepest; L >= 1; --L)
        for (int p = 1; p <= used[L]; ++p) {
            chain.push_back(&table[L][p]);
            chainIndex[table[L][p].id] = static_cast<int>(chain.size());
        }
    for (const Op* op : chain) {
        if (!res.listing.empty()) res.listing += "; ";
        res.listing += std::to_string(op->code);
        if (!op->fn.empty()) res.listing += " " + op->fn;
        res.listing += " " + cellText(op->a, chainIndex);
        // Codes 2, 11, 12, 13 and 14 print one cell; every other code prints two.
        bool two = !(op->code == 2 || op->code == 11 || op->code == 12 || op->code == 13 || op->code == 14);
        if (two) res.listing += " " + cellText(op->b, chainIndex);
    }
    return res;
}

} // namespace

// Built-in variables come first and the extras follow in the given order; names are compared
// exactly against the upper-cased formula.
PlainTables plainParserTables(std::vector<std::string> extraVariables) {
    PlainTables t;
    t.variables = {"A", "B", "C", "D", "E", "X", "Y", "T"};
    for (auto& v : extraVariables) t.variables.push_back(v);
    t.functions1 = {"TAN", "SIN", "COS", "SINH", "COSH", "ARCTAN", "EXP", "LN", "SQRT", "ABS", "HEAV", "SIGN", "ZERO", "PH", "RND"};
    t.functions2 = {"MAX", "MIN"};
    return t;
}

PlainResult plainCompile(const std::string& text, const PlainTables& tables, bool rememberAnswers) {
    // A new Plain per call, since compile never clears its table, counters or remembered answers.
    auto p = std::make_unique<Plain>(tables, rememberAnswers);
    return p->compile(text);
}
