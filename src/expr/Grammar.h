#pragma once
// Which forms a piece of formula text has. A formula is accepted and grouped
// by recognisers that cut a text at an operator and admit a cut only when
// each side has one of a fixed set of forms. Asked naively those questions
// re-examine the same sub-texts again and again; here the forms of every
// sub-text that a classification needs are read off a finite automaton that
// walks the text once per question, jumping over bracketed groups whose
// validity is settled once, innermost first.
//
// Runs from different origins that reach the same pending states share
// everything after that point, so a run that meets a frontier another run
// has registered goes on as that run; chains of sums or products then cost
// little more than one walk.
//
// Within one bracket level the accepted texts form a regular language over
// atoms (numbers, variables, groups, calls) and operators:
//   P    = number | variable | group | call
//   U    = P | P ^ P                       (power)
//   NegX = - (group | variable | P ^ P | call)
//   M    = (U | NegX) ((/ | DIV | MOD) U)*
//   T    = M (* M)*        the last M of a product not a bare NegX
//   D    = T (- T)*        no T after a "-" a bare NegX
//   V    = D (+ D)*        the last D of a sum not a bare NegX, and no "+"
//                          after a D that begins with "+"
// A text's forms are the top-level shapes of all its parses.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace exprdetail {

enum Form : std::uint16_t {
    FNum = 1 << 0,
    FVar = 1 << 1,
    FBr = 1 << 2,
    FNeg = 1 << 3,
    FSum = 1 << 4,
    FDiff = 1 << 5,
    FProd = 1 << 6,
    FDivF = 1 << 7,
    FModF = 1 << 8,
    FQuot = 1 << 9,
    FPow = 1 << 10,
    FCall1 = 1 << 11,
    FCall2 = 1 << 12,
};

// Names grouped by their first character, for matching at a text position.
// Views into the caller's names, which must outlive the index.
class NameIndex {
public:
    explicit NameIndex(std::vector<std::string_view> names);
    template <class F> void forEachAt(std::string_view t, int k, int limit, F&& f) const {
        const unsigned char c = static_cast<unsigned char>(t[k]);
        for (int idx = start_[c]; idx < start_[c + 1]; ++idx) {
            const std::string_view nm = names_[idx].first;
            const int len = static_cast<int>(nm.size());
            if (k + len <= limit && t.compare(k, len, nm) == 0) f(names_[idx].second, k + len);
        }
    }
    // The position in the caller's list of the name equal to t.
    bool contains(std::string_view t, int& index) const;

private:
    std::vector<std::pair<std::string_view, int>> names_; // sorted by first character
    int start_[257] = {};
};

// Which forms a question needs: a run of the automaton keeps only the states
// that can still end in one of them.
enum FormClass : std::uint8_t {
    AllForms = 0,   // any form (validity, the right side of "+")
    LeftForms = 1,  // every form but a sum: the left side of any operator
    TermForms = 2,  // atoms, powers, products, DIV, MOD, quotients: right of "-" and "*"
    AtomForms = 3,  // atoms and powers: right of "/", DIV, MOD, "^", rest of a negation
};

// A short list kept inline; it moves to the heap only when it outgrows N.
template <class T, int N> class SmallVec {
public:
    T* begin() { return spilled_ ? big_.data() : buf_; }
    T* end() { return begin() + size(); }
    const T* begin() const { return spilled_ ? big_.data() : buf_; }
    const T* end() const { return begin() + size(); }
    int size() const { return spilled_ ? static_cast<int>(big_.size()) : n_; }
    bool empty() const { return size() == 0; }
    T& back() { return end()[-1]; }
    T& front() { return *begin(); }
    void push_back(const T& v) {
        if (!spilled_) {
            if (n_ < N) {
                buf_[n_++] = v;
                return;
            }
            big_.assign(buf_, buf_ + n_);
            spilled_ = true;
        }
        big_.push_back(v);
    }
    void pop_back() {
        if (spilled_)
            big_.pop_back();
        else
            --n_;
    }
    void clear() {
        n_ = 0;
        spilled_ = false;
        big_.clear();
    }

private:
    T buf_[N];
    int n_ = 0;
    bool spilled_ = false;
    std::vector<T> big_;
};

class Grammar {
public:
    // Prepares for questions about text (upper case, no blanks; the tables'
    // names upper case). The buffers are kept from one text to the next.
    void reset(std::string_view text, const NameIndex* vars, const NameIndex* fn1, const NameIndex* fn2);

    int size() const { return n_; }
    int match(int i) const { return match_[i]; }
    // text[p] is "(" with its partner at match(p) and a valid expression inside.
    bool groupValid(int p) const { return groupOk_[p] != 0; }
    // count of "(" minus count of ")" in [a, b) is zero.
    bool balanced(int a, int b) const { return opens_[b] - opens_[a] == closes_[b] - closes_[a]; }
    // Next position >= i holding the operator (one of + - * / ^, or 'D' for
    // DIV, 'M' for MOD), or size() when there is none.
    int nextOperator(char op, int i) const {
        if (op == 'D' || op == 'M') return nextWord(op, i);
        while (i < n_ && t_[i] != op) ++i;
        return i < n_ ? i : n_;
    }

    // Forms of text[a, k) among those of the class, for k = the end of the
    // text, or k at an operator, "," or ")". Answers come from a run of the
    // automaton from a that is kept and extended as later questions need.
    std::uint16_t forms(int a, FormClass cls, int k) {
        if (k <= a || k > endedAt_[cls][a]) return 0; // empty, or past the end of the run
        return runForms(a, cls, k);
    }

private:
    struct Run {
        int origin;
        FormClass cls;
        int alias = -1;     // from aliasFrom on, this run goes on as run alias
        int aliasFrom = 0;
        int lastPos = -1; // last position processed
        std::uint64_t lastPopped = ~0ull;
        SmallVec<std::uint64_t, 4> heap; // (position << 16 | state), smallest first
        // forms at the positions processed, in increasing order of position
        SmallVec<std::pair<int, std::uint16_t>, 4> forms;
    };
    struct Frontier {
        std::uint64_t entries[3];
        int count;
        FormClass cls;
        int run;
        int next;
    };

    int nextWord(char op, int i) const;
    std::uint16_t runForms(int a, FormClass cls, int k);
    bool canEnd(int p) const;
    template <class F> void successors(std::uint16_t q, int k, F&& emit) const;
    template <class F> void operandTokens(int k, F&& emit) const;
    int runFor(int a, FormClass cls);
    void advance(int run, int k);
    void computeGroups();

    std::string_view t_;
    int n_ = 0;
    const NameIndex* vars_ = nullptr;
    const NameIndex* fn1_ = nullptr;
    const NameIndex* fn2_ = nullptr;
    std::vector<int> match_, stack_;
    std::vector<int> opens_, closes_;
    std::vector<std::uint8_t> groupOk_, pairOk_;

    std::vector<Run> runs_;
    std::vector<int> runAt_[4];       // run index by origin, per class
    std::vector<int> endedAt_[4];     // by origin, per class: the run has no state after this position
    std::vector<int> frontierHead_;   // frontiers registered by their first position
    std::vector<Frontier> frontiers_;
};

} // namespace exprdetail
