// natives/search.h: searching, ordering and set natives (find, select, sort, unique,
// union, intersect, difference, exclude, maximum-of, minimum-of, complement, charset).
// Owns: the element match rule of block searches and set membership, the text and
// wildcard matchers, the sort comparator and its exchange order, and the hashed and
// O(n log n) paths that give the same results as the plain quadratic algorithms.
// Uses: core/, eval/call.h (comparator functions), natives/compare.h.
// None of these natives raises an error of its own: a value of a type a native does not
// handle gives none or comes back unchanged.
#pragma once

#include "core/args.h"
#include "core/value.h"

#include <cstdint>

namespace kelpo {

namespace search_detail {

// True when comparing or hashing [value] recurses through at most [depth] levels of
// nested blocks (so no comparison can run out of stack) while visiting at most
// [budget] cells; [budget] is spent as cells are visited.
bool nesting_bounded(const Value& value, int depth, int64_t& budget);

} // namespace search_detail

// natives/search.cpp

// find series value /part range /only /case /any /with wild /skip size /match /tail /last
// /reverse: the series at the first match (after it with /tail or /match), or none.
// Blocks and parens are searched element by element (a block value as the sequence of
// its elements); string types and binaries as text, letters folded unless /case, with
// wildcards under /any or /with, or byte by byte against a bitset. In text a char or an
// integer is one byte, any string type or binary its characters, any other value its
// formed text. /reverse searches backward from the position; /only and /skip are
// accepted and ignored.
void native_find(Value& result, Args args);

// select series value /part range /only /case /any /with wild /skip size: the element
// after the match (a char of a string, a byte of a binary as an integer), or an object's
// field named by a word; none otherwise.
void native_select(Value& result, Args args);

// Whether the block element [element] matches the wanted value [wanted]: a datatype
// matches elements of its type; words match words of the same type by name (exactly
// with [case_sensitive]); without [case_sensitive] chars match ignoring letter case;
// everything else by loose equality.
bool element_match(const Value& element, const Value& wanted, bool case_sensitive);

// natives/sort.cpp

// sort series /case /skip size /compare comparator /part length /all /reverse: sorts a
// block or paren in place from its position and answers it; other values come back
// unchanged. The exchange order of comparisons and swaps is what a /compare function
// observes, and it fixes where elements that compare equal end up.
void native_sort(Value& result, Args args);

// maximum-of/minimum-of series /skip size /case: a new block of the extreme element
// from the series' head and its 1-based position (the first of equal extremes). String
// types give chars, binaries integers; an empty series gives an empty block; other
// values give none.
void native_maximum_of(Value& result, Args args);
void native_minimum_of(Value& result, Args args);

// natives/sets.cpp

// unique set /case /skip size: a new block of the block's elements from its position,
// each only at its first occurrence by loose equality. Other values come back unchanged.
void native_unique(Value& result, Args args);

// union/intersect/difference/exclude set1 set2 /case /skip size: two blocks (taken from
// their heads, membership by the element match rule without case) give a new block,
// two bitsets a new bitset; any other pairing answers set1. difference of bitsets is
// set1 without set2, as exclude.
void native_union(Value& result, Args args);
void native_intersect(Value& result, Args args);
void native_difference(Value& result, Args args);
void native_exclude(Value& result, Args args);

// complement value: the bitwise complement of an integer, the negation of a logic, a new
// inverted bitset; other values come back unchanged.
void native_complement(Value& result, Args args);

// charset spec: a new bitset from a block of chars, strings (codes below 128), binaries,
// bitsets and `a - z` word ranges; any other spec gives the empty bitset.
void native_charset(Value& result, Args args);

// The algorithms behind sort, unique and the set natives, with a choice of path so the
// fast paths can be checked against the plain ones they must agree with exactly.
enum class SearchPath : uint8_t {
    Best, // the fast path when its result is provably the plain one, else the plain
    Plain, // always the quadratic algorithm as the language defines it
};

// The settings of one sort call. Each call keeps its own: a sort run by a comparator
// function never changes those of the sort that called it.
struct SortSettings {
    bool case_sensitive = false; // /case: text compares byte for byte
    bool all = false; // /all: values of different types order by type first
    bool reverse = false; // /reverse: descending
    int32_t size = 1; // /skip: records of this many cells (1: single elements)
    Value comparator {}; // /compare: a function!, native! or integer!, else none
};

// Sorts cells [begin, end) of the cells [series] in place. Answers true when the
// O(n log n) path did the work.
bool sort_cells(Series* series, int32_t begin, int32_t end, const SortSettings& settings,
    SearchPath path = SearchPath::Best);

enum class SetOperation : uint8_t { Union, Intersect, Difference, Exclude };

// unique of the block [set] from its position; [hashed], when given, tells whether the
// hashed path did the work.
Value unique_block(const Value& set, SearchPath path = SearchPath::Best, bool* hashed = nullptr);

// [operation] over the blocks [set1] and [set2] from their heads.
Value set_blocks(SetOperation operation, const Value& set1, const Value& set2,
    SearchPath path = SearchPath::Best, bool* hashed = nullptr);

} // namespace kelpo
