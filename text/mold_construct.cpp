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

#include "core/image.h"
#include "core/symbol.h"
#include "text/enbase.h"
#include "text/mold_write.h"

#include <algorithm>
#include <cctype>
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
// rows from the top. An image with no pixels at all is 0x0.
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
    if (name.empty() || !std::isalpha(uint8_t(name[0])))
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(uint8_t(c)) || c == '-' || c == '_' || c == '?' || c == '!' || c == '*'
            || c == '~';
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
    default:
        return false;
    }
}

} // namespace kelpo::mold_detail
