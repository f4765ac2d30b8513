/*
 * Implements the formula component on top of the compiler. Names are upper-cased on the way into
 * the case-insensitive tables. setExpression compiles the text and caches the program's step range
 * and single cell, and for a one-operation program also the direct routine pointers that value()
 * tries first. Variables map names to cells that either the caller owns or ownedCells_ holds.
 * listing turns cells back into names, @-numbered results or constants.
 */
#include "Parser.h"

#include "Compiler.h"
#include "Program.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <unordered_map>

namespace {

// Only a-z are changed; every other byte passes through as it is.
std::string upper(const std::string& s) {
    std::string u = s;
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
}

// Requires a letter or "_" first, then letters, digits or "_"; so "" and "1X" fail.
bool isIdentifier(const std::string& s) {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (s.empty() || !letter(s[0])) return false;
    for (char c : s)
        if (!letter(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}

// to_chars without a format gives the shortest round-trip form, for example 0.1 becomes "0.1"; 64
// bytes hold any double.
std::string formatNumber(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

} // namespace

TCustomParser::TCustomParser() = default;
TCustomParser::~TCustomParser() = default;

void TCustomParser::setExpression(const std::string& text) {
    // Every cached pointer is cleared before compiling can throw, so after a failure value() finds
    // nothing and returns 0.
    first_ = end_ = nullptr;
    single_ = nullptr;
    one_ = nullptr;
    two_ = nullptr;
    a_ = b_ = nullptr;
    program_.reset();
    expression_ = text;
    // An empty text is stored but not compiled, which leaves no program.
    if (text.empty()) return;
    try {
        program_ = exprdetail::compile(text, exprdetail::Tables{variables_, functions1_, functions2_});
        first_ = program_->steps.data();
        end_ = first_ + program_->steps.size();
        single_ = program_->single;
        // With exactly one operation, value() calls the cached routine on a_ and b_ directly,
        // checking one_ before two_.
        if (program_->ops.size() == 1) {
            const exprdetail::Operation& op = program_->ops.front();
            one_ = exprdetail::oneOperandStep(op.exec);
            two_ = exprdetail::twoOperandStep(op.exec);
            a_ = op.a;
            b_ = op.b;
        }
    } catch (const EMathParserError& error) {
        // Without a handler the original exception is rethrown; with one, the error is handed over
        // and goes no further.
        if (!onParserError) throw;
        onParserError(*this, error);
    }
}

int TCustomParser::valuesAt(const double* cell, const double* args, double* out, int n) const {
    if (program_) return exprdetail::runBatch(*program_, cell, args, out, n);
    // Without a program every point is 0 and all n count as done; a negative n writes nothing and
    // returns 0.
    std::fill(out, out + std::max(n, 0), 0.0);
    return std::max(n, 0);
}

std::vector<std::string> TCustomParser::vocabulary() const {
    // The words come in groups: fixed words, one-argument functions, two-argument functions, then
    // variables, each group in the map's sorted order.
    std::vector<std::string> words = {"PI", "DIV", "MOD"};
    for (const auto* table : {&functions1_, &functions2_})
        for (const auto& kv : *table) words.push_back(kv.first);
    for (const auto& kv : variables_) words.push_back(kv.first);
    return words;
}

void TCustomParser::assignVariable(const std::string& name, double v) {
    const std::string key = upper(name);
    // An existing cell is written in place, whether the caller owns it or ownedCells_ does.
    auto it = variables_.find(key);
    if (it != variables_.end()) {
        *it->second = v;
        return;
    }
    // The name is only checked when a new variable is created.
    if (!isIdentifier(key)) throw EBadName(name);
    // Each value gets its own heap cell, so the address stored in the map stays fixed as
    // ownedCells_ grows.
    ownedCells_.push_back(std::make_unique<double>(v));
    variables_.emplace(key, ownedCells_.back().get());
}

double TCustomParser::readVariable(const std::string& name) const {
    auto it = variables_.find(upper(name));
    return it == variables_.end() ? 0.0 : *it->second;
}

void TCustomParser::addVariable(const std::string& name, double* cell) {
    // emplace does not overwrite, so a second registration of a name keeps the first cell.
    variables_.emplace(upper(name), cell);
}

void TCustomParser::addFunction1(const std::string& name, FunctionId routine) {
    if (!functions1_.emplace(upper(name), routine).second)
        throw std::logic_error(std::string("function registered twice: ").append(name));
}

void TCustomParser::addFunction2(const std::string& name, FunctionId routine) {
    if (!functions2_.emplace(upper(name), routine).second)
        throw std::logic_error(std::string("function registered twice: ").append(name));
}

std::string TCustomParser::listing() const {
    if (!program_) return {};
    std::unordered_map<const double*, std::string> names;
    // A cell registered under several names is shown by the name that comes first in sorted order.
    for (const auto& kv : variables_) names.emplace(kv.second, kv.first);
    auto operand = [&](const double* p) -> std::string {
        auto n = names.find(p);
        if (n != names.end()) return n->second;
        // A cell that is neither a variable nor an operation result is printed as a constant,
        // using its current value.
        for (std::size_t i = 0; i < program_->ops.size(); ++i)
            if (program_->ops[i].r == p) return std::string("@").append(std::to_string(i + 1));
        return formatNumber(*p);
    };
    if (program_->single) return std::string("0 ").append(operand(program_->single));
    auto routineName = [&](const exprdetail::Operation& op) -> std::string {
        // The routine's name is found by a reverse search; "?" means no entry matches.
        const auto& table = op.code == exprdetail::OpCall1 ? functions1_ : functions2_;
        for (const auto& kv : table)
            if (kv.second == op.routine) return kv.first;
        return "?";
    };
    std::string out;
    for (const auto& op : program_->ops) {
        if (!out.empty()) out += "; ";
        out += std::to_string(static_cast<int>(op.code));
        if (op.code == exprdetail::OpCall1 || op.code == exprdetail::OpCall2) out.append(" ").append(routineName(op));
        out.append(" ").append(operand(op.a));
        if (op.b) out.append(" ").append(operand(op.b));
    }
    return out;
}

TParser::TParser(RandomSource random) {
    setRandomSource(std::move(random));
    // The variables are bound to the object's own members, so the getters and setters use the same
    // cells that formulas read.
    addVariable("A", &a_);
    addVariable("B", &b_);
    addVariable("C", &c_);
    addVariable("D", &d_);
    addVariable("E", &e_);
    addVariable("X", &x_);
    addVariable("Y", &y_);
    addVariable("T", &t_);
    static const std::pair<const char*, FunctionId> ones[] = {
        {"TAN", FunctionId::Tan},   {"SIN", FunctionId::Sin},   {"COS", FunctionId::Cos},
        {"SINH", FunctionId::Sinh}, {"COSH", FunctionId::Cosh}, {"ARCTAN", FunctionId::Arctan},
        {"EXP", FunctionId::Exp},   {"LN", FunctionId::Ln},     {"SQRT", FunctionId::Sqrt},
        {"ABS", FunctionId::Abs},   {"HEAV", FunctionId::Heav}, {"SIGN", FunctionId::Sign},
        {"ZERO", FunctionId::Zero}, {"PH", FunctionId::Ph},     {"RND", FunctionId::Rnd},
    };
    // Each entry goes through addFunction1, so a repeated name in the table would throw
    // std::logic_error.
    for (const auto& f : ones) addFunction1(f.first, f.second);
    addFunction2("MAX", FunctionId::Max);
    addFunction2("MIN", FunctionId::Min);
}
