// eval/call.h: calling functions, natives and routines: argument gathering with
// refinements, frames and the current-native register (eval/call.cpp); spec parsing,
// function records made from spec and body, argument type checks
// (eval/function_spec.cpp).
// Uses: core/ (the function record of core/function.h), text/mold.h, eval/eval.h.
#pragma once

#include "core/function.h"

#include <string_view>

namespace kelpo {

// Fills [record]'s argument, refinement and local lists from a spec block.
// Does nothing unless [spec] is a block!.
void parse_func_spec(FunctionRecord* record, const Value& spec);

// A new function! record from [spec] and [body] (both copied deeply), its frame
// context made and its body bound to the frame.
FunctionRecord* make_function_record(const Value& spec, const Value& body);

// A new native! record, native flag set and native index -1, spec parsed from [spec].
FunctionRecord* make_spec_native_record(const Value& spec);

// Gathers the arguments of [function] from [block] at [index] (just after the
// function) and applies it; [index] moves past what was consumed.
Value call_function(const Value& function, const Value& block, int32_t& index);

// Runs a native, routine or function body on ready argument slots.
Value apply_function(FunctionRecord* record, Value* slots, int count);

// The calls being made, innermost first: where each was written and what it calls.
struct CallSite {
    const Value* block;
    int32_t index; // position of the function word or path in block
    const FunctionRecord* record;
    CallSite* caller;
};
extern CallSite* innermost_call;

// True while the boot scripts run: functions made then belong to the library.
extern bool making_library_functions;

// The function bodies running now, innermost first, with the context current where
// each was called.
struct ActiveCall {
    const FunctionRecord* record;
    const Context* frame;
    Context* caller_context;
    ActiveCall* outer;
};
extern ActiveCall* innermost_function;

// The context a function made now hangs off when its body and spec hold no bound word:
// the current context, seen from outside any library function-maker that is running
// (so `func` written in the language makes functions exactly as the native would).
Context* function_maker_context();

// The native whose handler is running now, or null.
FunctionRecord* current_native();

// How the evaluator reaches the native registry (set by the registry at start-up): the
// registry index of a name (-1 when absent), and the handler and gatherer of an index.
struct NativeBinding {
    NativeHandler handler;
    ArgGatherer gatherer;
};
using NativeFinder = int (*)(std::string_view name);
using NativeBinder = NativeBinding (*)(int index);
void set_native_resolver(NativeFinder find, NativeBinder bind);

// Gives a `native [...]` record the registry index of [name] the first time a set-word
// assigns it.
void native_record_take_name(FunctionRecord* record, Symbol* name);

// The evaluator tests argument types of function! calls: raises "expect-arg" with
// the message "<function> expected <argument> argument of type: <types>".
void check_arg_type(const FunctionRecord* record, const ArgSpec& arg, const Value& value);

// Copies block-like values to any depth (blocks, parens, paths); other values are
// shared. New-line flags are kept.
Value copy_deep(const Value& value);

} // namespace kelpo
