// Series storage: growth, the NUL after chars, insertion and removal at the ends,
// new-line flags, truncation, size limits and the collector.

#include "core/errors.h"
#include "core/memory.h"
#include "core/series.h"

#include <gtest/gtest.h>
#include <string>

using namespace kelpo;

// Capacity is at least 1 even for a zero or negative request, and nine byte appends step it
// through 1, 2, 4, 8 and 16 by doubling.
TEST(Series, CapacityNeverBelowOneAndDoublesFromCurrent)
{
    EXPECT_EQ(series_new(SeriesKind::Bytes, 0)->capacity, 1);
    EXPECT_EQ(series_new(SeriesKind::Cells, -5)->capacity, 1);

    Series* s = series_new(SeriesKind::Bytes, 1);
    std::vector<int> seen;
    for (int i = 0; i < 9; ++i) {
        series_append_byte(s, uint8_t(i));
        if (seen.empty() || seen.back() != s->capacity)
            seen.push_back(s->capacity);
    }
    EXPECT_EQ(seen, (std::vector<int> { 1, 2, 4, 8, 16 }));

    Series* big = series_new(SeriesKind::Chars, 32);
    // Growing a 32-capacity series to 33 doubles the current capacity to 64, and a smaller later
    // request never shrinks it.
    series_grow(big, 33);
    EXPECT_EQ(big->capacity, 64);
    series_grow(big, 10);
    EXPECT_EQ(big->capacity, 64);
}

// Small storage starts in the record's own block; growing moves it out whole, with the
// slack zeroed, for cells (read as none) and chars (NUL-terminated) alike.
TEST(Series, SmallStorageMovesOutWholeWhenItGrows)
{
    // Forty-one appends to a one-cell series force it to move, and the moved cells keep their
    // values in order.
    Series* cells = series_new(SeriesKind::Cells, 1);
    series_append_cell(cells, make_integer(7));
    const Value* first = cells->cells;
    for (int i = 0; i < 40; ++i)
        series_append_cell(cells, make_integer(i));
    EXPECT_NE(cells->cells, first);
    EXPECT_EQ(cells->cells[0].integer, 7);
    EXPECT_EQ(cells->cells[40].integer, 39);
    for (int32_t i = cells->length; i < cells->capacity; ++i)
        EXPECT_EQ(cells->cells[i].type, TypeId::None);

    Series* text = series_from_text("short");
    series_append_text(text, std::string(100, 'x'));
    EXPECT_EQ(std::string(text->chars, 5), "short");
    EXPECT_EQ(text->length, 105);
    // The loop also reads chars[capacity], so the text buffer extends one byte past capacity, and
    // that byte is NUL as well.
    for (int32_t i = text->length; i <= text->capacity; ++i)
        EXPECT_EQ(text->chars[i], 0);
}

TEST(Series, CharsStayNulTerminated)
{
    Series* s = series_new(SeriesKind::Chars, 1);
    series_append_byte(s, 'a');
    // One appended byte doubles a one-capacity chars series to 2, and the NUL follows at index 1.
    EXPECT_EQ(s->capacity, 2);
    EXPECT_EQ(s->chars[1], 0);
    series_append_text(s, "bcdef");
    EXPECT_STREQ(s->chars, "abcdef");
    series_insert_byte(s, 0, 'X');
    EXPECT_STREQ(s->chars, "Xabcdef");
    // A count past the end is clipped, so removing 100 at 5 just cuts the text to five characters.
    series_remove(s, 5, 100);
    EXPECT_STREQ(s->chars, "Xabcd");
    EXPECT_EQ(s->length, 5);
}

TEST(Series, InsertClampsPosition)
{
    Series* s = series_from_text("bc");
    // Positions are clamped into range: 99 appends at the tail and -4 inserts at the head.
    series_insert_byte(s, 99, 'd');
    series_insert_byte(s, -4, 'a');
    EXPECT_STREQ(s->chars, "abcd");
    series_insert_bytes(s, 2, "XY", 2);
    EXPECT_STREQ(s->chars, "abXYcd");
    // Inserting a series' own bytes into itself.
    series_insert_bytes(s, 0, s->bytes + 2, 2);
    EXPECT_STREQ(s->chars, "XYabXYcd");
}

