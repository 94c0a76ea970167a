// host/registry.h: the native registry and the first steps of start-up.
// Owns: name lookup over the rows of host/native_table.h, native records made from rows,
// the registration of natives, operators and datatype words, and the core of start-up
// (the global context with natives, operators, datatype words, constants, character sets
// and a first `system` object).
// Uses: host/native_table.h, eval/call.h, text/scanner.h, core/.
#pragma once

#include "core/function.h"
#include "core/value.h"
#include "eval/call.h"
#include "natives/native_row.h"

#include <string_view>

namespace kelpo {

// The registry index of the first native named exactly [name] (case-sensitive), or -1.
int find_native(std::string_view name);

// The handler of registry index [index], or null for a native without one or an index
// out of range.
NativeHandler native_handler(int index);

// The handler, gatherer and typed spec of registry index [index]; all null out of range.
NativeBinding native_binding(int index);

// The typed spec of registry index [index] as a block, scanned the first time it is asked
// for. The boot declares the native anew with this very block.
const Value& native_typed_spec(int index);

// The arg-spec of [row]: its spec block without type blocks, on one line; the
// descriptions stay for help.
Value native_arg_spec(const NativeRow& row);

// A new native record named [name]: native flag set, native index find_native([name]),
// its handler and gatherer cached, [spec] as its spec block and its argument lists
// parsed from that block.
FunctionRecord* make_native_record(std::string_view name, const Value& spec);

// Binds the name of registry index [index] in the global context to a native! over a
// fresh record with the row's arg-spec.
void register_native(int index);

// Binds [op_name] to an infix copy of the native bound to [native_name] in the global
// context. A non-native value there is bound under [op_name] unchanged; a missing name
// binds nothing.
void register_op(std::string_view op_name, std::string_view native_name);

// Binds [name] in the global context to the datatype! value for [id].
void register_datatype(std::string_view name, TypeId id);

// Binds [name] again to a fresh native from its row, replacing whatever a boot script
// bound there; a name no row has is left alone.
void restore_native(std::string_view name);

// The core of start-up, before any boot script: clears interp.boot_done, creates the
// global context and makes it current, then fills it with the natives, the operators,
// the datatype words, `datatypes`, the constants, the character sets and a first
// `system` object.
void boot_core();

} // namespace kelpo
