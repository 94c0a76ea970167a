// core/series.cpp: series storage, grown by doubling from the current capacity. Sizes
// are computed in 64 bits so that a huge request raises an error instead of wrapping.
// Small storage lives in the record's own block (scanned by the collector, whatever
// it holds); larger or grown storage has a block of its own: scanned for cells, atomic
// for bytes and chars.

#include "core/series.h"

#include "core/errors.h"
#include "core/memory.h"

#include <algorithm>
#include <cstring>

namespace kelpo {

static size_t element_size(SeriesKind kind)
{
    return kind == SeriesKind::Cells ? sizeof(Value) : 1;
}

// Bytes of storage for [capacity] elements, the NUL of chars included.
static size_t storage_bytes(SeriesKind kind, int64_t capacity)
{
    size_t bytes = size_t(capacity) * element_size(kind);
    return kind == SeriesKind::Chars ? bytes + 1 : bytes;
}

static void* allocate_storage(SeriesKind kind, int64_t capacity)
{
    size_t bytes = storage_bytes(kind, capacity);
    if (kind == SeriesKind::Cells)
        return memory_alloc(bytes);
    void* storage = memory_alloc_atomic(bytes);
    std::memset(storage, 0, bytes);
    return storage;
}

[[noreturn]] static void raise_too_large()
{
    error_raise("no-memory", "series too large");
}

// The most elements [kind] may allocate: chars keep their NUL inside the capacity, so a
// string of the largest length needs one more.
static int64_t capacity_limit(SeriesKind kind)
{
    return kind == SeriesKind::Chars ? SERIES_MAX_LENGTH + 1 : SERIES_MAX_LENGTH;
}

static void check_length(SeriesKind kind, int64_t needed)
{
    if (needed > capacity_limit(kind) || needed < 0)
        raise_too_large();
}

static void ignore_change(Series* series, SeriesChange, int32_t, int32_t)
{
    series->watched = 0;
}

SeriesWatcher series_watcher = ignore_change;

// Storage up to this size lives in the record's own block, right after it: most series
// are small, and one allocation costs less than two. Larger storage, and storage that
// grows, gets a block of its own (chars then pointer-free, which the collector skips).
constexpr size_t INLINE_STORAGE_MAX = 64;

static bool has_inline_storage(const Series* series)
{
    return series->bytes == reinterpret_cast<const uint8_t*>(series + 1);
}

Series* series_new(SeriesKind kind, int64_t capacity)
{
    check_length(kind, std::max<int64_t>(capacity, 0));
    int32_t room = int32_t(std::max<int64_t>(capacity, 1));
    size_t bytes = storage_bytes(kind, room);
    Series* series;
    if (bytes <= INLINE_STORAGE_MAX) {
        // Zeroed by the collector: cells read as none, chars are NUL-terminated.
        series = static_cast<Series*>(memory_alloc(sizeof(Series) + bytes));
        series->bytes = reinterpret_cast<uint8_t*>(series + 1);
    } else {
        series = memory_new_record<Series>();
        series->bytes = static_cast<uint8_t*>(allocate_storage(kind, room));
    }
    series->kind = kind;
    series->length = 0;
    series->capacity = room;
    return series;
}

uint8_t* series_storage_resized(Series* series, size_t old_bytes, size_t new_bytes)
{
    if (!has_inline_storage(series))
        return static_cast<uint8_t*>(memory_realloc(series->bytes, new_bytes));
    void* storage = series->kind == SeriesKind::Cells ? memory_alloc(new_bytes)
                                                      : memory_alloc_atomic(new_bytes);
    std::memcpy(storage, series->bytes, std::min(old_bytes, new_bytes));
    // The old room stays inside the record: emptied, so the values that were there
    // no longer keep what they refer to alive.
    memory_retire(series->bytes, old_bytes);
    return static_cast<uint8_t*>(storage);
}

Series* series_from_text(std::string_view text)
{
    Series* series = series_new(SeriesKind::Chars, int64_t(text.size()) + 1);
    series_append_text(series, text);
    return series;
}

Series* series_from_bytes(const void* data, size_t length)
{
    Series* series = series_new(SeriesKind::Bytes, int64_t(length));
    series_append_bytes(series, data, length);
    return series;
}

void series_grow(Series* series, int64_t needed)
{
    if (series->capacity >= needed)
        return;
    check_length(series->kind, needed);
    int64_t capacity = std::max<int64_t>(series->capacity, 1);
    while (capacity < needed)
        capacity *= 2;
    capacity = std::min(capacity, capacity_limit(series->kind));
    size_t old_bytes = storage_bytes(series->kind, series->capacity);
    size_t new_bytes = storage_bytes(series->kind, capacity);
    series->bytes = series_storage_resized(series, old_bytes, new_bytes);
    // Keep the slack zeroed: cells read as none, chars stay NUL-terminated.
    std::memset(series->bytes + old_bytes, 0, new_bytes - old_bytes);
    series->capacity = int32_t(capacity);
}

// Makes room for [extra] more elements; chars count their NUL inside the capacity.
static void ensure_room(Series* series, int64_t extra)
{
    int64_t nul = series->kind == SeriesKind::Chars ? 1 : 0;
    series_ensure(series, int64_t(series->length) + extra + nul);
}

static void write_terminator(Series* series)
{
    if (series->kind == SeriesKind::Chars)
        series->bytes[series->length] = 0;
}

int32_t series_append_cell(Series* series, const Value& cell)
{
    ensure_room(series, 1);
    series->cells[series->length++] = cell;
    series_changed(series, SeriesChange::Appended, series->length - 1, 1);
    return series->length;
}

int32_t series_append_cell_flagged(Series* series, const Value& cell, bool flag)
{
    series_append_cell(series, cell);
    series->cells[series->length - 1].set_new_line(flag);
    return series->length;
}

void series_set_new_line(Series* series, int32_t position, bool flag)
{
    if (series->kind != SeriesKind::Cells || position < 0 || position >= series->length)
        return;
    series->cells[position].set_new_line(flag);
    series_changed(series, SeriesChange::Rewritten, position, 1);
}

void series_append_byte(Series* series, uint8_t byte)
{
    ensure_room(series, 1);
    series->bytes[series->length++] = byte;
    write_terminator(series);
    series_changed(series, SeriesChange::Appended, series->length - 1, 1);
}

void series_append_bytes(Series* series, const void* data, size_t length)
{
    if (length == 0)
        return;
    ensure_room(series, int64_t(length));
    std::memmove(series->bytes + series->length, data, length);
    series->length += int32_t(length);
    write_terminator(series);
    series_changed(
        series, SeriesChange::Appended, series->length - int32_t(length), int32_t(length));
}

// Opens a gap of [count] elements at [position] (already clamped) and returns the
// position; the caller fills the gap.
static int32_t open_gap(Series* series, int64_t position, int64_t count)
{
    position = std::clamp<int64_t>(position, 0, series->length);
    ensure_room(series, count);
    size_t size = element_size(series->kind);
    uint8_t* at = series->bytes + size_t(position) * size;
    std::memmove(at + size_t(count) * size, at, size_t(series->length - position) * size);
    series->length += int32_t(count);
    write_terminator(series);
    series_changed(series, SeriesChange::Reshaped, int32_t(position), int32_t(count));
    return int32_t(position);
}

void series_insert_cell(Series* series, int64_t position, const Value& cell)
{
    series_insert_cells(series, position, &cell, 1);
}

void series_insert_byte(Series* series, int64_t position, uint8_t byte)
{
    series_insert_bytes(series, position, &byte, 1);
}

void series_insert_cells(Series* series, int64_t position, const Value* cells, int64_t count)
{
    if (count <= 0)
        return;
    // [cells] may point into this series: copy before the gap moves them.
    if (cells >= series->cells && cells < series->cells + series->capacity) {
        Series* copy = series_copy_range(series, int32_t(cells - series->cells), int32_t(count));
        cells = copy->cells;
    }
    int32_t at = open_gap(series, position, count);
    std::memcpy(series->cells + at, cells, size_t(count) * sizeof(Value));
}

void series_insert_bytes(Series* series, int64_t position, const void* bytes, int64_t count)
{
    if (count <= 0)
        return;
    auto* source = static_cast<const uint8_t*>(bytes);
    if (source >= series->bytes && source <= series->bytes + series->capacity) {
        Series* copy = series_from_bytes(source, size_t(count));
        source = copy->bytes;
    }
    int32_t at = open_gap(series, position, count);
    std::memcpy(series->bytes + at, source, size_t(count));
}

int32_t series_splice(Series* series, int64_t position, int64_t removed, int64_t inserted)
{
    position = std::clamp<int64_t>(position, 0, series->length);
    removed = std::clamp<int64_t>(removed, 0, series->length - position);
    inserted = std::max<int64_t>(inserted, 0);
    if (inserted > removed)
        ensure_room(series, inserted - removed);
    size_t size = element_size(series->kind);
    uint8_t* at = series->bytes + size_t(position) * size;
    size_t tail = size_t(series->length - position - removed) * size;
    std::memmove(at + size_t(inserted) * size, at + size_t(removed) * size, tail);
    int32_t old_length = series->length;
    series->length = int32_t(old_length - removed + inserted);
    if (series->kind == SeriesKind::Cells && series->length < old_length)
        std::memset(
            series->cells + series->length, 0, size_t(old_length - series->length) * sizeof(Value));
    write_terminator(series);
    // The caller fills the spliced elements next; a listener reads them only later.
    if (inserted == removed)
        series_changed(series, SeriesChange::Rewritten, int32_t(position), int32_t(inserted));
    else if (removed == 0 && position == old_length)
        series_changed(series, SeriesChange::Appended, int32_t(position), int32_t(inserted));
    else
        series_changed(series, SeriesChange::Reshaped, int32_t(position), int32_t(inserted));
    return int32_t(position);
}

int32_t series_remove(Series* series, int64_t position, int64_t count)
{
    position = std::max<int64_t>(position, 0);
    if (position > series->length)
        return series->length;
    count = std::min<int64_t>(count, series->length - position);
    if (count <= 0)
        return series->length;
    size_t size = element_size(series->kind);
    uint8_t* at = series->bytes + size_t(position) * size;
    size_t tail = size_t(series->length - position - count) * size;
    std::memmove(at, at + size_t(count) * size, tail);
    series->length -= int32_t(count);
    // Zero the freed cells so the collector does not keep what they pointed to.
    if (series->kind == SeriesKind::Cells)
        std::memset(series->cells + series->length, 0, size_t(count) * sizeof(Value));
    write_terminator(series);
    series_changed(series, SeriesChange::Reshaped, int32_t(position), 0);
    return series->length;
}

void series_set_length(Series* series, int32_t length)
{
    int32_t old_length = series->length;
    series->length = std::clamp(length, 0, series->capacity);
    if (series->kind == SeriesKind::Cells && series->length < old_length)
        std::memset(
            series->cells + series->length, 0, size_t(old_length - series->length) * sizeof(Value));
    write_terminator(series);
    series_changed(series, SeriesChange::Reshaped, 0, 0);
}

Value series_truncate(const Value& value)
{
    TypeId t = value.type;
    bool clearable = is_string_type(t) || t == TypeId::Binary || t == TypeId::Block;
    if (!clearable || !value.series)
        return value;
    Series* series = value.series;
    // A position past the tail (another value shortened the series) is left alone:
    // lengthening would expose stale storage.
    if (value.index >= 0 && value.index <= series->length)
        series_set_length(series, value.index);
    return value;
}

Series* series_copy_range(const Series* source, int32_t from, int32_t count)
{
    from = std::clamp(from, 0, source->length);
    count = std::clamp(count, 0, source->length - from);
    Series* copy = series_new(source->kind, count + (source->kind == SeriesKind::Chars ? 1 : 0));
    size_t size = element_size(source->kind);
    std::memcpy(copy->bytes, source->bytes + size_t(from) * size, size_t(count) * size);
    copy->length = count;
    write_terminator(copy);
    if (from == 0)
        copy->source = source->source; // the cells keep their lines
    return copy;
}

} // namespace kelpo
