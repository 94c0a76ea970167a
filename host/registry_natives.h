// host/registry_natives.h: the natives the registry itself provides
// (host/registry_natives.cpp).
// Owns: the spec handler of `native`, `action`, `op` and `routine`, and `recycle`; the
// rows of the natives with nothing to do on this host (`protect`, `update`, `stats`...),
// which share the handlers of natives/native_row.h.
// Uses: eval/call.h, core/memory.h.
#pragma once

#include "natives/native_row.h"

namespace kelpo {

// The rows of these natives.
extern const NativeRows registry_natives;

} // namespace kelpo
