/*
 * Reads fields of the shared state by their text name: both lookups expand the one field list into
 * a chain of name comparisons, so each listed field is reachable with no extra code. It also holds
 * the program's random generator.
 */
#include "AppState.h"

namespace {
// Integer fields, signed and unsigned, are widened to double, so every number reads back as the
// one numeric alternative.
StateValue toValue(int v) { return double(v); }
StateValue toValue(std::uint32_t v) { return double(v); }
StateValue toValue(double v) { return v; }
StateValue toValue(bool v) { return v; }
StateValue toValue(const QString& v) { return v; }
} // namespace

std::optional<StateValue> AppState::field(std::string_view name, std::optional<long long> index) const
{
#define APPSTATE_SCALAR(type, n)                                               \
    if (name == #n)                                                            \
        return index ? std::nullopt : std::optional<StateValue>(toValue(n));
// Bounds are checked before indexing, so an index outside 0..Capacity yields nothing instead of
// the range-check error the array itself would throw; index 0 passes.
#define APPSTATE_ARRAY(type, n)                                                \
    if (name == #n) {                                                          \
        if (!index || *index < 0 || *index > type::Capacity)                   \
            return std::nullopt;                                               \
        return toValue(n[*index]);                                             \
    }
    APPSTATE_FIELDS(APPSTATE_SCALAR, APPSTATE_ARRAY)
#undef APPSTATE_SCALAR
#undef APPSTATE_ARRAY
    return std::nullopt;
}

bool AppState::hasField(std::string_view name) const
{
#define APPSTATE_NAME(type, n)                                                 \
    if (name == #n)                                                            \
        return true;
    APPSTATE_FIELDS(APPSTATE_NAME, APPSTATE_NAME)
#undef APPSTATE_NAME
    return false;
}

double NextRandom(std::uint32_t& seed)
{
    // Example: from seed 0 the first call sets seed 1 and returns 1/2^32; the second sets
    // 134775814 and returns about 0.031. Results lie in [0, 1).
    seed = seed * 134775813u + 1u; // unsigned arithmetic wraps modulo 2^32
    return double(seed) / 4294967296.0;
}
