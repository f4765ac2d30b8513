#pragma once
// The shared state in a work file: every field of AppState, one line each,
// in the order of its list, as `state.NAME`. An array is written up to its
// last element that is not zero (bit for bit: -0 is kept), from index 0.
#include "WorkText.h"
#include "state/AppState.h"

namespace work {

void writeState(const AppState& s, Writer& w);
// Reads every field into `s` (a fresh state), checking each number against
// what the field can hold: a count never beyond its array, a number of an
// integer field an integer of its range. Throws Fault.
void readState(Reader& r, AppState& s);

} // namespace work
