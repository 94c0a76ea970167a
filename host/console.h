// host/console.h: the catch wrappers and the console loop.
// Owns: eval_with_catch, run_module, the read-evaluate-print loop.
// Uses: core/, text/, eval/.
#pragma once

#include "core/value.h"

#include <string_view>

namespace kelpo {

// How an evaluation under eval_with_catch ended; the exit status of a script or code
// run from the command line.
enum class Outcome : int { Done = 0, Failed = 1, Interrupted = 130 };

// Evaluates [block] in the current context; an error or an interrupt (Ctrl-C) is
// reported on standard error and yields none. [outcome] says which.
Value eval_with_catch(const Value& block, Outcome* outcome = nullptr);

// Evaluates [block] as the module [name]; an error is reported as the module stopping.
// True when it ran to the end.
bool run_module(const Value& block, std::string_view name);

// Reads lines from standard input until its end, evaluating each; line editing and
// history when standard input is a terminal.
void console_loop();

} // namespace kelpo
