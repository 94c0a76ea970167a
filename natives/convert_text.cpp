// natives/convert_text.cpp: conversions to the string types, binaries, blocks, parens,
// paths, words and bitsets, and the errors every conversion raises.
//
// Text and bytes are taken from the value's position. A binary converts to text byte
// for byte, and text to a binary the same way; other values convert through their form
// text. Blocks and parens convert to each other over the same series; paths always get
// series of their own.

#include "core/context.h"
#include "core/errors.h"
#include "core/image.h"
#include "core/symbol.h"
#include "natives/convert_detail.h"
#include "text/mold.h"
#include "text/scanner.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace kelpo::convert {

std::string_view text_at(const Value& value)
{
    const Series* series = value.series;
    if (!series || value.index >= series->length)
        return {};
    int32_t from = std::max(value.index, 0);
    return { series->chars + from, size_t(series->length - from) };
}

namespace {

constexpr size_t ERROR_TEXT_MAX = 60;

std::string error_text(const Value& value)
{
    std::string text
        = is_any_string(value) ? std::string(text_at(value)) : form_to_text(value, MoldMode::Mold);
    if (text.size() > ERROR_TEXT_MAX)
        text = text.substr(0, ERROR_TEXT_MAX) + "...";
    return text;
}

std::string conversion_name(TypeId target)
{
    std::string_view name = type_name(target);
    if (!name.empty() && name.back() == '!')
        name.remove_suffix(1);
    return "to-" + std::string(name);
}

} // namespace

void raise_conversion(RaisedErrorId id, std::string_view name, const Value& value)
{
    error_raise(id, name, error_text(value));
}

void raise_invalid(TypeId target, const Value& value)
{
    raise_conversion("invalid-arg", conversion_name(target), value);
}

void raise_out_of_range(TypeId target, const Value& value)
{
    raise_conversion("out-of-range", conversion_name(target), value);
}

void raise_invalid_spec(TypeId target, const Value& spec)
{
    std::string text = form_to_text(spec, MoldMode::Mold);
    if (text.size() > ERROR_TEXT_MAX)
        text = text.substr(0, ERROR_TEXT_MAX) + "...";
    error_raise("invalid-arg", type_name(target), text);
}

Value text_value(TypeId type, std::string_view text)
{
    if (type == TypeId::Binary)
        return make_binary(text.data(), text.size());
    return make_string_of(type, text);
}

Value to_string_type(TypeId target, const Value& value, bool fresh)
{
    if (value.type == target && !fresh && target != TypeId::Issue && target != TypeId::Tag)
        return value;
    if (is_any_string(value) || value.type == TypeId::Binary)
        return text_value(target, text_at(value));
    return make_string_of(target, form_to_text(value));
}

Value to_binary(const Value& value)
{
    switch (value.type) {
    case TypeId::Binary:
        return value;
    case TypeId::Char:
        return make_binary(&value.character, 1);
    case TypeId::Tuple:
        return make_binary(value.tuple, value.count);
    case TypeId::Image: {
        // Pixels as the screen stores them: B, G, R, then transparency.
        const ImageRecord* image = value.image;
        if (!image)
            return make_binary(nullptr, 0);
        size_t bytes = size_t(image->width) * size_t(image->height) * 4;
        Value result = make_binary(image->pixels, bytes);
        uint8_t* pixels = result.series->bytes;
        for (size_t i = 0; i < bytes; i += 4)
            std::swap(pixels[i], pixels[i + 2]);
        return result;
    }
    default:
        break;
    }
    if (is_any_string(value))
        return text_value(TypeId::Binary, text_at(value));
    return text_value(TypeId::Binary, form_to_text(value));
}

namespace {

// A block-like value of [type] over [value]'s own series and position.
Value same_cells_as(TypeId type, const Value& value)
{
    Value result = value;
    result.type = type;
    result.flags = 0;
    return result;
}

// A new block-like value of [type] holding [value] alone.
Value holding(TypeId type, const Value& value)
{
    Value result = make_block_of(type, 1);
    Value element = value;
    element.flags = 0;
    series_append_cell(result.series, element);
    return result;
}

// Text scanned into a block; a NUL ends the text as it ends a script.
Value scanned_block(std::string_view text)
{
    Value block = scan_text(text);
    block.series->tail_new_line = 0;
    return block;
}

} // namespace

Value to_block(const Value& value)
{
    switch (value.type) {
    case TypeId::Block:
        return value;
    case TypeId::Paren:
    case TypeId::Path:
    case TypeId::SetPath:
    case TypeId::GetPath:
    case TypeId::LitPath:
        return same_cells_as(TypeId::Block, value);
    case TypeId::String:
    case TypeId::Binary:
        return scanned_block(text_at(value));
    default:
        return holding(TypeId::Block, value);
    }
}

Value to_paren(const Value& value)
{
    if (value.type == TypeId::Paren)
        return value;
    if (is_any_block(value))
        return same_cells_as(TypeId::Paren, value);
    return holding(TypeId::Paren, value);
}

