// natives/library_shortcuts.h: library functions that also run as C++.
// Owns: the shortcuts of library functions (append, ...) and the guards that keep each
// one identical to its function's body.
// Uses: core/, eval/call.h.
#pragma once

namespace kelpo {

// Gives the library functions of the global context their shortcuts. Runs once the
// boot scripts have made them.
void attach_library_shortcuts();

} // namespace kelpo
