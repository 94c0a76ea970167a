// natives/search.cpp: find and select.
//
// A search runs over a window: from the series position, as many elements as /part
// allows. Blocks match element by element (element_match); string types and binaries
// match as text, either plainly, with wildcards, or byte by byte against a bitset.
// Every candidate order is fixed (first match, or the last one with /last), so the
// text search may skip ahead Horspool-style and /last may scan from the far end: the
// match found is the same one a plain scan would meet.

#include "natives/search.h"

#include "core/ascii.h"
#include "core/context.h"
#include "core/series.h"
#include "core/symbol.h"
#include "natives/compare.h"
#include "natives/native_row.h"
#include "text/mold.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace kelpo {

namespace {

bool same_char(uint8_t a, uint8_t b, bool case_sensitive)
{
    return case_sensitive ? a == b : ascii_lower(a) == ascii_lower(b);
}

// The elements from a series value's position to its tail (0 past the tail).
int32_t remaining(const Value& v)
{
    if (!v.series)
        return 0;
    int32_t from = std::max(v.index, 0);
    return from < v.series->length ? v.series->length - from : 0;
}

bool bitset_has(const Value& bitset, uint8_t c)
{
    const Series* bits = bitset.series;
    return bits && c / 8 < bits->length && ((bits->bytes[c / 8] >> (c & 7)) & 1);
}

struct FindOptions {
    bool part = false;
    Value range {};
    bool case_sensitive = false;
    bool wild = false;
    uint8_t many = '*';
    int one = '?'; // -1: no one-character wildcard
    bool match = false;
    bool tail = false;
    bool last = false;
    bool reverse = false;
};

// find and select share the first eleven slots; the last four are find's own.
FindOptions read_options(Args args)
{
    FindOptions o;
    o.part = args.given_as_logic(2);
    if (o.part)
        o.range = args[3];
    o.case_sensitive = args.given_as_logic(5);
    // /with is tested for truth, not for a logic! flag.
    bool with = args.given(7);
    o.wild = args.given_as_logic(6) || with;
    const Value& wild = args[8];
    if (with && wild.type == TypeId::String && remaining(wild) >= 1) {
        const uint8_t* chars = wild.series->bytes + wild.index;
        o.many = chars[0];
        o.one = remaining(wild) >= 2 ? chars[1] : -1;
    }
    o.match = args.given_as_logic(11);
    o.tail = args.given_as_logic(12);
    o.last = args.given_as_logic(13);
    o.reverse = args.given_as_logic(14);
    return o;
}

// How many elements from [from] a match may start in: the /part limit cut to what
// remains.
int32_t search_window(const Value& series, int32_t from, int32_t left, const FindOptions& o)
{
    if (!o.part)
        return left;
    const Value& range = o.range;
    int64_t limit = left;
    if (range.type == TypeId::Integer) {
        limit = range.integer;
    } else if (range.type == TypeId::Decimal) {
        double d = range.decimal;
        limit = std::isnan(d) || d >= double(left) ? left : (d <= 0 ? 0 : int64_t(d));
    } else if (is_series_type(range.type) && range.series) {
        if (range.series == series.series)
            limit = int64_t(range.index) - from;
        else
            limit = int64_t(range.series->length) - range.index;
    }
    return int32_t(std::clamp<int64_t>(limit, 0, left));
}

// The text a text search looks for: the characters of a string type or binary from
// its position, one character for a char or an integer (its low byte), else the
// value's formed text.
struct TextPattern {
    const uint8_t* bytes = nullptr;
    int32_t length = 0;
    uint8_t single = 0;
    std::string formed;
};

void text_pattern(const Value& wanted, TextPattern& out)
{
    if (is_text_type(wanted.type)) {
        out.length = remaining(wanted);
        out.bytes = out.length ? wanted.series->bytes + wanted.index : &out.single;
    } else if (wanted.type == TypeId::Char || wanted.type == TypeId::Integer) {
        out.single = wanted.type == TypeId::Char ? wanted.character : uint8_t(wanted.integer);
        out.bytes = &out.single;
        out.length = 1;
    } else {
        out.formed = form_to_text(wanted);
        out.bytes = reinterpret_cast<const uint8_t*>(out.formed.data());
        out.length = int32_t(out.formed.size());
    }
}

bool text_equal_at(const uint8_t* text, const uint8_t* pattern, int32_t length, bool exact)
{
    if (exact)
        return std::memcmp(text, pattern, size_t(length)) == 0;
    return ascii_equal_folded(text, pattern, length);
}

// The first (or with [last] the last) offset k with k + length <= window where the
// text agrees with the pattern, or -1. Candidates are skipped by Horspool's rule, which
// never jumps over a place that could match.
int32_t text_search(const uint8_t* text, int32_t window, const uint8_t* pattern, int32_t length,
    bool exact, bool last)
{
    if (window < length)
        return -1;
    if (length == 0)
        return last ? window : 0;
    auto key = [exact](uint8_t c) { return exact ? c : ascii_lower(c); };
    int32_t span = window - length; // the last candidate
    if (length == 1) {
        uint8_t want = key(pattern[0]);
        if (!last) {
            if (exact) {
                const void* hit = std::memchr(text, want, size_t(window));
                return hit ? int32_t(static_cast<const uint8_t*>(hit) - text) : -1;
            }
            for (int32_t k = 0; k <= span; ++k)
                if (ascii_lower(text[k]) == want)
                    return k;
            return -1;
        }
        for (int32_t k = span; k >= 0; --k)
            if (key(text[k]) == want)
                return k;
        return -1;
    }
    // Shifts are indexed by the raw text byte: without /case both letter cases of a
    // pattern byte get its shift, so the scan never folds.
    int32_t shift[256];
    std::fill(std::begin(shift), std::end(shift), length);
    auto set_shift = [&](uint8_t c, int32_t distance) {
        shift[c] = distance;
        if (!exact) {
            shift[ascii_lower(c)] = distance;
            shift[ascii_upper(c)] = distance;
        }
    };
    if (!last) {
        for (int32_t j = 0; j < length - 1; ++j)
            set_shift(pattern[j], length - 1 - j);
        for (int32_t k = 0; k <= span; k += shift[text[k + length - 1]])
            if (text_equal_at(text + k, pattern, length, exact))
                return k;
        return -1;
    }
    for (int32_t j = length - 1; j > 0; --j)
        set_shift(pattern[j], j);
    for (int32_t k = span; k >= 0; k -= shift[text[k]])
        if (text_equal_at(text + k, pattern, length, exact))
            return k;
    return -1;
}

// The length of text matched by a wildcard pattern at [text] (which holds [available]
// characters, to the series' end), or -1. A many wildcard stands for any run, the one
// wildcard for exactly one character; on a mismatch the last many wildcard takes one
// more character and matching resumes after it.
int32_t wild_match(const uint8_t* text, int32_t available, const uint8_t* pattern, int32_t length,
    const FindOptions& o)
{
    if (length == 0)
        return 0;
    int32_t p = 0;
    int32_t t = 0;
    int32_t star = -1;
    int32_t star_t = 0;
    while (t < available) {
        uint8_t c = pattern[p];
        if (c == o.many) {
            star = p;
            star_t = t;
            ++p;
        } else if (int(c) == o.one || same_char(c, text[t], o.case_sensitive)) {
            ++p;
            ++t;
        } else if (star >= 0) {
            p = star + 1;
            t = ++star_t;
        } else {
            return -1;
        }
        if (p == length)
            return t;
    }
    for (; p < length; ++p)
        if (pattern[p] != o.many)
            return -1;
    return t;
}

// element_match for one wanted value, with the tests that settle most elements (the
// type, a word's folded name, a text's length) taken first. Values it has no shortcut
// for go to element_match itself.
class ElementMatcher {
public:
    ElementMatcher(const Value& wanted, bool case_sensitive)
        : wanted_(wanted)
        , case_sensitive_(case_sensitive)
    {
        if (is_word(wanted)) {
            kind_ = Kind::Word;
        } else if (wanted.type == TypeId::Integer) {
            kind_ = Kind::Integer;
        } else if (is_string_type(wanted.type)) {
            kind_ = Kind::Text;
            length_ = remaining(wanted);
            bytes_ = length_ ? wanted.series->bytes + std::max(wanted.index, 0) : nullptr;
        } else if (wanted.type == TypeId::Char && !case_sensitive) {
            kind_ = Kind::FoldedChar;
        } else if (wanted.type != TypeId::Datatype && !is_number_type(wanted.type)) {
            kind_ = Kind::SameType;
        }
    }

