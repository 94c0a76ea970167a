// Mold and form: the text of every datatype, the layout of blocks and objects, the
// guards that keep self-containing data finite, and the output natives.

#include "core/context.h"
#include "core/errors.h"
#include "core/function.h"
#include "core/image.h"
#include "core/series.h"
#include "core/stack_guard.h"
#include "core/state.h"
#include "host/registry.h"
#include "text/calendar.h"
#include "text/enbase.h"
#include "text/mold.h"
#include "text/scanner.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace kelpo;

namespace {

// Joins [parts]; `"literal" + std::string` trips a false -Wrestrict in g++ 12.
std::string cat(std::initializer_list<std::string_view> parts)
{
    // Appends each part in order with no separator, so cat({ "{", "ab", "}" }) gives "{ab}"; parts
    // may hold zero bytes, since each is copied by its view's length.
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}

// Both helpers go through form_to_text and differ only in the mode, so every case can check the
// mold and the form of one value side by side.
std::string mold(const Value& value)
{
    return form_to_text(value, MoldMode::Mold);
}
std::string form(const Value& value)
{
    return form_to_text(value, MoldMode::Form);
}

// A block-like value of [type] holding [cells]; [breaks] lists the positions whose
// cells carry a new-line flag.
Value block_of(std::initializer_list<Value> cells, std::initializer_list<int> breaks = {},
    bool tail_break = false, TypeId type = TypeId::Block)
{
    // Cells are appended in order; the series is not reused, so each call returns an independent
    // block.
    Value block = make_block_of(type, 8);
    for (const Value& cell : cells)
        series_append_cell(block.series, cell);
    // Break positions are zero-based cell indexes: { 1 } flags the second cell, which molds as "[a
    // \n    b\n]".
    for (int at : breaks)
        series_set_new_line(block.series, at, true);
    // The tail flag stands for a line break after the last cell; on an empty block it gives
    // "[\n]".
    block.series->tail_new_line = tail_break;
    return block;
}

Value word(const char* name)
{
    return make_word(TypeId::Word, name);
}

// A negative [seconds] means no time part; [zone] counts minutes, so 330 molds as +5:30 and -480
// as -8:00.
Value date(
    int year, int month, int day, int64_t seconds = -1, int32_t nanoseconds = 0, int zone = 0)
{
    DatePayload payload {};
    payload.day = days_from_civil(year, month, day);
    // has_time comes from the sign of [seconds] alone, so seconds of 0 still give a time, as in
    // 7-Jun-0005/0:00.
    payload.has_time = seconds >= 0;
    payload.seconds = seconds < 0 ? 0 : seconds;
    payload.nanoseconds = nanoseconds;
    payload.zone = int16_t(zone);
    // A zone of 0 is taken as no zone, so this helper cannot build a date with an explicit +0:00
    // zone.
    payload.has_zone = zone != 0;
    return make_date(payload);
}

// Takes any count of components, including none, which lets the tests reach the padding of short
// tuples and the ten-component case.
Value tuple(std::initializer_list<uint8_t> bytes)
{
    return make_tuple_bytes(bytes.begin(), int(bytes.size()));
}

// Fields go into a fresh context with no parent, in the order given; that order is the order mold
// writes them in.
Value object_of(std::initializer_list<std::pair<const char*, Value>> fields)
{
    Context* context = context_new(nullptr);
    for (const auto& [name, value] : fields)
        context_append(context, name, value);
    return make_object(context);
}

// One expected pair per value: the molded text, meant to scan back, and the formed text, meant for
// display.
struct TextCase {
    Value value;
    std::string molded;
    std::string formed;
};

// Each failure message shows the other expected text of the same case, which tells apart cases
// whose values print alike.
void expect_texts(const std::vector<TextCase>& cases)
{
    for (const TextCase& c : cases) {
        EXPECT_EQ(mold(c.value), c.molded) << "form: " << c.formed;
        EXPECT_EQ(form(c.value), c.formed) << "mold: " << c.molded;
    }
}

// A fresh global context, with system/options/binary-base set when [base] is not 0.
class MoldGlobals : public ::testing::Test {
protected:
    // Resets interpreter state before each test, so a system object set by one test cannot change
    // how another test molds binaries.
    void SetUp() override
    {
        state_reset();
        global_context = context_new(nullptr);
        current_context = global_context;
    }
    // Builds system/options/binary-base as nested objects and sets system anew on each call,
    // replacing the earlier setting.
    void set_binary_base(int base)
    {
        Value options = object_of({ { "binary-base", make_integer(base) } });
        context_set(global_context, "system", object_of({ { "options", options } }));
    }
};

} // namespace

