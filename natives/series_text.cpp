// natives/series_text.cpp: trim, uppercase, lowercase, split, entab and detab.
//
// Text is bytes; only A to Z and a to z have a case. trim rewrites the text from the
// position in place (what it keeps never moves right, so one pass suffices) and cuts
// the series after it; entab and detab build the new text and put it in place of the
// old with one splice.

#include "core/ascii.h"
#include "core/errors.h"
#include "core/series.h"
#include "natives/native_row.h"
#include "natives/series_modify.h"
#include "natives/series_support.h"

#include <algorithm>
#include <array>
#include <string>

namespace kelpo {

namespace {

using namespace series_detail;

using CharSet = std::array<bool, 256>;

// The characters of [v] added to [set]: a char, the text of a string or binary from
// its position, or the members of a bitset.
void add_chars(CharSet& set, const Value& v)
{
    if (v.type == TypeId::Char) {
        set[v.character] = true;
    } else if (v.type == TypeId::Bitset && v.series) {
        for (int c = 0; c < 256 && c / 8 < v.series->length; ++c)
            if (v.series->bytes[c / 8] & (1 << (c & 7)))
                set[c] = true;
    } else if (is_text_type(v.type) && v.series) {
        for (int32_t i = position_of(v); i < v.series->length; ++i)
            set[v.series->bytes[i]] = true;
    }
}

CharSet blank_set()
{
    CharSet set {};
    set[' '] = set['\t'] = set['\r'] = set['\n'] = true;
    return set;
}

// Writes over [text, text + length) and answers the new length.
int64_t trim_everywhere(uint8_t* text, int64_t length, const CharSet& set)
{
    int64_t out = 0;
    for (int64_t i = 0; i < length; ++i)
        if (!set[text[i]])
            text[out++] = text[i];
    return out;
}

int64_t trim_lines(uint8_t* text, int64_t length, const CharSet& set)
{
    int64_t out = 0;
    bool in_run = false;
    for (int64_t i = 0; i < length; ++i) {
        if (set[text[i]]) {
            in_run = true;
            continue;
        }
        if (in_run && out > 0)
            text[out++] = ' ';
        in_run = false;
        text[out++] = text[i];
    }
    return out;
}

int64_t trim_ends(uint8_t* text, int64_t length, const CharSet& set, bool head, bool tail)
{
    int64_t start = 0;
    int64_t end = length;
    if (head)
        while (start < end && set[text[start]])
            ++start;
    if (tail)
        while (end > start && set[text[end - 1]])
            --end;
    std::copy(text + start, text + end, text);
    return end - start;
}

bool is_indent(uint8_t c)
{
    return c == ' ' || c == '\t';
}

// Drops the leading blank lines, then as many leading spaces or tabs from every line
// as the first line is indented by.
int64_t trim_auto(uint8_t* text, int64_t length)
{
    int64_t start = 0;
    for (int64_t i = 0; i < length; ++i) {
        if (text[i] == '\n')
            start = i + 1;
        else if (!is_indent(text[i]) && text[i] != '\r')
            break;
        if (i == length - 1)
            start = length;
    }
    int64_t indent = 0;
    while (start + indent < length && is_indent(text[start + indent]))
        ++indent;
    int64_t out = 0;
    int64_t i = start;
    while (i < length) {
        for (int64_t skipped = 0; skipped < indent && i < length && is_indent(text[i]); ++skipped)
            ++i;
        while (i < length && text[i] != '\n')
            text[out++] = text[i++];
        if (i < length)
            text[out++] = text[i++];
    }
    return out;
}

void change_case(Value& result, Args args, char (*convert)(char))
{
    const Value& v = args[0];
    result = v;
    if (v.type == TypeId::Char) {
        result = make_char(uint8_t(convert(char(v.character))));
        return;
    }
    if (v.type != TypeId::String || !v.series)
        return;
    Series* copy = series_copy_range(v.series, position_of(v), remaining(v));
    int64_t n = copy->length;
    if (args.given(1))
        n = std::clamp<int64_t>(part_count(v, args[2]), 0, n);
    for (int64_t i = 0; i < n; ++i)
        copy->chars[i] = convert(copy->chars[i]);
    result = make_series_value(TypeId::String, copy, 0);
}

// The tab stop width of entab and detab: 4, or the /size number (at least 1).
int64_t tab_size(Args args)
{
    if (!args.given(1))
        return 4;
    return std::clamp<int64_t>(count_of(args[2]), 1, 1 << 16);
}

// Puts [text] in place of a string's characters from its position.
void replace_rest(const Value& target, const std::string& text)
{
    int32_t at = series_splice(
        target.series, position_of(target), remaining(target), int64_t(text.size()));
    std::copy(text.begin(), text.end(), target.series->chars + at);
}

// trim series /head /tail /auto /lines /all /with str: trims a string! in place from
// its position; the trim set is space, tab, CR and LF, plus the characters of /with.
// Default: both ends; /head, /tail: one end; /all and /with: everywhere; /lines: runs
// become single spaces and the ends go; /auto: indentation of the first line goes from
// every line.
void native_trim(Value& result, Args args)
{
    const Value& target = args[0];
    result = target;
    if (target.type != TypeId::String || !target.series)
        return;
    Series* series = target.series;
    int32_t from = position_of(target);
    if (from > series->length)
        return;
    CharSet set = blank_set();
    bool with = args.given(6);
    if (with)
        add_chars(set, args[7]);
    uint8_t* text = series->bytes + from;
    int64_t length = series->length - from;
    if (args.given(5) || with) {
        length = trim_everywhere(text, length, set);
    } else if (args.given(4)) {
        length = trim_lines(text, length, set);
    } else if (args.given(3)) {
        length = trim_auto(text, length);
    } else {
        bool head = args.given(1);
        bool tail = args.given(2);
        if (!head && !tail)
            head = tail = true;
        length = trim_ends(text, length, set, head, tail);
    }
    series_set_length(series, int32_t(from + length));
    result = positioned(target, target.index);
}

// uppercase string /part range, lowercase string /part range: a new string from the
// position with its letters (the first /part count of them) converted; a char is
// converted. The argument is left as it was.
void native_uppercase(Value& result, Args args)
{
    change_case(result, args, ascii_upper);
}

void native_lowercase(Value& result, Args args)
{
    change_case(result, args, ascii_lower);
}

// split series delimiter: a new block of the pieces of a string! between delimiters
// (a char, the first character of a string, or any character of a bitset).
void native_split(Value& result, Args args)
{
    const Value& v = args[0];
    const Value& delimiter = args[1];
    result = make_block();
    if (v.type != TypeId::String || !v.series)
        return;
    CharSet set {};
    if (delimiter.type == TypeId::Char)
        set[delimiter.character] = true;
    else if (delimiter.type == TypeId::Bitset)
        add_chars(set, delimiter);
    else if (is_string_type(delimiter.type) && remaining(delimiter) > 0)
        set[delimiter.series->bytes[position_of(delimiter)]] = true;
    else
        set[' '] = true;
    const Series* text = v.series;
    int32_t start = std::min(position_of(v), text->length);
    for (int32_t i = start;; ++i) {
        if (i == text->length || set[text->bytes[i]]) {
            Series* piece = series_copy_range(text, start, i - start);
            series_append_cell(result.series, make_series_value(TypeId::String, piece));
            if (i == text->length)
                break;
            start = i + 1;
        }
    }
}

// entab string /size number: leading spaces of each line become tabs (stops every
// 4 columns, or /size); detab string /size number: tabs become spaces up to the next
// stop. Both change the text in place and answer it.
void native_detab(Value& result, Args args)
{
    const Value& target = args[0];
    result = target;
    if (!is_string_type(target.type) || !target.series)
        return;
    int64_t size = tab_size(args);
    const Series* series = target.series;
    // Measure first, so that a text too large to hold is refused before it is built.
    int64_t length = 0;
    int64_t column = 0;
    for (int32_t i = position_of(target); i < series->length; ++i) {
        char c = series->chars[i];
        int64_t width = c == '\t' ? size - column % size : 1;
        length += width;
        column = (c == '\n' || c == '\r') ? 0 : column + width;
    }
    if (length > SERIES_MAX_LENGTH)
        error_raise("no-memory", "series too large");
    std::string text;
    text.reserve(size_t(length));
    column = 0;
    for (int32_t i = position_of(target); i < series->length; ++i) {
        char c = series->chars[i];
        if (c == '\t') {
            int64_t spaces = size - column % size;
            text.append(size_t(spaces), ' ');
            column += spaces;
        } else {
            text += c;
            column = (c == '\n' || c == '\r') ? 0 : column + 1;
        }
    }
    replace_rest(target, text);
    result = positioned(target, target.index);
}

void native_entab(Value& result, Args args)
{
    const Value& target = args[0];
    result = target;
    if (!is_string_type(target.type) || !target.series)
        return;
    int64_t size = tab_size(args);
    const Series* series = target.series;
    std::string text;
    int32_t i = position_of(target);
    while (i < series->length) {
        // The leading blanks of a line, measured in columns, become tabs and spaces.
        int64_t width = 0;
        for (; i < series->length && is_indent(uint8_t(series->chars[i])); ++i)
            width = series->chars[i] == '\t' ? (width / size + 1) * size : width + 1;
        text.append(size_t(width / size), '\t');
        text.append(size_t(width % size), ' ');
        while (i < series->length && series->chars[i] != '\n')
            text += series->chars[i++];
        if (i < series->length)
            text += series->chars[i++];
    }
    replace_rest(target, text);
    result = positioned(target, target.index);
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 70, "uppercase", native_uppercase, R"(
        "Returns a new string with its letters in upper case, or a character in upper case."
        string [any-string! char!]
        /part "Converts only a number of characters"
        range [number! series!] "The count, or the position to stop at"
    )" },
    { 71, "lowercase", native_lowercase, R"(
        "Returns a new string with its letters in lower case, or a character in lower case."
        string [any-string! char!]
        /part "Converts only a number of characters"
        range [number! series!] "The count, or the position to stop at"
    )" },
    { 73, "trim", native_trim, R"(
        "Removes blanks from the start and the end of a string, in place, and returns it."
        series [series!] "The string to trim"
        /head "Only at the start"
        /tail "Only at the end"
        /auto "Removes the first line's indentation from every line"
        /lines "Joins the lines: every run of blanks becomes one space"
        /all "Removes every blank"
        /with "Removes every one of the given characters as well"
        str [char! string!] "The characters to remove"
    )" },
    { 74, "split", native_split, R"(
        "Cuts a string at every delimiter and returns the pieces in a new block."
        series [string!] "The string to cut"
        delimiter [char! string!] "The character to cut at"
    )" },
    { 262, "entab", native_entab, R"(
        "Turns the leading spaces of each line into tabs, in place, and returns the string."
        string [any-string!]
        /size "Tab stops every number columns instead of every 4"
        number [integer!]
    )" },
    { 263, "detab", native_detab, R"(
        "Turns every tab into spaces up to the next tab stop, in place, and returns the string."
        string [any-string!]
        /size "Tab stops every number columns instead of every 4"
        number [integer!]
    )" },
};
// clang-format on

} // namespace

extern const NativeRows series_text_natives = rows;

} // namespace kelpo
