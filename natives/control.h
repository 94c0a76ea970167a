// natives/control.h: conditionals, loops, remove-each, collect and keep.
// Handler shape: (result, argument slots, slot count); refinement slots follow the
// declared arguments as a flag (true or none) and that refinement's arguments.
// Conditions use the truth rule of core/value.h: none, unset and false are false.
// break ends the loop it happens in and is consumed there; return and exit end the
// loop and keep travelling to the function call that consumes them.
// K2_LOOP_LIMIT (read once) caps the rounds of every loop except remove-each.
#pragma once

#include "core/args.h"
#include "core/value.h"

namespace kelpo {

// natives/control.cpp

// if condition then-block /else else-block: the block's value when the condition is
// true; else the else-block's value with /else, or none.
void native_if(Value& result, Args args);

// either condition true-block false-block: the value of the chosen block.
void native_either(Value& result, Args args);

// unless condition block: the block's value when the condition is false, else none.
void native_unless(Value& result, Args args);

// any block: the first true expression value from the block's position, else none.
void native_any(Value& result, Args args);

// all block: none at the first false expression value, else the last value.
void native_all(Value& result, Args args);

// case block /all: pairs of condition and action from the block's head; the first
// true condition's action value (with /all: the last one's). A trailing condition
// with no action is its own value.
void native_case(Value& result, Args args);

// switch value cases /default default-case /all: the block after the first label
// equal to the value (labels in a row share a block); with /all every block after a
// matching label runs, and the last one's value is the result.
void native_switch(Value& result, Args args);

// else value, comment value: else answers its argument; comment answers none.
void native_else(Value& result, Args args);
void native_comment(Value& result, Args args);

// natives/loops.cpp

// loop count block: runs the block count times.
void native_loop(Value& result, Args args);

// while cond-block body-block: runs the body while the condition block is true.
void native_while(Value& result, Args args);

// until block: runs the block until its value is true.
void native_until(Value& result, Args args);

// forever block: runs the block until break, return or exit ends it.
void native_forever(Value& result, Args args);

// repeat 'word count body: the word takes 1 .. count. Given a series instead of a
// count, the word takes the series at each position from its index to the tail.
void native_repeat(Value& result, Args args);

// for 'word start end bump body: the word takes start, start + bump, ... while it has
// not passed end (in the direction of bump; a zero bump counts as 1).
void native_for(Value& result, Args args);

// natives/series_loops.cpp

// foreach 'word data body: the word, or each word of a block of words in turn, takes
// the values of the series from its position.
void native_foreach(Value& result, Args args);

// forall 'word body, forskip 'word skip body: the word walks its own series; it is
// back at its starting position afterwards.
void native_forall(Value& result, Args args);
void native_forskip(Value& result, Args args);

// remove-each 'word data body: removes the values (or groups of values, for a block
// of words) for which the body is true; answers the series at its position.
void native_remove_each(Value& result, Args args);

// natives/collect.cpp

// collect body /into output /only: a new block of the values `keep` gave while the
// body ran; with /into they are appended to output, which is the result.
void native_collect(Value& result, Args args);

// keep value /only: appends the value, as one element, to the innermost running
// collect; answers the value.
void native_keep(Value& result, Args args);

} // namespace kelpo