TEST(Mold, Scalars)
{
    // Worked readings of the cases: money counts ten-thousandths and is cut, not rounded, to
    // cents, so 19990 is $1.99 and 1234567 is $123.45; decimals keep a point or an exponent and
    // the sign of -0.0; 123456789012345678.0 keeps fifteen significant digits; chars use caret
    // escapes, with ^(1E) where no short escape exists.
    expect_texts({
        { make_none(), "none", "none" },
        { make_unset(), "unset", "unset" },
        { make_logic(false), "false", "false" },
        { make_integer(100), "100", "100" },
        { make_integer(std::numeric_limits<int64_t>::min()), "-9223372036854775808",
            "-9223372036854775808" },
        { make_decimal(1.0), "1.0", "1.0" },
        { make_decimal(0.1), "0.1", "0.1" },
        { make_decimal(-0.0), "-0.0", "-0.0" },
        { make_decimal(1e20), "1e+20", "1e+20" },
        { make_decimal(123456789012345678.0), "1.23456789012346e+17", "1.23456789012346e+17" },
        { make_decimal(INFINITY), "inf", "inf" },
        { make_char('a'), "#\"a\"", "a" },
        { make_char('"'), "#\"^\"\"", "\"" },
        { make_char('\n'), "#\"^/\"", "\n" },
        { make_char(0), "#\"^@\"", std::string(1, '\0') },
        { make_char(27), "#\"^[\"", "\x1b" },
        { make_char(30), "#\"^(1E)\"", "\x1e" },
        { make_char('^'), "#\"^^\"", "^" },
        { make_char(127), "#\"^~\"", "\x7f" },
        { make_char(0xE9), "#\"\xE9\"", "\xE9" },
        { make_tuple(1, 2, 3, 255), "1.2.3", "1.2.3" },
        { make_tuple(1, 2, 3, 4), "1.2.3.4", "1.2.3.4" },
        { tuple({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }), "1.2.3.4.5.6.7.8.9.10",
            "1.2.3.4.5.6.7.8.9.10" },
        { tuple({}), "0.0.0", "0.0.0" },
        // Fewer than three components would read back as a number.
        { tuple({ 1, 2 }), "1.2.0", "1.2.0" },
        { make_pair(10, -20), "10x-20", "10x-20" },
        { make_money(19990), "$1.99", "$1.99" },
        { make_money(-15000), "-$1.50", "-$1.50" },
        { make_money(0), "$0.00", "$0.00" },
        { make_money(1234567), "$123.45", "$123.45" },
        { make_datatype(TypeId::Integer), "integer!", "integer" },
        { make_datatype(TypeId::Port), "port!", "port" },
        { make_word(TypeId::Word, "abc"), "abc", "abc" },
        { make_word(TypeId::SetWord, "abc"), "abc:", "abc" },
        { make_word(TypeId::GetWord, "abc"), ":abc", "abc" },
        { make_word(TypeId::LitWord, "abc"), "'abc", "abc" },
        { make_word(TypeId::Refinement, "abc"), "/abc", "abc" },
    });
}

TEST(Mold, TimesAndDates)
{
    // Times are given in seconds, plus nanoseconds: 5400 is 1:30, and zero seconds are left out;
    // 250000000 ns is written .25 with trailing zeros trimmed; hours have no upper bound, so
    // 360000 is 100:00.
    expect_texts({
        { make_time(5400), "1:30", "1:30" },
        { make_time(0, 250000000), "0:00:00.25", "0:00:00.25" },
        { make_time(5405, 500000000), "1:30:05.5", "1:30:05.5" },
        { make_time(3661), "1:01:01", "1:01:01" },
        { make_time(0), "0:00", "0:00" },
        { make_time(360000), "100:00", "100:00" },
        { make_time(-5400), "-1:30", "-1:30" },
        { make_time(-90), "-0:01:30", "-0:01:30" },
        // Minus half a second, whichever way the nanoseconds carry the sign.
        { make_time(-1, 500000000), "-0:00:00.5", "-0:00:00.5" },
        { make_time(0, -500000000), "-0:00:00.5", "-0:00:00.5" },
        { date(2000, 1, 1), "1-Jan-2000", "1-Jan-2000" },
        { date(2000, 1, 1, 36000, 0, 330), "1-Jan-2000/10:00+5:30", "1-Jan-2000/10:00+5:30" },
        { date(1999, 12, 31, 37815, 500000000, -480), "31-Dec-1999/10:30:15.5-8:00",
            "31-Dec-1999/10:30:15.5-8:00" },
        { date(2024, 2, 29, 59, 0, -30), "29-Feb-2024/0:00:59-0:30", "29-Feb-2024/0:00:59-0:30" },
        { date(5, 6, 7, 0), "7-Jun-0005/0:00", "7-Jun-0005/0:00" },
        // A zone without a time is kept: the scanner reads it and it takes part in
        // comparing dates.
        { date(2000, 1, 1, -1, 0, 300), "1-Jan-2000+5:00", "1-Jan-2000+5:00" },
    });
}

// The cases show the choice: braces once the text holds a double quote, is longer than 50
// characters (51 x's switch) or has three or more line feeds (two stay quoted as ^/).
TEST(Mold, StringsChooseQuotesOrBraces)
{
    std::string fifty_one(51, 'x');
    std::string long_open = std::string(60, 'x') + "{";
    std::string long_both = std::string(60, 'x') + "{}";
    std::string long_crossed = std::string(60, 'x') + "}{";
    // std::string_view("", 1) covers the literal's terminating zero, so this text ends in a zero
    // byte, written ^@ even inside braces.
    std::string long_caret = cat({ std::string(60, 'x'), "^", std::string_view("", 1) });
    struct Case {
        std::string text;
        std::string molded;
    };
    // Inside braces an unbalanced brace is escaped with a caret; "}{" has balanced counts but
    // would close the string early, so both of its braces are escaped.
    const Case cases[] = {
        { "abc", "\"abc\"" },
        { "", "\"\"" },
        { "a\"b", "{a\"b}" },
        { fifty_one, cat({ "{", fifty_one, "}" }) },
        { "a\nb\nc", "\"a^/b^/c\"" },
        { "a\nb\nc\nd", "{a\nb\nc\nd}" },
        { "a{b", "\"a{b\"" },
        { long_open, cat({ "{", std::string(60, 'x'), "^{}" }) },
        { long_both, cat({ "{", long_both, "}" }) },
        // Balanced counts that do not nest would end the string early.
        { long_crossed, cat({ "{", std::string(60, 'x'), "^}^{}" }) },
        { long_caret, cat({ "{", std::string(60, 'x'), "^^^@}" }) },
        { "tab\there", "\"tab^-here\"" },
        { "cr\r", "\"cr^M\"" },
        { "rs\x1e", "\"rs^(1E)\"" },
        { "caret^", "\"caret^^\"" },
        { "del\x7f", "\"del^~\"" },
        { "\xE9t\xE9", "\"\xE9t\xE9\"" },
    };
    for (const Case& c : cases) {
        Value string = make_string(c.text);
        EXPECT_EQ(mold(string), c.molded);
        EXPECT_EQ(form(string), c.text);
    }
    // Mold starts at the value's index: from index 3 of "abcdef" only "def" is written.
    Value tail = make_string("abcdef");
    tail.index = 3;
    EXPECT_EQ(mold(tail), "\"def\"");
    // An index past the length (10 against 6) molds as an empty string instead of failing.
    tail.index = 10;
    EXPECT_EQ(mold(tail), "\"\"");
}

