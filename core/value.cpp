// core/value.cpp: constructors, datatype names and the type tables.

#include "core/value.h"

#include "core/errors.h"
#include "core/image.h"
#include "core/series.h"
#include "core/symbol.h"

#include <algorithm>
#include <array>

namespace kelpo {

// One text per entry of KELPO_TYPES, taken in the macro's order, so the table is indexed by type
// number.
static const std::string_view type_names[TYPE_COUNT] = {
#define KELPO_TYPE_NAME(name, text, groups) text,
    KELPO_TYPES(KELPO_TYPE_NAME)
#undef KELPO_TYPE_NAME
};

std::string_view type_name(TypeId type)
{
    // A number at or past TYPE_COUNT has no row, so it gets the text "none!" instead of a read
    // past the table.
    int n = type_number(type);
    return n < TYPE_COUNT ? type_names[n] : std::string_view("none!");
}

std::string_view type_name(const Value& value)
{
    // A datatype value gets the name of the type it carries, not the name of datatype itself:
    // make_datatype(TypeId::Block) names the block type.
    return type_name(value.type == TypeId::Datatype ? value.datatype : value.type);
}

// Value {} zeroes every other field, and the constructors below set only what differs from zero.
static Value typed(TypeId type)
{
    Value v {};
    v.type = type;
    return v;
}

Value make_char(int c)
{
    Value v = typed(TypeId::Char);
    // Only the low 8 bits are kept: 0x141 is stored as 0x41.
    v.character = uint8_t(c);
    return v;
}

Value make_money(int64_t ten_thousandths)
{
    Value v = typed(TypeId::Money);
    // Money is a whole count of ten-thousandths, so 12.34 is stored as 123400.
    v.money = ten_thousandths;
    return v;
}

Value make_tuple(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    const uint8_t bytes[4] = { a, b, c, d };
    // A fourth byte of 255 is dropped: make_tuple(1, 2, 3, 255) gives the three-element tuple
    // 1.2.3. Any other fourth byte, 0 included, gives four elements.
    return make_tuple_bytes(bytes, d == 255 ? 3 : 4);
}

Value make_tuple_bytes(const uint8_t* bytes, int count)
{
    Value v = typed(TypeId::Tuple);
    // A negative count gives an empty tuple, and bytes past TUPLE_MAX are not copied. [bytes] must
    // hold at least the clamped count.
    count = std::clamp(count, 0, TUPLE_MAX);
    std::copy(bytes, bytes + count, v.tuple);
    v.count = uint8_t(count);
    return v;
}

Value make_pair(int64_t x, int64_t y)
{
    Value v = typed(TypeId::Pair);
    v.pair.x = x;
    v.pair.y = y;
    return v;
}

Value make_datatype(TypeId id)
{
    Value v = typed(TypeId::Datatype);
    v.datatype = id;
    return v;
}

Value make_time(int64_t seconds, int32_t nanoseconds)
{
    Value v = typed(TypeId::Time);
    v.time.seconds = seconds;
    v.time.nanoseconds = nanoseconds;
    return v;
}

int64_t date_day_checked(int64_t day)
{
    // A day outside DATE_DAY_MIN..DATE_DAY_MAX raises "out-of-range" with "date!" as its argument.
    if (day < DATE_DAY_MIN || day > DATE_DAY_MAX)
        error_raise("out-of-range", "date!");
    return day;
}

Value make_date(const DatePayload& date)
{
    Value v = typed(TypeId::Date);
    v.date = date;
    // The whole payload is copied first, and only its day goes through the range check; the other
    // fields are kept as given.
    v.date.day = date_day_checked(date.day);
    return v;
}

Value make_native(FunctionRecord* record)
{
    return make_function_value(TypeId::Native, record);
}

Value make_function_value(TypeId type, FunctionRecord* record)
{
    Value v = typed(type);
    v.function = record;
    return v;
}

Value make_object(Context* context)
{
    Value v = typed(TypeId::Object);
    v.context = context;
    return v;
}

Value make_error_value(ErrorRecord* record)
{
    Value v = typed(TypeId::Error);
    v.error = record;
    return v;
}

Value make_word(TypeId type, Symbol* symbol)
{
    Value v = typed(type);
    // typed() would leave the index at 0, so a new word gets -1 set explicitly.
    v.index = -1;
    v.word.symbol = symbol;
    return v;
}

Value make_word(TypeId type, std::string_view name)
{
    return make_word(type, intern_symbol(name));
}

Value make_series_value(TypeId type, Series* series, int32_t index)
{
    Value v = typed(type);
    v.series = series;
    v.index = index;
    return v;
}

Value make_string(std::string_view text)
{
    return make_string_of(TypeId::String, text);
}

Value make_string_of(TypeId type, std::string_view text)
{
    // series_from_text copies the text into a new chars series whose capacity is its length plus
    // one, for the closing NUL.
    return make_series_value(type, series_from_text(text));
}

Value make_binary(const void* bytes, size_t length)
{
    return make_series_value(TypeId::Binary, series_from_bytes(bytes, length));
}

Value make_image_of(ImageRecord* record)
{
    Value v = typed(TypeId::Image);
    v.image = record;
    return v;
}

Value make_image(int width, int height)
{
    Value v = typed(TypeId::Image);
    v.image = image_new(width, height);
    return v;
}

Value make_block()
{
    // A plain block starts with room for 8 cells; series_grow doubles the room when appends need
    // more.
    return make_block_of(TypeId::Block, 8);
}

Value make_block_of(TypeId type, int32_t capacity)
{
    return make_series_value(type, series_new(SeriesKind::Cells, capacity));
}

Value make_bitset()
{
    // Bitsets are bytes series of 32 bytes, which is 256 bits.
    Series* bits = series_new(SeriesKind::Bytes, 32);
    // The length is set to the full 32 at once, so every bit of the set can be reached without
    // appending.
    series_set_length(bits, 32);
    return make_series_value(TypeId::Bitset, bits);
}

const DatatypeWord datatype_words[] = {
    { "none!", TypeId::None },
    { "logic!", TypeId::Logic },
    { "integer!", TypeId::Integer },
    { "decimal!", TypeId::Decimal },
    { "char!", TypeId::Char },
    { "tuple!", TypeId::Tuple },
    { "pair!", TypeId::Pair },
    { "string!", TypeId::String },
    { "binary!", TypeId::Binary },
    { "block!", TypeId::Block },
    { "paren!", TypeId::Paren },
    { "word!", TypeId::Word },
    { "set-word!", TypeId::SetWord },
    { "get-word!", TypeId::GetWord },
    { "lit-word!", TypeId::LitWord },
    { "refinement!", TypeId::Refinement },
    { "unset!", TypeId::Unset },
    { "any-block!", TypeId::Block },
    { "path!", TypeId::Path },
    { "file!", TypeId::File },
    { "url!", TypeId::Url },
    { "email!", TypeId::Email },
    { "issue!", TypeId::Issue },
    { "tag!", TypeId::Tag },
    { "object!", TypeId::Object },
    { "function!", TypeId::Function },
    { "native!", TypeId::Native },
    { "datatype!", TypeId::Datatype },
    { "error!", TypeId::Error },
    { "time!", TypeId::Time },
    { "date!", TypeId::Date },
    { "money!", TypeId::Money },
    { "image!", TypeId::Image },
    { "series!", TypeId::Block },
    { "number!", TypeId::Integer },
    { "any-type!", TypeId::None },
    { "bitset!", TypeId::Bitset },
    { "event!", TypeId::None },
    { "port!", TypeId::None },
    { "struct!", TypeId::Struct },
    { "library!", TypeId::Library },
    { "any-string!", TypeId::String },
    { "hash!", TypeId::Block },
    { "list!", TypeId::Block },
    { "map!", TypeId::Block },
    { "symbol!", TypeId::Word },
    { "typeset!", TypeId::Block },
    { "lit-path!", TypeId::LitPath },
    { "set-path!", TypeId::SetPath },
    { "get-path!", TypeId::GetPath },
    { "action!", TypeId::Native },
    { "routine!", TypeId::Routine },
    { "vector!", TypeId::Vector },
    { "end!", TypeId::None },
    { "op!", TypeId::Op },
    { "any-function!", TypeId::Function },
};
// Counted from the array itself, so adding a row needs no other change.
const int datatype_word_count = int(sizeof(datatype_words) / sizeof(datatype_words[0]));

const PseudoTypeEntry pseudo_types[] = {
    { "number!", PseudoType::Number },
    { "series!", PseudoType::Series },
    { "any-string!", PseudoType::AnyString },
    { "any-word!", PseudoType::AnyWord },
    { "any-path!", PseudoType::AnyPath },
    { "any-block!", PseudoType::AnyBlock },
    { "any-function!", PseudoType::AnyFunction },
    { "any-type!", PseudoType::AnyType },
};
const int pseudo_type_count = int(sizeof(pseudo_types) / sizeof(pseudo_types[0]));

bool pseudo_type_accepts(PseudoType pseudo, TypeId t)
{
    switch (pseudo) {
    case PseudoType::Number:
        return type_in<GROUP_NUMBER>(t);
    case PseudoType::Series:
        return type_in<GROUP_SERIES>(t);
    case PseudoType::AnyString:
        return type_in<GROUP_ANY_STRING>(t);
    case PseudoType::AnyWord:
        return type_in<GROUP_ANY_WORD>(t);
    case PseudoType::AnyPath:
        return type_in<GROUP_ANY_PATH>(t);
    case PseudoType::AnyBlock:
        return type_in<GROUP_ANY_BLOCK>(t);
    case PseudoType::AnyFunction:
        return type_in<GROUP_ANY_FUNCTION>(t);
    case PseudoType::AnyType:
        return true;
    }
    // Reached only for a value outside the listed enumerators.
    return false;
}

bool pseudo_type_find(std::string_view name, PseudoType& out)
{
    for (const PseudoTypeEntry& entry : pseudo_types) {
        // A linear scan compared without ASCII case, so "Number!" finds the Number entry.
        if (text_equal_folded(name, entry.name)) {
            out = entry.pseudo;
            return true;
        }
    }
    return false;
}

bool pseudo_type_find(const Symbol* name, PseudoType& out)
{
    // The folded symbols of the pseudo-type names are interned on the first call. A null folded[0]
    // means they are not filled yet, since interning always yields a symbol.
    static const Symbol* folded[16] = {};
    static_assert(sizeof(pseudo_types) / sizeof(pseudo_types[0]) <= 16);
    if (!folded[0])
        for (int i = 0; i < pseudo_type_count; ++i)
            folded[i] = intern_symbol(pseudo_types[i].name)->folded;
    // Comparing folded pointers matches names without ASCII case and without comparing any text.
    for (int i = 0; i < pseudo_type_count; ++i) {
        if (name->folded == folded[i]) {
            out = pseudo_types[i].pseudo;
            return true;
        }
    }
    return false;
}

uint64_t pseudo_type_mask(PseudoType pseudo)
{
    // Built once on the first call. For each pseudo-type, bit id is set for every type it accepts.
    // The shift needs every type number below 64, and the table is indexed by the PseudoType
    // value, which must stay below 16.
    static const auto masks = [] {
        std::array<uint64_t, 16> table {};
        for (int i = 0; i < pseudo_type_count; ++i)
            for (int id = 0; id < TYPE_COUNT; ++id)
                if (pseudo_type_accepts(pseudo_types[i].pseudo, TypeId(id)))
                    table[size_t(pseudo_types[i].pseudo)] |= uint64_t(1) << id;
        return table;
    }();
    return masks[size_t(pseudo)];
}

} // namespace kelpo
