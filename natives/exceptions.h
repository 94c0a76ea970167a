// natives/exceptions.h: the natives that raise, catch and unwind: try, attempt, catch,
// throw, error, disarm, break, return and exit (natives/exceptions.cpp).
// Uses: core/, eval/eval.h.
#pragma once

#include "natives/native_row.h"

namespace kelpo {

// The rows of these natives.
extern const NativeRows exception_natives;

} // namespace kelpo