TEST(Mold, StringKinReadBack)
{
    std::string long_name(511, 'f');
    std::string thirty(30, 'i');
    // Each string kind has its own escapes: files fall back to quotes for spaces, carets and
    // quotes; URLs and emails write unsafe bytes as ^(hex); an issue of six hex digits gets
    // brackets while five does not; only tags keep their delimiters when formed.
    expect_texts({
        { make_string_of(TypeId::File, "dir/a.txt"), "%dir/a.txt", "dir/a.txt" },
        { make_string_of(TypeId::File, ""), "%", "" },
        { make_string_of(TypeId::File, "a b"), "%\"a b\"", "a b" },
        { make_string_of(TypeId::File, "a^b"), "%\"a^^b\"", "a^b" },
        { make_string_of(TypeId::File, "q\"(x)"), "%\"q^\"(x)\"", "q\"(x)" },
        { make_string_of(TypeId::File, long_name), cat({ "%\"", long_name, "\"" }), long_name },
        { make_string_of(TypeId::Url, "http://a.b/c?d=^e"), "http://a.b/c?d=^e",
            "http://a.b/c?d=^e" },
        { make_string_of(TypeId::Url, "http://a b/[c]"), "http://a^(20)b/^(5B)c^(5D)",
            "http://a b/[c]" },
        { make_string_of(TypeId::Url, "http://a/%20^^^(x"), "http://a/%20^^^^^^^(28)x",
            "http://a/%20^^^(x" },
        { make_string_of(TypeId::Email, "a b@c"), "a^(20)b@c", "a b@c" },
        { make_string_of(TypeId::Email, "who@where.org"), "who@where.org", "who@where.org" },
        { make_string_of(TypeId::Issue, "abc^"), "#abc^", "abc^" },
        { make_string_of(TypeId::Issue, ""), "#", "" },
        { make_string_of(TypeId::Issue, "none"), "#none", "none" },
        { make_string_of(TypeId::Issue, "FF8000"), "#[FF8000]", "FF8000" },
        { make_string_of(TypeId::Issue, "FF800"), "#FF800", "FF800" },
        { make_string_of(TypeId::Issue, "a b"), "#[a b]", "a b" },
        { make_string_of(TypeId::Issue, "a]b"), "#a^(5D)b", "a]b" },
        { make_string_of(TypeId::Issue, std::string("a\0b", 3)), "#a^(00)b",
            std::string("a\0b", 3) },
        { make_string_of(TypeId::Issue, "a^^b"), "#[a^^b]", "a^^b" },
        { make_string_of(TypeId::Issue, cat({ thirty, "]^" })), cat({ "#", thirty, "^(5D)^" }),
            cat({ thirty, "]^" }) },
        { make_string_of(TypeId::Tag, "a href=x"), "<a href=x>", "<a href=x>" },
        { make_string_of(TypeId::Tag, "b^c"), "<b^c>", "<b^c>" },
        { make_string_of(TypeId::Tag, std::string("a\0^\0", 4)), "<a^(00)^^^(00)>",
            std::string("<a\0^\0>", 6) },
        { make_string_of(TypeId::Tag, "x^(41)^(00)"), "<x^(41)^^(00)>", "<x^(41)^(00)>" },
    });
}

TEST(Mold, BlockLayoutFollowsNewLineFlags)
{
    Value a = word("a"), b = word("b"), c = word("c");
    // Formed blocks lose every bracket and line break, nested ones too, while parens keep theirs.
    // Molded, a flag puts a line break before its cell, indenting four spaces per depth, and then
    // the closing bracket sits on its own line at the parent's indent.
    expect_texts({
        { block_of({}), "[]", "" },
        { block_of({}, {}, true), "[\n]", "" },
        { block_of({ a, b }), "[a b]", "a b" },
        { block_of({ a, b }, { 1 }), "[a \n    b\n]", "a b" },
        { block_of({ a, b }, { 0 }), "[\n    a b\n]", "a b" },
        { block_of({ a, b }, {}, true), "[a b\n]", "a b" },
        { block_of({ a, block_of({ b, c }, { 1 }) }), "[a [b \n        c\n    ]]", "a b c" },
        { block_of({ a, block_of({ b }), make_string("s") }, { 1 }), "[a \n    [b] \"s\"\n]",
            "a b s" },
        { block_of({ a, block_of({ b, c }, {}, false, TypeId::Paren) }), "[a (b c)]", "a (b c)" },
        { block_of({ a, b }, {}, false, TypeId::Paren), "(a b)", "(a b)" },
    });
    // Index 1 skips both the first cell and its flag at position 0, so no line break is written.
    Value positioned = block_of({ a, b, c }, { 0 });
    positioned.index = 1;
    EXPECT_EQ(mold(positioned), "[b c]");
}

