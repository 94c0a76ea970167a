// ports/ports.h: the natives that act on ports, files and URLs, and the series actions
// first, copy, insert and length? when they meet a port (ports/port_natives.cpp); the
// start-up call that installs the file, directory and console layers.
// Uses: ports/port_model.h, ports/port_open.h, ports/files.h, natives/ (the series
// natives a value that is not a port goes on to), eval/, text/, core/.
#pragma once

#include "natives/native_row.h"

namespace kelpo {

// Installs the drivers, openers and load's directory hook; once, before the boot scripts.
void ports_init();

// The rows of the port natives.
extern const NativeRows port_natives;

} // namespace kelpo
