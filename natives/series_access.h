// natives/series_access.h: moving a series position and reading or writing single
// elements: head, tail, next, back, skip, at, index?, head?, tail?, empty?, length?,
// the ordinals first to tenth, last, pick and poke (natives/series_access.cpp).
// Exports: its rows, and the handlers the port natives fall back on for values that
// are not ports (first, length?).
// Uses: core/, text/calendar.h, text/mold.h.
//
// Navigable values are the string types, binaries, blocks, parens, the four paths and
// images (whose position counts pixels). These natives answer the value at another
// position and never copy the series: every value over one series sees what another
// changes. Once start-up is done, head, tail, next, back, skip, at and index? reject a
// value that is neither navigable nor a port with "expect-arg"; during start-up they
// answer it unchanged (index? answers 1).
#pragma once

#include "core/args.h"
#include "core/value.h"
#include "natives/native_row.h"

namespace kelpo {

// length? series: the elements from the position to the tail; a tuple's component
// count, an object's field count, 2 for functions, an image's pixel count; 1 otherwise.
void native_length_q(Value& result, Args args);

// first value ... tenth value, as native_ordinal<1> ... native_ordinal<10>: the element
// at offset [n] - 1 from the position, or a component of a pair, tuple, time, date,
// object or function; none past the end. first raises "past-end" at the tail of a
// string, binary, block or paren. The rows of second to tenth are here; first's row is
// the port natives', which hand any other value to native_ordinal<1>.
template <int n> void native_ordinal(Value& result, Args args);

// The rows of these natives.
extern const NativeRows series_access_natives;

} // namespace kelpo
