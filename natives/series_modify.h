// natives/series_modify.h: the natives that change series in place or make new ones:
// insert, append, change, remove, clear, copy, reverse, replace, new-line, new-line?
// (natives/series_modify.cpp), and the text natives trim, uppercase, lowercase, split,
// entab and detab (natives/series_text.cpp).
// Exports: their rows, and the handlers the port natives fall back on for values that
// are not ports (insert, copy).
// Uses: core/, text/mold.h, natives/compare.h.
//
// A change is seen through every value over the same series. Cells keep their own
// new-line flags wherever they are inserted or copied. A value of a type a native does
// not handle is answered unchanged, without error.
//
// A /part range is an integer count, a position in the target's own series (counted
// from the target's position), or a value over another series (its remaining length).
#pragma once

#include "core/args.h"
#include "core/value.h"
#include "natives/native_row.h"

namespace kelpo {

// insert series value /part range /only /dup count: puts value in at the position and
// answers the series just after it. A block value gives its values (not with /only) to
// a block or paren; a string takes the value's form (a block's values formed and
// joined); a binary takes bytes. /part limits how much of the value goes in; /dup
// repeats it (a count below 1 inserts nothing).
void native_insert(Value& result, Args args);

// copy value /part range /deep: a new series from the position (with /part, that many
// elements; a negative count takes them from before the position); /deep copies the
// series and objects inside a block too, to any depth. An object's copy is a new object
// with the same parent whose self is the copy.
void native_copy(Value& result, Args args);

// The rows of series_modify.cpp and series_text.cpp.
extern const NativeRows series_modify_natives;
extern const NativeRows series_text_natives;

} // namespace kelpo