    bool operator()(const Value& element) const
    {
        switch (kind_) {
        case Kind::Word:
            return element.type == wanted_.type
                && (case_sensitive_ ? element.word.symbol == wanted_.word.symbol
                                    : symbol_same_name(element.word.symbol, wanted_.word.symbol));
        case Kind::Integer:
            if (element.type == TypeId::Integer)
                return element.integer == wanted_.integer;
            return element.type == TypeId::Decimal && element_match(element, wanted_, false);
        case Kind::Text:
            // Loose equality: the same type, the same length, letters folded.
            return element.type == wanted_.type && remaining(element) == length_
                && (length_ == 0
                    || ascii_equal_folded(
                        element.series->bytes + std::max(element.index, 0), bytes_, length_));
        case Kind::FoldedChar:
            return element.type == TypeId::Char
                && ascii_lower(element.character) == ascii_lower(wanted_.character);
        case Kind::SameType:
            return element.type == wanted_.type && element_match(element, wanted_, case_sensitive_);
        case Kind::Any:
            break;
        }
        return element_match(element, wanted_, case_sensitive_);
    }

private:
    enum class Kind : uint8_t { Any, Word, Integer, Text, FoldedChar, SameType };
    const Value& wanted_;
    bool case_sensitive_;
    Kind kind_ = Kind::Any;
    const uint8_t* bytes_ = nullptr;
    int32_t length_ = 0;
};

bool cells_match_at(const Value* cells, const Value* pattern, int32_t length, bool case_sensitive)
{
    for (int32_t m = 0; m < length; ++m)
        if (!element_match(cells[m], pattern[m], case_sensitive))
            return false;
    return true;
}

// The pattern of a block search: a block's elements from its position, else the value.
void block_pattern(const Value& wanted, const Value*& pattern, int32_t& length)
{
    if (wanted.type == TypeId::Block) {
        length = remaining(wanted);
        pattern = length ? wanted.series->cells + wanted.index : &wanted;
    } else {
        pattern = &wanted;
        length = 1;
    }
}

// Backward search from the position, ignoring /part, /match and wildcards.
int64_t find_backward(const Value& series, const Value& wanted, const FindOptions& o)
{
    const Series* s = series.series;
    int32_t start = std::clamp(series.index, 0, s->length);
    bool block = !is_text_type(series.type);
    const Value* cells = nullptr;
    TextPattern text;
    int32_t length = 1;
    bool by_bitset = !block && wanted.type == TypeId::Bitset;
    if (block)
        block_pattern(wanted, cells, length);
    else if (!by_bitset)
        text_pattern(wanted, text), length = text.length;
    auto matches = [&](int32_t c) {
        if (block)
            return cells_match_at(s->cells + c, cells, length, o.case_sensitive);
        if (by_bitset)
            return bitset_has(wanted, s->bytes[c]);
        return text_equal_at(s->bytes + c, text.bytes, length, o.case_sensitive);
    };
    int32_t hit = -1;
    if (block && length == 1 && start > 0
        && search_detail::search_indexed(
            series.series, 0, start - 1, cells[0], o.case_sensitive, !o.last, hit)) {
        // answered by the block's index
    } else if (o.last) {
        // The last candidate met going down is the lowest that matches.
        for (int32_t c = 0; c + length <= start && hit < 0; ++c)
            if (matches(c))
                hit = c;
    } else {
        for (int32_t c = start - length; c >= 0 && hit < 0; --c)
            if (matches(c))
                hit = c;
    }
    if (hit < 0)
        return -1;
    return int64_t(hit) + (o.tail || o.match ? length : 0);
}

int64_t find_in_block(
    const Value& series, int32_t from, int32_t window, const Value& wanted, const FindOptions& o)
{
    const Value* pattern;
    int32_t length;
    block_pattern(wanted, pattern, length);
    if (window < length)
        return -1;
    const Value* cells = series.series->cells + std::min(from, series.series->length);
    int32_t span = o.match ? 0 : window - length;
    int32_t hit = -1;
    if (length == 1 && !o.match
        && search_detail::search_indexed(
            series.series, from, from + span, pattern[0], o.case_sensitive, o.last, hit)) {
        if (hit >= 0)
            hit -= from;
    } else if (length == 1) {
        ElementMatcher matches(pattern[0], o.case_sensitive);
        if (o.last) {
            for (int32_t k = span; k >= 0 && hit < 0; --k)
                if (matches(cells[k]))
                    hit = k;
        } else {
            for (int32_t k = 0; k <= span && hit < 0; ++k)
                if (matches(cells[k]))
                    hit = k;
        }
    } else if (o.last) {
        for (int32_t k = span; k >= 0 && hit < 0; --k)
            if (cells_match_at(cells + k, pattern, length, o.case_sensitive))
                hit = k;
    } else {
        for (int32_t k = 0; k <= span && hit < 0; ++k)
            if (cells_match_at(cells + k, pattern, length, o.case_sensitive))
                hit = k;
    }
    if (hit < 0)
        return -1;
    return int64_t(from) + hit + (o.tail || o.match ? length : 0);
}

int64_t find_in_text(
    const Value& series, int32_t from, int32_t window, const Value& wanted, const FindOptions& o)
{
    // A position past the tail (the series was cut through another value) searches
    // nothing, and nothing is read there.
    const uint8_t* text = series.series->bytes + std::min(from, series.series->length);
    bool moved = o.tail || o.match;
    if (wanted.type == TypeId::Bitset) {
        // /match does not pin this search to the first byte.
        if (o.last) {
            for (int32_t k = window - 1; k >= 0; --k)
                if (bitset_has(wanted, text[k]))
                    return int64_t(from) + k + moved;
        } else {
            for (int32_t k = 0; k < window; ++k)
                if (bitset_has(wanted, text[k]))
                    return int64_t(from) + k + moved;
        }
        return -1;
    }
    TextPattern pattern;
    text_pattern(wanted, pattern);
    if (o.wild && is_text_type(wanted.type)) {
        int32_t available = std::max(series.series->length - from, 0);
        int32_t span = o.match ? 0 : window;
        auto try_at = [&](int32_t k) -> int64_t {
            int32_t matched = wild_match(text + k, available - k, pattern.bytes, pattern.length, o);
            return matched < 0 ? -1 : int64_t(from) + k + (moved ? matched : 0);
        };
        if (o.last) {
            for (int32_t k = span; k >= 0; --k)
                if (int64_t at = try_at(k); at >= 0)
                    return at;
        } else {
            for (int32_t k = 0; k <= span; ++k)
                if (int64_t at = try_at(k); at >= 0)
                    return at;
        }
        return -1;
    }
    int32_t limit = o.match ? std::min(window, pattern.length) : window;
    int32_t k = text_search(text, limit, pattern.bytes, pattern.length, o.case_sensitive, o.last);
    if (k < 0)
        return -1;
    return int64_t(from) + k + (moved ? pattern.length : 0);
}

// The position of the match in [series], or -1.
int64_t find_position(const Value& series, const Value& wanted, const FindOptions& o)
{
    if (o.reverse)
        return find_backward(series, wanted, o);
    int32_t from = std::max(series.index, 0);
    int32_t window = search_window(series, from, remaining(series), o);
    if (!is_text_type(series.type))
        return find_in_block(series, from, window, wanted, o);
    return find_in_text(series, from, window, wanted, o);
}

Value at_position(const Value& series, int64_t position)
{
    Value found = series;
    found.index = int32_t(position);
    found.set_new_line(false);
    return found;
}

} // namespace

