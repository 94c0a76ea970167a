// natives/convert.h: making and converting values (`make`, `to`, the `to-` family,
// `to-hex`, `as-string`, `as-binary`: natives/convert.cpp), objects made from specs and
// prototypes (`construct`, `with`: natives/objects.cpp), and the datatype natives
// (`type?` and the predicates: natives/types.cpp).
// Owns: the conversion rules of every datatype, and the handover points where later
// subsystems (foreign functions, face rendering) plug in their makers.
// Uses: core/, text/ (scanner, mold, calendar), eval/ (objects and functions).
//
// A conversion that cannot keep the value's meaning raises an error instead of
// answering a made-up zero: "invalid-arg" with "to-<type>" and the offending text or
// molded value, or "out-of-range" when the value does not fit the target.
#pragma once

#include "core/args.h"
#include "core/context.h"
#include "core/value.h"
#include "natives/native_row.h"

namespace kelpo {

// The value of `to [target] [value]`.
Value convert_to(TypeId target, const Value& value);

// The value of `make` with a datatype in slot 0 of [args], which holds 2 to 4 slots
// (the special arity of make).
Value convert_make(TypeId target, Args args);

// A new object whose parent is the current context: a clone of [prototype] (null for
// none) with `self` set, extended by the evaluated [spec] block.
Value make_object_from(Context* prototype, const Value& spec);

// Makers installed by later subsystems: `make routine!`, `make struct!` and
// `make library!` come from the foreign-function layer. Until one is installed, making
// such a value raises "native-not-implemented". [args] are make's slots.
using MakeHandover = Value (*)(Args args);
void set_make_handover(TypeId type, MakeHandover handover);

// `to image!` of a face: installed by the face renderer.
using FaceImageRenderer = Value (*)(const Value& face);
void set_face_image_renderer(FaceImageRenderer renderer);

// The rows of convert.cpp, objects.cpp and types.cpp.
extern const NativeRows convert_natives;
extern const NativeRows object_natives;
extern const NativeRows type_natives;

} // namespace kelpo
