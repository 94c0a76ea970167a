// host/script_runner.h: running the script or code the command line names.
// Owns: the script directory rule, the system/script and system/options fields set
// before a script runs.
// Uses: core/, text/, host/console.h.
#pragma once

#include "host/console.h"

#include <string>
#include <string_view>

namespace kelpo {

// The directory of the script named [path] on the command line, as a file text ending
// in a slash.
std::string script_directory(std::string_view path, std::string_view working_directory);

// Loads and runs the script file [path], standard input for "-", and says how it ended.
// A syntax error ends the process with status 1 before anything runs.
Outcome run_script_file(std::string_view path);

// Scans and runs [code] as `--do` does.
Outcome run_code(std::string_view code);

// The command-line arguments after the script or code, as strings in
// system/options/args.
void set_script_arguments(char** arguments, int count);

} // namespace kelpo
