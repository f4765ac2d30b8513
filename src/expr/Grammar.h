#pragma once
// Which forms a piece of formula text has. A formula is accepted and grouped
// by recognisers that cut a text at an operator and admit a cut only when
// each side has one of a fixed set of forms. Asked naively those questions
// re-examine the same sub-texts again and again; here the forms of every
// sub-text that a classification needs are read off a finite automaton that
// walks the text once per question, jumping over bracketed groups whose
// validity is settled once, innermost first.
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

class Grammar {
public:
    // text: upper case, no blanks; the tables' names upper case.
    Grammar(std::string_view text, const NameIndex& vars, const NameIndex& fn1, const NameIndex& fn2);

    int size() const { return n_; }
    char at(int i) const { return t_[i]; }
    std::string_view text() const { return t_; }
    int match(int i) const { return match_[i]; }
    // text[p] is "(" with its partner at match(p) and a valid expression inside.
    bool groupValid(int p) const { return groupOk_[p] != 0; }
    // count of "(" minus count of ")" in [a, b) is zero.
    bool balanced(int a, int b) const { return opens_[b] - opens_[a] == closes_[b] - closes_[a]; }

    // Forms of text[a, b).
    std::uint16_t formsOf(int a, int b);
    // out[k - a] = forms of text[a, k) for a <= k <= b.
    void prefixForms(int a, int b, std::vector<std::uint16_t>& out);
    // out[i] = forms of text[starts[i], b).
    void suffixForms(const std::vector<int>& starts, int b, std::vector<std::uint16_t>& out);

private:
    struct Node {
        std::uint16_t state;
        std::uint16_t fut;
        int pos;
        int nextAtPos;
        int firstEdge;
    };
    struct Edge {
        int target;
        int next;
    };

    bool canEnd(int p, int limit) const;
    template <class F> void successors(std::uint16_t q, int k, int limit, F&& emit) const;
    template <class F> void operandTokens(int k, int limit, F&& emit) const;
    // Walks the automaton from the seed positions (each in the start state)
    // up to limit, merging equal states at equal positions.
    void explore(const int* seeds, int seedCount, int limit, bool withEdges);
    int findOrAdd(int pos, std::uint16_t state);
    void computeGroups();

    std::string_view t_;
    int n_;
    const NameIndex& vars_;
    const NameIndex& fn1_;
    const NameIndex& fn2_;
    std::vector<int> match_;
    std::vector<int> opens_, closes_;
    std::vector<std::uint8_t> groupOk_, pairOk_;

    std::vector<Node> nodes_;
    std::vector<Edge> edges_;
    std::vector<int> head_;    // first node at each position, -1 none
    std::vector<int> touched_; // positions whose head_ is set
    std::vector<int> heap_;    // positions still to visit, smallest first
    std::vector<int> order_;   // positions in the order visited
};

} // namespace exprdetail
