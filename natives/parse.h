// natives/parse.h: the parse dialect, the language's pattern matcher.
// Owns: the matcher over strings, binaries and blocks, its keyword table, and the
// splitting form that takes a text apart at delimiters.
// Uses: core/, eval/eval.h (paren actions), natives/compare.h (literal matching).
#pragma once

#include "core/args.h"
#include "core/value.h"

namespace kelpo {

// parse input rules /all /case
// With a block of rules: true when the rules match the whole input from its position.
// With a string, a binary or none as rules: a new block of the fields of the input
// text, split at the bytes of the rules (at "," and ";" for none) and at blanks (none
// with /all). /case compares characters exactly; /all stops blanks being skipped.
// Raises "expect-arg" for other input or rules types, "invalid-arg" for set over text,
// "stack-overflow" for rules that nest too deep.
void native_parse(Value& result, Args args);

} // namespace kelpo
