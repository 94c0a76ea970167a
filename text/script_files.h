// text/script_files.h: script files to blocks, and file names to host paths.
// Owns: reading a script file whole, the relative-name rule (names resolve against
// the running script's directory, system/script/path).
// Uses: text/scanner.h, core/.
#pragma once

#include "core/value.h"

#include <string>
#include <string_view>

namespace kelpo {

// Reads the file at host path [path] whole and scans it strictly, up to a NUL byte if it
// holds one; its blocks keep their lines. With [header], a leading `kelpo [...]` header goes there
// (none when absent). Raises "cannot-open" with [path] when the file cannot be read. A first line
// that starts with "#!" is skipped.
Value load_script_file(std::string_view path, Value* header);

// The same for a script read from standard input to its end.
Value load_script_input(Value* header);

// The host path of a file! or string! value (from its position): backslashes become
// slashes; absolute names stay; relative ones are joined to system/script/path.
std::string resolve_file_name(const Value& name);

// The text of a string-like value from its position.
std::string text_of(const Value& value);

// Reads a whole file into [contents]; false when it cannot be opened.
bool read_whole_file(const std::string& path, std::string& contents);

} // namespace kelpo
