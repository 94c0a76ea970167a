// natives/series_access.h: moving a series position and reading or writing single
// elements: head, tail, next, back, skip, at, index?, head?, tail?, empty?, length?,
// the ordinals first to tenth, last, pick and poke.
// Handler shape: (result, argument slots, slot count).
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

namespace kelpo {

// head series, tail series: the value at its head, at its tail.
void native_head(Value& result, Args args);
void native_tail(Value& result, Args args);

// next series, back series: one element on or back, never past the tail or the head.
void native_next(Value& result, Args args);
void native_back(Value& result, Args args);

// skip series offset: the position moved by the offset, clipped to head and tail.
void native_skip(Value& result, Args args);

// at series index: the position at the 1-based index from the current one (0 and 1
// both stay; negative indexes count back), clipped to head and tail.
void native_at(Value& result, Args args);

// index? series: the 1-based position.
void native_index_q(Value& result, Args args);

// head? series: true at the head of a navigable value, false for anything else.
// tail? series: true at or past the tail, and for anything that is not navigable.
void native_head_q(Value& result, Args args);
void native_tail_q(Value& result, Args args);

// empty? series: true when the whole series holds nothing (the position is not
// considered), when an image has no pixels, and for none.
void native_empty_q(Value& result, Args args);

// length? series: the elements from the position to the tail; a tuple's component
// count, an object's field count, 2 for functions, an image's pixel count; 1 otherwise.
void native_length_q(Value& result, Args args);

// first value ... tenth value: the element at offset 0 ... 9 from the position, or a
// component of a pair, tuple, time, date, object or function; none past the end.
// first raises "past-end" at the tail of a string, binary, block or paren.
void native_first(Value& result, Args args);
void native_second(Value& result, Args args);
void native_third(Value& result, Args args);
void native_fourth(Value& result, Args args);
void native_fifth(Value& result, Args args);
void native_sixth(Value& result, Args args);
void native_seventh(Value& result, Args args);
void native_eighth(Value& result, Args args);
void native_ninth(Value& result, Args args);
void native_tenth(Value& result, Args args);

// last value: the last element of a series (none when the position is at or past the
// tail), or the last component of a tuple.
void native_last(Value& result, Args args);

// pick value index: the element at the 1-based index from the position (true is 1,
// false 2); an object's field named by a word. None out of range.
void native_pick(Value& result, Args args);

// poke value index data: writes data at the 1-based index of a block, paren, path,
// string, binary or image and answers data; out of range it writes nothing and
// answers none. Pairs, tuples, times and dates are not written: the answer is the
// component pick gives.
void native_poke(Value& result, Args args);

} // namespace kelpo
