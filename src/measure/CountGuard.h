#pragma once
// The guard around a count that pumps events: a count that fails undoes what
// it began (the wait notice, the measurement it opened) before the failure
// goes on to the dispatcher; a count that a later command superseded leaves
// that alone, since what it would undo belongs to the later command.
#include "platform/state/Errors.h"

#include <functional>

inline void UndoOnFailure(const std::function<void()>& count, const std::function<void()>& undo)
{
    try {
        count();
    } catch (const Superseded&) {
        throw;
    } catch (...) {
        undo();
        throw;
    }
}
