// core/value.h: the value cell, datatype numbers and the constructors every part uses.
// Owns: Value, TypeId with its name and group rows, the datatype-word and pseudo-type tables,
// the truth rule. What a cell points to is owned elsewhere (series, contexts, records).
// Uses: core/memory.h, core/series.h, core/symbol.h.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kelpo {

struct Series;
struct Symbol;
struct Context;
struct FunctionRecord;
struct ErrorRecord;
struct ImageRecord;
struct LibraryRecord;
struct StructRecord;

// Groups a datatype belongs to, one bit each; the typesets of argument specs and the
// type predicates below are made from them.
enum TypeGroup : uint16_t {
    GROUP_NUMBER = 1 << 0, // number!
    GROUP_ANY_STRING = 1 << 1, // any-string!
    GROUP_ANY_WORD = 1 << 2, // any-word!
    GROUP_ANY_BLOCK = 1 << 3, // any-block!: block! and paren!, not the paths
    GROUP_ANY_PATH = 1 << 4, // any-path!
    GROUP_ANY_FUNCTION = 1 << 5, // any-function!
    GROUP_SERIES = 1 << 6, // series!: any-string!, binary!, any-block!
    GROUP_TEXT = 1 << 7, // any-string! and binary!: bytes that compare and search as text
    GROUP_HAS_SERIES = 1 << 8, // the cell's series field is in use: series!, any-path!, bitset!
};

// Datatype numbers, names and groups, one row per datatype. The order is fixed: range
// tests and the boot script's datatype list depend on it. Port is never a cell type, only
// a datatype! payload.
#define KELPO_TYPES(X)                                                                             \
    X(None, "none!", 0)                                                                            \
    X(Unset, "unset!", 0)                                                                          \
    X(Logic, "logic!", 0)                                                                          \
    X(Integer, "integer!", GROUP_NUMBER)                                                           \
    X(Decimal, "decimal!", GROUP_NUMBER)                                                           \
    X(Char, "char!", 0)                                                                            \
    X(Tuple, "tuple!", 0)                                                                          \
    X(Pair, "pair!", 0)                                                                            \
    X(String, "string!", GROUP_ANY_STRING | GROUP_SERIES | GROUP_TEXT | GROUP_HAS_SERIES)          \
    X(Binary, "binary!", GROUP_SERIES | GROUP_TEXT | GROUP_HAS_SERIES)                             \
    X(Block, "block!", GROUP_ANY_BLOCK | GROUP_SERIES | GROUP_HAS_SERIES)                          \
    X(Word, "word!", GROUP_ANY_WORD)                                                               \
    X(SetWord, "set-word!", GROUP_ANY_WORD)                                                        \
    X(GetWord, "get-word!", GROUP_ANY_WORD)                                                        \
    X(LitWord, "lit-word!", GROUP_ANY_WORD)                                                        \
    X(Refinement, "refinement!", GROUP_ANY_WORD)                                                   \
    X(Paren, "paren!", GROUP_ANY_BLOCK | GROUP_SERIES | GROUP_HAS_SERIES)                          \
    X(Path, "path!", GROUP_ANY_PATH | GROUP_HAS_SERIES)                                            \
    X(File, "file!", GROUP_ANY_STRING | GROUP_SERIES | GROUP_TEXT | GROUP_HAS_SERIES)              \
    X(Url, "url!", GROUP_ANY_STRING | GROUP_SERIES | GROUP_TEXT | GROUP_HAS_SERIES)                \
    X(Email, "email!", GROUP_ANY_STRING | GROUP_SERIES | GROUP_TEXT | GROUP_HAS_SERIES)            \
    X(Issue, "issue!", GROUP_ANY_STRING | GROUP_SERIES | GROUP_TEXT | GROUP_HAS_SERIES)            \
    X(Tag, "tag!", GROUP_ANY_STRING | GROUP_SERIES | GROUP_TEXT | GROUP_HAS_SERIES)                \
    X(Object, "object!", 0)                                                                        \
    X(Function, "function!", GROUP_ANY_FUNCTION)                                                   \
    X(Native, "native!", GROUP_ANY_FUNCTION)                                                       \
    X(Op, "op!", GROUP_ANY_FUNCTION)                                                               \
    X(Datatype, "datatype!", 0)                                                                    \
    X(Error, "error!", 0)                                                                          \
    X(Time, "time!", 0)                                                                            \
    X(Date, "date!", 0)                                                                            \
    X(Money, "money!", 0)                                                                          \
    X(Image, "image!", 0)                                                                          \
    X(Vector, "vector!", 0)                                                                        \
    X(Bitset, "bitset!", GROUP_HAS_SERIES)                                                         \
    X(SetPath, "set-path!", GROUP_ANY_PATH | GROUP_HAS_SERIES)                                     \
    X(GetPath, "get-path!", GROUP_ANY_PATH | GROUP_HAS_SERIES)                                     \
    X(LitPath, "lit-path!", GROUP_ANY_PATH | GROUP_HAS_SERIES)                                     \
    X(Library, "library!", 0)                                                                      \
    X(Routine, "routine!", GROUP_ANY_FUNCTION)                                                     \
    X(Struct, "struct!", 0)                                                                        \
    X(Port, "port!", 0)

