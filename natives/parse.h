// natives/parse.h: the parse dialect, the language's pattern matcher (natives/parse.cpp).
// Owns: the matcher over strings, binaries and blocks, its keyword table, and the
// splitting form that takes a text apart at delimiters.
// Uses: core/, eval/eval.h (paren actions), natives/compare.h (literal matching).
#pragma once

#include "natives/native_row.h"

namespace kelpo {

// The row of parse.
extern const NativeRows parse_natives;

} // namespace kelpo
