// Series natives where no script reaches: the moving natives before start-up is done,
// images (no script can make one yet), the natives the boot scripts replace (append,
// replace, empty?), and the splice primitive under insert and change.

#include "core/errors.h"
#include "core/image.h"
#include "core/scoped_change.h"
#include "core/series.h"
#include "core/state.h"
#include "host/registry.h"
#include "text/mold.h"
#include "text/scanner.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

using namespace kelpo;

namespace {

// Looks up the native by name and calls its handler with the arguments copied into an eight-slot
// vector, so a native that reads slots beyond the ones given finds default-constructed values;
// Args still gets only the real argument count, and the handler's output lands in a
// default-constructed result.
Value call(const char* native, std::initializer_list<Value> arguments)
{
    std::vector<Value> slots(arguments);
    slots.resize(8);
    Value result {};
    native_handler(find_native(native))(result, Args(slots.data(), int(arguments.size())));
    return result;
}

// While start-up is not done, head, tail, next, back, skip and at hand a non-series argument back
// unchanged, here the integer 5, and index? answers 1 for it.
TEST(SeriesNatives, BeforeStartUpIsDoneNonSeriesPassThrough)
{
    // boot_done is held false for this test's scope, whatever state earlier tests left it in.
    ScopedChange boot(interp.boot_done, false);
    Value five = make_integer(5);
    for (const char* native : { "head", "tail", "next", "back" }) {
        Value result = call(native, { five });
        EXPECT_EQ(result.type, TypeId::Integer);
        EXPECT_EQ(result.integer, 5);
    }
    EXPECT_EQ(call("skip", { five, make_integer(2) }).integer, 5);
    EXPECT_EQ(call("at", { five, make_integer(2) }).integer, 5);
    EXPECT_EQ(call("index?", { five }).integer, 1);
}

// Once start-up is done the same call raises expect-arg, naming the native, the expected kind and
// the accepted type list in the error registers.
TEST(SeriesNatives, AfterStartUpNonSeriesAreRejected)
{
    ScopedChange boot(interp.boot_done, true);
    // The catch point is set before the call, so the raised error surfaces as an ErrorSignal and
    // the registers can be read afterwards.
    ErrorCatchPoint catch_point;
    EXPECT_THROW(call("back", { make_integer(5) }), ErrorSignal);
    EXPECT_EQ(interp.error_registers.id, "expect-arg");
    EXPECT_EQ(interp.error_registers.arg1, "back");
    EXPECT_EQ(interp.error_registers.arg2, "series");
    EXPECT_EQ(interp.error_registers.type_list, "series! port!");
}

// A 2x2 image counts four pixels, each stored as four bytes; tail sits at index 4, next at the
// tail stays there, and length? from the tail still answers 4.
TEST(SeriesNatives, ImagesCountPixels)
{
    ScopedChange boot(interp.boot_done, true);
    Value image = make_image(2, 2);
    EXPECT_EQ(call("length?", { image }).integer, 4);
    Value tail = call("tail", { image });
    EXPECT_EQ(tail.index, 4);
    EXPECT_TRUE(call("tail?", { tail }).logic);
    EXPECT_EQ(call("next", { tail }).index, 4);
    EXPECT_EQ(call("length?", { tail }).integer, 4);

    Value second = call("next", { image });
    // Poking position 1 of the image moved to its second pixel writes that pixel and returns the
    // tuple that was poked.
    Value poked = call("poke", { second, make_integer(1), make_tuple(1, 2, 3, 4) });
    EXPECT_EQ(poked.type, TypeId::Tuple);
    // The second pixel starts at byte 4, since each pixel takes four bytes.
    const uint8_t* pixel = image.image->pixels + 4;
    EXPECT_EQ(std::vector<int>(pixel, pixel + 4), (std::vector<int> { 1, 2, 3, 4 }));

    // Pixel reads return four-component tuples; second reads back the bytes just poked.
    Value third = call("third", { image });
    EXPECT_EQ(third.type, TypeId::Tuple);
    EXPECT_EQ(third.count, 4);
    Value got = call("second", { image });
    EXPECT_EQ(std::vector<int>(got.tuple, got.tuple + 4), (std::vector<int> { 1, 2, 3, 4 }));

    // A three-component tuple leaves the pixel opaque; an integer gives its bytes.
    call("poke", { image, make_integer(3), make_tuple(9, 8, 7, 255) });
    // Pixel 3 starts at byte 8, so byte 11 is its fourth byte; the 255 given as the fourth
    // component is stored there as 0.
    EXPECT_EQ(image.image->pixels[8 + 3], 0);
    // The integer is stored low byte first: 0x030201 becomes bytes 1, 2, 3, 0 at pixel 4, which
    // covers bytes 12 to 15.
    call("poke", { image, make_integer(4), make_integer(0x030201) });
    EXPECT_EQ(std::vector<int>(image.image->pixels + 12, image.image->pixels + 16),
        (std::vector<int> { 1, 2, 3, 0 }));
    // Position 5 lies past the four pixels; both poke and pick answer none there instead of
    // raising.
    EXPECT_EQ(call("poke", { image, make_integer(5), make_integer(1) }).type, TypeId::None);
    EXPECT_EQ(call("pick", { image, make_integer(5) }).type, TypeId::None);

    // The copy owns a separate pixel buffer that still holds the byte poked at offset 4.
    Value copy = call("copy", { image });
    EXPECT_NE(copy.image, image.image);
    EXPECT_EQ(copy.image->pixels[4], 1);
    EXPECT_FALSE(call("empty?", { image }).logic);
}

std::string mold(const Value& value)
{
    return form_to_text(value, MoldMode::Mold);
}

// The first value of [text], scanned.
Value scan(const char* text)
{
    // Scans the text into a block and returns its first cell, so the text must scan to at least
    // one value.
    Value block = scan_text(text);
    return block.series->cells[0];
}

// A string positioned at its tail is not empty while the series holds characters; none counts as
// empty, while integer 0 and a path do not.
TEST(SeriesNatives, EmptyLooksAtTheWholeSeries)
{
    Value next_a = call("next", { make_string("a") });
    EXPECT_FALSE(call("empty?", { next_a }).logic);
    EXPECT_TRUE(call("empty?", { make_string("") }).logic);
    EXPECT_TRUE(call("empty?", { make_none() }).logic);
    EXPECT_FALSE(call("empty?", { make_integer(0) }).logic);
    EXPECT_FALSE(call("empty?", { scan("a/b") }).logic);
}

TEST(SeriesNatives, AppendFormsBlocksWithSpacesAndTakesOnlyBlocksOfCells)
{
    Value text = make_string("a");
    // Appending a block to a string forms each element, nested blocks included, with spaces
    // between them: "a" plus [1 2 [3 4]] gives "a1 2 3 4".
    call("append", { text, scan("[1 2 [3 4]]") });
    EXPECT_EQ(mold(text), "\"a1 2 3 4\"");
    Value paren = scan("(1)");
    // Appending an integer to a paren leaves the paren as it was.
    call("append", { paren, make_integer(2) });
    EXPECT_EQ(mold(paren), "(1)");
    Value block = call("next", { scan("[1]") });
    // Appending to a block positioned at index 1 returns it still at index 1, with the new cells
    // at the series' tail.
    Value result = call("append", { block, scan("[2 3]") });
    EXPECT_EQ(result.index, 1);
    EXPECT_EQ(mold(call("head", { result })), "[1 2 3]");
}

TEST(SeriesNatives, ReplaceBuildsANewBlockFromTheHead)
{
    auto replace = [](const char* block, const char* search, const char* with) {
        return mold(call("replace", { scan(block), scan(search), scan(with) }));
    };
    // In these cases a leading a together with the two cells after it becomes x: [a b c d] gives
    // [x d], and [a b c a d e] gives [x x].
    EXPECT_EQ(replace("[a b c d]", "a", "x"), "[x d]");
    EXPECT_EQ(replace("[a b c a d e]", "a", "x"), "[x x]");
    EXPECT_EQ(replace("[1 2 a b]", "a", "x"), "[1 2 a b]");
    Value from_next = call("next", { scan("[a 1 2 3]") });
    // A block positioned past its head is still worked from the head: next of [a 1 2 3] yields [x
    // 3].
    EXPECT_EQ(mold(call("replace", { from_next, scan("a"), scan("x") })), "[x 3]");
    EXPECT_EQ(replace("\"abc\"", "\"a\"", "\"x\""), "\"abc\"");
}

TEST(SeriesSplice, GrowsShrinksAndClips)
{
    Series* s = series_from_text("abcdef");
    // Splice removes bc at position 1 and opens four slots there, returning 1; the slots are then
    // filled with WXYZ.
    int32_t at = series_splice(s, 1, 2, 4);
    EXPECT_EQ(at, 1);
    std::copy_n("WXYZ", 4, s->chars + 1);
    EXPECT_STREQ(s->chars, "aWXYZdef");
    // From "aWXYZdef", removing five at 2 and opening one leaves "aW?f", and the returned start 2
    // receives the dash.
    at = series_splice(s, 2, 5, 1);
    s->chars[at] = '-';
    EXPECT_STREQ(s->chars, "aW-f");
    // A position past the length is clipped to the length, 4, and nothing changes.
    EXPECT_EQ(series_splice(s, 99, 3, 0), 4);
    EXPECT_STREQ(s->chars, "aW-f");
    // A negative position clips to 0 and an oversized count to the whole length, which empties the
    // text and leaves a NUL at 0.
    EXPECT_EQ(series_splice(s, -3, 99, 0), 0);
    EXPECT_EQ(s->length, 0);
    EXPECT_EQ(s->chars[0], 0);

    Series* cells = series_new(SeriesKind::Cells, 2);
    for (int i = 0; i < 4; ++i)
        series_append_cell(cells, make_integer(i));
    // Removing two cells at 1 from 0 1 2 3 leaves 0 3, and the cell slot vacated behind the new
    // length reads as none.
    series_splice(cells, 1, 2, 0);
    ASSERT_EQ(cells->length, 2);
    EXPECT_EQ(cells->cells[1].integer, 3);
    EXPECT_EQ(cells->cells[2].type, TypeId::None); // freed cells hold nothing
}

TEST(SeriesSplice, HugeRequestsRaiseInsteadOfWrapping)
{
    ErrorCatchPoint catch_point;
    Series* s = series_from_text("ab");
    // A request for 2^40 new slots raises no-memory and leaves the length at 2.
    EXPECT_THROW(series_splice(s, 0, 0, int64_t(1) << 40), ErrorSignal);
    EXPECT_EQ(interp.error_registers.id, "no-memory");
    EXPECT_EQ(s->length, 2);
    Value text = make_string("ab");
    // The last two slots pass a true flag and a count of 2^62; the insert raises and the target
    // text keeps "ab".
    EXPECT_THROW(call("insert",
                     { text, make_string("xyz"), make_none(), make_none(), make_none(),
                         make_logic(true), make_integer(int64_t(1) << 62) }),
        ErrorSignal);
    EXPECT_STREQ(text.series->chars, "ab");
}

} // namespace
