#include "Grammar.h"

#include "Number.h"

#include <algorithm>
#include <climits>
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

bool isDivAt(std::string_view t, int k, int n, const char* op) {
    return k + 3 <= n && t[k] == op[0] && t[k + 1] == op[1] && t[k + 2] == op[2];
}

// The forms a state can still end in (a superset): the flags only move on
// towards the weaker-binding levels.
std::uint16_t reachOf(std::uint16_t q) {
    constexpr std::uint16_t Q = FQuot | FDivF | FModF;
    if (q & SumF) return FSum;
    if (q & DiffF) return FDiff | FSum;
    if (q & ProdF) return FProd | FDiff | FSum;
    if (q & QMask) return Q | FProd | FDiff | FSum;
    if (q & MNeg) return FNeg | Q | FProd | FDiff | FSum;
    return 0xFFFF;
}

constexpr std::uint16_t AtomMask = FNum | FVar | FBr | FPow | FCall1 | FCall2;
constexpr std::uint16_t ClassMask[] = {
    0x1FFF,
    0x1FFF & ~FSum,
    AtomMask | FProd | FDivF | FModF | FQuot,
    AtomMask,
};

constexpr std::uint64_t key(int pos, std::uint16_t state) {
    return (static_cast<std::uint64_t>(pos) << 16) | state;
}
constexpr int posOf(std::uint64_t k) { return static_cast<int>(k >> 16); }
constexpr std::uint16_t stateOf(std::uint64_t k) { return static_cast<std::uint16_t>(k & 0xFFFF); }

} // namespace

void Grammar::reset(std::string_view text, const NameIndex* vars, const NameIndex* fn1, const NameIndex* fn2) {
    t_ = text;
    n_ = static_cast<int>(text.size());
    vars_ = vars;
    fn1_ = fn1;
    fn2_ = fn2;
    match_.assign(n_, -1);
    opens_.assign(n_ + 1, 0);
    closes_.assign(n_ + 1, 0);
    stack_.clear();
    for (int i = 0; i < n_; ++i) {
        opens_[i + 1] = opens_[i] + (t_[i] == '(');
        closes_[i + 1] = closes_[i] + (t_[i] == ')');
        if (t_[i] == '(') {
            stack_.push_back(i);
        } else if (t_[i] == ')' && !stack_.empty()) {
            match_[i] = stack_.back();
            match_[stack_.back()] = i;
            stack_.pop_back();
        }
    }
    for (auto& r : runAt_) r.assign(n_ + 1, -1);
    for (auto& r : endedAt_) r.assign(n_ + 1, INT_MAX);
    frontierHead_.assign(n_ + 1, -1);
    runs_.clear();
    frontiers_.clear();
    computeGroups();
}

int Grammar::nextWord(char op, int i) const {
    if (i >= n_) return n_;
    const std::size_t p = t_.find(op == 'D' ? "DIV" : "MOD", i);
    return p == std::string_view::npos ? n_ : static_cast<int>(p);
}

// Where an operand may end: before an operator, a comma or a closing
// bracket, or at the end of the text.
bool Grammar::canEnd(int p) const {
    if (p == n_) return true;
    switch (t_[p]) {
    case '+': case '-': case '*': case '/': case '^': case ',': case ')':
        return true;
    case 'D':
        return isDivAt(t_, p, n_, "DIV");
    case 'M':
        return isDivAt(t_, p, n_, "MOD");
    default:
        return false;
    }
}

template <class F> void Grammar::operandTokens(int k, F&& emit) const {
    auto ok = [this](int p) { return canEnd(p); };
    forEachNumberEnd(t_, k, n_, ok, [&](int p) { emit(p, KNum); });
    vars_->forEachAt(t_, k, n_, [&](int, int p) {
        if (ok(p)) emit(p, KVar);
    });
    if (t_[k] == '(') {
        const int m = match_[k];
        if (m > k && groupOk_[k]) emit(m + 1, KGrp);
        return;
    }
    auto call = [&](const std::vector<std::uint8_t>& inside, std::uint16_t kind) {
        return [&, kind](int, int p) {
            if (p >= n_ || t_[p] != '(') return;
            const int m = match_[p];
            if (m > p && inside[p]) emit(m + 1, kind);
        };
    };
    fn1_->forEachAt(t_, k, n_, call(groupOk_, KC1));
    fn2_->forEachAt(t_, k, n_, call(pairOk_, KC2));
}

