// text/scan_construct.cpp: the values that construction forms #[type! ...] stand for.
//
// Mold/all and save write a value whose plain text would read back as something else in
// a construction form: the datatype's name and the values it is built from, all data,
// nothing evaluated. The scanner reads the arguments as values and hands them here.
// Each form takes exactly what the writer puts there (text/mold_construct.cpp, and
// text/mold.cpp for objects); anything else makes no value and the scanner reports it.

#include "core/common_words.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/image.h"
#include "core/memory.h"
#include "core/symbol.h"
#include "text/calendar.h"
#include "text/scan_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace kelpo::scan {

namespace {

std::string_view chars_of(const Value& value)
{
    const Series* series = value.series;
    if (!series || value.index >= series->length)
        return {};
    return { series->chars + value.index, size_t(series->length - value.index) };
}

std::string_view word_name(const Value& value)
{
    return value.word.symbol ? value.word.symbol->view() : std::string_view {};
}

// #[string! "text"], #[url! "text"], ...: the text of a string, as that type.
bool construct_text(TypeId type, std::span<const Value> args, Value& out)
{
    if (args.size() != 1 || args[0].type != TypeId::String)
        return false;
    out = make_string_of(type, chars_of(args[0]));
    return true;
}

// #[word! "name"], #[set-word! "name"], ...: a word whose name its notation cannot carry,
// an empty one included (error arguments hold such words).
bool construct_word(TypeId type, std::span<const Value> args, Value& out)
{
    if (args.size() != 1 || args[0].type != TypeId::String)
        return false;
    out = make_word(type, intern_symbol(chars_of(args[0])));
    return true;
}

// #[path! [segments]], #[set-path! [...]], ...: a path whose segments its notation
// cannot spell.
bool construct_path(TypeId type, std::span<const Value> args, Value& out)
{
    if (args.size() != 1 || args[0].type != TypeId::Block || args[0].series->length == 0)
        return false;
    const Series* segments = args[0].series;
    out = make_block_of(type, segments->length);
    for (int32_t i = 0; i < segments->length; ++i) {
        Value segment = segments->cells[i];
        segment.flags = 0;
        series_append_cell(out.series, segment);
    }
    return true;
}

// #[date! year month day], then optionally the time of day (or #[none]), then the zone
// as a time: a date before the year 0, which the date notation cannot spell.
bool construct_date(std::span<const Value> args, Value& out)
{
    if (args.size() < 3 || args.size() > 5)
        return false;
    for (size_t i = 0; i < 3; ++i)
        if (args[i].type != TypeId::Integer)
            return false;
    DatePayload date {};
    date.day = days_from_civil(args[0].integer, args[1].integer, args[2].integer);
    if (args.size() >= 4) {
        if (args[3].type == TypeId::Time) {
            constexpr int64_t DAY = 24 * 3600;
            if (args[3].time.seconds < 0 || args[3].time.seconds >= DAY)
                return false;
            date.has_time = 1;
            date.seconds = args[3].time.seconds;
            date.nanoseconds = args[3].time.nanoseconds;
        } else if (args[3].type != TypeId::None) {
            return false;
        }
    }
    if (args.size() == 5) {
        if (args[4].type != TypeId::Time || args[4].time.seconds % 60 != 0
            || args[4].time.seconds / 60 < INT16_MIN || args[4].time.seconds / 60 > INT16_MAX)
            return false;
        date.zone = int16_t(args[4].time.seconds / 60);
        date.has_zone = 1;
    }
    out = make_date(date);
    return true;
}

const char* copy_text(std::string_view text)
{
    char* copy = static_cast<char*>(memory_alloc_atomic(text.size() + 1));
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = 0;
    return copy;
}

// An error's argument from its value: a word, lit-word, file, block of words or string
// gives the text and its kind; none leaves it absent.
bool set_error_argument(ErrorRecord* record, int i, const Value& value)
{
    std::string text;
    ErrorArgKind kind = ErrorArgKind::String;
    switch (value.type) {
    case TypeId::None:
        return true;
    case TypeId::Word:
    case TypeId::LitWord:
        text = word_name(value);
        kind = value.type == TypeId::Word ? ErrorArgKind::Word : ErrorArgKind::LitWord;
        break;
    case TypeId::File:
    case TypeId::String:
        text = chars_of(value);
        kind = value.type == TypeId::File ? ErrorArgKind::File : ErrorArgKind::String;
        break;
    case TypeId::Block:
        for (int32_t j = 0; j < value.series->length; ++j) {
            const Value& word = value.series->cells[j];
            if (word.type != TypeId::Word)
                return false;
            if (j > 0)
                text += ' ';
            text += word_name(word);
        }
        kind = ErrorArgKind::WordList;
        break;
    default:
        return false;
    }
    record->args[i] = copy_text(text);
    record->kinds[i] = kind;
    return true;
}

// One field of #[error! [...]] into [record]; false for a field or value it cannot take.
bool set_error_field(ErrorRecord* record, std::string_view name, const Value& value)
{
    if (name == "code" && value.type == TypeId::Integer && value.integer >= INT32_MIN
        && value.integer <= INT32_MAX) {
        record->code = int32_t(value.integer);
        return true;
    }
    if (name == "type" || name == "id") {
        if (value.type != TypeId::Word && value.type != TypeId::None)
            return false;
        const char* text = value.type == TypeId::Word ? copy_text(word_name(value)) : nullptr;
        (name == "type" ? record->type : record->id) = text;
        return true;
    }
    if (name.size() == 4 && name.substr(0, 3) == "arg" && name[3] >= '1' && name[3] <= '3')
        return set_error_argument(record, name[3] - '1', value);
    if (name == "near" && (value.type == TypeId::Block || value.type == TypeId::None)) {
        record->near = value.type == TypeId::Block ? value.series : nullptr;
        return true;
    }
    return false;
}

// #[error! [code: 400 type: math id: zero-divide arg1: ... near: [...]]]
bool construct_error(std::span<const Value> args, Value& out)
{
    if (args.size() != 1 || args[0].type != TypeId::Block)
        return false;
    const Series* fields = args[0].series;
    if (fields->length % 2 != 0)
        return false;
    auto* record = memory_new_record<ErrorRecord>();
    for (int32_t i = 0; i < fields->length; i += 2) {
        const Value& name = fields->cells[i];
        if (name.type != TypeId::SetWord
            || !set_error_field(record, word_name(name), fields->cells[i + 1]))
            return false;
    }
    out = make_error_value(record);
    return true;
}

// #[datatype! integer!]
bool construct_datatype(std::span<const Value> args, Value& out)
{
    if (args.size() != 1 || args[0].type != TypeId::Word)
        return false;
    std::optional<TypeId> type = construct_type(word_name(args[0]));
    if (!type)
        return false;
    out = make_datatype(*type);
    return true;
}

// #[decimal! inf], #[decimal! -inf], #[decimal! nan], or a number.
bool construct_decimal(std::span<const Value> args, Value& out)
{
    if (args.size() != 1)
        return false;
    const Value& arg = args[0];
    if (arg.type == TypeId::Decimal || arg.type == TypeId::Integer) {
        out = make_decimal(arg.type == TypeId::Decimal ? arg.decimal : double(arg.integer));
        return true;
    }
    if (arg.type != TypeId::Word)
        return false;
    std::string_view name = word_name(arg);
    constexpr double infinity = std::numeric_limits<double>::infinity();
    if (name == "inf")
        out = make_decimal(infinity);
    else if (name == "-inf")
        out = make_decimal(-infinity);
    else if (name == "nan")
        out = make_decimal(std::numeric_limits<double>::quiet_NaN());
    else
        return false;
    return true;
}

// #[bitset! #{...}]: the bitset's bytes, at least the 32 that cover every byte value,
// as the bitset natives expect.
bool construct_bitset(std::span<const Value> args, Value& out)
{
    if (args.size() != 1 || args[0].type != TypeId::Binary)
        return false;
    constexpr int32_t MINIMUM = 32;
    const Series* bytes = args[0].series;
    int32_t length = std::max(bytes->length, MINIMUM);
    Series* bits = series_new(SeriesKind::Bytes, length);
    std::memset(bits->bytes, 0, size_t(length));
    if (bytes->length)
        std::memcpy(bits->bytes, bytes->bytes, size_t(bytes->length));
    series_set_length(bits, length);
    out = make_series_value(TypeId::Bitset, bits);
    return true;
}

// #[image! WxH #{...}]: four bytes a pixel, R G B and transparency; an image has at
// least one pixel.
bool construct_image(std::span<const Value> args, Value& out)
{
    if (args.size() != 2 || args[0].type != TypeId::Pair || args[1].type != TypeId::Binary)
        return false;
    int64_t width = args[0].pair.x;
    int64_t height = args[0].pair.y;
    const Series* bytes = args[1].series;
    constexpr int64_t SIDE_MAX = 1 << 15;
    if (width < 1 || height < 1 || width > SIDE_MAX || height > SIDE_MAX
        || width * height * 4 != bytes->length)
        return false;
    out = make_image(int(width), int(height));
    std::memcpy(out.image->pixels, bytes->bytes, size_t(bytes->length));
    return true;
}

// #[object! [name: value ...]]: the fields as written, none of them evaluated. The
// object lives under the global context, as one made at the top level does.
bool construct_object(std::span<const Value> args, Value& out)
{
    if (args.size() != 1 || args[0].type != TypeId::Block)
        return false;
    const Series* fields = args[0].series;
    if (fields->length % 2 != 0)
        return false;
    Context* object = context_new(global_context);
    context_set(object, words::self, make_object(object));
    for (int32_t i = 0; i < fields->length; i += 2) {
        const Value& name = fields->cells[i];
        Value value = fields->cells[i + 1];
        if (name.type != TypeId::SetWord || value.type == TypeId::SetWord
            || name.word.symbol == words::self)
            return false;
        value.flags = 0;
        context_set(object, name.word.symbol, value);
    }
    out = make_object(object);
    return true;
}

} // namespace

