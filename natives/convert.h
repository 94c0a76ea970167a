// natives/convert.h: making and converting values (`make`, `to`, the `to-` family,
// `to-hex`, `as-string`, `as-binary`), objects made from specs and prototypes
// (`construct`, `with`), and the datatype natives (`type?` and the predicates).
// Owns: the conversion rules of every datatype, and the handover points where later
// subsystems (foreign functions, face rendering) plug in their makers.
// Uses: core/, text/ (scanner, mold, calendar), eval/ (objects and functions).
//
// A conversion that cannot keep the value's meaning raises an error instead of
// answering a made-up zero: "invalid-arg" with "to-<type>" and the offending text or
// molded value, or "out-of-range" when the value does not fit the target.
#pragma once

#include "core/context.h"
#include "core/args.h"
#include "core/value.h"

namespace kelpo {

// The value of `to [target] [value]`.
Value convert_to(TypeId target, const Value& value);

// The value of `make` with a datatype in slot 0 of [args] ([count] slots, 2 to 4: the
// special arity of make).
Value convert_make(TypeId target, Args args);

// A new object whose parent is the current context: a clone of [prototype] (null for
// none) with `self` set, extended by the evaluated [spec] block.
Value make_object_from(Context* prototype, const Value& spec);

// True for an object that is a port: its context carries `__port` set to true.
bool value_is_port(const Value& value);

// Makers installed by later subsystems: `make routine!`, `make struct!` and
// `make library!` come from the foreign-function layer. Until one is installed, making
// such a value raises "native-not-implemented". [args] are make's slots.
using MakeHandover = Value (*)(Args args);
void set_make_handover(TypeId type, MakeHandover handover);

// `to image!` of a face: installed by the face renderer.
using FaceImageRenderer = Value (*)(const Value& face);
void set_face_image_renderer(FaceImageRenderer renderer);

// Handlers. Shape: (result, argument slots, slot count).

// natives/convert.cpp
void native_make(Value& result, Args args); // type spec (special arity)
void native_to(Value& result, Args args); // type spec
// to-hex value: an issue! of eight upper-case hex digits (sixteen when the number
// does not fit in 32 bits) of an integer, a char's code or a rounded decimal; two per
// component of a tuple.
void native_to_hex(Value& result, Args args);
// as-string string, as-binary string: the other datatype over the same series, at the
// same position; text keeps its NUL terminator, so a binary seen as text is safe.
void native_as_string(Value& result, Args args);
void native_as_binary(Value& result, Args args);

// natives/objects.cpp
// construct spec /with object: an object from a spec that is not evaluated: each
// set-word takes the value after it as written (the words none, true, false, on, off,
// yes and no stand for their values, lit-words and lit-paths become words and paths),
// so data from outside can never run code. /with clones the object first.
void native_construct(Value& result, Args args);
// with prototype spec: a clone of the prototype whose series keep their words'
// bindings, extended by the spec: set-words evaluate, a word takes the next value as
// written (a paren evaluated).
void native_with(Value& result, Args args);

// natives/types.cpp
// type? value /word: the value's datatype (port! for a port); with /word its name as
// a word.
void native_type_q(Value& result, Args args);

// Predicates over groups of datatypes.
void native_number_q(Value& result, Args args); // integer!, decimal!
void native_function_q(Value& result, Args args); // function!, native!
void native_any_function_q(Value& result, Args args); // and op!, routine!
void native_op_q(Value& result, Args args); // a native! operator
void native_any_string_q(Value& result, Args args);
void native_any_block_q(Value& result, Args args); // block!, paren!
void native_any_word_q(Value& result, Args args);
void native_any_path_q(Value& result, Args args);
// series?: the string types, binary!, block!, paren! and image!.
void native_series_q(Value& result, Args args);
void native_event_q(Value& result, Args args); // always false
void native_port_q(Value& result, Args args);

} // namespace kelpo