TEST(Mold, Paths)
{
    Value paren = block_of({ word("b") }, {}, false, TypeId::Paren);
    // A decimal segment gets a point added in mold only ("1.0e+20") so it is not read back as a
    // word; money has no path form and shows as "?".
    expect_texts({
        { block_of({ word("a"), word("b") }, {}, false, TypeId::Path), "a/b", "a/b" },
        { block_of({ word("a"), word("b") }, {}, false, TypeId::GetPath), ":a/b", ":a/b" },
        { block_of({ word("a"), word("b") }, {}, false, TypeId::LitPath), "'a/b", "'a/b" },
        { block_of({ word("a"), word("b") }, {}, false, TypeId::SetPath), "a/b:", "a/b:" },
        { block_of({ word("a"), make_integer(1), make_decimal(2.5), make_pair(3, 4) }, {}, false,
              TypeId::Path),
            "a/1/2.5/3x4", "a/1/2.5/3x4" },
        { block_of({ word("a"), paren, make_string("s"), make_word(TypeId::GetWord, "c") }, {},
              false, TypeId::Path),
            "a/(b)/\"s\"/:c", "a/(b)/\"s\"/:c" },
        // A segment with an exponent but no point would read back as a word.
        { block_of({ word("a"), make_decimal(1e20) }, {}, false, TypeId::Path), "a/1.0e+20",
            "a/1e+20" },
        { block_of({ word("a"), make_money(100) }, {}, false, TypeId::Path), "a/?", "a/?" },
        { block_of({}, {}, false, TypeId::SetPath), ":", ":" },
    });
    // Unlike blocks, a path molds whole from its head: index 1 still gives "a/b".
    Value positioned = block_of({ word("a"), word("b") }, {}, false, TypeId::Path);
    positioned.index = 1;
    EXPECT_EQ(mold(positioned), "a/b");
}

TEST(Mold, ObjectsAndTheirIndentation)
{
    Value object = object_of({ { "self", make_none() }, { "a", make_integer(1) },
        { "b", word("w") }, { "c", block_of({ word("x") }) } });
    // The "self" field is never written; words are molded as lit-words ('w) so they read back as
    // words, while form writes them bare, one unindented field per line.
    expect_texts({
        { object, "make object! [\n    a: 1\n    b: 'w\n    c: [x]\n]", "a: 1\nb: w\nc: [x]\n" },
        { object_of({}), "make object! [\n]", "" },
        { block_of({ object_of({ { "a", make_integer(1) } }) }),
            "[make object! [\n        a: 1\n    ]]", "a: 1\n" },
    });
}

TEST(Mold, SelfContainingDataEnds)
{
    // Appending the object to its own context makes it hold itself; the inner occurrence is cut to
    // "make object! [...]".
    Value object = object_of({ { "a", make_integer(1) } });
    context_append(object.context, "me", object);
    EXPECT_EQ(mold(object), "make object! [\n    a: 1\n    me: make object! [...]\n]");
    EXPECT_EQ(form(object), "a: 1\nme: make object! [...]\n");

    // A block appended into itself molds its inner occurrence as "[...]" and forms it as "...".
    Value block = block_of({ word("a") });
    series_append_cell(block.series, block);
    EXPECT_EQ(mold(block), "[a [...]]");
    EXPECT_EQ(form(block), "a ...");

    // A ring of more objects than the guard holds.
    std::vector<Value> ring;
    // Two hundred objects in a ring, each field pointing to the next; the guard cannot hold all of
    // them, yet the text must still end with a cut marker.
    for (int i = 0; i < 200; ++i)
        ring.push_back(object_of({}));
    for (int i = 0; i < 200; ++i)
        context_append(ring[i].context, "next", ring[(i + 1) % 200]);
    EXPECT_NE(mold(ring[0]).find("make object! [...]"), std::string::npos);

    // A chain that fills the guard, ending in a pair of objects holding each other:
    // neither is on the guard, yet the text ends.
    Value x = object_of({}), y = object_of({});
    context_append(x.context, "y", y);
    context_append(y.context, "x", x);
    Value chain = x;
    // Eighty wrappers around the pair x and y fill the guard before the pair is reached; the "..."
    // found below shows the text ended anyway.
    for (int i = 0; i < 80; ++i)
        chain = object_of({ { "inner", chain } });
    std::string text = mold(chain);
    EXPECT_NE(text.find("..."), std::string::npos);
    // The 64th object fills the guard; the object inside it is written without being
    // pushed and must not pop the 64th object's entry on the way out.
    Value last = object_of({ { "b", object_of({}) } });
    // The self-reference in `last` is what later shows that its guard entry survived the writing
    // of field b.
    context_append(last.context, "me", last);
    chain = last;
    for (int i = 0; i < 63; ++i)
        chain = object_of({ { "inner", chain } });
    text = mold(chain);
    EXPECT_NE(text.find("me: make object! [...]"), std::string::npos);
    size_t objects = 0;
    for (size_t at = text.find("make object!"); at != std::string::npos;
         at = text.find("make object!", at + 1))
        ++objects;
    // Counting "make object!": 63 wrappers, `last`, the object in b, and the cut "me: make object!
    // [...]", so 63 + 3.
    EXPECT_EQ(objects, 63u + 3u);
    // After a full guard, a later mold starts from an empty one.
    EXPECT_EQ(mold(object_of({ { "a", make_integer(1) } })), "make object! [\n    a: 1\n]");

    // Nesting far beyond any text is cut short, not followed down the host stack.
    Value deep = block_of({});
    // One hundred thousand nested blocks; mold must end with a "[...]" cut, and the mold after it
    // must still give plain "[a]".
    for (int i = 0; i < 100000; ++i)
        deep = block_of({ deep });
    text = mold(deep);
    EXPECT_NE(text.find("[...]"), std::string::npos);
    EXPECT_EQ(mold(block_of({ word("a") })), "[a]");
}