enum class TypeId : uint8_t {
#define KELPO_TYPE_ENUM(name, text, groups) name,
    KELPO_TYPES(KELPO_TYPE_ENUM)
#undef KELPO_TYPE_ENUM
};

constexpr int TYPE_COUNT = static_cast<int>(TypeId::Port) + 1; // 42 names, 41 cell types

constexpr int type_number(TypeId type)
{
    return static_cast<int>(type);
}

// Bits of Value::flags.
enum ValueFlag : uint8_t {
    VALUE_NEW_LINE = 1, // inside a block, a line break precedes this value
};

// Time of day or duration: whole seconds and nanoseconds (0..999999999).
struct TimePayload {
    int64_t seconds;
    int32_t nanoseconds;
};

// Calendar date: days since 1-Jan-1970 (proleptic Gregorian), optional time and zone.
struct DatePayload {
    int64_t day;
    int64_t seconds; // seconds into the day, meaningful when has_time
    int32_t nanoseconds;
    int16_t zone; // offset from UTC in minutes
    uint8_t has_time; // 0: a bare date
    uint8_t has_zone; // 0: no zone was given
};

constexpr int TUPLE_MAX = 10;

// One value of any datatype. Copied whole everywhere (blocks, contexts and argument
// slots are flat arrays of cells); never needs a destructor. All-zero bytes is none.
struct Value {
    TypeId type; // the datatype; selects the union member below
    uint8_t flags; // ValueFlag bits
    uint8_t count; // tuple!: number of components, 3..10 (0..10 while building)
    uint8_t spare; // zero
    int32_t index; // series types: 0-based position; words: slot hint in binding, or -1
    union {
        struct {
            Context* binding; // null while unbound
            Symbol* symbol; // the interned, case-preserving name
        } word;
        Series* series; // series types: shared storage, position in index
        int64_t integer;
        double decimal;
        int64_t money; // ten-thousandths
        uint8_t character;
        int32_t logic; // 0 false, 1 true
        uint8_t tuple[TUPLE_MAX];
        struct {
            int64_t x, y;
        } pair;
        TypeId datatype;
        TimePayload time;
        DatePayload date;
        Context* context; // object!
        FunctionRecord* function; // function!, native!, op!, routine!
        ErrorRecord* error; // error!: the record lives out of line
        ImageRecord* image;
        LibraryRecord* library;
        StructRecord* structure;
        void* pointer; // untyped view for hashing and identity
        uint8_t payload_bytes[24];
    };

    bool has_new_line() const { return flags & VALUE_NEW_LINE; }
    void set_new_line(bool on)
    {
        flags = on ? (flags | VALUE_NEW_LINE) : (flags & ~VALUE_NEW_LINE);
    }
};

static_assert(sizeof(Value) == 32, "cells are copied everywhere: keep them small");

// A copy of [v] without its flags, as a value taken out of a block is. Made from the
// cell's first eight bytes with the flags byte masked: a byte written into a fresh copy
// and read back with the wide loads of the next copy stalls the processor.
inline Value without_flags(const Value& v)
{
    Value copy;
    uint64_t head;
    std::memcpy(&head, &v, sizeof head);
    head &= ~(uint64_t(0xFF) << (8 * offsetof(Value, flags)));
    std::memcpy(static_cast<void*>(&copy), &head, sizeof head);
    std::memcpy(reinterpret_cast<char*>(&copy) + sizeof head,
        reinterpret_cast<const char*>(&v) + sizeof head, sizeof(Value) - sizeof head);
    return copy;
}

