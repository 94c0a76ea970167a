// Scanner: source text to values. Each case scans a text and compares a compact description
// of the result, written here independently of mold: words carry their kind (w: sw: gw: lw:
// r:), numbers and scalars their payload, and a `|` marks a new-line flag (before a value)
// or a closing new-line flag (before the closer).

#include "core/errors.h"
#include "core/series.h"
#include "core/symbol.h"
#include "text/calendar.h"
#include "text/scanner.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace kelpo;

namespace {

// Declared ahead because show_cells and show_block call it for nested values, and it calls them in
// turn.
std::string show(const Value& v);

// Hex mode writes two upper-case digits per byte. Otherwise bytes 32 to 126 stay as they are and
// the rest become \xHH, so a newline inside a string shows as \x0A.
std::string show_bytes(const Series* series, bool hex)
{
    std::string out;
    // Room for \xHH and its terminator.
    char buffer[8];
    for (int32_t i = 0; i < series->length; ++i) {
        uint8_t c = series->bytes[i];
        if (hex) {
            std::snprintf(buffer, sizeof buffer, "%02X", c);
            out += buffer;
        } else if (c < 32 || c > 126) {
            std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
            out += buffer;
        } else {
            out += char(c);
        }
    }
    return out;
}

std::string show_cells(const Series* series, const char* separator)
{
    std::string out;
    for (int32_t i = 0; i < series->length; ++i) {
        if (i)
            out += separator;
        // A `|` before a cell marks its new-line flag.
        if (series->cells[i].has_new_line())
            out += '|';
        out += show(series->cells[i]);
    }
    return out;
}

std::string show_block(const Value& v, const char* open, const char* close)
{
    std::string out = open + show_cells(v.series, " ");
    // The closing new-line flag goes just before the closer, so "[a\n]" shows as "[w:a|]".
    if (v.series->tail_new_line)
        out += '|';
    return out + close;
}

std::string show(const Value& v)
{
    char buffer[128];
    // Only words have a symbol; every other type leaves the name empty.
    std::string name = is_word(v) ? std::string(v.word.symbol->view()) : std::string();
    switch (v.type) {
    case TypeId::None:
        return "none";
    case TypeId::Unset:
        return "unset";
    case TypeId::Logic:
        return v.logic ? "true" : "false";
    case TypeId::Integer:
        return std::to_string(v.integer);
    case TypeId::Decimal:
        // 17 significant digits show the exact double, so the .2 in "1..2" reads as
        // 0.20000000000000001.
        std::snprintf(buffer, sizeof buffer, "d:%.17g", v.decimal);
        return buffer;
    case TypeId::Char:
        return "#c" + std::to_string(v.character);
    case TypeId::Money:
        // Money is shown as its raw integer. The cases below store $1.50 as 15000, which is four
        // decimal places.
        return "$" + std::to_string(v.money);
    case TypeId::Pair:
        return std::to_string(v.pair.x) + "x" + std::to_string(v.pair.y);
    case TypeId::Tuple: {
        std::string out = "t:";
        for (int i = 0; i < v.count; ++i)
            out += (i ? "." : "") + std::to_string(v.tuple[i]);
        return out;
    }
    case TypeId::Time:
        // Nanoseconds are appended only when non-zero, so 1:30:15.5 shows as time:5415:500000000.
        return "time:" + std::to_string(v.time.seconds)
            + (v.time.nanoseconds ? ":" + std::to_string(v.time.nanoseconds) : "");
    case TypeId::Date: {
        int year, month, day;
        // The date is held as a day number and turned back into year, month and day here. Seconds,
        // nanoseconds and the zone in minutes follow only when present.
        civil_from_days(v.date.day, year, month, day);
        std::snprintf(buffer, sizeof buffer, "date:%04d-%02d-%02d", year, month, day);
        std::string out = buffer;
        if (v.date.has_time)
            out += "/" + std::to_string(v.date.seconds);
        if (v.date.nanoseconds)
            out += "." + std::to_string(v.date.nanoseconds);
        if (v.date.has_zone)
            out += "z" + std::to_string(v.date.zone);
        return out;
    }
    case TypeId::Word:
        return "w:" + name;
    case TypeId::SetWord:
        return "sw:" + name;
    case TypeId::GetWord:
        return "gw:" + name;
    case TypeId::LitWord:
        return "lw:" + name;
    case TypeId::Refinement:
        return "r:" + name;
    case TypeId::String:
        return "\"" + show_bytes(v.series, false) + "\"";
    case TypeId::File:
        return "%" + show_bytes(v.series, false);
    case TypeId::Url:
        return "url:" + show_bytes(v.series, false);
    case TypeId::Email:
        return "email:" + show_bytes(v.series, false);
    case TypeId::Issue:
        return "#" + show_bytes(v.series, false);
    case TypeId::Tag:
        return "<" + show_bytes(v.series, false) + ">";
    case TypeId::Binary:
        return "#{" + show_bytes(v.series, true) + "}";
    case TypeId::Block:
        return show_block(v, "[", "]");
    case TypeId::Paren:
        return show_block(v, "(", ")");
    case TypeId::Path:
        return "p:" + show_cells(v.series, "/");
    case TypeId::SetPath:
        return "sp:" + show_cells(v.series, "/");
    case TypeId::GetPath:
        return "gp:" + show_cells(v.series, "/");
    case TypeId::LitPath:
        return "lp:" + show_cells(v.series, "/");
    // Types this description does not cover show their type name after ?, so an unexpected type
    // fails visibly.
    default:
        return "?" + std::string(type_name(v));
    }
}

// The values scan_text makes of [source], as a description without the outer brackets.
std::string scan(std::string_view source)
{
    // Every scan_text result must be a block with its closing new-line flag set. The description
    // leaves out the outer brackets.
    Value block = scan_text(source);
    EXPECT_EQ(block.type, TypeId::Block);
    EXPECT_TRUE(block.series->tail_new_line);
    return show_cells(block.series, " ");
}

struct Case {
    std::string source;
    std::string expected;
};

void check(const std::vector<Case>& cases)
{
    // Each failing case is reported with its source text.
    for (const Case& c : cases)
        EXPECT_EQ(scan(c.source), c.expected) << "source: " << c.source;
}

std::string repeat(char c, size_t n)
{
    return std::string(n, c);
}

} // namespace

