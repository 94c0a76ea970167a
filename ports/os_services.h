// ports/os_services.h: the operating-system natives: environment variables and starting
// programs (ports/os_services.cpp).
// Uses: natives/native_row.h, text/, core/.
#pragma once

#include "natives/native_row.h"

namespace kelpo {

// The rows of get-env, set-env, list-env, launch and run.
extern const NativeRows os_services_natives;

} // namespace kelpo
