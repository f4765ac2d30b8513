/*
 * Writes and reads every AppState field through the APPSTATE_FIELDS list, each under "state." plus
 * its name, so both directions walk the fields in the same order. Scalars go out by type as text,
 * flag, number or integer. Arrays are cut after their last element that has a non-zero byte. On
 * reading, integer fields are checked against the Limits table by name, or else against the int
 * range, and arrays are cleared and then filled from index 0.
 */
#include "StateWork.h"

#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace work {

namespace {

QString key(const char* name) { return QStringLiteral("state.") + QLatin1String(name); }

// The integer fields that count or index elements of the arrays: beyond
// these limits a handler would index outside its array.
struct Limit {
    std::string_view name;
    long long lo, hi;
};
// These names must match field names exactly, since limitOf compares them with the stringised
// field name; an entry that matches no field leaves that field on the int range.
constexpr Limit Limits[] = {
    {"McPointCount", 0, 20000},    {"MeasureCount", 0, 20000},     {"ResultRows", 0, 20000},
    {"ZeroedRows", 0, 20000},      {"ResultIndex", 0, 20000},      {"MatrixDone", 0, 1},
    {"MonteCarloDone", 0, 1},      {"SegmentsDone", 0, 1},         {"MethodsDone", 0, 3},
    {"TabCount", 0, 20000},        {"TabPointsTotal", 0, 200000},  {"FillLineCount", 0, 200000},
    {"CandidateCount", 0, 20001},  {"GroupCount", 0, 20000},       {"RootCount", 0, 20000},
};

std::pair<long long, long long> limitOf(std::string_view name)
{
    for (const Limit& l : Limits)
        if (l.name == name)
            return {l.lo, l.hi};
    // An integer field that is not listed may hold any int.
    return {INT_MIN, INT_MAX};
}

template <class T>
bool nonZero(const T& v)
{
    T zero{};
    // Compared byte by byte rather than with ==, so -0.0, whose sign bit is set, counts as
    // non-zero.
    return std::memcmp(&v, &zero, sizeof(T)) != 0;
}

template <class A>
long long usedLength(const A& a)
{
    // Scans down from index Capacity to 0: with the last non-zero element at index 3 the length is
    // 4, and an array of all zeros has length 0.
    for (long long i = A::Capacity; i >= 0; --i)
        if (nonZero(a[i]))
            return i + 1;
    return 0;
}

template <class T>
void writeScalar(Writer& w, const char* name, const T& v)
{
    if constexpr (std::is_same_v<T, QString>)
        w.text(key(name), v);
    else if constexpr (std::is_same_v<T, bool>)
        w.flag(key(name), v);
    else if constexpr (std::is_same_v<T, double>)
        w.number(key(name), v);
    else
        w.integer(key(name), (long long)v);
}

template <class T, int N>
void writeArray(Writer& w, const char* name, const Array1<T, N>& a)
{
    const long long n = usedLength(a);
    std::vector<T> values(static_cast<std::size_t>(n));
    for (long long i = 0; i < n; ++i)
        values[std::size_t(i)] = a[i];
    if constexpr (std::is_same_v<T, double>)
        w.numbers(key(name), values.data(), n);
    else
        w.integers(key(name), values.data(), n);
}

template <class T>
void readScalar(Reader& r, const char* name, T& v)
{
    if constexpr (std::is_same_v<T, QString>) {
        v = r.text(key(name));
    } else if constexpr (std::is_same_v<T, bool>) {
        v = r.flag(key(name));
    } else if constexpr (std::is_same_v<T, double>) {
        v = r.number(key(name));
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        // Unsigned 32-bit fields are checked against their own full range, not against the table.
        v = std::uint32_t(r.integer(key(name), 0, UINT32_MAX));
    } else {
        const auto [lo, hi] = limitOf(name);
        v = T(r.integer(key(name), lo, hi));
    }
}

template <class T, int N>
void readArray(Reader& r, const char* name, Array1<T, N>& a)
{
    // Cleared first, so elements past those in the file are zero, matching the cut-off writing.
    a.clear();
    if constexpr (std::is_same_v<T, double>) {
        // At most N + 1 values are taken, for indices 0 to N.
        const std::vector<double> values = r.numbers(key(name), N + 1);
        for (std::size_t i = 0; i < values.size(); ++i)
            a[(long long)i] = values[i];
    } else {
        // Array elements are checked only against the int range, never against the Limits table.
        const std::vector<long long> values = r.integers(key(name), N + 1, INT_MIN, INT_MAX);
        for (std::size_t i = 0; i < values.size(); ++i)
            a[(long long)i] = T(values[i]);
    }
}

} // namespace

void writeState(const AppState& s, Writer& w)
{
// #n stringises the field name, which serves as both the key and the name looked up in Limits.
#define WRITE_SCALAR(type, n) writeScalar(w, #n, s.n);
#define WRITE_ARRAY(type, n) writeArray(w, #n, s.n);
    APPSTATE_FIELDS(WRITE_SCALAR, WRITE_ARRAY)
#undef WRITE_SCALAR
#undef WRITE_ARRAY
}

void readState(Reader& r, AppState& s)
{
#define READ_SCALAR(type, n) readScalar(r, #n, s.n);
#define READ_ARRAY(type, n) readArray(r, #n, s.n);
    APPSTATE_FIELDS(READ_SCALAR, READ_ARRAY)
#undef READ_SCALAR
#undef READ_ARRAY
}

} // namespace work
