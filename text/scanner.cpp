// text/scanner.cpp: the dispatch of scan_value, blocks, strings, binaries, words and paths.
//
// One Scanner walks the text forward; a NUL byte and the end pointer both read as byte 0,
// so no loop ever reads past the text. Strings tell the two apart and keep a NUL; where a
// value would start, a NUL short of the end is a syntax error. Strings are measured first and then
// decoded into one exactly sized series; blocks gather their cells on the Scanner's cell stack and
// copy them out once when they close; words are interned straight from the source bytes. The end of
// a block is a separate signal from the values it holds, so #[unset] can be kept as a value.
// Nesting is capped: past MAX_NESTING the rest of the text is dropped instead of recursing further.
// Numbers, money, times and dates live in scan_numbers.cpp.

#include "text/scanner.h"

#include "core/errors.h"
#include "core/memory.h"
#include "core/series.h"
#include "core/symbol.h"
#include "text/scan_internal.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace kelpo {

namespace scan {

namespace {

// The token scanners stay out of scan_one's frame, so the recursion through nested blocks
// runs on small frames.
#define OUT_OF_LINE [[gnu::noinline]]

constexpr std::ptrdiff_t NAME_LIMIT = 510;
constexpr std::ptrdiff_t SEGMENT_LIMIT = 510;
constexpr std::ptrdiff_t FILE_LIMIT = 510;
constexpr std::ptrdiff_t ISSUE_LIMIT = 60;
constexpr std::ptrdiff_t CONSTRUCT_LIMIT = 30;
constexpr size_t URL_TEST_LIMIT = 500; // longer letter tokens are never URLs or emails
constexpr std::ptrdiff_t ESCAPE_TEXT_LIMIT = 14; // the most characters inside ^( )

bool scan_one(Scanner& s, Value& out);

bool strict(const Scanner& s)
{
    return s.source && s.source->strict;
}

// Raises syntax error [id] about [what], placed by the line of [at]: "opened at line 3 of
// app.k" for an item left open there, "at line 5 of app.k" for one that stands there.
[[noreturn]] void raise_syntax(
    Scanner& s, RaisedErrorId id, std::string_view what, const char* at, bool opened)
{
    std::string place = (opened ? "opened at line " : "at line ") + std::to_string(line_at(s, at));
    if (s.source && !s.source->file.empty())
        place.append(" of ").append(s.source->file);
    error_raise(id, what, place);
}

// An item opened at [opener] reached the end of the text: the strict reading says so.
void check_closed(Scanner& s, const char* stop, const char* opener, std::string_view closer)
{
    if (strict(s) && !s.at(stop))
        raise_syntax(s, "missing", closer, opener, true);
}

// Skips blanks and comments; true when a line feed was crossed, the one that ends a
// comment included.
bool skip_blanks(Scanner& s)
{
    bool line = false;
    for (;;) {
        uint8_t c = s.peek();
        if (c == '\n') {
            line = true;
            ++s.p;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++s.p;
        } else if (c == ';') {
            const char* q = s.p;
            while (s.at(q) && *q != '\n')
                ++q;
            if (s.at(q) == '\n') {
                ++q;
                line = true;
            }
            s.p = q;
        } else {
            return line;
        }
    }
}

const char* token_end(const Scanner& s, const char* q)
{
    while (!is_stop(s.at(q)))
        ++q;
    return q;
}

// Where the text stops: the first NUL or the end.
const char* text_stop(const Scanner& s)
{
    auto* nul = static_cast<const char*>(std::memchr(s.p, 0, size_t(s.end - s.p)));
    return nul ? nul : s.end;
}

// Lines of the cells a block gathers, kept only when the scan keeps lines.
struct CellLines {
    std::vector<int32_t> lines;
    bool kept;