bool element_match(const Value& element, const Value& wanted, bool case_sensitive)
{
    if (wanted.type == TypeId::Datatype)
        return element.type == wanted.datatype;
    if (is_word(element) || is_word(wanted)) {
        if (element.type != wanted.type)
            return false;
        return case_sensitive ? element.word.symbol == wanted.word.symbol
                              : symbol_same_name(element.word.symbol, wanted.word.symbol);
    }
    if (!case_sensitive && element.type == TypeId::Char && wanted.type == TypeId::Char)
        return ascii_lower(element.character) == ascii_lower(wanted.character);
    // Text ignores case here even with the case flag: loose equality folds it.
    return values_equal(element, wanted, Equality::Loose);
}

namespace {

// find series value /part range /only /case /any /with wild /skip size /match /tail /last
// /reverse: the series at the first match (after it with /tail or /match), or none.
// Blocks and parens are searched element by element (a block value as the sequence of
// its elements); string types and binaries as text, letters folded unless /case, with
// wildcards under /any or /with, or byte by byte against a bitset. In text a char or an
// integer is one byte, any string type or binary its characters, any other value its
// formed text. /reverse searches backward from the position; /only and /skip are
// accepted and ignored.
void native_find(Value& result, Args args)
{
    const Value& series = args[0];
    if (!type_in<GROUP_SERIES>(series.type) || !series.series)
        return;
    int64_t position = find_position(series, args[1], read_options(args));
    if (position >= 0)
        result = at_position(series, position);
}

// select series value /part range /only /case /any /with wild /skip size: the element
// after the match (a char of a string, a byte of a binary as an integer), or an object's
// field named by a word; none otherwise.
void native_select(Value& result, Args args)
{
    const Value& series = args[0];
    const Value& wanted = args[1];
    if (series.type == TypeId::Object) {
        if (!is_word(wanted) || !series.context)
            return;
        if (const Value* field = context_find(series.context, wanted.word.symbol))
            result = *field;
        return;
    }
    if (series.type != TypeId::String && series.type != TypeId::Binary
        && series.type != TypeId::Block && series.type != TypeId::Paren)
        return;
    if (!series.series)
        return;
    // find with select's own slots and /tail; /match, /last and /reverse are absent.
    FindOptions o = read_options(Args(args.slots(), std::min(args.count(), 11)));
    o.tail = true;
    int64_t position = find_position(series, wanted, o);
    const Series* s = series.series;
    if (position < 0 || position >= s->length)
        return;
    switch (series.type) {
    case TypeId::String:
        result = make_char(s->bytes[position]);
        break;
    case TypeId::Binary:
        result = make_integer(s->bytes[position]);
        break;
    default:
        result = s->cells[position];
        break;
    }
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 66, "find", native_find, R"(
        "Searches a series for a value and returns the series at the match, or none."
        series [series! none!] "The series to search"
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
            "The value to find; a block is a sequence of values, a bitset a set of characters"
        /part "Searches only a number of values, or up to a position"
        range [number! series! none!] "The count, or the position to stop at"
        /only "Kept for compatibility; has no effect"
        /case "Letter case must match"
        /any "Allows wildcards: * for any run of characters, ? for one character"
        /with "Allows wildcards chosen by the caller"
        wild [string!] "The wildcard for any run, then the wildcard for one character"
        /skip "Kept for compatibility; has no effect"
        size [integer!]
        /match "Matches only at the current position and returns the position after the match"
        /tail "Returns the position after the match"
        /last "Returns the last match instead of the first"
        /reverse "Searches backward from the current position"
    )" },
    { 67, "select", native_select, R"(
        "Searches a series for a value and returns the value after it, or an object's field; none when absent."
        series [series! object! none!] "The series or object to search"
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
            "The value to find, or the field's name"
        /part "Searches only a number of values, or up to a position"
        range [number! series! none!] "The count, or the position to stop at"
        /only "Kept for compatibility; has no effect"
        /case "Letter case must match"
        /any "Allows wildcards: * for any run of characters, ? for one character"
        /with "Allows wildcards chosen by the caller"
        wild [string!] "The wildcard for any run, then the wildcard for one character"
        /skip "Kept for compatibility; has no effect"
        size [integer!]
    )" },
};
// clang-format on

} // namespace

extern const NativeRows search_natives = rows;

} // namespace kelpo
