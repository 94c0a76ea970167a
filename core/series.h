// core/series.h: growable storage behind strings, binaries, bitsets, blocks and paths.
// Owns: Series records, their growth and the closing new-line flag. Positions live in
// the Value; per-element new-line flags live in the cells themselves.
// Uses: core/memory.h, core/value.h; never calls the evaluator.
#pragma once

#include "core/value.h"

#include <cstdint>
#include <string_view>

namespace kelpo {

enum class SeriesKind : int32_t {
    Bytes = 3, // binary! and bitset! data
    Chars = 5, // string-like data; one byte per character, NUL after the last (the
               // NUL counts against the capacity)
    Cells = 10, // block-like data: Value cells
};

// The most elements a series may hold; requests beyond it raise "no-memory".
constexpr int64_t SERIES_MAX_LENGTH = INT32_MAX - 1;

// Where the cells of a block scanned from a script file were written: the file's name as
// given and the line of each cell as scanned. Error reports read it; nothing else does,
// so a block changed since keeps its table and reports the lines it can.
struct SourceLines {
    const char* file;
    int32_t count; // cells scanned
    const int32_t* line; // line of cell i, from 1
};

struct Series {
    SeriesKind kind; // fixed at creation
    int32_t length; // elements in use, 0 <= length <= capacity
    int32_t capacity; // elements allocated, >= 1 (chars store one byte more)
    uint8_t tail_new_line; // 1 when a line break precedes the closing bracket
    uint8_t watched; // 1 when an index kept beside the series must hear of its changes
    uint8_t spare[2];
    union {
        uint8_t* bytes; // Bytes and Chars kinds; for Chars bytes[length] is always NUL
        char* chars;
        Value* cells; // Cells kind
    };
    // Cells scanned from a script file: their lines; null for every other series. The
    // collector rounds a record up to 32 bytes, so the field costs no memory.
    const SourceLines* source;
};

// What a change did to a series, as told to the indexes kept beside it.
enum class SeriesChange : uint8_t {
    Appended, // elements added at the tail; those before are as they were
    Rewritten, // elements [from, from + count) replaced in place; the length is the same
    Reshaped, // anything else: elements inserted, removed, moved or cut
};

// Hears of every change of a series whose watched flag is set. One listener serves the
// whole process (the search indexes); it may clear the flag when it no longer cares.
using SeriesWatcher = void (*)(Series* series, SeriesChange change, int32_t from, int32_t count);
extern SeriesWatcher series_watcher;

// Every change to the elements of a series, through the primitives below or written
// in place by a native, ends here: [from] and [count] name the elements rewritten
// (Rewritten) or added (Appended). Writing cells or bytes without calling it would let
// a search index answer from stale contents.
inline void series_changed(Series* series, SeriesChange change, int32_t from, int32_t count)
{
    if (series->watched) [[unlikely]]
        series_watcher(series, change, from, count);
}

// The line cell [index] of [series] was written on, or 0 when not known.
inline int32_t source_line(const Series* series, int32_t index)
{
    const SourceLines* source = series ? series->source : nullptr;
    if (!source || source->count == 0 || index < 0)
        return 0;
    return source->line[index < source->count ? index : source->count - 1];
}

// A new series of [kind] with room for max([capacity], 1) elements.
Series* series_new(SeriesKind kind, int64_t capacity);

// A chars series holding a copy of [text] (capacity length + 1).
Series* series_from_text(std::string_view text);

// A bytes series holding a copy of [length] bytes at [data] (capacity at least 1).
Series* series_from_bytes(const void* data, size_t length);

// The storage of [series] moved to a block of [new_bytes] holding its first
// [old_bytes] (or as many as fit); the bytes past them are not cleared. The caller sets
// series->bytes and the capacity.
uint8_t* series_storage_resized(Series* series, size_t old_bytes, size_t new_bytes);

// Doubles the capacity from its current value until it holds [needed] elements.
// Raises "no-memory" when [needed] exceeds SERIES_MAX_LENGTH.
void series_grow(Series* series, int64_t needed);

// Grows only when the capacity is below [needed].
inline void series_ensure(Series* series, int64_t needed)
{
    if (needed > series->capacity)
        series_grow(series, needed);
}

inline Value* series_cell_at(Series* series, int32_t index)
{
    return series->cells + index;
}
inline const char* series_text(const Series* series)
{
    return series->chars;
}

// Appends [cell] keeping its own new-line flag; returns the new length.
int32_t series_append_cell(Series* series, const Value& cell);

// Appends [cell] with its new-line flag set to [flag]; returns the new length.
int32_t series_append_cell_flagged(Series* series, const Value& cell, bool flag);

// Sets the new-line flag of the cell at [position] of a cells series (0 <= position < length).
void series_set_new_line(Series* series, int32_t position, bool flag);

// Appends one byte (Bytes or Chars kind).
void series_append_byte(Series* series, uint8_t byte);

// Appends [length] bytes (Bytes or Chars kind).
void series_append_bytes(Series* series, const void* data, size_t length);
inline void series_append_text(Series* series, std::string_view text)
{
    series_append_bytes(series, text.data(), text.size());
}

// Inserts one element at [position], clamped to 0..length.
void series_insert_cell(Series* series, int64_t position, const Value& cell);
void series_insert_byte(Series* series, int64_t position, uint8_t byte);

// Inserts [count] elements at [position] (clamped), copied from [data] (cells or bytes).
void series_insert_cells(Series* series, int64_t position, const Value* cells, int64_t count);
void series_insert_bytes(Series* series, int64_t position, const void* bytes, int64_t count);

// Replaces [removed] elements at [position] (both clipped to the series) by [inserted]
// elements, moving the tail once, and returns the clipped position. The caller fills the
// [inserted] elements at once: until then they hold stale bytes or cells.
int32_t series_splice(Series* series, int64_t position, int64_t removed, int64_t inserted);

// Removes up to [count] elements from [position]; out-of-range requests change nothing.
// Returns the new length.
int32_t series_remove(Series* series, int64_t position, int64_t count);

// The `clear` primitive: cuts the series of a string-like, binary or block value at the
// value's position. A position beyond the length, or another datatype, changes nothing.
Value series_truncate(const Value& value);

// Sets the length directly (0 <= length <= capacity); rewrites the NUL for chars.
void series_set_length(Series* series, int32_t length);

// A new series of the same kind holding elements [from, from + count) of [source].
Series* series_copy_range(const Series* source, int32_t from, int32_t count);

// Kept for callers that mark sharing; the collector makes them no-ops.
inline void series_retain(Series*)
{
}
inline void series_release(Series*)
{
}

} // namespace kelpo
