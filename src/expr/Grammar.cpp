#include "Grammar.h"

#include "Number.h"

#include <algorithm>
#include <functional>

namespace exprdetail {

NameIndex::NameIndex(std::vector<std::string_view> names) {
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        if (!names[i].empty()) names_.emplace_back(names[i], i);
    std::stable_sort(names_.begin(), names_.end(), [](const auto& a, const auto& b) {
        return static_cast<unsigned char>(a.first[0]) < static_cast<unsigned char>(b.first[0]);
    });
    for (const auto& nm : names_) ++start_[static_cast<unsigned char>(nm.first[0]) + 1];
    for (int c = 0; c < 256; ++c) start_[c + 1] += start_[c];
}

bool NameIndex::contains(std::string_view t, int& index) const {
    if (t.empty()) return false;
    const unsigned char c = static_cast<unsigned char>(t[0]);
    for (int idx = start_[c]; idx < start_[c + 1]; ++idx)
        if (names_[idx].first == t) {
            index = names_[idx].second;
            return true;
        }
    return false;
}

namespace {

// Automaton state, packed into 16 bits.
// kind: what was read last. Complete operands: number, variable, group,
// one-argument call, two-argument call, power. Pending: an operand is
// expected at the start of an M (a negation may begin here), after a
// quotient/DIV/MOD operator, after "^", or after the "-" of a negation.
enum : std::uint16_t {
    KNum = 0, KVar = 1, KGrp = 2, KC1 = 3, KC2 = 4, KPow = 5,
    PM = 6, PU = 7, PP = 8, PNeg = 9,
    KindMask = 15,
    DStart = 1 << 4, // pending operand begins a D (the text start or after "+")
    SumF = 1 << 5,   // a "+" was read at the sum level
    DPlus = 1 << 6,  // the current D began with "+"
    DiffF = 1 << 7,  // a binary "-" was read in the current D
    ProdF = 1 << 8,  // a "*" was read in the current T
    QShift = 9,      // last of "/", DIV, MOD in the current M (1, 2, 3), 0 none
    QMask = 3 << QShift,
    MNeg = 1 << 11,  // the current M began with a negation
};
constexpr std::uint16_t Start = PM | DStart;

std::uint16_t accept(std::uint16_t q) {
    const unsigned kind = q & KindMask;
    if (kind >= PM) return 0;
    const unsigned qop = (q & QMask) >> QShift;
    const bool bareM = (q & MNeg) && qop == 0; // the M is a negation alone
    if (bareM && kind == KNum) return 0;       // "-" then a number: not a negation
    const bool prod = q & ProdF;
    if (prod && bareM) return 0;
    const bool bareT = !prod && bareM;
    if (q & SumF) return bareT ? 0 : FSum;
    if (q & DiffF) return bareT ? 0 : FDiff;
    if (prod) return FProd;
    if (qop == 1) return FQuot;
    if (qop == 2) return FDivF;
    if (qop == 3) return FModF;
    if (bareM) return FNeg;
    static constexpr std::uint16_t byKind[] = {FNum, FVar, FBr, FCall1, FCall2, FPow};
    return byKind[kind];
}

bool isDivAt(std::string_view t, int k, int limit, const char* op) {
    return k + 3 <= limit && t[k] == op[0] && t[k + 1] == op[1] && t[k + 2] == op[2];
}

} // namespace

Grammar::Grammar(std::string_view text, const NameIndex& vars, const NameIndex& fn1, const NameIndex& fn2)
    : t_(text), n_(static_cast<int>(text.size())), vars_(vars), fn1_(fn1), fn2_(fn2) {
    match_.assign(n_, -1);
    opens_.assign(n_ + 1, 0);
    closes_.assign(n_ + 1, 0);
    std::vector<int> stack;
    for (int i = 0; i < n_; ++i) {
        opens_[i + 1] = opens_[i] + (t_[i] == '(');
        closes_[i + 1] = closes_[i] + (t_[i] == ')');
        if (t_[i] == '(') {
            stack.push_back(i);
        } else if (t_[i] == ')' && !stack.empty()) {
            match_[i] = stack.back();
            match_[stack.back()] = i;
            stack.pop_back();
        }
    }
    head_.assign(n_ + 1, -1);
    computeGroups();
}

bool Grammar::canEnd(int p, int limit) const {
    if (p == limit) return true;
    switch (t_[p]) {
    case '+': case '-': case '*': case '/': case '^':
    case ',': // the end of the first argument of a two-argument call
        return true;
    case 'D':
        return isDivAt(t_, p, limit, "DIV");
    case 'M':
        return isDivAt(t_, p, limit, "MOD");
    default:
        return false;
    }
}

template <class F> void Grammar::operandTokens(int k, int limit, F&& emit) const {
    auto ok = [this, limit](int p) { return canEnd(p, limit); };
    forEachNumberEnd(t_, k, limit, ok, [&](int p) { emit(p, KNum); });
    vars_.forEachAt(t_, k, limit, [&](int, int p) {
        if (ok(p)) emit(p, KVar);
    });
    if (t_[k] == '(') {
        const int m = match_[k];
        if (m > k && m < limit && groupOk_[k] && ok(m + 1)) emit(m + 1, KGrp);
        return;
    }
    auto call = [&](const std::vector<std::uint8_t>& inside, std::uint16_t kind) {
        return [&, kind](int, int p) {
            if (p >= limit || t_[p] != '(') return;
            const int m = match_[p];
            if (m > p && m < limit && inside[p] && ok(m + 1)) emit(m + 1, kind);
        };
    };
    fn1_.forEachAt(t_, k, limit, call(groupOk_, KC1));
    fn2_.forEachAt(t_, k, limit, call(pairOk_, KC2));
}

template <class F> void Grammar::successors(std::uint16_t q, int k, int limit, F&& emit) const {
    const unsigned kind = q & KindMask;
    if (kind >= PM) {
        std::uint16_t base = q & ~(KindMask | DStart);
        if (q & DStart) base = (base & ~DPlus) | (t_[k] == '+' ? DPlus : 0);
        const std::uint16_t asKind = kind == PP ? KPow : 0xFFFF;
        operandTokens(k, limit, [&](int end, std::uint16_t tk) {
            emit(static_cast<std::uint16_t>(base | (asKind == 0xFFFF ? tk : asKind)), end);
        });
        if (kind == PM && t_[k] == '-') {
            std::uint16_t nq = (q & ~(KindMask | DStart)) | PNeg | MNeg;
            if (q & DStart) nq &= ~DPlus;
            emit(nq, k + 1);
        }
        return;
    }
    const char c = t_[k];
    if (c == '^') {
        if (kind != KPow) emit((q & ~KindMask) | PP, k + 1);
        return;
    }
    const unsigned qop = (q & QMask) >> QShift;
    const bool bareM = (q & MNeg) && qop == 0;
    if (bareM && kind == KNum) return; // "-" and a number only continue with "^"
    const std::uint16_t flags = q & ~(KindMask | QMask | MNeg);
    switch (c) {
    case '/':
        emit(flags | (1 << QShift) | PU, k + 1);
        return;
    case 'D':
        if (isDivAt(t_, k, limit, "DIV")) emit(flags | (2 << QShift) | PU, k + 3);
        return;
    case 'M':
        if (isDivAt(t_, k, limit, "MOD")) emit(flags | (3 << QShift) | PU, k + 3);
        return;
    case '*':
        emit(flags | ProdF | PM, k + 1);
        return;
    case '-':
    case '+': {
        const bool prod = q & ProdF;
        if (prod && bareM) return; // a product may not end in a bare negation
        const bool bareT = !prod && bareM;
        if ((q & DiffF) && bareT) return; // nor may the right side of "-"
        if (c == '-')
            emit((flags & ~ProdF) | DiffF | PM, k + 1);
        else if (!(q & DPlus))
            emit((flags & ~(ProdF | DiffF | DPlus)) | SumF | DStart | PM, k + 1);
        return;
    }
    default:
        return;
    }
}

int Grammar::findOrAdd(int pos, std::uint16_t state) {
    for (int i = head_[pos]; i != -1; i = nodes_[i].nextAtPos)
        if (nodes_[i].state == state) return i;
    if (head_[pos] == -1) {
        touched_.push_back(pos);
        heap_.push_back(pos);
        std::push_heap(heap_.begin(), heap_.end(), std::greater<int>());
    }
    nodes_.push_back(Node{state, 0, pos, head_[pos], -1});
    head_[pos] = static_cast<int>(nodes_.size()) - 1;
    return head_[pos];
}

void Grammar::explore(const int* seeds, int seedCount, int limit, bool withEdges) {
    for (int p : touched_) head_[p] = -1;
    touched_.clear();
    nodes_.clear();
    edges_.clear();
    heap_.clear();
    order_.clear();
    for (int i = 0; i < seedCount; ++i) findOrAdd(seeds[i], Start);
    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), std::greater<int>());
        const int pos = heap_.back();
        heap_.pop_back();
        order_.push_back(pos);
        if (pos >= limit) continue;
        for (int i = head_[pos]; i != -1; i = nodes_[i].nextAtPos) {
            successors(nodes_[i].state, pos, limit, [&](std::uint16_t ns, int np) {
                const int target = findOrAdd(np, ns);
                if (withEdges) {
                    edges_.push_back(Edge{target, nodes_[i].firstEdge});
                    nodes_[i].firstEdge = static_cast<int>(edges_.size()) - 1;
                }
            });
        }
    }
}

