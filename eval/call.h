// eval/call.h: calling functions, natives and routines: argument gathering with
// refinements, frames and the current-native register (eval/call.cpp); spec parsing,
// function records made from spec and body, argument type checks
// (eval/function_spec.cpp). The call chains and the current-native register are fields
// of the interpreter record (core/state.h).
// Uses: core/ (the function record of core/function.h), text/mold.h, text/scanner.h,
// eval/eval.h.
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

// Refinement names a path hands to the call it makes (at most 32).
constexpr int PATH_REFINEMENT_MAX = 32;
struct PathRefinements {
    Symbol* names[PATH_REFINEMENT_MAX];
    int count = 0;
};

// Gathers the arguments of [function] from [block] at [index] (just after the
// function) and applies it; [index] moves past what was consumed. A call made through
// a path passes the path's [refinements]: each is given, its arguments following the
// function's own. A native that gathers its own arguments ignores them.
Value call_function(const Value& function, const Value& block, int32_t& index,
    const PathRefinements* refinements = nullptr);

// call_function for the record of a function value.
Value call_record(FunctionRecord* record, const Value& block, int32_t& index,
    const PathRefinements* refinements = nullptr);

// Runs a native, routine or function body on ready argument slots.
Value apply_function(FunctionRecord* record, Value* slots, int count);

// The calls being made, innermost first from interp.innermost_call: where each was
// written and what it calls.
struct CallSite {
    const Value* block;
    int32_t index; // position of the function word or path in block
    const FunctionRecord* record;
    CallSite* caller;
};

// The function bodies running now, innermost first from interp.innermost_function,
// with the context current where each was called. Functions made while
// interp.making_library_functions is set (the boot scripts run) belong to the library.
struct ActiveCall {
    const FunctionRecord* record;
    const Context* frame;
    Context* caller_context;
    ActiveCall* outer;
    const CallSite* site; // where it was called from, when called from a block
};

// The context a function made now hangs off when its body and spec hold no bound word:
// the current context, seen from outside any library function-maker that is running
// (so `func` written in the language makes functions exactly as the native would).
Context* function_maker_context();

// The native whose handler is running now, or null.
FunctionRecord* current_native();

// How the evaluator reaches the native registry (set by the registry at start-up): the
// registry index of a name (-1 when absent), and the handler, gatherer and typed spec of
// an index. The two function types, NativeFinder and NativeBinder, are in core/state.h.
struct NativeBinding {
    NativeHandler handler;
    ArgGatherer gatherer;
    const char* spec; // the typed spec text of the row: it decides what may be missing
};
void set_native_resolver(NativeFinder find, NativeBinder bind);

// Gives a `native [...]` record the registry index of [name] the first time a set-word
// assigns it.
void native_record_take_name(FunctionRecord* record, Symbol* name);

// The evaluator tests argument types of function! calls: raises "expect-arg" with
// the message "<function> expected <argument> argument of type: <types>".
void check_arg_type(const FunctionRecord* record, const ArgSpec& arg, const Value& value);

// Whether [arg]'s type spec accepts a value of [type] (no type spec accepts everything).
bool arg_accepts_type(const ArgSpec& arg, TypeId type);

// Copies block-like values to any depth (blocks, parens, paths); other values are
// shared. New-line flags are kept.
Value copy_deep(const Value& value);

} // namespace kelpo
