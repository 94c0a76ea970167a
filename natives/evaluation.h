// natives/evaluation.h: the natives that make functions (natives/functions.cpp), bind
// words and read and write variables (natives/binding.cpp), and evaluate blocks: reduce,
// compose and apply (natives/evaluation.cpp).
// Uses: core/, eval/.
#pragma once

#include "natives/native_row.h"

namespace kelpo {

// The rows of functions.cpp, binding.cpp and evaluation.cpp.
extern const NativeRows function_natives;
extern const NativeRows binding_natives;
extern const NativeRows evaluation_natives;

} // namespace kelpo