// Mold also runs inside error reports, near the end of the stack: it leaves contents
// out instead of raising.
TEST(Mold, ShortStackCutsContentsWithoutRaising)
{
    Value deep = block_of({});
    for (int i = 0; i < 3000; ++i)
        deep = block_of({ deep });
    // The limit is saved and restored around the call so later tests run with the normal stack
    // limit.
    uintptr_t saved = detail::stack_limit;
    // Shrinks the stack budget to 64 KB so that 3000 levels of nesting reach the limit during the
    // mold.
    stack_guard_init(64 * 1024);
    std::string text = mold(deep);
    detail::stack_limit = saved;
    // The text is symmetric, opening brackets, the cut, then closing brackets, so the "[...]"
    // marker sits at its middle.
    EXPECT_EQ(text.substr(text.size() / 2 - 2, 5), "[...]");
    // Fewer than 3000 characters means not every level was written out.
    EXPECT_LT(text.size(), 3000u);
}

TEST_F(MoldGlobals, BinariesFollowTheBaseSetting)
{
    // i * 7 wraps modulo 256 in uint8_t, which gives varied bytes; the first 32 form one hex line
    // and the 33rd starts another.
    std::vector<uint8_t> bytes(33);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(i * 7);
    std::string hex32, hex33;
    for (size_t i = 0; i < 33; ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
        (i < 32 ? hex32 : hex33) += pair;
    }
    Value abc = make_binary("abc", 3);
    // Hex, the default, has no base prefix; three bytes stay on one line, while 32 bytes already
    // go on a line of their own between "#{\n" and "\n}".
    expect_texts({
        { make_binary(nullptr, 0), "#{}", "#{}" },
        { abc, "#{616263}", "#{616263}" },
        { make_binary(bytes.data(), 32), cat({ "#{\n", hex32, "\n}" }),
            cat({ "#{\n", hex32, "\n}" }) },
        { make_binary(bytes.data(), 33), cat({ "#{\n", hex32, "\n", hex33, "\n}" }),
            cat({ "#{\n", hex32, "\n", hex33, "\n}" }) },
    });
    // As with strings, the binary molds from its index: "abc" from 1 is #{6263}.
    abc.index = 1;
    EXPECT_EQ(mold(abc), "#{6263}");

    // Base 64 takes a "64#" prefix; "abc" encodes to YWJj.
    set_binary_base(64);
    EXPECT_EQ(mold(make_binary("abc", 3)), "64#{YWJj}");
    std::string fifty(50, 'a');
    std::string line;
    for (int i = 0; i < 16; ++i)
        line += "YWFh";
    // 48 bytes to a line of 64 characters; the short last line ends with a line feed too.
    EXPECT_EQ(mold(make_binary(fifty.data(), 50)), cat({ "64#{\n", line, "\nYWE=\n}" }));
    // Base 2 writes eight digits per byte under a "2#" prefix.
    set_binary_base(2);
    EXPECT_EQ(mold(make_binary("a", 1)), "2#{01100001}");
    // Base 8 is not one of the encodings, so output falls back to plain hex with no prefix.
    set_binary_base(8);
    EXPECT_EQ(mold(make_binary("a", 1)), "#{61}");
}

TEST(Mold, ImagesBitsetsErrorsAndFunctions)
{
    // Pixels take four bytes each, so index 4 * 10 + 2 is the third byte of the eleventh pixel,
    // 0x80.
    Value image = make_image(11, 1);
    image.image->pixels[0] = 0xFF;
    image.image->pixels[4 * 10 + 2] = 0x80;
    // Six hex digits per pixel and ten pixels per line: the first pixel, nine zero pixels, a line
    // break, then the eleventh.
    std::string rgb = cat({ "FF0000", std::string(9 * 6, '0'), "\n000080" });
    EXPECT_EQ(mold(image), cat({ "make image! [11x1 #{\n", rgb, "\n}]" }));
    // A nonzero fourth byte adds a second binary of two digits per pixel: 7F, nine zero pixels (18
    // zeros), then "00" on the next line.
    image.image->pixels[3] = 0x7F;
    EXPECT_EQ(mold(image),
        cat({ "make image! [11x1 #{\n", rgb, "\n} #{\n7F", std::string(18, '0'), "\n00\n}]" }));

    // Each bitset byte is written as two hex digits: 0xA5 plus 62 zeros makes 64 digits, or 32
    // bytes.
    Value bits = make_bitset();
    bits.series->bytes[0] = 0xA5;
    EXPECT_EQ(mold(bits), cat({ "make bitset! #{\nA5", std::string(62, '0'), "\n}" }));

    // The id and its argument are joined by a space and molded as one string, so the argument's
    // quotes are escaped as ^".
    ErrorRecord error {};
    error.code = 300;
    error.id = "no-value";
    error.args[0] = "say \"hi\"";
    EXPECT_EQ(mold(make_error_value(&error)), "make error! \"no-value say ^\"hi^\"\"");
    // An error with no id or arguments still forms as make error! with an empty string.
    ErrorRecord empty {};
    EXPECT_EQ(form(make_error_value(&empty)), "make error! \"\"");

    FunctionRecord function {};
    function.spec = block_of({ word("a") });
    function.body = block_of({ word("print"), word("a") });
    EXPECT_EQ(mold(make_function_value(TypeId::Function, &function)), "func [a][print a]");
    // A function with no record, a native and an op have no source form here and mold as
    // "?function", "?native" and "?".
    EXPECT_EQ(mold(make_function_value(TypeId::Function, nullptr)), "?function");
    EXPECT_EQ(mold(make_native(&function)), "?native");
    Value op {};
    op.type = TypeId::Op;
    EXPECT_EQ(mold(op), "?");
}