// The datatypes in any of [groups], bit n for datatype n; made from the rows at compile time.
constexpr uint64_t group_members(uint16_t groups)
{
    constexpr uint16_t rows[] = {
#define KELPO_TYPE_GROUPS(name, text, groups) uint16_t(groups),
        KELPO_TYPES(KELPO_TYPE_GROUPS)
#undef KELPO_TYPE_GROUPS
    };
    uint64_t members = 0;
    for (int n = 0; n < TYPE_COUNT; ++n)
        if (rows[n] & groups)
            members |= uint64_t(1) << n;
    return members;
}

static_assert(TYPE_COUNT <= 64, "group members are one 64-bit mask");
static_assert(group_members(GROUP_SERIES) == group_members(GROUP_TEXT | GROUP_ANY_BLOCK));
static_assert((group_members(GROUP_TEXT) & group_members(GROUP_ANY_STRING))
    == group_members(GROUP_ANY_STRING));
static_assert((group_members(GROUP_HAS_SERIES) & group_members(GROUP_SERIES | GROUP_ANY_PATH))
    == group_members(GROUP_SERIES | GROUP_ANY_PATH));

// True when the set bits of [members] are one run of neighbouring ids.
constexpr bool is_one_run(uint64_t members)
{
    return members != 0
        && ((members >> std::countr_zero(members)) & ((members >> std::countr_zero(members)) + 1))
        == 0;
}

// True when [t] is in any of [Groups]. Groups whose ids neighbour each other (the word
// types, the string types) are one range compare; others one bit test against a constant.
// Both matter: element searches and type checks run them per element.
template <uint16_t Groups> constexpr bool type_in(TypeId t)
{
    constexpr uint64_t members = group_members(Groups);
    if constexpr (is_one_run(members)) {
        constexpr int low = std::countr_zero(members);
        constexpr int span = std::popcount(members) - 1;
        return unsigned(type_number(t) - low) <= unsigned(span);
    } else {
        return type_number(t) < 64 && ((members >> type_number(t)) & 1) != 0;
    }
}

constexpr bool is_number_type(TypeId t)
{
    return type_in<GROUP_NUMBER>(t);
}
constexpr bool is_word_type(TypeId t)
{
    return type_in<GROUP_ANY_WORD>(t);
}
constexpr bool is_string_type(TypeId t)
{
    return type_in<GROUP_ANY_STRING>(t);
}
constexpr bool is_path_type(TypeId t)
{
    return type_in<GROUP_ANY_PATH>(t);
}
constexpr bool is_text_type(TypeId t)
{
    return type_in<GROUP_TEXT>(t);
}
// Types whose cells hold a series of cells: any-block! and any-path!.
constexpr bool is_block_type(TypeId t)
{
    return type_in<GROUP_ANY_BLOCK | GROUP_ANY_PATH>(t);
}
// Types whose cells point at a Series.
constexpr bool is_series_type(TypeId t)
{
    return type_in<GROUP_HAS_SERIES>(t);
}
constexpr bool is_function_type(TypeId t)
{
    return type_in<GROUP_ANY_FUNCTION>(t);
}

inline bool is_word(const Value& v)
{
    return is_word_type(v.type);
}
inline bool is_any_string(const Value& v)
{
    return is_string_type(v.type);
}
inline bool is_any_block(const Value& v)
{
    return is_block_type(v.type);
}
inline bool is_series(const Value& v)
{
    return is_series_type(v.type);
}
inline bool is_none(const Value& v)
{
    return v.type == TypeId::None;
}
inline bool is_unset(const Value& v)
{
    return v.type == TypeId::Unset;
}

// Truth: none, unset and false are false; everything else, 0 and "" included, is true.
inline bool is_truthy(const Value& v)
{
    if (v.type == TypeId::Logic)
        return v.logic != 0;
    return v.type != TypeId::None && v.type != TypeId::Unset;
}

// The name of datatype [type] ("none!" .. "struct!", and "port!" for 41).
std::string_view type_name(TypeId type);