// Positions 6 and 7, at or past the length, remove nothing; -3 clamps to 0; a count of 0 or -1
// removes nothing; the return value is the new length.
TEST(Series, RemoveCases)
{
    struct Case {
        int64_t position, count;
        const char* result;
    };
    const Case cases[] = {
        { 0, 2, "cdef" },
        { 4, 10, "abcd" },
        { 6, 1, "abcdef" },
        { 7, 1, "abcdef" },
        { -3, 1, "bcdef" },
        { 2, 0, "abcdef" },
        { 2, -1, "abcdef" },
    };
    for (const Case& c : cases) {
        Series* s = series_from_text("abcdef");
        int32_t length = series_remove(s, c.position, c.count);
        EXPECT_STREQ(s->chars, c.result) << c.position << " " << c.count;
        EXPECT_EQ(length, int32_t(std::strlen(c.result)));
    }
}

TEST(Series, CellsKeepTheirNewLineFlags)
{
    Series* source = series_new(SeriesKind::Cells, 1);
    Value one = make_integer(1);
    series_append_cell_flagged(source, one, true);
    series_append_cell_flagged(source, make_integer(2), false);
    series_append_cell(source, make_integer(3));
    // Flags set on a cell in place survive when the cell is later copied out.
    series_set_new_line(source, 2, true);
    series_set_new_line(source, 9, true); // out of range: nothing

    Series* copy = series_new(SeriesKind::Cells, 1);
    for (int i = 0; i < source->length; ++i)
        series_append_cell(copy, source->cells[i]);
    EXPECT_TRUE(copy->cells[0].has_new_line());
    EXPECT_FALSE(copy->cells[1].has_new_line());
    EXPECT_TRUE(copy->cells[2].has_new_line());

    // Inserting a copy of a flagged cell carries its new-line flag with it and shifts the later
    // cells up by one.
    series_insert_cell(copy, 1, copy->cells[0]);
    EXPECT_EQ(copy->length, 4);
    EXPECT_EQ(copy->cells[1].integer, 1);
    EXPECT_TRUE(copy->cells[1].has_new_line());
    EXPECT_EQ(copy->cells[3].integer, 3);

    // Removing from the head moves the cells down and clears the vacated last slot to none.
    series_remove(copy, 0, 1);
    EXPECT_EQ(copy->cells[0].integer, 1);
    EXPECT_EQ(copy->cells[3].type, TypeId::None); // freed cell cleared
}

TEST(Series, TruncateIsClear)
{
    Value s = make_string("abcdef");
    s.index = 2;
    // Truncating at index 2 cuts the series to its first two characters.
    series_truncate(s);
    EXPECT_STREQ(s.series->chars, "ab");
    EXPECT_EQ(s.series->length, 2);

    // A position past the tail leaves the series alone rather than exposing old bytes.
    Value beyond = s;
    beyond.index = 5;
    series_truncate(beyond);
    EXPECT_EQ(s.series->length, 2);

    Value paren = make_block_of(TypeId::Paren, 4);
    series_append_cell(paren.series, make_integer(1));
    // A paren and a bitset keep their lengths, 1 and 32, under truncate.
    series_truncate(paren);
    EXPECT_EQ(paren.series->length, 1);

    Value bits = make_bitset();
    series_truncate(bits);
    EXPECT_EQ(bits.series->length, 32);
}

TEST(Series, OversizedRequestRaisesInsteadOfWrapping)
{
    Series* s = series_new(SeriesKind::Cells, 1 << 20);
    ErrorCatchPoint catch_point;
    // A cells series cannot grow to 2^31 slots, and a 2^40-byte series cannot be made; both raise
    // no-memory and the existing capacity is kept.
    EXPECT_THROW(series_grow(s, int64_t(1) << 31), ErrorSignal);
    EXPECT_EQ(interp.error_registers.id, "no-memory");
    EXPECT_THROW(series_new(SeriesKind::Bytes, int64_t(1) << 40), ErrorSignal);
    EXPECT_EQ(s->capacity, 1 << 20);
}

TEST(Series, CollectorReclaimsDroppedSeries)
{
    // Allocate and drop well over 1 GB; the heap must stay small.
    constexpr int rounds = 2000;
    constexpr int64_t size = 1 << 20;
    // 2000 rounds of 1 MiB binaries come to about 2 GiB, while the check allows only 256 MiB; each
    // binary is referenced from a block, and writing its last byte touches the whole allocation.
    for (int i = 0; i < rounds; ++i) {
        Series* s = series_new(SeriesKind::Bytes, size);
        s->bytes[size - 1] = uint8_t(i);
        Series* cells = series_new(SeriesKind::Cells, 256);
        series_append_cell(cells, make_series_value(TypeId::Binary, s));
    }
    memory_collect();
    EXPECT_LT(memory_heap_size(), size_t(256) << 20);
}
