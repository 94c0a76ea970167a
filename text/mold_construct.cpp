// text/mold_construct.cpp: the construction forms that mold/all and save write for the
// values whose plain text reads back as something else.
//
// Plain mold writes none, true and integer! as the words they look like, rounds decimals
// to fifteen digits and money to cents, and writes only the first 32 bytes of a bitset:
// text for people. Construction forms are text for the scanner: #[none], #[true],
// #[datatype! integer!], #[bitset! #{...}], #[image! 2x2 #{...}], and numbers to their
// last digit, so that what is saved loads back as the same value. The scanner builds
// these values again in text/scan_construct.cpp; objects write their own form
// (text/mold.cpp).

#include "core/ascii.h"
#include "core/errors.h"
#include "core/image.h"
#include "core/symbol.h"
#include "text/calendar.h"
#include "text/enbase.h"
#include "text/mold_write.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace kelpo::mold_detail {

namespace {

// The bytes as upper-case hex pairs between #{ and }: on one line when short, else 32
// bytes a line, as binaries are laid out.
void put_hex_block(Series* out, const uint8_t* bytes, size_t length)
{
    constexpr size_t LINE = 32;
    put(out, "#{");
    if (length < LINE) {
        enbase_append(out, bytes, length, 16);
    } else {
        for (size_t at = 0; at < length; at += LINE) {
            put(out, '\n');
            enbase_append(out, bytes + at, length - at < LINE ? length - at : LINE, 16);
        }
        put(out, '\n');
    }
    put(out, '}');
}

// The shortest text that reads back as exactly [d]; infinities and NaN, which have no
// literal, as #[decimal! inf], #[decimal! -inf] and #[decimal! nan].
void write_exact_decimal(Series* out, double d)
{
    if (std::isnan(d)) {
        put(out, "#[decimal! nan]");
        return;
    }
    if (std::isinf(d)) {
        put(out, d < 0 ? "#[decimal! -inf]" : "#[decimal! inf]");
        return;
    }
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
    std::string_view text(buffer, size_t(result.ptr - buffer));
    put(out, text);
    if (text.find_first_of(".e") == std::string_view::npos)
        put(out, ".0");
}

// All four stored decimal places, trailing zeros dropped down to cents: $1.9999, $2.50.
void write_exact_money(Series* out, int64_t amount)
{
    uint64_t magnitude = amount < 0 ? 0 - uint64_t(amount) : uint64_t(amount);
    if (amount < 0)
        put(out, '-');
    put(out, '$');
    put_integer(out, int64_t(magnitude / 10000));
    char fraction[5] = {};
    auto rest = unsigned(magnitude % 10000);
    for (int i = 3; i >= 0; --i, rest /= 10)
        fraction[i] = char('0' + rest % 10);
    size_t length = 4;
    while (length > 2 && fraction[length - 1] == '0')
        --length;
    put(out, '.');
    put(out, std::string_view(fraction, length));
}

// Every byte, where plain mold writes the first 32 only.
void write_bitset_construction(Series* out, const Value& value)
{
    const Series* bits = value.series;
    put(out, "#[bitset! ");
    put_hex_block(out, bits ? bits->bytes : nullptr, bits ? size_t(bits->length) : 0);
    put(out, ']');
}

// #[image! WxH #{...}]: the size, then four bytes a pixel, R G B and transparency, in
// rows from the top. An image value without pixels, which nothing makes, is written as
// 0x0 and reads back as an error.
void write_image_construction(Series* out, const Value& value)
{
    const ImageRecord* image = value.image;
    put(out, "#[image! ");
    put_integer(out, image ? image->width : 0);
    put(out, 'x');
    put_integer(out, image ? image->height : 0);
    put(out, ' ');
    size_t length = image ? size_t(image->width) * size_t(image->height) * 4 : 0;
    put_hex_block(out, image ? image->pixels : nullptr, length);
    put(out, ']');
}

// True when a word's name is a plain run of letters, digits and a few marks after a
// letter, which always reads back as the word it is; others are tried on the scanner.
bool is_plain_word_name(std::string_view name)
{
    // ASCII only, whatever the locale says.
    auto letter = [](char c) { return uint8_t(ascii_lower(c) - 'a') < 26; };
    if (name.empty() || !letter(name[0]))
        return false;
    return std::all_of(name.begin(), name.end(), [&](char c) {
        return letter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '?' || c == '!'
            || c == '*' || c == '~';
    });
}

// The text plain mold writes for [word]: its name with the prefix or colon of its type.
std::string plain_word_text(const Value& word, std::string_view name)
{
    std::string text;
    if (word.type == TypeId::GetWord)
        text += ':';
    else if (word.type == TypeId::LitWord)
        text += '\'';
    else if (word.type == TypeId::Refinement)
        text += '/';
    text += name;
    if (word.type == TypeId::SetWord)
        text += ':';
    return text;
}

// Nothing, leaving the word to plain mold, when that reads back as the same word; else
// #[word! "name"] (or set-word!, ...) for a name the notation cannot carry, such as one
// holding a space or looking like a number.
bool write_word_construction(Series* out, const Value& word)
{
    std::string_view name = word.word.symbol ? word.word.symbol->view() : std::string_view {};
    if (is_plain_word_name(name))
        return false;
    Value back;
    if (!name.empty() && scans_as_one(plain_word_text(word, name), back) && back.type == word.type
        && back.word.symbol == word.word.symbol)
        return false;
    put(out, "#[");
    put(out, type_name(word.type));
    put(out, ' ');
    write_quoted(out, name);
    put(out, ']');
    return true;
}

// A date plain mold writes in a way the scanner cannot read (a year before 0) as
// #[date! year month day], then its time, then its zone as a time, #[none] standing for
// no time before a zone.
bool write_date_construction(Series* out, const DatePayload& date)
{
    int year = 0, month = 0, day = 0;
    civil_from_days(date.day, year, month, day);
    if (year >= 0)
        return false;
    put(out, "#[date! ");
    put_integer(out, year);
    put(out, ' ');
    put_integer(out, month);
    put(out, ' ');
    put_integer(out, day);
    if (date.has_time || date.zone != 0) {
        put(out, ' ');
        if (date.has_time)
            write_time(out, TimePayload { date.seconds, date.nanoseconds });
        else
            put(out, "#[none]");
    }
    if (date.zone != 0) {
        put(out, ' ');
        write_time(out, TimePayload { int64_t(date.zone) * 60, 0 });
    }
    put(out, ']');
    return true;
}

// True when each segment of [path] is a word with a plain name or an integer: such a
// path always reads back as itself.
bool is_plain_path(const Value& path)
{
    const Series* series = path.series;
    for (int32_t i = 0; series && i < series->length; ++i) {
        const Value& segment = series->cells[i];
        bool plain = segment.type == TypeId::Integer
            || (segment.type == TypeId::Word && segment.word.symbol
                && is_plain_word_name(segment.word.symbol->view()));
        if (!plain)
            return false;
    }
    return series && series->length > 0;
}

// True when [back] holds the segments of [path]: same types, and the same names, texts
// and numbers as the writer writes them.
bool same_segments(const Value& path, const Value& back)
{
    const Series* a = path.series;
    const Series* b = back.series;
    if (back.type != path.type || !b || a->length != b->length)
        return false;
    for (int32_t i = 0; i < a->length; ++i) {
        const Value& x = a->cells[i];
        const Value& y = b->cells[i];
        if (x.type != y.type)
            return false;
        bool same = type_in<GROUP_ANY_WORD>(x.type) ? x.word.symbol == y.word.symbol
                                                    : nested_mold_text(x, MoldForms::Construction)
                == nested_mold_text(y, MoldForms::Construction);
        if (!same)
            return false;
    }
    return true;
}

// Nothing, leaving the path to plain mold, when that reads back as the same path; else
// #[path! [segments]] (or set-path!, ...) for segments a path cannot spell, such as none
// or a block, or a word named like a number.
bool write_path_construction(Series* out, const Value& path)
{
    if (is_plain_path(path))
        return false;
    if (path.series && path.series->length > 0) {
        std::string plain = nested_mold_text(path, MoldForms::Plain);
        Value back;
        if (scans_as_one(plain, back) && same_segments(path, back))
            return false;
    }
    put(out, "#[");
    put(out, type_name(path.type));
    put(out, " [");
    const Series* series = path.series;
    for (int32_t i = 0; series && i < series->length; ++i) {
        if (i > 0)
            put(out, ' ');
        write_value(out, series->cells[i], MoldMode::Mold);
    }
    put(out, "]]");
    return true;
}

// One argument of an error by its kind: a word, a lit-word, a file, a list of words as
// a block, a string; #[none] when absent.
void write_error_argument(Series* out, const char* text, ErrorArgKind kind)
{
    if (!text || kind == ErrorArgKind::Absent) {
        put(out, "#[none]");
        return;
    }
    std::string_view name(text);
    switch (kind) {
    case ErrorArgKind::Word:
    case ErrorArgKind::LitWord:
        write_value(out,
            make_word(kind == ErrorArgKind::Word ? TypeId::Word : TypeId::LitWord, name),
            MoldMode::Mold);
        break;
    case ErrorArgKind::File:
        write_value(out, make_string_of(TypeId::File, name), MoldMode::Mold);
        break;
    case ErrorArgKind::WordList: {
        put(out, '[');
        bool first = true;
        for (size_t at = 0; at < name.size();) {
            size_t end = std::min(name.find(' ', at), name.size());
            if (end > at) {
                if (!first)
                    put(out, ' ');
                write_value(
                    out, make_word(TypeId::Word, name.substr(at, end - at)), MoldMode::Mold);
                first = false;
            }
            at = end + 1;
        }
        put(out, ']');
        break;
    }
    default:
        write_quoted(out, name);
        break;
    }
}

// #[error! [code: 400 type: math id: zero-divide arg1: ... near: [...]]]: every field of
// the error, as the scanner builds it again.
void write_error_construction(Series* out, const ErrorRecord* record)
{
    static const ErrorRecord empty {};
    if (!record)
        record = &empty;
    put(out, "#[error! [code: ");
    put_integer(out, record->code);
    put(out, " type: ");
    if (record->type)
        write_value(out, make_word(TypeId::Word, record->type), MoldMode::Mold);
    else
        put(out, "#[none]");
    put(out, " id: ");
    if (record->id)
        write_value(out, make_word(TypeId::Word, record->id), MoldMode::Mold);
    else
        put(out, "#[none]");
    for (int i = 0; i < 3; ++i) {
        put(out, " arg");
        put(out, char('1' + i));
        put(out, ": ");
        write_error_argument(out, record->args[i], record->kinds[i]);
    }
    put(out, " near: ");
    if (record->near)
        write_value(out, make_series_value(TypeId::Block, record->near), MoldMode::Mold);
    else
        put(out, "#[none]");
    put(out, "]]");
}

} // namespace