template <class F> void Grammar::successors(std::uint16_t q, int k, F&& emit) const {
    const unsigned kind = q & KindMask;
    if (kind >= PM) {
        std::uint16_t base = q & ~(KindMask | DStart);
        if (q & DStart) base = (base & ~DPlus) | (t_[k] == '+' ? DPlus : 0);
        operandTokens(k, [&](int end, std::uint16_t tk) {
            emit(static_cast<std::uint16_t>(base | (kind == PP ? std::uint16_t{KPow} : tk)), end);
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
        if (isDivAt(t_, k, n_, "DIV")) emit(flags | (2 << QShift) | PU, k + 3);
        return;
    case 'M':
        if (isDivAt(t_, k, n_, "MOD")) emit(flags | (3 << QShift) | PU, k + 3);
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

int Grammar::runFor(int a, FormClass cls) {
    int& idx = runAt_[cls][a];
    if (idx < 0) {
        Run r;
        r.origin = a;
        r.cls = cls;
        r.heap.push_back(key(a, Start));
        runs_.push_back(std::move(r));
        idx = static_cast<int>(runs_.size()) - 1;
    }
    return idx;
}

// Processes the run's positions up to k. After each position, a small set of
// pending states is compared with those other runs of the class have met: a
// run that meets the same set goes on as that run.
void Grammar::advance(int idx, int k) {
    const std::uint16_t mask = ClassMask[runs_[idx].cls];
    auto later = std::greater<std::uint64_t>();
    for (;;) {
        Run& r = runs_[idx];
        if (r.alias >= 0 || r.heap.empty() || posOf(r.heap.front()) > k) return;
        std::pop_heap(r.heap.begin(), r.heap.end(), later);
        const std::uint64_t top = r.heap.back();
        r.heap.pop_back();
        if (top == r.lastPopped) continue;
        r.lastPopped = top;
        const int p = posOf(top);
        const std::uint16_t q = stateOf(top);
        r.lastPos = p;
        if (r.forms.empty() || r.forms.back().first != p) r.forms.push_back({p, 0});
        r.forms.back().second |= accept(q);
        if (p < n_) {
            successors(q, p, [&](std::uint16_t ns, int np) {
                if (!(reachOf(ns) & mask)) return;
                r.heap.push_back(key(np, ns));
                std::push_heap(r.heap.begin(), r.heap.end(), later);
            });
        }
        if (r.heap.empty()) {
            endedAt_[r.cls][r.origin] = p;
            return;
        }
        if (posOf(r.heap.front()) == p || r.heap.size() > 3) continue;
        // Position p is done; the pending states decide everything after it.
        Frontier f{};
        f.count = r.heap.size();
        for (int i = 0; i < f.count; ++i) { // insertion sort of at most three keys
            std::uint64_t v = r.heap.begin()[i];
            int j = i;
            for (; j > 0 && f.entries[j - 1] > v; --j) f.entries[j] = f.entries[j - 1];
            f.entries[j] = v;
        }
        f.cls = r.cls;
        const int fp = posOf(f.entries[0]);
        for (int i = frontierHead_[fp]; i != -1; i = frontiers_[i].next) {
            const Frontier& g = frontiers_[i];
            if (g.cls == f.cls && g.count == f.count && g.run != idx &&
                std::equal(f.entries, f.entries + f.count, g.entries)) {
                r.alias = g.run;
                r.aliasFrom = fp;
                r.heap.clear();
                return;
            }
        }
        f.run = idx;
        f.next = frontierHead_[fp];
        frontiers_.push_back(f);
        frontierHead_[fp] = static_cast<int>(frontiers_.size()) - 1;
    }
}

std::uint16_t Grammar::runForms(int a, FormClass cls, int k) {
    int idx = runFor(a, cls);
    for (;;) {
        const Run& r = runs_[idx];
        if (r.alias >= 0 && k >= r.aliasFrom) {
            idx = r.alias;
            continue;
        }
        if (r.alias < 0 && r.heap.empty() && k > r.lastPos) return 0; // the run has ended before k
        advance(idx, k);
        const Run& after = runs_[idx];
        if (after.alias >= 0 && k >= after.aliasFrom) {
            idx = after.alias;
            continue;
        }
        auto it = std::lower_bound(after.forms.begin(), after.forms.end(), std::make_pair(k, std::uint16_t{0}));
        return it != after.forms.end() && it->first == k ? (it->second & ClassMask[cls]) : 0;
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
        groupOk_[p] = forms(p + 1, AllForms, i) != 0;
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
        pairOk_[p] = commas == 1 && forms(p + 1, AllForms, comma) != 0 && forms(comma + 1, AllForms, i) != 0;
    }
}

} // namespace exprdetail