Value to_path_type(TypeId target, const Value& value)
{
    if (is_any_block(value)) {
        const Series* series = value.series;
        int32_t from = std::clamp(value.index, 0, series->length);
        Value path = make_block_of(target, std::max(series->length - from, 1));
        for (int32_t i = from; i < series->length; ++i)
            series_append_cell(path.series, series->cells[i]);
        return path;
    }
    if (is_word(value)) {
        Value word = value;
        word.type = TypeId::Word;
        return holding(target, word);
    }
    if (!is_any_string(value))
        raise_invalid(target, value);
    // Pieces between slashes: all digits make an integer, anything else a word.
    std::string_view text = text_at(value);
    Value path = make_block_of(target, 4);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = std::min(text.find('/', start), text.size());
        std::string_view piece = text.substr(start, end - start);
        start = end + 1;
        if (piece.empty())
            continue;
        bool digits = piece.find_first_not_of("0123456789") == std::string_view::npos;
        if (digits && piece.size() <= 18)
            series_append_cell(path.series, make_integer(std::stoll(std::string(piece))));
        else
            series_append_cell(path.series, make_word(TypeId::Word, piece));
    }
    if (path.series->length == 0)
        raise_invalid(target, value);
    return path;
}

Value to_word_type(TypeId target, const Value& value)
{
    if (is_word(value)) {
        Value word = value;
        word.type = target;
        word.flags = 0;
        return word;
    }
    std::string name;
    if (is_any_string(value))
        name = text_at(value);
    else if (value.type == TypeId::Datatype)
        name = type_name(value.datatype); // the datatype's word: integer!
    else
        name = form_to_text(value);
    // A name the scanner could never read back as one word is no word at all.
    bool readable = !name.empty();
    for (char c : name)
        if (c == 0 || is_delimiter(uint8_t(c)))
            readable = false;
    if (!readable)
        raise_invalid(target, value);
    return make_word(target, name);
}

namespace {

struct BitsetBuilder {
    Value bitset;
    const Value& source;

    uint8_t* bits() { return bitset.series->bytes; }

    void set(int code) { bits()[code >> 3] |= uint8_t(1 << (code & 7)); }

    void set_text(std::string_view text)
    {
        for (char c : text)
            set(uint8_t(c));
    }

    void merge(const Value& other)
    {
        const Series* series = other.series;
        int32_t length = series ? std::min(series->length, 32) : 0;
        for (int32_t i = 0; i < length; ++i)
            bits()[i] |= series->bytes[i];
    }

    // A character code from a char or an integer 0..255; -1 for other values.
    int code_of(const Value& value)
    {
        if (value.type == TypeId::Char)
            return value.character;
        if (value.type == TypeId::Integer) {
            if (value.integer < 0 || value.integer > 255)
                raise_out_of_range(TypeId::Bitset, value);
            return int(value.integer);
        }
        return -1;
    }

    // Words stand for their values: through their binding, else the global context.
    Value resolve(const Value& cell)
    {
        if (cell.type != TypeId::Word && cell.type != TypeId::GetWord
            && cell.type != TypeId::LitWord)
            return cell;
        const Value* found = lookup_word(cell);
        if (!found)
            found = context_find(global_context, cell.word.symbol);
        if (!found)
            error_raise("not-defined", cell.word.symbol->view());
        return *found;
    }

    static bool is_range_word(const Value& cell)
    {
        return cell.type == TypeId::Word && cell.word.symbol->view() == "-";
    }

    void add_block(const Value& block)
    {
        const Series* series = block.series;
        int32_t from = std::clamp(block.index, 0, series->length);
        for (int32_t i = from; i < series->length; ++i) {
            Value element = resolve(series->cells[i]);
            int code = code_of(element);
            if (code >= 0) {
                // #"a" - #"z" is a range of codes.
                if (i + 2 < series->length && is_range_word(series->cells[i + 1])) {
                    int last = code_of(resolve(series->cells[i + 2]));
                    if (last < code)
                        raise_invalid(TypeId::Bitset, block);
                    for (int c = code; c <= last; ++c)
                        set(c);
                    i += 2;
                } else {
                    set(code);
                }
            } else if (element.type == TypeId::Datatype) {
                set(type_number(element.datatype));
            } else if (element.type == TypeId::Bitset) {
                merge(element);
            } else if (is_any_string(element)) {
                set_text(text_at(element));
            } else {
                raise_invalid(TypeId::Bitset, block);
            }
        }
    }
};

} // namespace

Value to_bitset(const Value& value, bool fresh)
{
    if (value.type == TypeId::Bitset && !fresh)
        return value;
    BitsetBuilder builder { make_bitset(), value };
    switch (value.type) {
    case TypeId::Bitset:
        builder.merge(value);
        break;
    case TypeId::Block:
    case TypeId::Paren:
        builder.add_block(value);
        break;
    case TypeId::Binary: {
        std::string_view bytes = text_at(value);
        if (bytes.size() > 32)
            raise_out_of_range(TypeId::Bitset, value);
        if (!bytes.empty()) // an empty binary may have no storage to copy from
            std::memcpy(builder.bits(), bytes.data(), bytes.size());
        break;
    }
    case TypeId::Char:
        builder.set(value.character);
        break;
    case TypeId::Integer:
        // A capacity in bits: every bitset holds all 256 character codes.
        if (value.integer < 0 || value.integer > 256)
            raise_out_of_range(TypeId::Bitset, value);
        break;
    default:
        if (!is_any_string(value))
            raise_invalid(TypeId::Bitset, value);
        builder.set_text(text_at(value));
        break;
    }
    return builder.bitset;
}

} // namespace kelpo::convert
