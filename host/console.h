// host/console.h: the catch wrappers, the console loop and running a script file.
// Owns: eval_with_catch, run_module, the read-evaluate-print loop, the script
// directory rule.
// Uses: core/, text/, eval/.
#pragma once

#include "core/value.h"

#include <string>
#include <string_view>

namespace kelpo {

// Evaluates [block] in the current context; an error is reported on standard error
// and yields none. Sets [failed] when an error was caught.
Value eval_with_catch(const Value& block, bool* failed = nullptr);

// Evaluates [block] as the module [name]; an error is reported as the module stopping.
// True when it ran to the end.
bool run_module(const Value& block, std::string_view name);

// Reads lines from standard input until its end, evaluating each; line editing and
// history when standard input is a terminal.
void console_loop();

// The directory of the script named [path] on the command line, as a file text ending
// in a slash.
std::string script_directory(std::string_view path, std::string_view working_directory);

// Loads and runs the script file [path]; false when it ended in an error.
bool run_script_file(std::string_view path);

// Scans and runs [code] as `--do` does; false when it ended in an error.
bool run_code(std::string_view code);

} // namespace kelpo
