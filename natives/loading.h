// natives/loading.h: load, save and do of strings and files (natives/loading.cpp), and
// how load reaches the subsystems that decode other kinds of data.
// Each hook, when set, answers true when it took the data and filled [result].
// Uses: core/, text/ (scanner, mold, script files), eval/.
#pragma once

#include "core/value.h"
#include "natives/native_row.h"

#include <string>

namespace kelpo {

extern bool (*load_image_hook)(const std::string& bytes, Value& result);
extern bool (*load_sound_hook)(const std::string& bytes, Value& result);
extern bool (*load_directory_hook)(const std::string& path, Value& result);
extern bool (*load_library_hook)(const Value& source, Value& result);
// Replaces the file [target] names (or the resource of a URL) with [bytes] safely;
// raises on failure. Without it, save writes the file in place.
extern void (*write_file_hook)(const Value& target, const std::string& bytes);
// Encodes an image! as the bytes of a PNG file; false when it cannot.
extern bool (*encode_image_hook)(const Value& image, std::string& bytes);
// Fetches a URL's resource whole; false when nothing came.
extern bool (*read_url_hook)(const Value& url, std::string& bytes);

// The rows of load, save and do.
extern const NativeRows loading_natives;

} // namespace kelpo
