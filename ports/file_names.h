// ports/file_names.h: the two forms of a file name, and the natives that only look at
// names: clean-path, split-path, dirize, suffix?, to-local-file, to-kelpo-file
// (ports/file_names.cpp).
// On this host a file! is the POSIX path itself: there are no drive letters to rewrite,
// and the local form keeps its forward slashes.
// Uses: core/, text/script_files.h.
#pragma once

#include "core/value.h"
#include "natives/native_row.h"

#include <string>
#include <string_view>

namespace kelpo {

// The process's current directory, or "" when it cannot be read.
std::string current_directory();

// The host path a file native acts on: resolve_file_name of [name] (relative names
// against system/script/path). A name too long to resolve whole comes back unsafe.
std::string file_local_path(const Value& name);

// A host path that the host's calls would read differently: it holds a NUL byte, so
// the call would act on a shorter name than the one given. Every file native refuses
// such a name rather than touch the shorter one.
bool file_name_unsafe(std::string_view path);

// [path] as a message shows it: up to a NUL byte, if it holds one.
std::string file_name_shown(std::string_view path);

// [path] made absolute by putting the current directory in front of a relative one;
// errors report files by this name.
std::string absolute_name_of(std::string_view path);

// A local path in the language's form: back slashes become slashes, empty and "."
// segments go, ".." climbs in absolute paths (never above the root) and stays in
// relative ones. An empty result is ".".
std::string file_form_of(std::string_view local);

// The directory part of [path], up to and including its last slash, or "./".
std::string directory_part_of(std::string_view path);

// The rows of the file name natives.
extern const NativeRows file_names_natives;

} // namespace kelpo
