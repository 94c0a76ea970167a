// natives/compare.h: the language's equality and ordering of any two values.
// Owns: the one equality rule (behind equal?, strict-equal?, same?, and every native
// that matches values: find, select, switch, unique, the set natives) and the one
// ordering rule (behind lesser? and its kin, minimum, maximum, sort, for), and the rows
// of equal?, lesser?, minimum, maximum and their kin (natives/compare.cpp).
// Uses: core/.
#pragma once

#include "core/value.h"
#include "natives/native_row.h"

#include <cstdint>

namespace kelpo {

enum class Equality : uint8_t {
    // equal?: an integer equals a numerically equal decimal, any two word types with
    // the same name (ASCII case ignored) are equal, text ignores letter case.
    Loose,
    // strict-equal?: the types must be the same and text must match exactly; word
    // names still ignore case.
    Strict,
    // same?: two strings, binaries, blocks or parens are the same when they share one
    // series at one position; two words when their names match ignoring case; any
    // other pair as Strict.
    Same,
};

// True when [a] equals [b] under [mode]. Values of one type compare by content:
// numbers, money, chars, pairs by value; tuples by count and bytes; times by length;
// dates by the moment they stand for (zones applied, nanoseconds ignored); string
// types, binaries, bitsets, blocks, parens and paths element by element from their
// positions (nested blocks with the same mode). Objects, functions, images, errors and
// the like are equal only when they are the same record. Never raises, except
// "stack-overflow" for blocks nested beyond the host stack.
bool values_equal(const Value& a, const Value& b, Equality mode = Equality::Loose);

// Whether ordering folds letter case in text.
enum class TextCase : uint8_t {
    Fold, // A to Z compare as a to z (the default everywhere but sort/case)
    Exact, // bytes compare as they are
};

// The ordering of [a] and [b]: negative when [a] comes first, zero when neither does,
// positive when [b] does. A total order fit for sorting:
// - integers and decimals numerically, mixed freely; a NaN after every number;
// - chars as unsigned bytes, money as signed amounts, pairs by x then y, tuples byte by
//   byte over the longer count, times by length, dates by moment;
// - words of any kind by name, case always ignored;
// - two values of the same string type, two binaries, and two blocks (or parens, or
//   paths of one type) element by element from their positions, the shorter first when
//   one is a prefix of the other; text by [text_case];
// - other pairs of one type (logic, objects, functions...) compare as equal;
// - values of different types otherwise order by their TypeId numbers, so every money!
//   comes after every integer!.
int values_compare(const Value& a, const Value& b, TextCase text_case = TextCase::Fold);

// True when [a] and [b] are numbers (integer! or decimal!) and one of them is a NaN:
// the comparison natives answer false for every ordering of such a pair.
bool numbers_unordered(const Value& a, const Value& b);

// The rows of the comparison natives.
extern const NativeRows compare_natives;

} // namespace kelpo
