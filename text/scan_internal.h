// text/scan_internal.h: what the scanner's source files, text/scanner.cpp,
// text/scan_numbers.cpp (numbers, money, times, dates, tuples, pairs) and
// text/scan_construct.cpp (construction forms), share; no other file includes it.
// Owns: the Scanner state of one call, the byte classes, the digit readers.
// Uses: core/value.h, core/series.h, core/ascii.h.
#pragma once

#include "core/ascii.h"
#include "core/series.h"
#include "core/value.h"
#include "text/scanner.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kelpo::scan {

enum ByteClass : uint8_t {
    DELIMITER = 1, // ends a token (the public is_delimiter set)
    STOP = 2, // a delimiter or NUL: token loops test this one bit
    DIGIT = 4,
    HEX = 8,
    LETTER = 16, // ASCII letters only: bytes above 127 are plain word bytes
    BLANK = 32, // skipped between values: TAB, LF, CR, space
};

constexpr std::array<uint8_t, 256> make_byte_classes()
{
    std::array<uint8_t, 256> table {};
    for (unsigned char c : std::string_view("\t\n\r \"()[]{};"))
        table[c] |= DELIMITER | STOP;
    table[0] |= STOP;
    for (unsigned char c : std::string_view("\t\n\r "))
        table[c] |= BLANK;
    for (int c = '0'; c <= '9'; ++c)
        table[c] |= DIGIT | HEX;
    for (int c = 'a'; c <= 'z'; ++c)
        table[c] |= LETTER | (c <= 'f' ? HEX : 0);
    for (int c = 'A'; c <= 'Z'; ++c)
        table[c] |= LETTER | (c <= 'F' ? HEX : 0);
    return table;
}

inline constexpr std::array<uint8_t, 256> byte_classes = make_byte_classes();

inline bool has_class(uint8_t c, ByteClass bits)
{
    return byte_classes[c] & bits;
}
inline bool is_digit(uint8_t c)
{
    return c >= '0' && c <= '9';
}
inline bool is_hex(uint8_t c)
{
    return has_class(c, HEX);
}
inline bool is_letter(uint8_t c)
{
    return has_class(c, LETTER);
}
inline bool is_stop(uint8_t c)
{
    return has_class(c, STOP);
}
inline int hex_value(uint8_t c)
{
    return c <= '9' ? c - '0' : ascii_lower(c) - 'a' + 10;
}

// Blocks and parens nested deeper than this end the scan: the rest of the text is dropped
// rather than recursing without bound.
constexpr int MAX_NESTING = 2000;

// A stretch of text. A NUL byte ends the text just as [end] does, so every read goes
// through at(), which answers 0 for both.
struct TextView {
    const char* p;
    const char* end;

    TextView(const char* begin, const char* stop)
        : p(begin)
        , end(stop)
    {
    }
    uint8_t at(const char* q, std::ptrdiff_t k = 0) const
    {
        return end - q > k ? uint8_t(q[k]) : 0;
    }
    uint8_t peek(std::ptrdiff_t k = 0) const { return at(p, k); }
};

// The state of one scan.
struct Scanner : TextView {
    Scanner(const char* text, const char* stop, const ScanSource* from = nullptr)
        : TextView(text, stop)
        , begin(text)
        , source(from)
        , counted_to(text)
    {
    }

    const char* begin; // lines count from here
    const ScanSource* source; // null: the lenient reading, no lines kept
    // Lines are counted forward as the scan moves: up to where, and the line there.
    const char* counted_to;
    int32_t counted_line = 1;
    mutable const char* file_copy = nullptr; // the file name, copied once for the blocks
    int depth = 0;
    // Cells of the blocks and paths under construction, innermost last; each block
    // copies its cells out into an exactly sized series when it closes.
    std::vector<Value> cells;
    // The last search for a tag's closing `>`: from where, and what it found (null: no
    // `>` before the end). Scanning moves forward, so the answer is reused.
    const char* tag_search_from = nullptr;
    const char* tag_close = nullptr;
};

// The line [q] stands on, from 1.
int32_t line_at(Scanner& s, const char* q);

// Reads the decimal digits at [q] (possibly none), saturating at UINT64_MAX, and moves
// [q] past them.
inline uint64_t read_digits(const TextView& s, const char*& q)
{
    uint64_t n = 0;
    while (is_digit(s.at(q))) {
        unsigned digit = unsigned(*q - '0');
        n = n > (UINT64_MAX - digit) / 10 ? UINT64_MAX : n * 10 + digit;
        ++q;
    }
    return n;
}

// [magnitude] with a sign, saturated to the 64-bit range.
inline int64_t signed_saturated(uint64_t magnitude, bool negative)
{
    if (negative)
        return magnitude > uint64_t(INT64_MAX) ? INT64_MIN : -int64_t(magnitude);
    return magnitude > uint64_t(INT64_MAX) ? INT64_MAX : int64_t(magnitude);
}

// Numbers, money, times, dates, tuples and pairs (scan_numbers.cpp). [s.p] is at a digit,
// a sign followed by a digit or `.` digit, or a `.` followed by a digit.
Value scan_number(Scanner& s);

// Money at [s.p]: a `$`, or a sign directly before the `$`. False, with [s.p] unchanged,
// when no number follows.
bool scan_money(Scanner& s, Value& out);

// A decimal read wholly from [text] (sign, digits, point, exponent); false when the text
// is not exactly such a number or holds no `.`. Path segments use it.
bool read_whole_decimal(std::string_view text, double& out);

// The datatype named [name] with its `!` ("integer!"), as #[integer! ...] names it.
std::optional<TypeId> construct_type(std::string_view name);

// The value of [type] that the construction form #[type! args] stands for, built from its
// scanned [args] (scan_construct.cpp); false when they make no such value.
bool construct_value(TypeId type, std::span<const Value> args, Value& out);

// Decodes one character at [q], resolving a caret escape, reading nothing at or past
// [end] or a NUL; [q] must not be at the end.
uint8_t decode_char(const char*& q, const char* end);

} // namespace kelpo::scan