TEST(Scanner, Strings)
{
    // An unclosed string ends at the end of the text, and braces nest inside { }. ^(HH) reads hex,
    // named forms such as tab, NULL and Space work in any case, and ^(0141) gives A. Fourteen hex
    // digits keep their low byte, CD. Fifteen are not an escape, so the ^ drops and the rest stays
    // as written. A trailing ^ stays itself, and a backslash is an ordinary byte.
    check({
        { R"~("abc")~", R"~("abc")~" },
        { R"~("abc)~", R"~("abc")~" },
        { "\"a\nb\"", R"~("a\x0Ab")~" },
        { R"~({a{b}c})~", R"~("a{b}c")~" },
        { R"~({a^}b})~", R"~("a}b")~" },
        { R"~({a "q" b})~", R"~("a "q" b")~" },
        { "{ab", R"~("ab")~" },
        { R"~("a^"b" c)~", R"~("a"b" w:c)~" },
        { R"~("^(foo)")~", R"~("(foo)")~" },
        { R"~("^(41")~", R"~("(41")~" },
        { R"~("^(41)^(tab)^(NULL)^(1E)^(Space)^(0141)")~", R"~("A\x09\x00\x1E A")~" },
        { R"~("^(0123456789ABCD)^(0123456789ABCDE)")~", R"~("\xCD(0123456789ABCDE)")~" },
        { R"~("^/^-^^^~^@^A^[^_^a^z^q^!")~", R"~("\x0A\x09^\x7F\x00\x01\x1B\x1F\x01\x1A\x11!")~" },
        { R"~({^{^}^(7B)})~", R"~("{}{")~" },
        { R"~("ab^)~", R"~("ab^")~" },
        { "\"a\\b\"", R"~("a\b")~" },
    });
}

TEST(Scanner, CharsBinariesAndConstructionForms)
{
    // #"" and a lone #" both give char 0. In binaries each space-separated group is read in pairs,
    // and an odd last digit becomes a byte of its own: ABc gives AB 0C. Two bits make no byte, so
    // 2#{01} is empty, while 2 #{01} with a space is an integer followed by a binary. A #[...]
    // construction name keeps at most 30 characters, and what follows is scanned as ordinary text.
    check({
        { R"~(#"a")~", "#c97" },
        { R"~(#"")~", "#c0" },
        { R"~(#"^(tab)")~", "#c9" },
        { R"~(#"^(41)")~", "#c65" },
        { R"~(#"^"")~", "#c34" },
        { R"~(#"^@")~", "#c0" },
        { R"~(#")~", "#c0" },
        { R"~(#{0 1 ff})~", "#{0001FF}" },
        { R"~(#{ABc})~", "#{AB0C}" },
        { R"~(#{})~", "#{}" },
        { R"~(#{A1)~", "#{A1}" },
        { R"~(64#{SGk=})~", "#{4869}" },
        { R"~(64#"SGVsbG8=")~", "#{48656C6C6F}" },
        // Base 2 and 16 read back what mold writes under binary-base 2 and 16.
        { R"~(2#{01} 2#{01000001} 16#{FF} 2 #{01})~", "#{} #{41} #{FF} 2 #{01}" },
        { R"~(#[none] #[true] #[false] #[unset] #[foo] #[a b])~",
            "none true false unset #foo #a b" },
        { "[#[" + repeat('a', 30) + "xyz]", "[#" + repeat('a', 30) + " w:xyz]" },
        { "[#[" + repeat('a', 30) + "] x]", "[#" + repeat('a', 30) + " w:x]" },
    });
}

TEST(Scanner, IssuesFilesUrlsTags)
{
    // Six hex digits after # make a three-byte tuple, so #FF0000 gives 255.0.0. Five or seven
    // digits, or non-hex ones, stay issues. Issues keep 60 characters and files 510, and the rest
    // starts a new word. A stray } after a file scans as none. 1@x is the integer 1 and the word
    // @x, and an unclosed tag is a word. Words read no escapes, so abc^ ends at the ( delimiter,
    // which opens a paren.
    check({
        { "#FF0000 #ff8000", "t:255.0.0 t:255.128.0" },
        { "#FF000 #GG0000 #FF00001", "#FF000 #GG0000 #FF00001" },
        { "# #abc/d:e ##", "# #abc/d:e ##" },
        { "#" + repeat('i', 61), "#" + repeat('i', 60) + " w:i" },
        { "%a/b.txt %", "%a/b.txt %" },
        { R"~(%"a b" %"a^"b^/" %"")~", R"~(%a b %a"b\x0A %)~" },
        { "%abc} x", "%abc none w:x" },
        { "%" + repeat('f', 511), "%" + repeat('f', 510) + " w:f" },
        { "http://x.com/a?b=c ftp://h", "url:http://x.com/a?b=c url:ftp://h" },
        { "user@x a/b@c 1@x", "email:user@x email:a/b@c 1 w:@x" },
        { R"~(<a href="x"> <a [b] > <x)~", R"~(<a href="x"> <a [b] > w:<x)~" },
        { "< <= <> < a>", "w:< w:<= w:<> w:< w:a>" },
        // URLs, e-mail addresses and issues read ^^ and ^(HH), tags ^^ and ^(00); any other
        // `^` is itself.
        { "http://a^(20)b/^(5b) a^(22)b@c http://x/a^b^^c^(4g)",
            "url:http://a b/[ email:a\"b@c url:http://x/a^b^c^ (4 w:g)" },
        { "#a^(5D)b #a^^b #[a^^b] #^(41)BCDEF <a^(3E)^^b^c^(00)>",
            "#a]b #a^b #a^^b #ABCDEF <a^(3E)^b^c\\x00>" },
        { "abc^(20)d x", "w:abc^ (20) w:d w:x" },
    });
}

TEST(Scanner, NumbersMoneyTuplesPairs)
{
    // Integers beyond 64 bits clamp to the limits, and decimals overflow to inf or underflow to 0.
    // 1e with no digits is 1 followed by the word e. Tuple parts above 255 clamp, 1.2. fills a
    // third part with 0, and only ten parts are kept. Pair parts round halves away from zero, 20.5
    // to 21 and -2.5 to -3. Money holds ten-thousandths rounded the same way: $1.99995 gives 20000
    // and $1.5e-4 gives 2. A sign on both sides of the $ makes a word.
    check({
        { "123abc -5 +5 0", "123 w:abc -5 5 0" },
        { "99999999999999999999 -99999999999999999999 -9223372036854775808",
            "9223372036854775807 -9223372036854775808 -9223372036854775808" },
        { "1.2 .5 -.5 +.5 1. 1e3 1.5e-3 1E+2",
            "d:1.2 d:0.5 d:-0.5 d:0.5 d:1 d:1000 d:0.0015 d:100" },
        { "1e 1e+ 256.-1.3", "1 w:e 1 w:e+ d:256 d:-1.3" },
        { "1e400 -1e400 1e-400 1" + repeat('0', 400) + "e-5 0." + repeat('0', 400) + "1e5",
            "d:inf d:-inf d:0 d:inf d:0" },
        { "1.2.3 1.2.3.4 300.2.3 1.2. 1.2.3.", "t:1.2.3 t:1.2.3.4 t:255.2.3 t:1.2.0 t:1.2.3" },
        { "1.2.3.4.5.6.7.8.9.10.11.12 x", "t:1.2.3.4.5.6.7.8.9.10 w:x" },
        { "1..2 1.2.3abc", "d:1 d:0.20000000000000001 t:1.2.3 w:abc" },
        { "10x20.5 10x 10X.5 -3x-4 10x-2.5 1x2e1 5x.",
            "10x21 10 w:x 10x1 -3x-4 10x-3 1x20 5 w:x." },
        { "$1.50 $-5 -$5 +$2 -$.5 $ $.5 $5. $12.5abc",
            "$15000 $-50000 $-50000 $20000 $-5000 w:$ $5000 $50000 $125000 w:abc" },
        { "-$ -$-5 +$+5 -$a", "w:-$ w:-$-5 w:+$+5 w:-$a" },
        { "$1.99995 $0.00005 $-0.00005 $0.00004 $1e2 $1.5e-4 $0.1",
            "$20000 $1 $-1 $0 $1000000 $2 $1000" },
        { "$99999999999999999999 $1e99999999999 $1e-99999999999",
            "$9223372036854775807 $9223372036854775807 $0" },
        { "6 64 65#", "6 64 65 #" },
    });
    Value tuple = scan_text("1.2.3").series->cells[0];
    EXPECT_EQ(tuple.tuple[3], 255) << "three components keep 255 in the fourth byte";
}

TEST(Scanner, TimesAndDates)
{
    // Times are seconds plus nanoseconds, so 1:30:15.5 gives 5415 and 500000000, and digits past
    // the ninth are cut. 12 AM is midnight, and PM adds twelve hours to every hour but 12. A minus
    // sign makes both parts negative. Zones are in minutes, so -8:00 gives -480. Out-of-range
    // fields roll over: hour 25 of 31 December is 01:00 on 1 January, month 13 is the next
    // January, month 0 the previous December, and day 0 of March 2000 is 29 February.
    check({
        { "10:30 1:30:15.5 0:00:00.3 1:2:3.123456789999",
            "time:37800 time:5415:500000000 time:0:300000000 "
            "time:3723:123456789" },
        { "12:00AM 12:30am 1:00PM 12:30PM 11:00pm",
            "time:0 time:1800 time:46800 time:45000 time:82800" },
        { "-1:30 -0:30 +1:30 -0:00:01.5", "time:-5400 time:-1800 time:5400 time:-1:-500000000" },
        { "12: 12:x 99999999999999999999:00",
            "time:43200 time:43200 w:x time:9223372036854775807" },
        { "1-Jan-2000 1/jan/2000 2000-1-1 2000/1-1",
            "date:2000-01-01 date:2000-01-01 date:2000-01-01 date:2000-01-01" },
        { "1-January-2000", "date:0000-01-01 w:uary-2000" },
        { "1-Jan-2011/16:39:07-8:00 2.7.8.3.1", "date:2011-01-01/59947z-480 t:2.7.8.3.1" },
        { "1-Jan-2000/10:30:15.5+5:30", "date:2000-01-01/37815.500000000z330" },
        { "2000-01-01T10:00Z 2000-1-1+0530 2000-1-1-8",
            "date:2000-01-01/36000z0 date:2000-01-01z330 "
            "date:2000-01-01z-480" },
        { "31-Dec-1999/25:00 40-Jan-2000 2000-13-1 2000-0-1 0-Mar-2000",
            "date:2000-01-01/3600 date:2000-02-09 date:2001-01-01 "
            "date:1999-12-01 date:2000-02-29" },
        { "1-abc 2000/1/1 1-2-x", "1 w:-abc 2000 w:/1/1 1 -2 w:-x" },
        { "1-Jan-2000/10 1-Jan-2000abc", "date:2000-01-01/36000 date:2000-01-01 w:abc" },
    });
}

TEST(Scanner, WordsAndRefinements)
{
    // A slash before a word makes a refinement, while a slash followed by a digit, or one or two
    // slashes alone, stay words. A colon at both ends gives a set-word, and ::a stays a word. A
    // stray } scans as none. Bytes outside ASCII, and control bytes that are not delimiters, are
    // word characters. A word keeps 510 characters and the rest of its run is dropped, unlike the
    // path case below.
    check({
        { "a a: :a 'a /a a:b /a/b /a:", "w:a sw:a gw:a lw:a r:a w:a:b r:a/b sw:/a" },
        { "/ /1 // /_x ' : 'a: :a: ::a ::a: ::",
            "w:/ w:/1 w:// r:_x w:' w:: sw:a sw:a w:::a sw:::a sw::" },
        { "+ - -> ... . -$x $abc", "w:+ w:- w:-> w:... w:. w:-$x w:$abc" },
        { "}", "none" },
        { "a^b \x01z \xC3\xA9t\xC3\xA9 a@", "w:a^b w:\x01z w:\xC3\xA9t\xC3\xA9 email:a@" },
        { "\x0B\x0C", "w:\x0B\x0C" },
        { repeat('w', 600) + " x", "w:" + repeat('w', 510) + " w:x" },
    });
}

TEST(Scanner, Paths)
{
    // Inside a path, tuple-like, exponent and bare-pair forms become words, while plain integers,
    // decimals and pairs keep their types. A double slash ends the path and starts a refinement,
    // and a space ends it too. An over-long path element keeps 510 characters, and the remaining
    // 90 start a new word.
    check({
        { "a/b/c :a/b 'a/b a/b: 'a/b: :a/b:",
            "p:w:a/w:b/w:c gp:w:a/w:b lp:w:a/w:b sp:w:a/w:b lp:w:a/w:b "
            "gp:w:a/w:b" },
        { "a/1/2.5/3x4 a/1.2.3 a/1e5 a/-1 a/.5 a/1x-2 a/1x a/1.",
            "p:w:a/1/d:2.5/3x4 p:w:a/w:1.2.3 p:w:a/w:1e5 p:w:a/-1 p:w:a/d:0.5 "
            "p:w:a/1x-2 p:w:a/w:1x p:w:a/d:1" },
        { R"~(a/(b c)/"s" a/:b a/'b)~", R"~(p:w:a/(w:b w:c)/"s" p:w:a/gw:b p:w:a/lw:b)~" },
        { "a//b a/ b a/b:c a:b/c", "p:w:a r:b p:w:a w:b sp:w:a/w:b w:c sp:w:a p:w:b/w:c" },
        { "::a/b '::a/b a/[b]", "w:::a/b lw:::a/b p:w:a [w:b]" },
        { "a/" + repeat('s', 600), "p:w:a/w:" + repeat('s', 510) + " w:" + repeat('s', 90) },
    });
}

TEST(Scanner, BlocksNewLinesAndClosers)
{
    // A CR LF before a value flags it even with a tab in between, and a line end before the closer
    // flags the closer, also after a comment. Top-level line ends leave no flag. A closer of the
    // wrong kind ends the block it meets, and a stray ] or ) at top level ends the scan, so the
    // values after it are lost. Blocks left open are closed at the end of the text.
    check({
        { "[a\n1\n2]", "[w:a 1 |2]" },
        { "[a\n0\n1\n-1]", "[w:a 0 1 |-1]" },
        { "[a\n]", "[w:a|]" },
        { "[\n]", "[|]" },
        { "[a ; note\n]", "[w:a|]" },
        { "[a]", "[w:a]" },
        { "(a\r\n\tb)", "(w:a |w:b)" },
        { "a\nb", "w:a w:b" },
        { "[a ) b] c", "[w:a] w:b" },
        { "[a )] b", "[w:a] w:b" },
        { "(a ] b) c", "(w:a) w:b" },
        { "a ] b", "w:a" },
        { "a ) b", "w:a" },
        { "[a [b", "[w:a [w:b]]" },
        { "[a [b\n", "[w:a [w:b|]]" },
        { "[#[unset] 1] #[unset] 2", "[unset 1] unset 2" },
        { "; only a comment", "" },
        { "a ;c\nb", "w:a w:b" },
    });
}

TEST(Scanner, ScriptHeader)
{
    struct HeaderCase {
        const char* source;
        const char* values;
        const char* header;
    };
    const HeaderCase cases[] = {
        { R"~(kelpo [title: "x"] print 1)~", "w:print 1", R"~([sw:title "x"])~" },
        { "KELPO [] 5", "5", "[]" },
        { "Kelpo [x]", "", "[w:x]" },
        { "kelpo 5", "w:kelpo 5", "none" },
        { "kelpo", "w:kelpo", "none" },
        { "[a] kelpo [b]", "[w:a] w:kelpo [w:b]", "none" },
        { "kelpo: [b]", "sw:kelpo [w:b]", "none" },
    };
    // A leading kelpo word in any case, followed by a block, is a header: the block goes to the
    // header and is left out of the values. A kelpo word with no block after it, one that is not
    // first, or a set-word is ordinary.
    for (const HeaderCase& c : cases) {
        // The header starts as 99, so a case without a header shows scan_text writing none over
        // it.
        Value header = make_integer(99);
        Value block = scan_text(c.source, &header);
        EXPECT_EQ(show_cells(block.series, " "), c.values) << c.source;
        EXPECT_EQ(show(header), c.header) << c.source;
        // Without the header pointer, the header is still left out of the values.
        EXPECT_EQ(show_cells(scan_text(c.source).series, " "), c.values) << c.source;
    }
}

TEST(Scanner, DeepNestingIsCappedNotFatal)
{
    for (const std::string& opener : { std::string("["), std::string("("), std::string("a/(") }) {
        std::string text;
        // A hundred thousand unclosed openers must neither crash nor nest that deep: the depth
        // found along the last cells must fall between 100 and 100000.
        for (int i = 0; i < 100000; ++i)
            text += opener;
        text += "x";
        Value block = scan_text(text);
        int depth = 0;
        // Walks down through the last cell of each level, which is where the next opener's block
        // sits.
        for (Value v = block; is_any_block(v) && v.series->length > 0;
             v = v.series->cells[v.series->length - 1])
            ++depth;
        EXPECT_GT(depth, 100) << opener;
        EXPECT_LT(depth, 100000) << opener;
    }
    // Deep but within the cap: balanced text scans back to the innermost value.
    std::string text = repeat('[', 500) + "x" + repeat(']', 500) + " y";
    Value block = scan_text(text);
    ASSERT_EQ(block.series->length, 2);
    Value v = block.series->cells[0];
    // cells[0] is already level 1, so 499 more steps reach the innermost block, the one holding x.
    for (int i = 1; i < 500; ++i)
        v = v.series->cells[0];
    EXPECT_EQ(show(v), "[w:x]");
}

TEST(Scanner, ScanValueWalksOneValueAtATime)
{
    // Offsets: a ends at 2, [b c] at 8, the stray ) at 10, #[unset] at 19, the string at 23, and
    // the trailing spaces at 25.
    std::string text = " a [b c] ) #[unset] \"s\"  ";
    ScanCursor cursor { text.data(), text.data() + text.size() };
    std::vector<std::string> seen;
    for (int i = 0; i < 8; ++i) {
        const char* before = cursor.at;
        Value v = scan_value(cursor);
        // A stray ) and #[unset] also give unset but move forward, so only an unset with no
        // movement marks the end of the text.
        if (is_unset(v) && cursor.at == before)
            break;
        seen.push_back(show(v) + "@" + std::to_string(cursor.at - text.data()));
    }
    std::vector<std::string> expected
        = { "w:a@2", "[w:b w:c]@8", "unset@10", "unset@19", "\"s\"@23", "unset@25" };
    EXPECT_EQ(seen, expected);
}

TEST(Scanner, CharEscapesAndDelimiters)
{
    struct EscapeCase {
        const char* text;
        int byte;
        int consumed;
    };
    // Each case gives the byte read and how many bytes it took. A ^( that does not open a known
    // name or hex code reads only the ^( and returns the (. A lone ^ at the end reads as itself.
    const EscapeCase cases[] = {
        { "a", 'a', 1 },
        { "^/", 10, 2 },
        { "^-", 9, 2 },
        { "^^", '^', 2 },
        { "^~", 127, 2 },
        { "^@", 0, 2 },
        { "^M", 13, 2 },
        { "^m", 13, 2 },
        { "^[", 27, 2 },
        { "^(1E)", 30, 5 },
        { "^(1e)x", 30, 5 },
        { "^(del)", 127, 6 },
        { "^(cr)", 13, 5 },
        { "^(line)", 10, 7 },
        { "^(page)", 12, 7 },
        { "^(back)", 8, 7 },
        { "^(esc)", 27, 6 },
        { "^()", '(', 2 },
        { "^(zz)", '(', 2 },
        { "^", '^', 1 },
        { "^(41", '(', 2 },
        { "\xFF", 255, 1 },
        { "^\"", '"', 2 },
        { "^}", '}', 2 },
    };
    for (const EscapeCase& c : cases) {
        std::string text = c.text;
        ScanCursor cursor { text.data(), text.data() + text.size() };
        EXPECT_EQ(scan_char_escape(cursor), c.byte) << c.text;
        EXPECT_EQ(cursor.at - text.data(), c.consumed) << c.text;
    }
    std::string empty;
    ScanCursor at_end { empty.data(), empty.data() };
    // At the end of the text there is nothing to read, and the result is 0.
    EXPECT_EQ(scan_char_escape(at_end), 0);

    std::string delimiters;
    for (int c = 0; c < 256; ++c)
        if (is_delimiter(uint8_t(c)))
            delimiters += char(c);
    // Built in byte order, so the string must equal the delimiter set exactly.
    EXPECT_EQ(delimiters, "\t\n\r \"();[]{}");
}

TEST(ScannerCalendar, DayNumbers)
{
    // Days count from 1 January 1970: 1 March 2000 is day 11017, and 29 February 2000 is the day
    // before.
    EXPECT_EQ(days_from_civil(1970, 1, 1), 0);
    EXPECT_EQ(days_from_civil(2000, 3, 1), 11017);
    EXPECT_EQ(days_from_civil(1969, 12, 31), -1);
    EXPECT_EQ(days_from_civil(2000, 2, 29), 11016);
    // Months and days out of range carry into the neighbouring months and years instead of
    // failing.
    EXPECT_EQ(days_from_civil(2000, 13, 1), days_from_civil(2001, 1, 1));
    EXPECT_EQ(days_from_civil(2000, 0, 1), days_from_civil(1999, 12, 1));
    EXPECT_EQ(days_from_civil(2000, -10, 1), days_from_civil(1999, 2, 1));
    EXPECT_EQ(days_from_civil(2000, 1, 0), days_from_civil(1999, 12, 31));

    int year, month, day;
    civil_from_days(-719468, year, month, day);
    // Day -719468 is 1 March of year 0, which packs to 0 × 10000 + 3 × 100 + 1 = 301.
    EXPECT_EQ(year * 10000 + month * 100 + day, 301);
    // Every 37th day across about 2190 years either side of 1970 must convert and come back
    // unchanged, with month and day in range.
    for (int64_t days = -800000; days <= 800000; days += 37) {
        civil_from_days(days, year, month, day);
        ASSERT_EQ(days_from_civil(year, month, day), days) << days;
        ASSERT_TRUE(month >= 1 && month <= 12 && day >= 1 && day <= 31) << days;
    }
    // Extreme fields clamp instead of overflowing.
    civil_from_days(days_from_civil(INT64_MAX, INT64_MAX, INT64_MAX), year, month, day);
    // The call above only has to return without overflowing, and the smallest day number clamps
    // the year to the 32-bit minimum.
    civil_from_days(INT64_MIN, year, month, day);
    EXPECT_EQ(year, INT32_MIN);
}

// Random byte strings, biased towards the notation's special bytes, must always
// scan or raise the syntax error of an invalid literal; and scan_value must always move
// forward until the end of the text or such an error.
TEST(Scanner, RandomTextAlwaysScans)
{
    // A fixed seed makes every round repeatable, so a failing text can be found again.
    std::mt19937 random(20261129);
    const std::string alphabet = "[](){}\"^;%#$<>:/'.,+-xeE@0123456789aZ \n\t64T";
    ErrorCatchPoint catch_point;
    // Runs a scan and reports whether it finished. A raised error is accepted only if its id is
    // invalid, so any other error fails the test.
    auto scans = [](auto&& body) {
        try {
            body();
            return true;
        } catch (const ErrorSignal&) {
            EXPECT_EQ(interp.error_registers.id, "invalid");
            return false;
        }
    };
    for (int round = 0; round < 4000; ++round) {
        std::string text(random() % 80, ' ');
        // Every fourth round draws raw bytes from 0 to 255, and the others draw from the
        // notation's special characters.
        bool raw = round % 4 == 0;
        for (char& c : text)
            c = raw ? char(random() % 256) : alphabet[random() % alphabet.size()];
        scans([&] { ASSERT_EQ(scan_text(text).type, TypeId::Block) << text; });

        ScanCursor cursor { text.data(), text.data() + text.size() };
        for (size_t steps = 0;; ++steps) {
            // Each call that returns must move forward or stop at the end, so a text of n bytes
            // allows at most n + 1 calls.
            ASSERT_LE(steps, text.size() + 1) << text;
            const char* before = cursor.at;
            if (!scans([&] { scan_value(cursor); }))
                break;
            ASSERT_TRUE(cursor.at >= before && cursor.at <= text.data() + text.size()) << text;
            if (cursor.at == before)
                break;
        }
    }
}