TEST(Mold, PortsWriteTheirFortyFiveFields)
{
    // The __port field marks the object as a port; fields not given are written as none and every
    // double-underscore field stays hidden.
    Value port = object_of({ { "scheme", word("tcp") }, { "rts-cts", make_logic(true) },
        { "__port", make_logic(true) }, { "__kind", word("tcp") }, { "__sys", make_integer(1) } });
    std::string text = mold(port);
    EXPECT_EQ(text.rfind("make port! [\n    scheme: 'tcp\n    host: none\n", 0), 0u);
    EXPECT_NE(text.find("\n    rts-cts: true\n    user-data: none\n    awake: none\n]"),
        std::string::npos);
    EXPECT_EQ(text.find("__"), std::string::npos);
    // One line for "make port! [" and one for each of the 45 fields gives 46 line feeds.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 46);
    std::string formed = form(port);
    EXPECT_EQ(formed.rfind("scheme: tcp\nhost: none\n", 0), 0u);
    // The last 13 characters hold the final field and its line feed; form writes no closing
    // bracket.
    EXPECT_EQ(formed.substr(formed.size() - 13), "\nawake: none\n");
}

TEST(MoldEnbase, EncodesTheThreeBases)
{
    struct Case {
        const char* bytes;
        int base;
        const char* text;
    };
    const Case cases[] = {
        { "abc", 64, "YWJj" },
        { "ab", 64, "YWI=" },
        { "a", 64, "YQ==" },
        { "", 64, "" },
        { "a", 16, "61" },
        { "\xFF\x01", 16, "FF01" },
        { "a", 2, "01100001" },
        { "abc", 3, "YWJj" },
    };
    // Each case writes into a fresh series; base 3 is not an encoding and falls back to base 64,
    // so "abc" gives YWJj as it does at base 64.
    for (const Case& c : cases) {
        Series* out = series_new(SeriesKind::Chars, 1);
        size_t length = std::char_traits<char>::length(c.bytes);
        enbase_append(out, reinterpret_cast<const uint8_t*>(c.bytes), length, c.base);
        EXPECT_EQ(std::string(out->chars, size_t(out->length)), c.text);
        // enbase_length must predict the written length exactly from the byte count, without
        // encoding: 3 bytes at base 2 is 24.
        EXPECT_EQ(enbase_length(length, c.base), std::char_traits<char>::length(c.text));
    }
}

TEST(MoldNatives, MoldOnlyReformRejoinJoin)
{
    // Calls the native's handler directly with the given arguments and forms the result, or says
    // when the result is not a string.
    auto call = [](const char* native, std::vector<Value> args) {
        Value result {};
        native_handler(find_native(native))(result, Args(args.data(), int(args.size())));
        return result.type == TypeId::String ? form(result) : std::string("not a string");
    };
    Value block = block_of({ word("a"), make_string("b c"), make_integer(1) });
    // A true second argument drops the outer brackets; none keeps them, as does giving the value
    // alone.
    EXPECT_EQ(call("mold", { block, make_logic(true), make_none(), make_none() }), "a \"b c\" 1");
    EXPECT_EQ(call("mold", { block, make_none() }), "[a \"b c\" 1]");
    EXPECT_EQ(call("mold", { make_integer(5), make_logic(true) }), "5");
    EXPECT_EQ(call("mold", { block }), "[a \"b c\" 1]");
    EXPECT_EQ(call("form", { block }), "a b c 1");
    EXPECT_EQ(call("reform", { block }), "a b c 1");
    EXPECT_EQ(call("rejoin", { block }), "ab c1");
    EXPECT_EQ(call("join", { block }), "ab c1");
    // Rejoin and join run values together with no spaces, "ab c1"; an integer alone joins to an
    // empty string.
    EXPECT_EQ(call("join", { make_integer(5) }), "");
}

// ---- Round trips through the scanner --------------------------------------------------

