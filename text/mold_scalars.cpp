// text/mold_scalars.cpp: the writer's leaves: numbers, money, times and dates, strings
// and their kin, binaries, images and bitsets. Numbers go through small stack buffers.
//
// Mold writes what the scanner reads back. Where the plain notation of a string-like
// value would read back as something else (a file with a space, an issue of six hex
// digits that reads as a tuple), the writer picks another notation the scanner knows:
// the quoted file %"a b", the construction form #[ABCDEF] for issues. Files, URLs,
// e-mail addresses, issues and tags are written with their bytes as they are, since the
// scanner decodes no caret escapes in them.

#include "core/common_words.h"
#include "core/context.h"
#include "core/image.h"
#include "core/symbol.h"
#include "text/calendar.h"
#include "text/enbase.h"
#include "text/mold_write.h"

#include <charconv>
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

// URLs and e-mail addresses read back as their token, so a byte that would end or
// break the token is written as a %XX escape, the form such a byte takes in a URL.
void write_locator(Series* out, std::string_view text)
{
    static const char hex[] = "0123456789ABCDEF";
    const char* run = text.data();
    for (const char* at = text.data(); at < text.data() + text.size(); ++at) {
        auto c = uint8_t(*at);
        if (c >= 32 && c != 127 && !is_token_end(c))
            continue;
        flush_run(out, run, at);
        put(out, '%');
        put(out, hex[c >> 4]);
        put(out, hex[c & 15]);
    }
    flush_last_run(out, run, text);
}

bool is_construction_word(std::string_view text)
{
    return text == "none" || text == "true" || text == "false" || text == "unset";
}

void write_issue(Series* out, std::string_view text)
{
    bool token_end = false;
    bool all_hex = true;
    bool bracket = false;
    for (char c : text) {
        token_end = token_end || is_token_end(uint8_t(c)) || c == '\0';
        all_hex = all_hex && is_hex_digit(uint8_t(c));
        bracket = bracket || c == ']' || c == '\0';
    }
    bool reads_as_tuple = text.size() == 6 && all_hex;
    bool plain = text.size() <= ISSUE_TOKEN_MAX && !token_end && !reads_as_tuple;
    bool construction
        = !plain && text.size() <= CONSTRUCTION_TEXT_MAX && !bracket && !is_construction_word(text);
    if (construction) {
        put(out, "#[");
        put(out, text);
        put(out, ']');
        return;
    }
    put(out, '#');
    put(out, text);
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

void write_string_like(Series* out, const Value& value, MoldMode mode)
{
    std::string_view text = text_of(value);
    if (value.type == TypeId::Tag) {
        put(out, '<');
        put(out, text);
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
        write_locator(out, text);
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
    int base = binary_base();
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
