// text/mold_scalars.cpp: the writer's leaves: numbers, money, times and dates, strings
// and their kin, binaries, images and bitsets. Numbers go through small stack buffers.
//
// Mold writes what the scanner reads back. Where the plain notation of a string-like
// value would read back as something else (a file with a space, an issue of six hex
// digits that reads as a tuple), the writer picks another notation the scanner knows:
// the quoted file %"a b", the construction form #[ABCDEF] for issues. URLs, e-mail
// addresses, issues and tags read only two escapes, ^^ and ^(HH) (tags ^(00) alone), so
// that the literals written before they read any keep their meaning; the writer uses
// them only for bytes those forms cannot hold as they are.

#include "core/common_words.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/image.h"
#include "core/symbol.h"
#include "text/calendar.h"
#include "text/enbase.h"
#include "text/mold_write.h"
#include "text/scanner.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace kelpo::mold_detail {

namespace {

// Writes [n] with at least two digits.
void put_two_digits(Series* out, int64_t n)
{
    if (n < 10)
        put(out, '0');
    put_integer(out, n);
}

// "." and the nanoseconds as nine digits, trailing zeros removed.
void put_fraction(Series* out, int32_t nanoseconds)
{
    char digits[9];
    for (int i = 8; i >= 0; --i) {
        digits[i] = char('0' + nanoseconds % 10);
        nanoseconds /= 10;
    }
    int length = 9;
    while (length > 1 && digits[length - 1] == '0')
        --length;
    put(out, '.');
    series_append_bytes(out, digits, size_t(length));
}

// The bytes that end a token in the scanner.
bool is_token_end(uint8_t c)
{
    switch (c) {
    case '\t':
    case '\n':
    case '\r':
    case ' ':
    case '"':
    case '(':
    case ')':
    case '[':
    case ']':
    case '{':
    case '}':
    case ';':
        return true;
    default:
        return false;
    }
}

bool is_hex_digit(uint8_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Limits of the scanner's token forms.
constexpr size_t FILE_TOKEN_MAX = 510;
constexpr size_t ISSUE_TOKEN_MAX = 60;
constexpr size_t CONSTRUCTION_TEXT_MAX = 30;

// Appends the bytes from [run_start] up to [at], which need no escape, in one call; the
// next run starts after [at].
void flush_run(Series* out, const char*& run_start, const char* at)
{
    if (at > run_start)
        series_append_bytes(out, run_start, size_t(at - run_start));
    run_start = at + 1;
}

// Appends the last run, up to the end of the text. A string_view of an empty text may
// have no data, so the end is never stepped past.
void flush_last_run(Series* out, const char* run_start, std::string_view text)
{
    const char* end = text.data() + text.size();
    if (end > run_start)
        series_append_bytes(out, run_start, size_t(end - run_start));
}

// True when every `{` has a later `}` and every `}` an earlier `{`: then the braced
// form can keep them as they are.
bool braces_nest(std::string_view text)
{
    int64_t depth = 0;
    for (char c : text) {
        if (c == '{')
            ++depth;
        else if (c == '}' && --depth < 0)
            return false;
    }
    return depth == 0;
}

void write_braced(Series* out, std::string_view text)
{
    bool escape_braces = !braces_nest(text);
    put(out, '{');
    const char* run = text.data();
    for (const char* at = text.data(); at < text.data() + text.size(); ++at) {
        char c = *at;
        bool brace = c == '{' || c == '}';
        if (c != '^' && c != '\0' && !(brace && escape_braces))
            continue;
        flush_run(out, run, at);
        put(out, '^');
        // A NUL would end the source text.
        put(out, c == '\0' ? '@' : c);
    }
    flush_last_run(out, run, text);
    put(out, '}');
}

void write_string(Series* out, std::string_view text)
{
    int quotes = 0;
    int line_feeds = 0;
    for (char c : text) {
        quotes += c == '"';
        line_feeds += c == '\n';
    }
    if (text.size() <= 50 && quotes == 0 && line_feeds < 3)
        write_quoted(out, text);
    else
        write_braced(out, text);
}

void write_file(Series* out, std::string_view text)
{
    bool plain = text.size() <= FILE_TOKEN_MAX;
    for (size_t i = 0; plain && i < text.size(); ++i) {
        auto c = uint8_t(text[i]);
        plain = c >= 32 && c != 127 && c != '^' && !is_token_end(c);
    }
    put(out, '%');
    if (plain)
        put(out, text);
    else
        write_quoted(out, text);
}

// The token forms that read the escapes ^^ and ^(HH) and no others: URLs and e-mail
// addresses, issues after `#`, and tags (which read ^(00) only).
enum class TokenForm : uint8_t { Locator, Issue, Tag };

// True when [c] cannot stand as it is in [form]: it would end the token or the text. A
// tag keeps its `>` as it is, so a tag holding one still reads back short, as it always
// has; only its NUL bytes are escaped.
bool needs_token_escape(TokenForm form, uint8_t c)
{
    switch (form) {
    case TokenForm::Locator:
        return c < 32 || c == 127 || is_token_end(c);
    case TokenForm::Issue:
        return c == 0 || is_token_end(c);
    case TokenForm::Tag:
        return c == 0;
    }
    return false;
}

// A `^` is written ^^ only where the scanner would read it and what follows as an escape;
// elsewhere it stands for itself, as it did before these forms read escapes.
bool caret_needs_doubling(TokenForm form, std::string_view text, size_t at)
{
    if (text[at] != '^' || at + 1 >= text.size())
        return false;
    auto next = uint8_t(text[at + 1]);
    if (next == '^' || needs_token_escape(form, next))
        return true;
    // A `(` is escaped in the other forms; a tag reads ^(00) only.
    return form == TokenForm::Tag && text.substr(at + 1, 4) == "(00)";
}

// The length of [text] once put_token_escaped has written it.
size_t token_escaped_length(std::string_view text, TokenForm form)
{
    size_t length = text.size();
    for (size_t i = 0; i < text.size(); ++i) {
        if (needs_token_escape(form, uint8_t(text[i])))
            length += 4;
        else if (caret_needs_doubling(form, text, i))
            length += 1;
    }
    return length;
}

// [text] as [form] reads it back: a byte it cannot hold as ^(HH), a `^` that would start
// an escape as ^^, everything else as it is.
void put_token_escaped(Series* out, std::string_view text, TokenForm form)
{
    static const char hex[] = "0123456789ABCDEF";
    const char* run = text.data();
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = uint8_t(text[i]);
        bool escape = needs_token_escape(form, c);
        if (!escape && !caret_needs_doubling(form, text, i))
            continue;
        flush_run(out, run, text.data() + i);
        if (escape) {
            put(out, "^(");
            put(out, hex[c >> 4]);
            put(out, hex[c & 15]);
            put(out, ')');
        } else {
            put(out, "^^");
        }
    }
    flush_last_run(out, run, text);
}

bool is_construction_word(std::string_view text)
{
    return text == "none" || text == "true" || text == "false" || text == "unset";
}

// #text when the text stands as it is; else the construction form #[text], which holds
// delimiters as they are; else #text with token escapes (for a `]` or a NUL, or text too
// long for the construction form).
void write_issue(Series* out, std::string_view text)
{
    bool all_hex = true;
    bool bracket = false;
    for (char c : text) {
        all_hex = all_hex && is_hex_digit(uint8_t(c));
        bracket = bracket || c == ']' || c == '\0';
    }
    bool reads_as_tuple = text.size() == 6 && all_hex;
    bool plain = text.size() <= ISSUE_TOKEN_MAX && !reads_as_tuple
        && token_escaped_length(text, TokenForm::Issue) == text.size();
    bool construction
        = !plain && text.size() <= CONSTRUCTION_TEXT_MAX && !bracket && !is_construction_word(text);
    if (construction) {
        put(out, "#[");
        put(out, text);
        put(out, ']');
        return;
    }
    put(out, '#');
    put_token_escaped(out, text, TokenForm::Issue);
}

// The setting system/options/binary-base: 2 or 64, else 16.
int binary_base()
{
    const Value* system = context_find(global_context, words::system);
    if (!system || system->type != TypeId::Object)
        return 16;
    const Value* options = context_find(system->context, words::options);
    if (!options || options->type != TypeId::Object)
        return 16;
    const Value* base = context_find(options->context, words::binary_base);
    if (base && base->type == TypeId::Integer && (base->integer == 2 || base->integer == 64))
        return int(base->integer);
    return 16;
}

void put_hex(Series* out, const uint8_t* bytes, size_t length)
{
    enbase_append(out, bytes, length, 16);
}

const char* const month_names[12]
    = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };

} // namespace