namespace {

// The first value scanned from [text].
Value scan_one_value(const std::string& text)
{
    // Scanning yields a block; an empty scan gives unset instead of reading cell 0.
    Value block = scan_text(text);
    return block.series->length > 0 ? block.series->cells[0] : make_unset();
}

// True when [a] and [b] hold the same payload, series compared by their contents from
// their positions.
bool same_payload(const Value& a, const Value& b)
{
    if (a.type != b.type)
        return false;
    switch (a.type) {
    case TypeId::Integer:
    case TypeId::Money:
        return a.integer == b.integer;
    case TypeId::Decimal:
        // The sign bit is compared too, because -0.0 == 0.0 but they mold differently.
        return a.decimal == b.decimal && std::signbit(a.decimal) == std::signbit(b.decimal);
    case TypeId::Char:
        return a.character == b.character;
    case TypeId::Pair:
        return a.pair.x == b.pair.x && a.pair.y == b.pair.y;
    case TypeId::Tuple:
        return a.count == b.count && std::equal(a.tuple, a.tuple + a.count, b.tuple);
    case TypeId::Time: {
        // The same span, whichever of seconds and nanoseconds carries a negative sign.
        auto span
            = [](const TimePayload& t) { return __int128(t.seconds) * 1000000000 + t.nanoseconds; };
        // __int128 keeps seconds * 10^9 from overflowing; the span puts -1 s + 500000000 ns and 0
        // s - 500000000 ns both at -500000000.
        return span(a.time) == span(b.time);
    }
    case TypeId::Date:
        return a.date.day == b.date.day && a.date.has_time == b.date.has_time
            && a.date.seconds == b.date.seconds && a.date.nanoseconds == b.date.nanoseconds
            && a.date.zone == b.date.zone;
    case TypeId::Word:
    case TypeId::SetWord:
    case TypeId::GetWord:
    case TypeId::LitWord:
    case TypeId::Refinement:
        return a.word.symbol == b.word.symbol;
    // Only the bytes from each index onward are compared, matching what mold writes.
    case TypeId::Binary: {
        std::string_view x(reinterpret_cast<const char*>(a.series->bytes) + a.index,
            size_t(a.series->length - a.index));
        std::string_view y(reinterpret_cast<const char*>(b.series->bytes) + b.index,
            size_t(b.series->length - b.index));
        return x == y;
    }
    default:
        // String kinds are compared by their formed text, which holds their content without
        // delimiters or escapes.
        if (is_string_type(a.type))
            return form(a) == form(b);
        // Block kinds must have the same count of cells from their indexes and match cell by cell,
        // recursively.
        if (is_block_type(a.type)) {
            int32_t n = a.series->length - a.index;
            if (n != b.series->length - b.index)
                return false;
            for (int32_t i = 0; i < n; ++i)
                if (!same_payload(a.series->cells[a.index + i], b.series->cells[b.index + i]))
                    return false;
            return true;
        }
        // Every other type counts as a match once the types agree.
        return true;
    }
}

} // namespace

// Source text of every literal form and layout rule: the mold of the scan scans back to
// values that mold to the same text.
TEST(MoldRoundTrip, CorpusMoldsStably)
{
    // Each line is a block of literals; the first mold may normalise the source, so only the
    // second mold is compared with the first, which shows that molded text is a fixed point.
    const char* corpus[] = {
        "1 -5 +7 0 9223372036854775807 -9223372036854775808",
        "1.5 -0.25 1.0 1e+20 1.5e-07 .5 -.5 0.1 123456789012345678.0",
        "$1.99 $-1.50 -$1.50 +$2 $0.00 $1234.56 $1.999",
        "1:30 0:00:00.25 1:30:05.5 -1:30 -0:01:30 100:00 12:00AM 1:00PM 0:00:00.000000001",
        "1-Jan-2000 1-Jan-2000/10:00+5:30 31-Dec-1999/10:30:15.5-8:00 2000-01-01T10:00Z",
        "1-Jan-2000+5:00 29-Feb-2024/0:00:59-0:30 7-Jun-0005/0:00 1/jan/2000",
        "1.2.3 1.2.3.4 1.2.3.4.5.6.7.8.9.10 #FF8000 256.300.1",
        "10x20 -1x-2 10x20.5",
        "#\"a\" #\"^\"\" #\"^/\" #\"^@\" #\"^(1E)\" #\"^^\" #\"^~\" #\"^(tab)\" #\"\xE9\" #\"{\"",
        "\"abc\" \"\" {a\"b} \"a^/b\" {a{b}c} {a^}b} \"tab^-x\" \"^(1E)\" \"^@\" {}{}",
        "{line one\nline two\nline three\nfour} {^{ unbalanced} {}{ crossed}",
        "\"012345678901234567890123456789012345678901234567890123456789\"",
        "%a/b.txt % %\"a b\" %\"a^^b\" %\"q^\"x\" %.hidden",
        "http://a.b/c?d=^e who@where.org ftp://u:p@h/x",
        "#abc # #none #[FF8000] #[a b] #[none] #[true] #[false] #abc^def",
        "<a href=x> <b^c> <x\ny>",
        ("#{} #{616263} 64#{YWJj} "
         "#{000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F20}"),
        "[] [a b] [a\nb] [\n] [a [b\nc]] (a b) [\na\n] [a\n\n] [[[[]]]] [a (b\nc) d]",
        "[\n    a: 1\n    b: [\n        c\n    ]\n]",
        "a/b/c :a/b 'a/b a/b: a/1/2.5/3x4 a/(b)/\"s\"/:c a/'b",
        "a a: :a 'a /a + - < <= <> a:b / // /1",
        "none true false",
    };
    for (const char* text : corpus) {
        std::string first = mold(scan_text(text));
        // The first text molds a whole block, so its first scanned value is that block itself.
        std::string second = mold(scan_one_value(first));
        EXPECT_EQ(second, first) << "source: " << text;
    }
}

