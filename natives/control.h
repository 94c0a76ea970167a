// natives/control.h: conditionals, loops, remove-each, collect and keep: the rows of
// natives/control.cpp, natives/loops.cpp, natives/series_loops.cpp and natives/collect.cpp.
// Uses: core/, text/mold.h, eval/, natives/loop_support.h, natives/compare.h,
// natives/math.h.
//
// Conditions use the truth rule of core/value.h: none, unset and false are false.
// break ends the loop it happens in and is consumed there; return and exit end the
// loop and keep travelling to the function call that consumes them.
// K2_LOOP_LIMIT (read once) caps the rounds of every loop except remove-each.
#pragma once

#include "natives/native_row.h"

namespace kelpo {

// if, either, unless, any, all, case, switch, else, comment.
extern const NativeRows control_natives;

// loop, while, until, forever, repeat, for.
extern const NativeRows loop_natives;

// foreach, forall, forskip, remove-each.
extern const NativeRows series_loops_natives;

// collect, keep.
extern const NativeRows collect_natives;

} // namespace kelpo