void write_decimal(Series* out, double d, bool path_segment)
{
    char buffer[40];
    int length = std::snprintf(buffer, sizeof buffer, "%.15g", d);
    // Fifteen digits round the largest decimals up past the largest double, text that
    // would read back as infinity: those keep the digits they need.
    if (std::isfinite(d) && std::fabs(d) > 1.79769313486231e308)
        length = int(
            std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::scientific).ptr
            - buffer);
    std::string_view text(buffer, size_t(length));
    if (text.find_first_of(".eni") == std::string_view::npos) {
        put(out, text);
        put(out, ".0");
    } else if (path_segment && text.find('.') == std::string_view::npos
        && text.find('e') != std::string_view::npos) {
        size_t exponent = text.find('e');
        put(out, text.substr(0, exponent));
        put(out, ".0");
        put(out, text.substr(exponent));
    } else {
        put(out, text);
    }
}

void write_pair(Series* out, const Value& value)
{
    put_integer(out, value.pair.x);
    put(out, 'x');
    put_integer(out, value.pair.y);
}

// At least three components: fewer would read back as a number.
void write_tuple(Series* out, const Value& value)
{
    int count = value.count < 3 ? 3 : value.count;
    if (count > TUPLE_MAX)
        count = TUPLE_MAX;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            put(out, '.');
        put_integer(out, value.tuple[i]);
    }
}

