// natives/native_row.h: one row of the native registry, written next to its handler.
// Owns: NativeRow, NativeRows, and the handlers shared by natives that have nothing of
// their own to do. Each theme file ends with its rows; host/native_table.cpp lists the
// themes.
// Uses: core/function.h.
#pragma once

#include "core/function.h"

#include <cstdint>
#include <span>

namespace kelpo {

// Which boot section declares the native anew with its typed spec.
enum class NativeDeclaration : uint8_t {
    Native, // `name: native [spec]` in the native section
    Action, // `name: action [spec]` in the action section, before the operators are built
    TableOnly, // never declared anew: it keeps the untyped arg-spec of its row
};

struct NativeRow {
    // The native's fixed place in the registry: records store it and calls dispatch on
    // it, so a row keeps its index for good and a new native takes the next free one.
    int32_t index;
    const char* name;
    NativeHandler handler; // null until the native is built: a call raises native-not-implemented
    // The typed, documented spec `help` shows. Without its strings and type blocks it is
    // the arg-spec the native is registered and restored with.
    const char* spec;
    NativeDeclaration declared = NativeDeclaration::Native;
    ArgGatherer gatherer = nullptr; // set by natives that take their arguments their own way
};

using NativeRows = std::span<const NativeRow>;

// Handlers any theme may give a native that has nothing of its own to do on this host:
// native_pass_through answers its first argument unchanged, native_do_nothing none.
inline void native_pass_through(Value& result, Args args)
{
    result = args[0];
}

inline void native_do_nothing(Value&, Args)
{
}

} // namespace kelpo
