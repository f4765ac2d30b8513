/*
 * Compiles a formula text into a Program of linked operations. compile first prepares the text,
 * then a Compilation resets the thread's shared Grammar on it, and classify picks a leaf or an
 * operation with its operand texts for each sub-text by trying fixed recognisers in order. expand
 * recurses over those operand texts and appends one Slot per operation to the level below its
 * parent. Each slot gets a result cell, which is delivered into the parent slot. run then turns
 * cell indices into pointers and emits the slots from the deepest level up, so every operand is
 * computed before the operation that reads it.
 */
#include "Compiler.h"

#include "Grammar.h"
#include "Number.h"

#include <cmath>

// Each parser error kind only fixes its message text.
EExpressionHasBlanks::EExpressionHasBlanks() : EMathParserError("Expression has blanks") {}
EMissMatchingBracket::EMissMatchingBracket() : EMathParserError("Missing brackets in expression") {}
ETooManyNestings::ETooManyNestings() : EMathParserError("Expression contains too many nestings") {}
EExpressionTooComplex::EExpressionTooComplex() : EMathParserError("Expression is too complex") {}
EParserInternalError::EParserInternalError() : EMathParserError("TParser internal error") {}

namespace exprdetail {
namespace {

// Deepest level a slot may take; level 0 holds only the root placeholder, so operations may nest
// 20 deep before ETooManyNestings is thrown.
constexpr int MaxLevel = 20;
// Slots allowed on one level; the 51st operation on any level throws EExpressionTooComplex.
constexpr int MaxPosition = 50;

// Forms each operator admits on its left and right, tried in the order of
// the recognisers: sum, difference, product, DIV, MOD, quotient, power.
constexpr std::uint16_t Atoms = FNum | FVar | FBr | FPow | FCall1 | FCall2;
// Left side of the multiplicative operators: an atom, a negation or another quotient, DIV or MOD
// chain, so A/B*C splits at the "*" as (A/B)*C.
constexpr std::uint16_t MulLeft = Atoms | FNeg | FDivF | FModF | FQuot;
// The left side of "+" and "-" also admits differences and products, so chains group to the left.
constexpr std::uint16_t AddLeft = MulLeft | FDiff | FProd;

// One row of the recogniser table: the operator text, the op code it yields, the form masks each
// side must hit, and the form class asked for on the right.
struct Binary {
    const char* op;
    OpCode code;
    std::uint16_t left, right;
    FormClass rightClass; // the narrowest class holding the right forms
};
// Row order decides precedence, since classify takes the first row that matches: lower-binding
// operators come first and split the text at the top. The right-side masks give left grouping: in
// A-B-C the first "-" fails because B-C is a difference, and the second splits it into A-B and C.
// Neither side of "^" may be a power, so A^B^C matches no occurrence.
constexpr Binary Binaries[] = {
    {"+", OpAdd, AddLeft, Atoms | FSum | FDiff | FProd | FDivF | FModF | FQuot, AllForms},
    {"-", OpSubtract, AddLeft, Atoms | FProd | FDivF | FModF | FQuot, TermForms},
    {"*", OpMultiply, MulLeft, Atoms | FProd | FDivF | FModF | FQuot, TermForms},
    {"DIV", OpDiv, MulLeft, Atoms, AtomForms},
    {"MOD", OpMod, MulLeft, Atoms, AtomForms},
    {"/", OpDivide, MulLeft, Atoms, AtomForms},
    {"^", OpPower, FNum | FVar | FBr | FCall1 | FCall2, FNum | FVar | FBr | FCall1 | FCall2, AtomForms},
};
// What may follow a leading "-" for it to count as a negation; numbers, products and sums are
// absent, so -X*Y falls to the "*" row with -X as its left side.
constexpr std::uint16_t NegationRest = FBr | FVar | FPow | FCall1 | FCall2;

// A sub-text of the prepared formula; a = -1 marks an operand text that no
// recogniser has written yet (the single blank it starts as).
struct Range {
    int a = -1, b = -1;
    bool written() const { return a >= 0; }
};

// The outcome of classify for one sub-text: routine is read only for calls, and variable and
// number only for leaves.
struct Term {
    OpCode code = OpVariable;
    FunctionId routine = FunctionId::Tan;
    Range first, second;
    double* variable = nullptr;
    double number = 0;
};

// Exactly one of the two is set. Cells are held by index because cells_ keeps growing during
// expansion and is later moved into the Program; run turns the indices into pointers.
struct Operand {
    double* variable = nullptr; // a variable cell, or
    int cell = -1;              // a cell of the program
};

// One operation in the table: deliver fills a and b during the operands' expansion, and result is
// the index of the cell it writes.
struct Slot {
    OpCode code = OpVariable;
    FunctionId routine = FunctionId::Tan;
    Operand a, b;
    int result = -1;
};

// Picks a power code from a numeric exponent: 2, 3 and 4 give the squaring codes, other integers
// give OpIntPower, and 2.5 or anything outside the int range gives OpPower. The range test also
// turns NaN away and keeps the cast defined.
OpCode powerCode(double v) {
    if (!(v >= -2147483648.0 && v <= 2147483647.0)) return OpPower;
    const int n = static_cast<int>(v);
    if (n != v) return OpPower;
    if (n == 2) return OpSquare;
    if (n == 3) return OpCube;
    if (n == 4) return OpFourth;
    return OpIntPower;
}

// Single-use state for one formula: run may be called only once, since it moves cells_ away.
class Compilation {
public:
    Compilation(std::string text, const Tables& tables);
    std::unique_ptr<Program> run();

private:
    void classify(int s, int e, Term& term);
    bool binary(const Binary& form, int s, int e, Term& term);
    bool call1(int s, int e, Term& term);
    bool call2(int s, int e, Term& term);
    Range reduced(int a, int b) const;
    [[noreturn]] void syntaxError(int s, int e, const Term& term) const;
    void expand(int s, int e, int level, int position, int side);
    void deliver(int level, int position, int side, Operand operand);
    // Appends a cell holding v and returns its index, for example 0 for the first constant.
    int newCell(double v) {
        cells_.push_back(v);
        return static_cast<int>(cells_.size()) - 1;
    }