// Hundredths only: the last two of the four stored decimal places are dropped.
void write_money(Series* out, int64_t amount)
{
    uint64_t magnitude = amount < 0 ? 0 - uint64_t(amount) : uint64_t(amount);
    if (amount < 0)
        put(out, '-');
    put(out, '$');
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude / 10000);
    series_append_bytes(out, buffer, size_t(result.ptr - buffer));
    put(out, '.');
    put_two_digits(out, int64_t(magnitude % 10000 / 100));
}

void write_time(Series* out, const TimePayload& time)
{
    constexpr __int128 BILLION = 1000000000;
    __int128 total = __int128(time.seconds) * BILLION + time.nanoseconds;
    if (total == 0) {
        put(out, "0:00");
        return;
    }
    if (total < 0) {
        put(out, '-');
        total = -total;
    }
    auto seconds = uint64_t(total / BILLION);
    auto nanoseconds = int32_t(total % BILLION);
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds / 3600);
    series_append_bytes(out, buffer, size_t(result.ptr - buffer));
    put(out, ':');
    put_two_digits(out, int64_t(seconds % 3600 / 60));
    if (seconds % 60 != 0 || nanoseconds != 0) {
        put(out, ':');
        put_two_digits(out, int64_t(seconds % 60));
    }
    if (nanoseconds > 0)
        put_fraction(out, nanoseconds);
}

// A zone is written whenever it is not zero, also on a date without a time: the
// scanner reads it there, and it takes part in comparing dates.
void write_date(Series* out, const DatePayload& date)
{
    int year = 0, month = 0, day = 0;
    civil_from_days(date.day, year, month, day);
    put_integer(out, day);
    put(out, '-');
    put(out, month >= 1 && month <= 12 ? month_names[month - 1] : "Jan");
    put(out, '-');
    char buffer[16];
    int length = std::snprintf(buffer, sizeof buffer, "%04d", year);
    series_append_bytes(out, buffer, size_t(length));
    if (date.has_time) {
        int64_t seconds = date.seconds;
        put(out, '/');
        put_integer(out, seconds / 3600);
        put(out, ':');
        put_two_digits(out, seconds % 3600 / 60);
        if (date.nanoseconds > 0 || seconds % 60 != 0) {
            put(out, ':');
            put_two_digits(out, seconds % 60);
        }
        if (date.nanoseconds > 0)
            put_fraction(out, date.nanoseconds);
    }
    if (date.zone != 0) {
        int zone = date.zone < 0 ? -date.zone : date.zone;
        put(out, date.zone < 0 ? '-' : '+');
        put_integer(out, zone / 60);
        put(out, ':');
        put_two_digits(out, zone % 60);
    }
}

bool scans_as_one(std::string_view written, Value& value)
{
    ErrorCatchPoint catch_point;
    try {
        Value block = scan_text(written);
        if (block.series->length != 1)
            return false;
        value = block.series->cells[0];
        return true;
    } catch (const ErrorSignal&) {
        catch_point.restore_context();
        return false;
    }
}

void put_escaped(Series* out, std::string_view text)
{
    const char* run = text.data();
    for (const char* at = text.data(); at < text.data() + text.size(); ++at) {
        auto c = uint8_t(*at);
        if (c >= 32 && c != '^' && c != 127 && c != '"')
            continue;
        flush_run(out, run, at);
        if (c == '"')
            put(out, "^\"");
        else
            mold_char_escape(out, c);
    }
    flush_last_run(out, run, text);
}

void write_quoted(Series* out, std::string_view text)
{
    put(out, '"');
    put_escaped(out, text);
    put(out, '"');
}

// True when [written] scans back as one value of [type] holding exactly [text].
bool reads_back(std::string_view written, TypeId type, std::string_view text)
{
    Value value;
    return scans_as_one(written, value) && value.type == type && text_of(value) == text;
}

