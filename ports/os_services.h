// ports/os_services.h: the operating-system natives (environment variables, starting
// programs): their rows only, in ports/os_services.cpp; the handlers come with the
// services themselves.
// Uses: natives/native_row.h.
#pragma once

#include "natives/native_row.h"

namespace kelpo {

// The rows of get-env, set-env, list-env, launch and run.
extern const NativeRows os_services_natives;

} // namespace kelpo
