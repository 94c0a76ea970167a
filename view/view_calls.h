// view/view_calls.h: language code run from the window layer (feels, actions, pane
// functions), whose errors and stray exits must never leave the event loop.
// Owns: call_view_function, run_view_block, the two report lines.
// Uses: core/, eval/.
#pragma once

#include "core/value.h"

namespace kelpo {

// Which line reports a failure: feels and pane functions print
// "** Vado event error: <id> <argument>" on standard error, actions
// "** Vado action error: <id> <argument>" on standard output.
enum class ViewCallKind : uint8_t { Event, Action };

// Calls [function] (a function! or native!) with [count] arguments. An error, or a
// throw with no catch, is reported by [kind]'s line and fails the call; a break, return
// or exit that escapes it ends the call there, quietly. Answers whether the call
// completed; [result] is none! when it did not, or when [function] is not callable.
bool call_view_function(Value& result, const Value& function, const Value* args, int count,
    ViewCallKind kind = ViewCallKind::Event);

// Reports the error in the error registers by [kind]'s line (for failures caught by
// other guards, such as painting's).
void report_view_error(ViewCallKind kind);

// Evaluates [block] under the same guard (an action written as a block).
bool run_view_block(const Value& block, ViewCallKind kind);

} // namespace kelpo
