// host/native_table.h: every native of the interpreter, gathered from the rows of each
// theme.
// Owns: the registry order. A native's index is its row's, kept in its FunctionRecord
// so a call finds the handler without a name lookup.
// Uses: natives/native_row.h.
#pragma once

#include "natives/native_row.h"

namespace kelpo {

// The number of natives: every row of every theme.
int native_count();

// The row of registry index [index], or null outside 0 .. native_count() - 1.
const NativeRow* native_row(int index);

} // namespace kelpo