std::uint16_t Grammar::formsOf(int a, int b) {
    if (a >= b) return 0;
    explore(&a, 1, b, false);
    std::uint16_t forms = 0;
    for (int i = head_[b]; i != -1; i = nodes_[i].nextAtPos) forms |= accept(nodes_[i].state);
    return forms;
}

void Grammar::prefixForms(int a, int b, std::vector<std::uint16_t>& out) {
    out.assign(b - a + 1, 0);
    if (a >= b) return;
    explore(&a, 1, b, false);
    for (const Node& nd : nodes_) out[nd.pos - a] |= accept(nd.state);
}

void Grammar::suffixForms(const std::vector<int>& starts, int b, std::vector<std::uint16_t>& out) {
    out.assign(starts.size(), 0);
    std::vector<int> seeds;
    seeds.reserve(starts.size());
    for (int s : starts)
        if (s < b) seeds.push_back(s);
    if (seeds.empty()) return;
    explore(seeds.data(), static_cast<int>(seeds.size()), b, true);
    // Successors lie at later positions, so a walk from the last position
    // back settles every node after all of its successors.
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        const int pos = *it;
        for (int i = head_[pos]; i != -1; i = nodes_[i].nextAtPos) {
            std::uint16_t fut = pos == b ? accept(nodes_[i].state) : 0;
            for (int e = nodes_[i].firstEdge; e != -1; e = edges_[e].next) fut |= nodes_[edges_[e].target].fut;
            nodes_[i].fut = fut;
        }
    }
    for (std::size_t k = 0; k < starts.size(); ++k) {
        if (starts[k] >= b) continue;
        for (int i = head_[starts[k]]; i != -1; i = nodes_[i].nextAtPos)
            if (nodes_[i].state == Start) out[k] = nodes_[i].fut;
    }
}

void Grammar::computeGroups() {
    groupOk_.assign(n_, 0);
    pairOk_.assign(n_, 0);
    // A group closes after every group inside it, so walking the closing
    // brackets left to right settles the inner groups first.
    for (int i = 0; i < n_; ++i) {
        if (t_[i] != ')' || match_[i] < 0) continue;
        const int p = match_[i];
        groupOk_[p] = formsOf(p + 1, i) != 0;
        int comma = -1, commas = 0;
        for (int j = p + 1; j < i; ++j) {
            if (t_[j] == '(') {
                if (match_[j] > j) j = match_[j];
            } else if (t_[j] == ',') {
                if (commas++ == 0) comma = j;
            }
        }
        // Each side of the comma must itself be valid, so a second comma at
        // this level would spoil one of them.
        pairOk_[p] = commas == 1 && formsOf(p + 1, comma) != 0 && formsOf(comma + 1, i) != 0;
    }
}

} // namespace exprdetail
