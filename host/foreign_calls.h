// host/foreign_calls.h: calls into shared libraries: load/library, free, make routine!,
// make struct! and the call of a routine value (host/foreign_calls.cpp).
// Uses: core/foreign.h (the records), natives/ (make's handovers, load's hook), text/.
#pragma once

#include "core/args.h"

namespace kelpo {

// Installs load/library, the make handovers of library!, routine! and struct!, and the
// routine call; once, at start-up.
void foreign_calls_install();

// free library: unloads it; calls through its routines raise from then on. Answers none.
void native_free(Value& result, Args args);

} // namespace kelpo