    std::string text_;
    // Parallel to the name indices: entry i belongs to the i-th key in map order, the same order
    // keys gave each NameIndex, so an index returned by contains selects the matching entry.
    std::vector<double*> varCells_;
    std::vector<FunctionId> fn1Ids_, fn2Ids_;
    NameIndex vars_, fn1_, fn2_;
    // The thread's shared scratch Grammar; the constructor resets it, so a second Compilation on
    // the same thread would overwrite the first one's buffers.
    Grammar& grammar_;

    // table_[level][position - 1]; a level holds its used positions only
    std::vector<Slot> table_[MaxLevel + 1];
    // Positions filled on each level; one more than this is where the next slot of that level
    // goes.
    int used_[MaxLevel + 1] = {};
    // Highest level holding a slot; 0 when the whole formula is a single variable or number.
    int deepest_ = 0;
    std::vector<double> cells_;
};

// Map keys in iteration order, which std::map keeps sorted; the views stay valid only while the
// map lives.
template <class Map> std::vector<std::string_view> keys(const Map& m) {
    std::vector<std::string_view> out;
    out.reserve(m.size());
    for (const auto& kv : m) out.push_back(kv.first);
    return out;
}

// One set of working buffers per thread, kept between compilations so that
// long formulas do not pay for fresh memory each time.
Grammar& scratchGrammar() {
    thread_local Grammar grammar;
    return grammar;
}

// Upper-cases ASCII letters, trims spaces at both ends and rejects any space left inside, so "
// sin(x) " becomes "SIN(X)". Only the bracket counts are compared, so ")(" passes this step.
std::string prepare(const std::string& raw) {
    std::string s = raw;
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    std::size_t first = 0, last = s.size();
    while (first < last && s[first] == ' ') ++first;
    while (last > first && s[last - 1] == ' ') --last;
    s = s.substr(first, last - first);
    if (s.find(' ') != std::string::npos) throw EExpressionHasBlanks();
    std::size_t opens = 0, closes = 0;
    for (char c : s) {
        opens += c == '(';
        closes += c == ')';
    }
    if (opens != closes) throw EMissMatchingBracket();
    return s;
}

Compilation::Compilation(std::string text, const Tables& tables)
    : text_(std::move(text)),
      vars_(keys(tables.variables)),
      fn1_(keys(tables.functions1)),
      fn2_(keys(tables.functions2)),
      grammar_(scratchGrammar()) {
    // The grammar must see the prepared text before reduced, classify or any form query runs.
    grammar_.reset(text_, &vars_, &fn1_, &fn2_);
    for (const auto& kv : tables.variables) varCells_.push_back(kv.second);
    for (const auto& kv : tables.functions1) fn1Ids_.push_back(kv.second);
    for (const auto& kv : tables.functions2) fn2Ids_.push_back(kv.second);
}

// An operand accepted as bracketed stands for its inner text, itself reduced.
Range Compilation::reduced(int a, int b) const {
    while (b - a >= 2 && text_[a] == '(' && grammar_.match(a) == b - 1 && grammar_.groupValid(a)) {
        ++a;
        --b;
    }
    return Range{a, b};
}

// Builds the message with carriage returns as separators. When a recogniser wrote operand ranges,
// its last attempt is shown as a left and a right piece, with a blank for an unwritten one;
// otherwise the whole sub-text is shown.
void Compilation::syntaxError(int s, int e, const Term& term) const {
    std::string msg = "Error parsing expression:\r";
    if (term.first.written() || term.second.written()) {
        auto piece = [this](Range r) { return r.written() ? text_.substr(r.a, r.b - r.a) : std::string(" "); };
        msg += piece(term.first) + "\r" + piece(term.second);
    } else {
        msg += text_.substr(s, e - s);
    }
    throw ESyntaxError(msg);
}

// One two-operand recogniser on text[s, e): occurrences left to right, each
// one that passes the position rules written into the term, the first whose
// sides have admitted forms taken.
bool Compilation::binary(const Binary& form, int s, int e, Term& term) {
    // DIV and MOD are three letters long; every other operator is one character.
    const int len = form.op[1] ? 3 : 1;
    for (int j = grammar_.nextOperator(form.op[0], s); j + len <= e; j = grammar_.nextOperator(form.op[0], j + 1)) {
        if (len == 1) {
            // A leading "-" is a sign rather than this operator, so the search moves on; any other
            // operator at the start ends the row with no match.
            if (j == s) {
                if (form.op[0] == '-') continue;
                return false;
            }
            // An operator in the last place has no right side, and no later occurrence can fit.
            if (j == e - 1) return false;
        } else {
            if (j == s) continue;
            if (j >= e - 1) return false;
        }
        // Written before the checks so that a syntax error can show the last split tried.
        term.first = Range{s, j};
        term.second = Range{j + len, e};
        // Bracket balance of both sides is checked before the costlier form queries.
        if (!grammar_.balanced(s, j) || !grammar_.balanced(j + len, e)) continue;
        // Both questions are pure; the one that fails more often in chains goes
        // first: the left side of "+" and "*", the narrow right side otherwise.
        std::uint16_t lf, rf;
        if (form.rightClass == AllForms || form.code == OpMultiply) {
            lf = grammar_.forms(s, LeftForms, j);
            if (!(lf & form.left)) continue;
            rf = grammar_.forms(j + len, form.rightClass, e);
            if (!(rf & form.right)) continue;
        } else {
            rf = grammar_.forms(j + len, form.rightClass, e);
            if (!(rf & form.right)) continue;
            lf = grammar_.forms(s, LeftForms, j);
            if (!(lf & form.left)) continue;
        }
        term.code = form.code;
        // A numeric exponent chooses the code from its value, so X^3 becomes OpCube and only the
        // base is expanded later.
        if (form.code == OpPower)
            term.code = (rf & FNum) ? powerCode(numberValue(std::string_view(text_).substr(j + 1, e - j - 1))) : OpPower;
        // Variables and numbers are kept as they are; any other operand loses its outer brackets,
        // so in (A+B)*C the left side becomes A+B.
        if (!(lf & (FNum | FVar))) term.first = reduced(s, j);
        if (!(rf & (FNum | FVar))) term.second = reduced(j + len, e);
        return true;
    }
    return false;
}

// Recognises NAME(argument) for a one-argument function: the name is the text before the first
// bracket, and that bracket must pair with the last character. SIN(X+1) gives the routine of SIN
// and the operand X+1.
bool Compilation::call1(int s, int e, Term& term) {
    const std::size_t p = text_.find('(', s);
    // A bracket at s means there is no name, only a plain group, which reduced strips instead.
    if (p == std::string::npos || static_cast<int>(p) >= e || static_cast<int>(p) == s) return false;
    int idx;
    if (!fn1_.contains(std::string_view(text_).substr(s, p - s), idx)) return false;
    if (text_[e - 1] != ')') return false;
    // Written before the bracket check so that an error message shows the argument.
    term.first = Range{static_cast<int>(p) + 1, e - 1};
    if (grammar_.match(static_cast<int>(p)) != e - 1 || !grammar_.groupValid(static_cast<int>(p))) return false;
    term.code = OpCall1;
    term.routine = fn1Ids_[idx];
    term.first = reduced(static_cast<int>(p) + 1, e - 1);
    return true;
}

// Recognises NAME(x,y) for a two-argument function, trying each comma between the brackets from
// the left until both sides parse. In MAX(MIN(A,B),C) the comma inside MIN leaves MIN(A on the
// left and fails, so the next comma is taken.
bool Compilation::call2(int s, int e, Term& term) {
    const std::size_t pp = text_.find('(', s);
    if (pp == std::string::npos || static_cast<int>(pp) >= e || static_cast<int>(pp) == s) return false;
    if (text_[e - 1] != ')') return false;
    const int p = static_cast<int>(pp);
    int idx;
    if (!fn2_.contains(std::string_view(text_).substr(s, p - s), idx)) return false;
    const int a = p + 1, b = e - 1; // the part between the brackets
    for (std::size_t cc = text_.find(',', a); cc != std::string::npos && static_cast<int>(cc) < b;
         cc = text_.find(',', cc + 1)) {
        const int c = static_cast<int>(cc);
        // A comma next to a bracket leaves one side empty and ends the search with no match.
        if (c == a || c == b - 1) return false;
        term.first = Range{a, c};
        if (!grammar_.forms(a, AllForms, c)) continue;
        term.second = Range{c + 1, b};
        if (!grammar_.forms(c + 1, AllForms, b)) continue;
        term.code = OpCall2;
        term.routine = fn2Ids_[idx];
        term.first = reduced(a, c);
        term.second = reduced(c + 1, b);
        return true;
    }
    return false;
}

// Decides the op code of text[s, e) and its operand texts, trying the forms in
// the fixed order; the first that matches wins.
void Compilation::classify(int s, int e, Term& term) {
    // Variables win over numbers, and a leading negation wins over the binary rows: -(A+B) negates
    // A+B, while -X+Y is left for the "+" row. Anything no recogniser takes becomes a syntax
    // error.
    const std::string_view t = std::string_view(text_).substr(s, e - s);
    int idx;
    if (vars_.contains(t, idx)) {
        term.code = OpVariable;
        term.variable = varCells_[idx];
        return;
    }
    if (isNumberText(t)) {
        term.code = OpConstant;
        term.number = numberValue(t);
        return;
    }
    if (s < e && text_[s] == '-') {
        term.first = Range{s + 1, e};
        const std::uint16_t rest = grammar_.forms(s + 1, AtomForms, e);
        if (rest & NegationRest) {
            term.code = OpNegate;
            if (rest & FBr) term.first = reduced(s + 1, e);
            return;
        }
    }
    for (const Binary& form : Binaries)
        if (binary(form, s, e, term)) return;
    if (call1(s, e, term)) return;
    if (call2(s, e, term)) return;
    syntaxError(s, e, term);
}

// Stores an operand into the slot at a 1-based position; side 1 means a and side 2 means b.
void Compilation::deliver(int level, int position, int side, Operand operand) {
    Slot& slot = table_[level][position - 1];
    (side == 1 ? slot.a : slot.b) = operand;
}

// Expands text[s, e) into the operand on the given side of the slot at level and position. A leaf
// is delivered at once, with a constant placed in a new cell. An operation gets a new slot on the
// next level, and its result cell is delivered before its operands are expanded one level further
// down.
void Compilation::expand(int s, int e, int level, int position, int side) {
    Term term;
    classify(s, e, term);
    if (term.code == OpVariable || term.code == OpConstant) {
        Operand o;
        if (term.code == OpVariable)
            o.variable = term.variable;
        else
            o.cell = newCell(term.number);
        deliver(level, position, side, o);
        return;
    }
    const bool oneOperand = term.code == OpNegate || term.code == OpSquare || term.code == OpCube ||
                            term.code == OpFourth || term.code == OpCall1;
    const int child = level + 1;
    if (child > MaxLevel) throw ETooManyNestings();
    if (child > deepest_) deepest_ = child;
    const int at = used_[child] + 1;
    if (at > MaxPosition) throw EExpressionTooComplex();
    table_[child].emplace_back();
    Slot& slot = table_[child].back();
    slot.code = term.code;
    slot.routine = term.routine;
    slot.result = newCell(0.0);
    deliver(level, position, side, Operand{nullptr, slot.result});
    // One-operand codes count their position now, since no second operand will claim it.
    if (oneOperand) ++used_[child];
    if (!term.first.written()) throw EParserInternalError();
    expand(term.first.a, term.first.b, child, at, 1);
    if (oneOperand) return;
    if (!term.second.written()) throw EParserInternalError();
    // The first operand filled only deeper levels, so this equals at and the second operand lands
    // in the same slot. Either way used_ grows by one per slot, keeping it equal to the size of
    // that level's vector.
    const int second = used_[child] + 1;
    if (second > MaxPosition) throw EExpressionTooComplex();
    ++used_[child];
    expand(term.second.a, term.second.b, child, second, 2);
}

// Strips the outer brackets of the whole text and expands it into side a of a level-0 placeholder.
// A lone variable or number yields no operations, only single and result. Otherwise slots are
// emitted from the deepest level up, so operands are computed before they are read. Level 1 holds
// only the root, which therefore ends the chain and supplies result.
std::unique_ptr<Program> Compilation::run() {
    int s = 0, e = static_cast<int>(text_.size());
    const Range root = reduced(s, e);
    s = root.a;
    e = root.b;
    used_[0] = 1;
    table_[0].emplace_back(); // the placeholder that receives the root's value
    expand(s, e, 0, 1, 1);

    auto program = std::make_unique<Program>();
    // Cells are moved first and take no more entries afterwards, so the pointers built from base
    // stay valid.
    program->cells = std::move(cells_);
    double* base = program->cells.data();
    // Variable operands keep the tables' pointers, so those cells must outlive the Program.
    auto pointer = [base](const Operand& o) -> double* { return o.variable ? o.variable : base + o.cell; };
    if (deepest_ == 0) {
        program->single = pointer(table_[0][0].a);
        program->result = program->single;
        return program;
    }
    for (int level = deepest_; level >= 1; --level) {
        for (int p = 1; p <= used_[level]; ++p) {
            const Slot& slot = table_[level][p - 1];
            Operation op;
            op.code = slot.code;
            op.routine = slot.routine;
            op.exec = execFor(slot.code, slot.routine);
            op.a = pointer(slot.a);
            // Must name the same one-operand codes as expand; for these, b stays null.
            const bool twoOperands = slot.code != OpNegate && slot.code != OpSquare && slot.code != OpCube &&
                                     slot.code != OpFourth && slot.code != OpCall1;
            op.b = twoOperands ? pointer(slot.b) : nullptr;
            op.r = base + slot.result;
            program->ops.push_back(op);
        }
    }
    program->result = program->ops.back().r;
    prepareSteps(*program);
    return program;
}

} // namespace

// Nothing is built when prepare throws; any later error unwinds the partial program together with
// the Compilation.
std::unique_ptr<Program> compile(const std::string& text, const Tables& tables) {
    Compilation c(prepare(text), tables);
    return c.run();
}

} // namespace exprdetail