// Random values of every type with a literal form mold to text that scans back to the
// same payload.
TEST(MoldRoundTrip, RandomValuesScanBack)
{
    // A fixed seed makes every run draw the same values, so a failure repeats.
    std::mt19937_64 random(20261212);
    // below(0) returns 0 instead of taking a remainder by zero; between is inclusive at both ends.
    auto below = [&](uint64_t n) { return n ? random() % n : 0; };
    auto between
        = [&](int64_t low, int64_t high) { return low + int64_t(below(uint64_t(high - low + 1))); };
    // Draws bytes in [low, high] and skips any in [avoid] until [length] bytes are kept.
    auto bytes = [&](size_t length, int low, int high, std::string_view avoid = {}) {
        std::string text;
        while (text.size() < length) {
            char c = char(between(low, high));
            if (avoid.find(c) == std::string_view::npos)
                text += c;
        }
        return text;
    };
    const std::string_view delimiters("\t\n\r \"()[]{};", 12);
    std::vector<Value> values;
    for (int round = 0; round < 300; ++round) {
        values.push_back(make_integer(int64_t(random())));
        char digits[40];
        // A random mantissa with an exponent between -30 and 30, read by strtod, spreads decimals
        // over many magnitudes.
        std::snprintf(digits, sizeof digits, "%lld.%llde%d", (long long)between(-999999, 999999),
            (long long)between(0, 999999999), int(between(-30, 30)));
        values.push_back(make_decimal(std::strtod(digits, nullptr)));
        values.push_back(make_char(int(below(256))));
        std::vector<uint8_t> components(size_t(between(3, 10)));
        for (uint8_t& c : components)
            c = uint8_t(below(256));
        values.push_back(make_tuple_bytes(components.data(), int(components.size())));
        values.push_back(
            make_pair(between(-1000000000, 1000000000), between(-1000000000, 1000000000)));
        // Money counts ten-thousandths and mold keeps only cents, so multiples of 100 are the
        // amounts that can read back exactly.
        values.push_back(make_money(between(-100000000000, 100000000000) * 100));
        // Nanoseconds are whole milliseconds, from 0 to 999 ms.
        values.push_back(make_time(between(-400000, 400000), int32_t(below(1000)) * 1000000));
        DatePayload date {};
        // Days cover years 1 through 9999, all of which mold with a four-digit year.
        date.day = between(days_from_civil(1, 1, 1), days_from_civil(9999, 12, 31));
        date.has_time = below(2);
        date.seconds = date.has_time ? between(0, 86399) : 0;
        date.nanoseconds = date.has_time ? int32_t(below(1000)) * 1000000 : 0;
        // Zones are multiples of 15 minutes within 14 hours either way, since 56 * 15 is 840
        // minutes.
        date.zone = int16_t(between(-56, 56) * 15);
        values.push_back(make_date(date));
        values.push_back(make_string(bytes(size_t(below(80)), 0, 255)));
        values.push_back(make_string_of(TypeId::File, bytes(size_t(below(40)), 0, 255)));
        values.push_back(make_string_of(
            TypeId::Url, cat({ "http://", bytes(size_t(below(30)), 33, 126, delimiters) })));
        values.push_back(make_string_of(TypeId::Email,
            bytes(1, 'a', 'z') + bytes(size_t(below(10)), 33, 126, "@\"()[]{};") + "@"
                + bytes(size_t(below(10)), 'a', 'z')));
        values.push_back(
            make_string_of(TypeId::Issue, bytes(size_t(below(61)), 33, 255, delimiters)));
        // An issue without "]" of up to 30 bytes, where any other byte needs an escape or the
        // bracketed form.
        values.push_back(make_string_of(TypeId::Issue, bytes(size_t(below(31)), 1, 255, "]")));
        values.push_back(make_string_of(
            TypeId::Tag, bytes(1, 33, 126, "=>") + bytes(size_t(below(30)), 1, 255, ">")));
        // Any bytes at all, read back through token escapes.
        values.push_back(
            make_string_of(TypeId::Url, cat({ "http://", bytes(size_t(below(30)), 0, 255) })));
        values.push_back(make_string_of(TypeId::Email,
            bytes(1, 'a', 'z') + bytes(size_t(below(10)), 0, 255, "@") + "@"
                + bytes(size_t(below(10)), 0, 255)));
        values.push_back(make_string_of(TypeId::Issue, bytes(size_t(below(12)), 0, 255)));
        values.push_back(make_string_of(
            TypeId::Tag, bytes(1, 33, 126, "=>") + bytes(size_t(below(30)), 0, 255, ">")));
        // Binaries take any bytes, up to 99 of them, and are compared from their index.
        std::string binary = bytes(size_t(below(100)), 0, 255);
        values.push_back(make_binary(binary.data(), binary.size()));
        TypeId word_types[] = { TypeId::Word, TypeId::SetWord, TypeId::GetWord, TypeId::LitWord,
            TypeId::Refinement };
        // Word names start with a letter, followed by bytes from '0' to 'z' other than the listed
        // ones.
        values.push_back(make_word(word_types[below(5)],
            bytes(1, 'a', 'z') + bytes(size_t(below(12)), '0', 'z', ":;<>@[\\]^`/")));
    }
    // Each value is molded, scanned back and compared; the message gives the type and both texts.
    for (const Value& value : values) {
        std::string text = mold(value);
        Value back = scan_one_value(text);
        EXPECT_TRUE(same_payload(value, back))
            << type_name(value) << " molded as " << text << ", scanned back as " << mold(back);
    }
}
