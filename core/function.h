// core/function.h: the record behind function!, native! (actions and operators too)
// and routine! values, and its parsed argument lists.
// Owns: FunctionRecord, ArgSpec, RefinementSpec, the handler and gatherer shapes.
// Spec parsing and calls live in eval/.
// Uses: core/.
#pragma once

#include "core/args.h"
#include "core/context.h"
#include "core/value.h"

#include <cstdint>

namespace kelpo {

// How an argument is taken from the call site.
enum class ArgKind : uint8_t {
    Normal, // evaluated
    Literal, // 'name: the next value as written (words as plain words)
    Get, // :name: the next value unevaluated
};

struct ArgSpec {
    Symbol* name;
    Value types; // type spec block or bitset, none when the spec gives none
    ArgKind kind;
    int32_t frame_slot; // functions: the frame slot that receives it
    uint64_t type_mask; // when types_known: bit n accepts datatype id n
    bool types_known; // the type block held only datatypes and pseudo-type names
};

struct RefinementSpec {
    Symbol* name;
    int32_t first_arg; // index of its first argument in refinement_args
    int32_t arg_count;
    int32_t frame_slot; // functions: the frame slot of its flag
};

// Handler of a native: fills [result] (none on entry) from the argument slots.
using NativeHandler = void (*)(Value& result, Args args);

struct FunctionRecord;

// A native that takes its arguments its own way (`do` takes one expression and calls
// what it gives, `make` takes as many as the datatype needs) gathers them from [block]
// at [index], moving [index] past them, and answers the call's value.
using ArgGatherer = Value (*)(FunctionRecord* record, const Value& block, int32_t& index);

struct RoutineRecord;

// What a library function may run instead of its body: the same work done in C++,
// given the call's slots. It answers false, leaving the body to run, whenever it could
// differ from the body (a refinement it does not do, a word of the body rebound).
using LibraryShortcut = bool (*)(Value& result, const Value* slots, int count);

struct FunctionRecord {
    Symbol* name; // null until a set-word names it
    Context* defining_context; // functions: the frame's parent
    Context* frame; // functions: arguments, refinements and locals of every call
    Value spec; // the spec block
    Value body; // functions: the body block
    NativeHandler handler; // natives: the handler of row native_index, or null
    ArgGatherer gatherer; // natives: how it takes its arguments, or null for its spec
    RoutineRecord* routine; // routine!: the foreign call, else null
    LibraryShortcut shortcut; // library functions done in C++ too, else null
    int32_t native_index; // native table row; -1 for functions and unnamed natives
    uint8_t is_native; // natives, actions and operators
    uint8_t is_infix; // operators
    uint8_t is_routine;
    uint8_t has_types; // some argument has a type spec to check
    uint8_t is_library; // made by the boot scripts: a function maker of the library
    uint8_t passes_return; // [throw] in the spec: a return or exit that ends the body
                           // ends the caller's body too, as it would without this call
    uint8_t inline_op; // natives the evaluator does itself on integers (eval/inline_ops.h)
    uint8_t inline_call; // conditionals whose calls the evaluator makes itself
    uint8_t slots_match_frame; // functions: argument slot i is frame slot i, for every slot
    int32_t arg_count;
    int32_t refinement_count;
    int32_t refinement_arg_total;
    int32_t local_count;
    ArgSpec* args; // arg_count entries
    RefinementSpec* refinements; // refinement_count entries
    ArgSpec* refinement_args; // flat: the arguments of refinement 0, then 1, ...
    Symbol** locals; // words after /local

    // Argument slots of a call: arguments, then per refinement a flag and its arguments.
    int32_t slot_count() const { return arg_count + refinement_count + refinement_arg_total; }
};

} // namespace kelpo
