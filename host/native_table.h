// host/native_table.h: the table of built-in functions, one row per native.
// Owns: NativeEntry and the fixed table. A row's position is the native's index, kept in
// its FunctionRecord so a call finds the handler without a name lookup.
// Uses: eval/function.h (NativeHandler).
#pragma once

#include "core/function.h"

namespace kelpo {

// One native: the name it is bound under in the global context, its argument spec in the
// language's notation (plain names are evaluated arguments, 'name literal ones, /name a
// refinement whose arguments follow it; no types, no documentation), and its handler.
// A null handler marks a native whose code does not exist yet.
struct NativeEntry {
    const char* name;
    const char* arg_spec;
    NativeHandler handler;
};

constexpr int NATIVE_COUNT = 330;

// Every native in registration order. `bitset?` occurs twice (rows 160 and 284): lookups
// by name find the first, registration binds the word twice.
extern const NativeEntry native_table[NATIVE_COUNT];

} // namespace kelpo
