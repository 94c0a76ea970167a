// host/console_natives.h: quit, halt, the console's help, and the housekeeping natives
// that answer fixed values on this host (host/console_natives.cpp).
// Uses: core/, text/mold.h.
#pragma once

#include "natives/native_row.h"

namespace kelpo {

// The rows of these natives.
extern const NativeRows console_natives;

} // namespace kelpo