// A url!, email!, tag! or issue! in its own notation, or in the #[type! "text"] form
// when that notation cannot carry its text, so that what mold writes reads back equal.
void write_token_like(Series* out, const Value& value)
{
    std::string_view text = text_of(value);
    int32_t start = out->length;
    switch (value.type) {
    case TypeId::Tag:
        put(out, '<');
        put_token_escaped(out, text, TokenForm::Tag);
        put(out, '>');
        break;
    case TypeId::Issue:
        write_issue(out, text);
        break;
    default:
        put_token_escaped(out, text, TokenForm::Locator);
        break;
    }
    std::string_view written(out->chars + start, size_t(out->length - start));
    if (reads_back(written, value.type, text))
        return;
    series_set_length(out, start);
    put(out, "#[");
    put(out, type_name(value.type));
    put(out, ' ');
    write_quoted(out, text);
    put(out, ']');
}

void write_string_like(Series* out, const Value& value, MoldMode mode)
{
    std::string_view text = text_of(value);
    if (mode == MoldMode::Mold
        && (value.type == TypeId::Tag || value.type == TypeId::Issue || value.type == TypeId::Url
            || value.type == TypeId::Email)) {
        write_token_like(out, value);
        return;
    }
    if (value.type == TypeId::Tag) {
        put(out, '<');
        if (mode == MoldMode::Form)
            put(out, text);
        else
            put_token_escaped(out, text, TokenForm::Tag);
        put(out, '>');
        return;
    }
    if (mode == MoldMode::Form) {
        put(out, text);
        return;
    }
    switch (value.type) {
    case TypeId::File:
        write_file(out, text);
        break;
    case TypeId::Url:
    case TypeId::Email:
        put_token_escaped(out, text, TokenForm::Locator);
        break;
    case TypeId::Issue:
        write_issue(out, text);
        break;
    default:
        write_string(out, text);
        break;
    }
}

void write_binary(Series* out, const Value& value)
{
    const Series* series = value.series;
    const uint8_t* data = nullptr;
    size_t length = 0;
    if (series && value.index < series->length) {
        int32_t first = value.index < 0 ? 0 : value.index;
        data = series->bytes + first;
        length = size_t(series->length - first);
    }
    int base = writes_construction_forms(MoldMode::Mold) ? 16 : binary_base();
    if (base == 2) {
        put(out, "2#{");
        enbase_append(out, data, length, 2);
        put(out, '}');
        return;
    }
    if (base == 64) {
        put(out, "64#{");
        if (enbase_length(length, 64) > 64) {
            // Lines of 64 characters, 48 bytes each; each line ends with a line feed.
            for (size_t at = 0; at < length; at += 48) {
                put(out, '\n');
                enbase_append(out, data + at, length - at < 48 ? length - at : 48, 64);
            }
            put(out, '\n');
        } else {
            enbase_append(out, data, length, 64);
        }
        put(out, '}');
        return;
    }
    put(out, "#{");
    if (length < 32) {
        put_hex(out, data, length);
    } else {
        for (size_t at = 0; at < length; at += 32) {
            put(out, '\n');
            put_hex(out, data + at, length - at < 32 ? length - at : 32);
        }
        put(out, '\n');
    }
    put(out, '}');
}

void write_image(Series* out, const Value& value)
{
    const ImageRecord* image = value.image;
    if (!image) {
        put(out, "make image! []");
        return;
    }
    put(out, "make image! [");
    put_integer(out, image->width);
    put(out, 'x');
    put_integer(out, image->height);
    put(out, " #{");
    size_t pixels = size_t(image->width) * size_t(image->height);
    bool transparent = false;
    for (size_t p = 0; p < pixels; ++p) {
        if (p % 10 == 0)
            put(out, '\n');
        put_hex(out, image->pixels + 4 * p, 3);
        transparent = transparent || image->pixels[4 * p + 3] != 0;
    }
    put(out, "\n}");
    if (transparent) {
        put(out, " #{");
        for (size_t p = 0; p < pixels; ++p) {
            if (p % 10 == 0)
                put(out, '\n');
            put_hex(out, image->pixels + 4 * p + 3, 1);
        }
        put(out, "\n}");
    }
    put(out, ']');
}

void write_bitset(Series* out, const Value& value)
{
    put(out, "make bitset! #{\n");
    const Series* bits = value.series;
    size_t length = bits ? size_t(bits->length) : 0;
    if (length > 32)
        length = 32;
    if (length > 0)
        put_hex(out, bits->bytes, length);
    if (length == 32)
        put(out, '\n');
    put(out, '}');
}

} // namespace kelpo::mold_detail
