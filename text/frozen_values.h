// text/frozen_values.h: values as bytes and back, for values made at build time and
// read at every start: the boot scripts, scanned once by the build.
// Owns: freeze_value, thaw_value and their byte format.
// Uses: core/ (values, series, symbols).
#pragma once

#include "core/value.h"

#include <string>
#include <string_view>

namespace kelpo {

// [value] as bytes that thaw_value turns back into an equal value: what the scanner
// makes (words of every kind unbound, blocks, parens and paths, strings and the other
// byte series, scalars). Throws std::invalid_argument for anything else (objects,
// functions, images...), which only a build step calls it with by mistake.
std::string freeze_value(const Value& value);

// The value [bytes] hold, in new series and with interned words. The bytes must come
// from freeze_value of the same build: they are not checked.
Value thaw_value(std::string_view bytes);

} // namespace kelpo