// The name of [value]'s datatype, or of the datatype a datatype! value holds.
std::string_view type_name(const Value& value);

// Constructors: every byte they do not mention is zero.
inline Value make_none()
{
    return Value {};
}
// The four made on every evaluation step are inline.
inline Value make_unset()
{
    Value v {};
    v.type = TypeId::Unset;
    return v;
}
inline Value make_logic(bool flag)
{
    Value v {};
    v.type = TypeId::Logic;
    v.logic = flag ? 1 : 0;
    return v;
}
inline Value make_integer(int64_t n)
{
    Value v {};
    v.type = TypeId::Integer;
    v.integer = n;
    return v;
}
inline Value make_decimal(double d)
{
    Value v {};
    v.type = TypeId::Decimal;
    v.decimal = d;
    return v;
}
Value make_char(int c);
Value make_money(int64_t ten_thousandths);
// Four bytes; a fourth byte of 255 makes a three-component tuple.
Value make_tuple(uint8_t a, uint8_t b, uint8_t c, uint8_t d);
// [count] components (clamped to 0..10) from [bytes].
Value make_tuple_bytes(const uint8_t* bytes, int count);
Value make_pair(int64_t x, int64_t y);
Value make_datatype(TypeId id);
Value make_time(int64_t seconds, int32_t nanoseconds = 0);
// The day numbers of 1-Jan of year -2147483648 and of 31-Dec of year 2147483647: the
// dates whose year fits the calendar's int, the only ones mold can write as they are.
constexpr int64_t DATE_DAY_MIN = -784353015833;
constexpr int64_t DATE_DAY_MAX = 784351576776;

// [day] when it lies between DATE_DAY_MIN and DATE_DAY_MAX; "out-of-range" otherwise,
// so date arithmetic never wraps to a wrong year.
int64_t date_day_checked(int64_t day);

// A date! value; raises "out-of-range" for a day number outside the calendar.
Value make_date(const DatePayload& date);
Value make_native(FunctionRecord* record);
Value make_function_value(TypeId type, FunctionRecord* record);
Value make_object(Context* context);
Value make_error_value(ErrorRecord* record);
// A word of [type] (one of the five word types) named [name], unbound.
Value make_word(TypeId type, std::string_view name);
Value make_word(TypeId type, Symbol* symbol);
// A value of series datatype [type] over [series] at [index].
Value make_series_value(TypeId type, Series* series, int32_t index = 0);
// A string! over a new chars series holding a copy of [text].
Value make_string(std::string_view text);
// A value of string-like [type] over a copy of [text].
Value make_string_of(TypeId type, std::string_view text);
Value make_binary(const void* bytes, size_t length);
Value make_image(int width, int height);
// An image! over [record], which must not be null.
Value make_image_of(ImageRecord* record);
// An empty block! of capacity 8.
Value make_block();
// A block-like value of [type] over a new empty cells series of [capacity].
Value make_block_of(TypeId type, int32_t capacity);
// A bitset! of 32 zero bytes: one bit per character code.
Value make_bitset();

// Datatype words set at start-up: several names share the id of a related type.
struct DatatypeWord {
    const char* name;
    TypeId id;
};
extern const DatatypeWord datatype_words[];
extern const int datatype_word_count;

// Pseudo-type names tested by name in argument type specs, and their members.
enum class PseudoType : uint8_t {
    Number,
    Series,
    AnyString,
    AnyWord,
    AnyPath,
    AnyBlock,
    AnyFunction,
    AnyType
};
struct PseudoTypeEntry {
    const char* name;
    PseudoType pseudo;
};
extern const PseudoTypeEntry pseudo_types[];
extern const int pseudo_type_count;

// True when [type] belongs to [pseudo].
bool pseudo_type_accepts(PseudoType pseudo, TypeId type);

// Finds the pseudo-type named [name] (ASCII case ignored); false when it is not one.
bool pseudo_type_find(std::string_view name, PseudoType& out);

// The same for a word's symbol: a comparison of folded symbols, for the type blocks of
// every function spec.
bool pseudo_type_find(const Symbol* name, PseudoType& out);

// The datatypes [pseudo] accepts, bit n for datatype n.
uint64_t pseudo_type_mask(PseudoType pseudo);

} // namespace kelpo