    explicit CellLines(const Scanner& s)
        : kept(s.source && s.source->track_lines)
    {
    }
    void note(Scanner& s, const char* value_start)
    {
        if (kept)
            lines.push_back(line_at(s, value_start));
    }
    void drop_front(size_t count)
    {
        if (kept)
            lines.erase(lines.begin(), lines.begin() + std::ptrdiff_t(count));
    }
    // Gives [block] its table of lines.
    void attach(const Scanner& s, const Value& block) const
    {
        if (!kept || lines.empty())
            return;
        auto* line = static_cast<int32_t*>(memory_alloc_atomic(lines.size() * sizeof(int32_t)));
        std::memcpy(line, lines.data(), lines.size() * sizeof(int32_t));
        auto* source = memory_new_record<SourceLines>();
        source->file = file_name(s);
        source->count = int32_t(lines.size());
        source->line = line;
        block.series->source = source;
    }
    // One copy of the file name a scan shares among its blocks.
    static const char* file_name(const Scanner& s)
    {
        if (!s.file_copy) {
            std::string_view file = s.source->file;
            char* copy = static_cast<char*>(memory_alloc_atomic(file.size() + 1));
            std::memcpy(copy, file.data(), file.size());
            copy[file.size()] = 0;
            s.file_copy = copy;
        }
        return s.file_copy;
    }
};

// A NUL byte outside strings has no meaning in source text: an error where it stands,
// rather than a silent end of the text.
[[noreturn]] void raise_stray_nul(Scanner& s)
{
    raise_syntax(s, "invalid", "nul", s.p, false);
}

// Moves the cells gathered since [base] into a new series of an exact size.
Value take_cells(Scanner& s, TypeId type, size_t base)
{
    size_t count = s.cells.size() - base;
    Series* series = series_new(SeriesKind::Cells, int64_t(count));
    if (count)
        std::memcpy(
            static_cast<void*>(series->cells), s.cells.data() + base, count * sizeof(Value));
    series_set_length(series, int32_t(count));
    s.cells.resize(base);
    return make_series_value(type, series);
}

Value make_text(TypeId type, const char* begin, const char* stop)
{
    return make_string_of(type, std::string_view(begin, size_t(stop - begin)));
}

// The text [begin, stop) with its caret escapes decoded, as a value of [type].
Value make_decoded(TypeId type, const char* begin, const char* stop, bool escaped)
{
    if (!escaped)
        return make_text(type, begin, stop);
    Series* series = series_new(SeriesKind::Chars, int64_t(stop - begin) + 1);
    char* out = series->chars;
    for (const char* q = begin; q < stop;)
        *out++ = char(decode_char(q, stop));
    series_set_length(series, int32_t(out - series->chars));
    return make_series_value(type, series);
}

// The length of a token escape at [q]: `^^` (2) or `^(` two hex digits `)` (5); 0 for
// any other byte. URLs, e-mail addresses, issues and tags read no other escape, so a
// lone `^` in them stands for itself, as it always has. Tags read only ^(00), for the
// one byte they cannot hold: a tag that reads back short at its `>` stays as it was.
std::ptrdiff_t token_escape_length(const Scanner& s, const char* q, TypeId type)
{
    if (s.at(q) != '^')
        return 0;
    if (s.at(q, 1) == '^')
        return 2;
    uint8_t high = s.at(q, 2);
    uint8_t low = s.at(q, 3);
    bool readable = type == TypeId::Tag ? high == '0' && low == '0' : is_hex(high) && is_hex(low);
    if (s.at(q, 1) == '(' && readable && s.at(q, 4) == ')')
        return 5;
    return 0;
}

// The text [begin, stop) with its token escapes decoded, as a value of [type].
Value make_token_text(const Scanner& s, TypeId type, const char* begin, const char* stop)
{
    Series* series = series_new(SeriesKind::Chars, int64_t(stop - begin) + 1);
    char* out = series->chars;
    for (const char* q = begin; q < stop;) {
        std::ptrdiff_t length = token_escape_length(s, q, type);
        if (length == 5)
            *out++ = char(hex_value(uint8_t(q[2])) * 16 + hex_value(uint8_t(q[3])));
        else
            *out++ = *q;
        q += length ? length : 1;
    }
    series_set_length(series, int32_t(out - series->chars));
    return make_series_value(type, series);
}

// Where a token that may hold token escapes ends: the first delimiter outside an escape,
// after at most [limit] bytes not counting the escape that crosses it.
const char* escaped_token_end(const Scanner& s, const char* q, std::ptrdiff_t limit)
{
    const char* begin = q;
    while (q - begin < limit) {
        std::ptrdiff_t length = token_escape_length(s, q, TypeId::Issue);
        if (length)
            q += length;
        else if (is_stop(s.at(q)))
            break;
        else
            ++q;
    }
    return q;
}

// "text" with caret escapes, ending at the next unescaped quote or the end of the text.
// A NUL byte inside is kept as a character, in quoted and braced text alike.
OUT_OF_LINE Value scan_quoted(Scanner& s, TypeId type)
{
    const char* begin = s.p + 1;
    const char* q = begin;
    bool escaped = false;
    for (uint8_t c; q < s.end && (c = uint8_t(*q)) != '"';) {
        if (c == '^') {
            escaped = true;
            q += s.at(q, 1) ? 2 : 1;
        } else {
            ++q;
        }
    }
    check_closed(s, q, s.p, "closing quote");
    Value value = make_decoded(type, begin, q, escaped);
    s.p = s.at(q) == '"' ? q + 1 : q;
    return value;
}

// {text} with nested braces kept and caret escapes decoded (so ^{ and ^} do not count).
OUT_OF_LINE Value scan_braced(Scanner& s)
{
    const char* begin = s.p + 1;
    const char* q = begin;
    bool escaped = false;
    int64_t depth = 1;
    for (uint8_t c; q < s.end;) {
        c = uint8_t(*q);
        if (c == '^') {
            escaped = true;
            q += s.at(q, 1) ? 2 : 1;
            continue;
        }
        if (c == '{')
            ++depth;
        else if (c == '}' && --depth == 0)
            break;
        ++q;
    }
    check_closed(s, q, s.p, "\"}\"");
    Value value = make_decoded(TypeId::String, begin, q, escaped);
    s.p = s.at(q) == '}' ? q + 1 : q;
    return value;
}

// A block or paren opened at [opener] ends at the end of the text or at a closer not its
// own; the strict reading says which closer is missing.
void check_block_end(Scanner& s, const char* opener, uint8_t closer)
{
    if (!strict(s))
        return;
    const char* text = closer == ']' ? "\"]\"" : "\")\"";
    raise_syntax(s, "missing", text, opener, true);
}

// [ ... ] or ( ... ); [s.p] is just past the opener.
Value scan_block(Scanner& s, TypeId type, uint8_t closer)
{
    const char* opener = s.p - 1;
    ++s.depth;
    size_t base = s.cells.size();
    bool tail_line = false;
    CellLines lines(s);
    for (;;) {
        bool line = skip_blanks(s);
        uint8_t c = s.peek();
        Value value;
        if (c == closer) {
            tail_line = line;
            break;
        }
        const char* value_start = s.p;
        if (c == 0 && s.p < s.end)
            raise_stray_nul(s);
        // A mismatched closer comes back from scan_one as the end and ends this block too.
        if (c == 0 || !scan_one(s, value)) {
            check_block_end(s, opener, closer);
            tail_line = line;
            break;
        }
        lines.note(s, value_start);
        // The integers 0 and 1 never take the flag: they stay on the line before.
        bool zero_or_one
            = value.type == TypeId::Integer && (value.integer == 0 || value.integer == 1);
        value.set_new_line(line && !zero_or_one);
        s.cells.push_back(value);
    }
    if (s.peek() == closer)
        ++s.p;
    --s.depth;
    Value block = take_cells(s, type, base);
    block.series->tail_new_line = tail_line ? 1 : 0;
    lines.attach(s, block);
    return block;
}

bool scan_nested(Scanner& s, Value& out)
{
    if (s.depth >= MAX_NESTING) {
        // Code nested this deep is no program anyone wrote: say so instead of dropping it.
        if (strict(s))
            error_raise("stack-overflow", "scan");
        s.p = text_stop(s);
        return false;
    }
    bool is_block = s.peek() == '[';
    ++s.p;
    out = scan_block(s, is_block ? TypeId::Block : TypeId::Paren, is_block ? ']' : ')');
    return true;
}

// %file, or %"file" with caret escapes for names that hold delimiters.
OUT_OF_LINE Value scan_file(Scanner& s)
{
    if (s.peek(1) == '"') {
        ++s.p;
        return scan_quoted(s, TypeId::File);
    }
    const char* begin = s.p + 1;
    const char* q = begin;
    while (q - begin < FILE_LIMIT && !is_stop(s.at(q)))
        ++q;
    s.p = q;
    return make_text(TypeId::File, begin, q);
}

// A literal of [type] starting at [start] has no valid reading: raises "invalid" with
// the type and the literal's text, up to its closing quote on the same line.
[[noreturn]] void raise_invalid_literal(Scanner& s, TypeId type, const char* start)
{
    constexpr std::ptrdiff_t SHOWN = 20;
    const char* q = start + 2;
    while (q - start < SHOWN && s.at(q) && s.at(q) != '\n' && s.at(q) != '\r') {
        if (*q++ == '"')
            break;
    }
    std::string what = std::string(type_name(type)) + " " + std::string(start, size_t(q - start));
    raise_syntax(s, "invalid", what, start, false);
}

// #"c": one character; #"" is NUL. Anything but one character and the closing quote is
// an error here: read on, the rest of the text would scan from inside the literal.
Value scan_char(Scanner& s)
{
    if (s.peek(2) == '"') {
        s.p += 3;
        return make_char(0);
    }
    const char* start = s.p;
    s.p += 2;
    int c = s.peek() ? decode_char(s.p, s.end) : 0;
    if (s.peek() == '"')
        ++s.p;
    else if (s.peek() || strict(s)) // leniently, an unclosed literal at the end stands
        raise_invalid_literal(s, TypeId::Char, start);
    return make_char(c);
}

// #{...}: pairs of hex digits; a lone digit is a byte of its own; anything else is skipped.
Value scan_base16(Scanner& s)
{
    const char* begin = s.p + 2;
    const char* stop = begin;
    for (uint8_t c; (c = s.at(stop)) && c != '}';)
        ++stop;
    Series* series = series_new(SeriesKind::Bytes, (stop - begin) / 2 + 1);
    uint8_t* out = series->bytes;
    for (const char* q = begin; q < stop;) {
        uint8_t c = uint8_t(*q++);
        if (!is_hex(c))
            continue;
        int byte = hex_value(c);
        if (q < stop && is_hex(uint8_t(*q)))
            byte = byte * 16 + hex_value(uint8_t(*q++));
        *out++ = uint8_t(byte);
    }
    series_set_length(series, int32_t(out - series->bytes));
    check_closed(s, stop, s.p, "\"}\"");
    s.p = s.at(stop) ? stop + 1 : stop;
    return make_series_value(TypeId::Binary, series);
}

int base64_value(uint8_t c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (is_digit(c))
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// 64#{...}: six bits per base-64 character, everything else skipped, leftover bits dropped.
OUT_OF_LINE Value scan_base64(Scanner& s)
{
    const char* begin = s.p + 3;
    if (s.at(begin) == '{' || s.at(begin) == '"')
        ++begin;
    const char* stop = begin;
    for (uint8_t c; (c = s.at(stop)) && c != '}' && c != '"';)
        ++stop;
    Series* series = series_new(SeriesKind::Bytes, (stop - begin) * 3 / 4 + 1);
    uint8_t* out = series->bytes;
    uint32_t bits = 0;
    int bit_count = 0;
    for (const char* q = begin; q < stop; ++q) {
        int value = base64_value(uint8_t(*q));
        if (value < 0)
            continue;
        bits = (bits << 6) | uint32_t(value);
        bit_count += 6;
        if (bit_count >= 8) {
            bit_count -= 8;
            *out++ = uint8_t(bits >> bit_count);
        }
    }
    series_set_length(series, int32_t(out - series->bytes));
    check_closed(s, stop, s.p, "\"}\"");
    s.p = s.at(stop) ? stop + 1 : stop;
    return make_series_value(TypeId::Binary, series);
}

// 2#{...}: one bit per "0" or "1", most significant first, everything else skipped and
// leftover bits dropped; mold writes binaries so when binary-base is 2.
OUT_OF_LINE Value scan_base2(Scanner& s)
{
    const char* begin = s.p + 3;
    const char* stop = begin;
    for (uint8_t c; (c = s.at(stop)) && c != '}';)
        ++stop;
    Series* series = series_new(SeriesKind::Bytes, (stop - begin) / 8 + 1);
    uint8_t* out = series->bytes;
    uint32_t bits = 0;
    int bit_count = 0;
    for (const char* q = begin; q < stop; ++q) {
        if (*q != '0' && *q != '1')
            continue;
        bits = (bits << 1) | uint32_t(*q - '0');
        if (++bit_count == 8) {
            *out++ = uint8_t(bits);
            bits = 0;
            bit_count = 0;
        }
    }
    series_set_length(series, int32_t(out - series->bytes));
    check_closed(s, stop, s.p, "\"}\"");
    s.p = s.at(stop) ? stop + 1 : stop;
    return make_series_value(TypeId::Binary, series);
}

// 64#{...} (or 64#"..."), 2#{...} and 16#{...}: a binary in the base its prefix names.
// False, with [s] untouched, when the number is not such a prefix.
bool scan_based_binary(Scanner& s, Value& out)
{
    uint8_t c = s.peek(), next = s.peek(1);
    if (c == '6' && next == '4' && s.peek(2) == '#') {
        out = scan_base64(s);
    } else if (c == '2' && next == '#' && s.peek(2) == '{') {
        out = scan_base2(s);
    } else if (c == '1' && next == '6' && s.peek(2) == '#' && s.peek(3) == '{') {
        s.p += 2; // what follows is the #{...} of base 16
        out = scan_base16(s);
    } else {
        return false;
    }
    return true;
}

// #[type! args...]: the arguments are scanned as values up to the `]` and the value is
// built from them (scan_construct.cpp); that is how mold/all writes values whose plain
// text reads back as something else. False, with [s] untouched, when the text after the
// `#[` names no datatype. A form that names one but builds nothing is an error here:
// read on, it would scan as other values.
bool scan_typed_construct(Scanner& s, Value& out)
{
    const char* start = s.p;
    const char* name_end = token_end(s, start + 2);
    std::optional<TypeId> type
        = construct_type(std::string_view(start + 2, size_t(name_end - start - 2)));
    if (!type)
        return false;
    if (s.depth >= MAX_NESTING) {
        s.p = text_stop(s);
        out = make_none();
        return true;
    }
    s.p = name_end;
    ++s.depth;
    std::vector<Value> args;
    bool closed = false;
    for (Value arg;;) {
        skip_blanks(s);
        if (s.peek() == ']') {
            ++s.p;
            closed = true;
            break;
        }
        if (!scan_one(s, arg))
            break;
        args.push_back(arg);
    }
    --s.depth;
    if (!closed || !construct_value(*type, args, out)) {
        constexpr std::ptrdiff_t SHOWN = 40;
        std::string_view text(start, size_t(std::min(s.p - start, SHOWN)));
        error_raise("invalid", type_name(*type), text.substr(0, text.find('\n')));
    }
    return true;
}

// #[none], #[true], #[false], #[unset]; any other text is an issue of that text.
Value scan_construct(Scanner& s)
{
    if (Value typed; scan_typed_construct(s, typed))
        return typed;
    const char* begin = s.p + 2;
    const char* q = begin;
    for (uint8_t c; q - begin < CONSTRUCT_LIMIT && (c = s.at(q)) && c != ']';)
        ++q;
    s.p = s.at(q) == ']' ? q + 1 : q;
    std::string_view text(begin, size_t(q - begin));
    if (text == "none")
        return make_none();
    if (text == "true")
        return make_logic(true);
    if (text == "false")
        return make_logic(false);
    if (text == "unset")
        return make_unset();
    return make_text(TypeId::Issue, begin, q);
}

// #text: an issue, or a colour tuple when the text is exactly six hex digits.
Value scan_issue(Scanner& s)
{
    const char* begin = s.p + 1;
    const char* q = escaped_token_end(s, begin, ISSUE_LIMIT);
    bool all_hex = std::all_of(begin, q, [](char c) { return is_hex(uint8_t(c)); });
    s.p = q;
    if (q - begin == 6 && all_hex) {
        const uint8_t bytes[3] = {
            uint8_t(hex_value(uint8_t(begin[0])) * 16 + hex_value(uint8_t(begin[1]))),
            uint8_t(hex_value(uint8_t(begin[2])) * 16 + hex_value(uint8_t(begin[3]))),
            uint8_t(hex_value(uint8_t(begin[4])) * 16 + hex_value(uint8_t(begin[5]))),
        };
        Value tuple = make_tuple_bytes(bytes, 3);
        tuple.tuple[3] = 255;
        return tuple;
    }
    return make_token_text(s, TypeId::Issue, begin, q);
}

OUT_OF_LINE Value scan_hash(Scanner& s)
{
    switch (s.peek(1)) {
    case '"':
        return scan_char(s);
    case '{':
        return scan_base16(s);
    case '[':
        return scan_construct(s);
    default:
        return scan_issue(s);
    }
}

// The first `>` at or after [from], or null. Forward scanning lets one search serve every
// later `<` until the `>` it found is passed, so a text full of `<` stays linear.
const char* find_tag_close(Scanner& s, const char* from)
{
    bool reuse
        = s.tag_search_from && from >= s.tag_search_from && (!s.tag_close || s.tag_close >= from);
    if (!reuse) {
        // A NUL is a character in a tag, as in a string: were it the end here, a "<"
        // before it would be a word, and mold would write that word where a later ">"
        // makes it a tag.
        const char* q = from;
        while (q < s.end && *q != '>')
            ++q;
        s.tag_search_from = from;
        s.tag_close = q < s.end ? q : nullptr;
    }
    return s.tag_close;
}

// <tag>: everything up to the first later `>`, when the `<` is not an operator word.
OUT_OF_LINE bool scan_tag(Scanner& s, Value& out)
{
    uint8_t next = s.peek(1);
    if (next == 0 || next == ' ' || next == '\t' || next == '\n' || next == '\v' || next == '\f'
        || next == '\r' || next == '=' || next == '>')
        return false;
    const char* close = find_tag_close(s, s.p + 1);
    if (!close)
        return false;
    out = make_token_text(s, TypeId::Tag, s.p + 1, close);
    s.p = close + 1;
    return true;
}

// A path segment that is not a paren or a string: a number, a pair, a lit-word, or a word.
OUT_OF_LINE Value classify_segment(std::string_view segment, bool get)
{
    if (get)
        return make_word(TypeId::GetWord, intern_symbol(segment));
    if (segment[0] == '\'' && segment.size() > 1)
        return make_word(TypeId::LitWord, intern_symbol(segment.substr(1)));
    size_t n = segment.size();
    size_t i = (segment[0] == '+' || segment[0] == '-') ? 1 : 0;
    bool negative = segment[0] == '-';
    if (i < n && is_digit(uint8_t(segment[i]))) {
        TextView digits { segment.data() + i, segment.data() + n };
        const char* q = digits.p;
        int64_t x = signed_saturated(read_digits(digits, q), negative);
        if (q == digits.end)
            return make_integer(x);
        if (*q == 'x' && q + 1 < digits.end) {
            const char* r = q + 1;
            bool y_negative = *r == '-';
            if (*r == '+' || *r == '-')
                ++r;
            const char* y_digits = r;
            uint64_t y = read_digits(digits, r);
            if (r == digits.end && r > y_digits)
                return make_pair(x, signed_saturated(y, y_negative));
        }
    }
    double decimal;
    if (read_whole_decimal(segment, decimal))
        return make_decimal(decimal);
    return make_word(TypeId::Word, intern_symbol(segment));
}

bool ends_segment(uint8_t c)
{
    return is_stop(c) || c == '/' || c == ':';
}

// A path from [start] (at its `'` or `:` prefix, if any). False, with [s.p] unchanged,
// when not even one segment could be read (as for a token starting with `::`).
bool scan_path(Scanner& s, const char* start, Value& out)
{
    bool lit = false;
    bool get = false;
    bool set = false;
    const char* q = start;
    if (*q == '\'') {
        lit = true;
        ++q;
    } else if (*q == ':' && s.at(q, 1) != ':') {
        get = true;
        ++q;
    }
    const char* saved = s.p;
    s.p = q;
    size_t base = s.cells.size();
    ++s.depth; // parens inside the path nest one level deeper
    for (;;) {
        uint8_t c = s.peek();
        Value segment;
        if (c == '(' || c == '"') {
            if (!scan_one(s, segment))
                break;
        } else {
            bool get_segment = false;
            if (c == ':') {
                if (s.peek(1) == ':')
                    break;
                get_segment = true;
                ++s.p;
            }
            const char* begin = s.p;
            const char* r = begin;
            while (r - begin < SEGMENT_LIMIT && !ends_segment(s.at(r)))
                ++r;
            if (r == begin)
                break;
            s.p = r;
            segment = classify_segment(std::string_view(begin, size_t(r - begin)), get_segment);
        }
        s.cells.push_back(segment);
        c = s.peek();
        if (c == '/') {
            ++s.p;
            continue;
        }
        if (c == ':') {
            ++s.p;
            set = true;
        }
        break;
    }
    --s.depth;
    if (s.cells.size() == base) {
        s.p = saved;
        return false;
    }
    TypeId type = lit ? TypeId::LitPath
        : get         ? TypeId::GetPath
        : set         ? TypeId::SetPath
                      : TypeId::Path;
    out = take_cells(s, type, base);
    return true;
}

// Words, set-words, get-words, lit-words, refinements and paths: the run of bytes up to
// the next delimiter.
OUT_OF_LINE Value scan_word(Scanner& s)
{
    const char* start = s.p;
    const char* stop = token_end(s, start);
    if (stop == start) { // only `}` gets here
        ++s.p;
        return make_none();
    }
    std::string_view token(start, size_t(stop - start));
    std::string_view name = token;
    TypeId kind = TypeId::Word;
    auto strip_set_colon = [&] {
        if (name.size() > 1 && name.back() == ':') {
            name.remove_suffix(1);
            kind = TypeId::SetWord;
        }
    };
    if (token.size() > 1 && token[0] == '\'') {
        name = token.substr(1);
        kind = TypeId::LitWord;
        strip_set_colon();
    } else if (token.size() > 1 && token[0] == ':') {
        if (token[1] != ':') {
            name = token.substr(1);
            kind = TypeId::GetWord;
        }
        strip_set_colon();
    } else if (token.size() > 1) {
        strip_set_colon();
        if (kind == TypeId::Word && token[0] == '/'
            && (is_letter(uint8_t(token[1])) || token[1] == '_')) {
            name = token.substr(1);
            kind = TypeId::Refinement;
        }
    }
    if (name[0] != '/' && name.find('/') != std::string_view::npos) {
        Value path;
        if (scan_path(s, start, path))
            return path;
    }
    s.p = stop;
    return make_word(kind, intern_symbol(name.substr(0, NAME_LIMIT)));
}

// A token starting with a letter: a URL when it holds "://", an email when it holds "@".
// Token escapes are part of the token, so a URL can hold a space as ^(20); a word ends
// at its first delimiter all the same.
OUT_OF_LINE Value scan_letter_token(Scanner& s)
{
    const char* stop = escaped_token_end(s, s.p, PTRDIFF_MAX);
    std::string_view token(s.p, size_t(stop - s.p));
    if (token.size() < URL_TEST_LIMIT) {
        TypeId type = token.find("://") != std::string_view::npos ? TypeId::Url
            : token.find('@') != std::string_view::npos           ? TypeId::Email
                                                                  : TypeId::Word;
        if (type != TypeId::Word) {
            Value value = make_token_text(s, type, s.p, stop);
            s.p = stop;
            return value;
        }
    }
    return scan_word(s);
}

// One value at [s.p] after blanks; false at the end of the text or a closer (consumed).
bool scan_one(Scanner& s, Value& out)
{
    skip_blanks(s);
    uint8_t c = s.peek();
    uint8_t next = s.peek(1);
    switch (c) {
    case 0:
        if (s.p < s.end)
            raise_stray_nul(s);
        return false;
    case ']':
    case ')':
        ++s.p;
        return false;
    case '[':
    case '(':
        return scan_nested(s, out);
    case '"':
        out = scan_quoted(s, TypeId::String);
        return true;
    case '{':
        out = scan_braced(s);
        return true;
    case '%':
        out = scan_file(s);
        return true;
    case '#':
        out = scan_hash(s);
        return true;
    case '<':
        if (!scan_tag(s, out))
            out = scan_word(s);
        return true;
    case '$':
        if (!scan_money(s, out))
            out = scan_word(s);
        return true;
    case '+':
    case '-':
        if (is_digit(next) || (next == '.' && is_digit(s.peek(2))))
            out = scan_number(s);
        else if (next != '$' || !scan_money(s, out))
            out = scan_word(s);
        return true;
    case '.':
        out = is_digit(next) ? scan_number(s) : scan_word(s);
        return true;
    case '1':
    case '2':
    case '6':
        if (!scan_based_binary(s, out))
            out = scan_number(s);
        return true;
    default:
        if (is_digit(c))
            out = scan_number(s);
        else if (is_letter(c))
            out = scan_letter_token(s);
        else
            out = scan_word(s);
        return true;
    }
}

// The character named or numbered inside ^( ); [q] is just past the `(`. Anything else
// makes the escape a plain `(`.
uint8_t decode_paren_escape(const char*& q, const char* end)
{
    const char* close = q;
    while (close - q <= ESCAPE_TEXT_LIMIT && end - close > 0 && *close && *close != ')')
        ++close;
    if (close == q || close - q > ESCAPE_TEXT_LIMIT || end - close <= 0 || *close != ')')
        return '(';
    std::string_view text(q, size_t(close - q));
    bool all_hex = true;
    unsigned value = 0;
    for (char c : text) {
        all_hex = all_hex && is_hex(uint8_t(c));
        value = (value * 16 + unsigned(hex_value(uint8_t(c)))) & 0xFF;
    }
    if (!all_hex) {
        static constexpr struct {
            std::string_view name;
            uint8_t code;
        } names[] = {
            { "null", 0 },
            { "back", 8 },
            { "tab", 9 },
            { "line", 10 },
            { "page", 12 },
            { "esc", 27 },
            { "del", 127 },
            { "space", 32 },
            { "cr", 13 },
        };
        auto found = std::find_if(std::begin(names), std::end(names),
            [&](const auto& entry) { return text_equal_folded(text, entry.name); });
        if (found == std::end(names))
            return '(';
        value = found->code;
    }
    q = close + 1;
    return uint8_t(value);
}

} // namespace

uint8_t decode_char(const char*& q, const char* end)
{
    uint8_t c = uint8_t(*q++);
    if (c != '^')
        return c;
    if (end - q <= 0 || *q == 0) // a caret at the very end stands for itself
        return '^';
    uint8_t escape = uint8_t(*q++);
    switch (escape) {
    case '/':
        return '\n';
    case '-':
        return '\t';
    case '~':
        return 127;
    case '^':
    case '"':
    case '{':
    case '}':
        return escape;
    case '(':
        return decode_paren_escape(q, end);
    default:
        break;
    }
    if (escape >= '@' && escape <= '_')
        return uint8_t(escape - '@');
    if (escape >= 'a' && escape <= 'z')
        return uint8_t(escape - 'a' + 1);
    return escape;
}

int32_t line_at(Scanner& s, const char* q)
{
    if (q < s.counted_to) {
        s.counted_to = s.begin;
        s.counted_line = 1;
    }
    for (const char* p = s.counted_to; p < q; ++p)
        s.counted_line += *p == '\n';
    s.counted_to = q;
    return s.counted_line;
}

} // namespace scan

using scan::Scanner;

Value scan_text(std::string_view text, Value* header, const ScanSource* source)
{
    Scanner s { text.data(), text.data() + text.size(), source };
    scan::CellLines lines(s);
    Value value;
    for (;;) {
        scan::skip_blanks(s);
        const char* value_start = s.p;
        uint8_t c = s.peek();
        if (c == 0 && s.p < s.end)
            scan::raise_stray_nul(s);
        if (c == 0)
            break;
        if ((c == ']' || c == ')') && scan::strict(s)) {
            const char* closer = c == ']' ? "\"]\"" : "\")\"";
            scan::raise_syntax(s, "unexpected", closer, value_start, false);
        }
        if (!scan::scan_one(s, value))
            break;
        s.cells.push_back(value);
        lines.note(s, value_start);
    }

    size_t skip = 0;
    if (s.cells.size() > 1 && s.cells[0].type == TypeId::Word
        && text_equal_folded(s.cells[0].word.symbol->view(), "kelpo")
        && s.cells[1].type == TypeId::Block)
        skip = 2;
    if (header)
        *header = skip ? s.cells[1] : make_none();
    s.cells.erase(s.cells.begin(), s.cells.begin() + std::ptrdiff_t(skip));
    lines.drop_front(skip);

    Value block = scan::take_cells(s, TypeId::Block, 0);
    block.series->tail_new_line = 1;
    lines.attach(s, block);
    return block;
}

Value scan_value(ScanCursor& cursor)
{
    Scanner s { cursor.at, cursor.end };
    Value value;
    bool found = scan::scan_one(s, value);
    cursor.at = s.p;
    return found ? value : make_unset();
}

int scan_char_escape(ScanCursor& cursor)
{
    if (cursor.end - cursor.at <= 0 || *cursor.at == 0)
        return 0;
    return scan::decode_char(cursor.at, cursor.end);
}

bool is_delimiter(uint8_t c)
{
    return scan::has_class(c, scan::DELIMITER);
}

#undef OUT_OF_LINE

} // namespace kelpo
