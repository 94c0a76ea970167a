// natives/search.h: searching, ordering and set natives: find and select
// (natives/search.cpp), sort, maximum-of and minimum-of (natives/sort.cpp), unique,
// union, intersect, difference, exclude, complement and charset (natives/sets.cpp), and
// the hidden hash index of blocks searched again and again (natives/search_index.cpp).
// Owns: the element match rule of block searches and set membership, the text and
// wildcard matchers, the sort comparator and its exchange order, and the hashed and
// O(n log n) paths that give the same results as the plain quadratic algorithms.
// Uses: core/, eval/call.h (comparator functions), natives/compare.h.
// None of these natives raises an error of its own: a value of a type a native does not
// handle gives none or comes back unchanged.
#pragma once

#include "core/value.h"
#include "natives/native_row.h"

#include <cstdint>

namespace kelpo {

namespace search_detail {

// True when comparing or hashing [value] recurses through at most [depth] levels of
// nested blocks (so no comparison can run out of stack) while visiting at most
// [budget] cells; [budget] is spent as cells are visited.
bool nesting_bounded(const Value& value, int depth, int64_t& budget);

// A hash consistent with element_match for a wanted value that is not a datatype, with
// or without the case flag: an element that matches [v] hashes as [v] does. Words hash
// by kind and folded name, chars folded, numbers by value (1 and 1.0 alike), text and
// binaries by their folded or raw bytes from their positions, blocks by their first
// elements, records by identity.
uint64_t hash_match(const Value& v);

// The lowest position in [low, high] of the cells [series] whose element matches
// [wanted] (element_match with [case_sensitive]), or with [highest] the highest one, -1
// when none does. Answers from a hidden hash index kept for a block searched again
// and again; false when there is none for it yet (the caller scans).
bool search_indexed(Series* series, int32_t low, int32_t high, const Value& wanted,
    bool case_sensitive, bool highest, int32_t& hit);

} // namespace search_detail

// Whether the block element [element] matches the wanted value [wanted]: a datatype
// matches elements of its type; words match words of the same type by name (exactly
// with [case_sensitive]); without [case_sensitive] chars match ignoring letter case;
// everything else by loose equality.
bool element_match(const Value& element, const Value& wanted, bool case_sensitive);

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

// The rows of search.cpp, sort.cpp and sets.cpp.
extern const NativeRows search_natives;
extern const NativeRows sort_natives;
extern const NativeRows set_natives;

} // namespace kelpo
