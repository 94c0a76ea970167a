// natives/series_modify.h: the natives that change series in place or make new ones:
// insert, append, change, remove, clear, copy, reverse, replace, new-line, new-line?
// (natives/series_modify.cpp), and the text natives trim, uppercase, lowercase, split,
// entab and detab (natives/series_text.cpp).
// Handler shape: (result, argument slots, slot count); refinement slots follow the
// declared arguments as a flag (true or none) and that refinement's arguments.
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

namespace kelpo {

// natives/series_modify.cpp

// insert series value /part range /only /dup count: puts value in at the position and
// answers the series just after it. A block value gives its values (not with /only) to
// a block or paren; a string takes the value's form (a block's values formed and
// joined); a binary takes bytes. /part limits how much of the value goes in; /dup
// repeats it (a count below 1 inserts nothing).
void native_insert(Value& result, Args args);

// append series value: inserts at the tail and answers the series at its position. A
// string takes the form of the value (a block's values separated by spaces).
void native_append(Value& result, Args args);

// change series value /part range /only /dup count: overwrites from the position and
// answers the series just after what was put in. In a block each of the /dup rounds
// replaces one value (the /part count with /part) by the value or a block's values; in
// text or a binary the replacement's length (or the /part count) is replaced, once.
void native_change(Value& result, Args args);

// remove series /part range: removes one element (the /part count with /part) at the
// position; answers the series at the same position.
void native_remove(Value& result, Args args);

// clear series: cuts the series at the position.
void native_clear(Value& result, Args args);

// copy value /part range /deep: a new series from the position (with /part, that many
// elements; a negative count takes them from before the position); /deep copies the
// series and objects inside a block too, to any depth. An object's copy is a new object
// with the same parent whose self is the copy.
void native_copy(Value& result, Args args);

// reverse value /part range: reverses from the position to the tail (or the /part end)
// in place; a pair answers its x and y swapped.
void native_reverse(Value& result, Args args);

// replace series search replace: a new block from the head of a block, where a run of
// three values starting with one equal to search becomes the replace value.
void native_replace(Value& result, Args args);

// new-line block value: answers the block unchanged. new-line? block: false.
void native_new_line(Value& result, Args args);
void native_new_line_q(Value& result, Args args);

// natives/series_text.cpp

// trim series /head /tail /auto /lines /all /with str: trims a string! in place from
// its position; the trim set is space, tab, CR and LF, plus the characters of /with.
// Default: both ends; /head, /tail: one end; /all and /with: everywhere; /lines: runs
// become single spaces and the ends go; /auto: indentation of the first line goes from
// every line.
void native_trim(Value& result, Args args);

// uppercase string /part range, lowercase string /part range: a new string from the
// position with its letters (the first /part count of them) converted; a char is
// converted. The argument is left as it was.
void native_uppercase(Value& result, Args args);
void native_lowercase(Value& result, Args args);

// split series delimiter: a new block of the pieces of a string! between delimiters
// (a char, the first character of a string, or any character of a bitset).
void native_split(Value& result, Args args);

// entab string /size number: leading spaces of each line become tabs (stops every
// 4 columns, or /size); detab string /size number: tabs become spaces up to the next
// stop. Both change the text in place and answer it.
void native_entab(Value& result, Args args);
void native_detab(Value& result, Args args);

} // namespace kelpo
