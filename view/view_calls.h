// view/view_calls.h: language code run from the window layer (feels, actions, pane
// functions), whose errors and stray exits must never leave the event loop.
// Owns: call_view_function.
// Uses: core/, eval/.
#pragma once

#include "core/value.h"

namespace kelpo {

// Calls [function] (a function! or native!) with [count] arguments. An error is printed
// to standard error as "** Vado event error: <id> <argument>"; a break, return, exit or
// throw that escapes it is stopped here and reported the same way. Answers whether the
// call completed; [result] is none! when it did not, or when [function] is not callable.
bool call_view_function(Value& result, const Value& function, const Value* args, int count);

} // namespace kelpo