bool write_construction(Series* out, const Value& value)
{
    switch (value.type) {
    case TypeId::None:
        put(out, "#[none]");
        return true;
    case TypeId::Unset:
        put(out, "#[unset]");
        return true;
    case TypeId::Logic:
        put(out, value.logic ? "#[true]" : "#[false]");
        return true;
    case TypeId::Datatype:
        put(out, "#[datatype! ");
        put(out, type_name(value.datatype));
        put(out, ']');
        return true;
    case TypeId::Decimal:
        write_exact_decimal(out, value.decimal);
        return true;
    case TypeId::Money:
        write_exact_money(out, value.money);
        return true;
    case TypeId::Bitset:
        write_bitset_construction(out, value);
        return true;
    case TypeId::Image:
        write_image_construction(out, value);
        return true;
    case TypeId::Word:
    case TypeId::SetWord:
    case TypeId::GetWord:
    case TypeId::LitWord:
    case TypeId::Refinement:
        return write_word_construction(out, value);
    case TypeId::Date:
        return write_date_construction(out, value.date);
    case TypeId::Error:
        write_error_construction(out, value.error);
        return true;
    case TypeId::Path:
    case TypeId::SetPath:
    case TypeId::GetPath:
    case TypeId::LitPath:
        return write_path_construction(out, value);
    default:
        return false;
    }
}

} // namespace kelpo::mold_detail