std::optional<TypeId> construct_type(std::string_view name)
{
    if (name.size() < 2 || name.back() != '!')
        return std::nullopt;
    for (int i = 0; i < TYPE_COUNT; ++i) {
        if (type_name(TypeId(i)) == name)
            return TypeId(i);
    }
    return std::nullopt;
}

bool construct_value(TypeId type, std::span<const Value> args, Value& out)
{
    switch (type) {
    case TypeId::Word:
    case TypeId::SetWord:
    case TypeId::GetWord:
    case TypeId::LitWord:
    case TypeId::Refinement:
        return construct_word(type, args, out);
    case TypeId::String:
    case TypeId::File:
    case TypeId::Url:
    case TypeId::Email:
    case TypeId::Issue:
    case TypeId::Tag:
        return construct_text(type, args, out);
    case TypeId::Path:
    case TypeId::SetPath:
    case TypeId::GetPath:
    case TypeId::LitPath:
        return construct_path(type, args, out);
    case TypeId::Date:
        return construct_date(args, out);
    case TypeId::Datatype:
        return construct_datatype(args, out);
    case TypeId::Error:
        return construct_error(args, out);
    case TypeId::Decimal:
        return construct_decimal(args, out);
    case TypeId::Bitset:
        return construct_bitset(args, out);
    case TypeId::Image:
        return construct_image(args, out);
    case TypeId::Object:
        return construct_object(args, out);
    default:
        return false;
    }
}

} // namespace kelpo::scan
