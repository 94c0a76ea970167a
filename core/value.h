// core/value.h: the value cell, datatype numbers and the constructors every part uses.
// Owns: Value, TypeId and its name table, the datatype-word and pseudo-type tables,
// the truth rule. What a cell points to is owned elsewhere (series, contexts, records).
// Uses: core/memory.h, core/series.h, core/symbol.h.
#pragma once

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

// Datatype numbers. The order is fixed: range tests and the boot script's
// datatype list depend on it. Port is never a cell type, only a datatype! payload.
#define KELPO_TYPES(X)                                                                       \
    X(None, "none!") X(Unset, "unset!") X(Logic, "logic!") X(Integer, "integer!")               \
    X(Decimal, "decimal!") X(Char, "char!") X(Tuple, "tuple!") X(Pair, "pair!")                 \
    X(String, "string!") X(Binary, "binary!") X(Block, "block!") X(Word, "word!")               \
    X(SetWord, "set-word!") X(GetWord, "get-word!") X(LitWord, "lit-word!")                     \
    X(Refinement, "refinement!") X(Paren, "paren!") X(Path, "path!") X(File, "file!")          \
    X(Url, "url!") X(Email, "email!") X(Issue, "issue!") X(Tag, "tag!") X(Object, "object!")   \
    X(Function, "function!") X(Native, "native!") X(Op, "op!") X(Datatype, "datatype!")         \
    X(Error, "error!") X(Time, "time!") X(Date, "date!") X(Money, "money!") X(Image, "image!")  \
    X(Vector, "vector!") X(Bitset, "bitset!") X(SetPath, "set-path!") X(GetPath, "get-path!")  \
    X(LitPath, "lit-path!") X(Library, "library!") X(Routine, "routine!") X(Struct, "struct!") \
    X(Port, "port!")

enum class TypeId : uint8_t {
#define KELPO_TYPE_ENUM(name, text) name,
    KELPO_TYPES(KELPO_TYPE_ENUM)
#undef KELPO_TYPE_ENUM
};

constexpr int TYPE_COUNT = static_cast<int>(TypeId::Port) + 1; // 42 names, 41 cell types

constexpr int type_number(TypeId type) { return static_cast<int>(type); }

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
    int64_t seconds;     // seconds into the day, meaningful when has_time
    int32_t nanoseconds;
    int16_t zone;        // offset from UTC in minutes
    uint8_t has_time;    // 0: a bare date
    uint8_t has_zone;    // 0: no zone was given
};

constexpr int TUPLE_MAX = 10;

// One value of any datatype. Copied whole everywhere (blocks, contexts and argument
// slots are flat arrays of cells); never needs a destructor. All-zero bytes is none.
struct Value {
    TypeId type;     // the datatype; selects the union member below
    uint8_t flags;   // ValueFlag bits
    uint8_t count;   // tuple!: number of components, 3..10 (0..10 while building)
    uint8_t spare;   // zero
    int32_t index;   // series types: 0-based position; words: slot hint in binding, or -1
    union {
        struct {
            Context* binding; // null while unbound
            Symbol* symbol;   // the interned, case-preserving name
        } word;
        Series* series;       // series types: shared storage, position in index
        int64_t integer;
        double decimal;
        int64_t money;        // ten-thousandths
        uint8_t character;
        int32_t logic;        // 0 false, 1 true
        uint8_t tuple[TUPLE_MAX];
        struct {
            int64_t x, y;
        } pair;
        TypeId datatype;
        TimePayload time;
        DatePayload date;
        Context* context;           // object!
        FunctionRecord* function;   // function!, native!, op!, routine!
        ErrorRecord* error;         // error!: the record lives out of line
        ImageRecord* image;
        LibraryRecord* library;
        StructRecord* structure;
        void* pointer;              // untyped view for hashing and identity
        uint8_t payload_bytes[24];
    };

    bool has_new_line() const { return flags & VALUE_NEW_LINE; }
    void set_new_line(bool on) { flags = on ? (flags | VALUE_NEW_LINE) : (flags & ~VALUE_NEW_LINE); }
};

static_assert(sizeof(Value) == 32, "cells are copied everywhere: keep them small");

// Datatype groups used by range tests.
constexpr bool is_word_type(TypeId t) { return t >= TypeId::Word && t <= TypeId::Refinement; }
constexpr bool is_string_type(TypeId t)
{
    return t == TypeId::String || (t >= TypeId::File && t <= TypeId::Tag);
}
constexpr bool is_path_type(TypeId t)
{
    return t == TypeId::Path || (t >= TypeId::SetPath && t <= TypeId::LitPath);
}
// Types whose cells hold a series of cells: blocks, parens and the four paths.
constexpr bool is_block_type(TypeId t)
{
    return t == TypeId::Block || t == TypeId::Paren || is_path_type(t);
}
constexpr bool is_series_type(TypeId t)
{
    return is_string_type(t) || t == TypeId::Binary || is_block_type(t) || t == TypeId::Bitset;
}
constexpr bool is_function_type(TypeId t)
{
    return t == TypeId::Function || t == TypeId::Native || t == TypeId::Op || t == TypeId::Routine;
}

inline bool is_word(const Value& v) { return is_word_type(v.type); }
inline bool is_any_string(const Value& v) { return is_string_type(v.type); }
inline bool is_any_block(const Value& v) { return is_block_type(v.type); }
inline bool is_series(const Value& v) { return is_series_type(v.type); }
inline bool is_none(const Value& v) { return v.type == TypeId::None; }
inline bool is_unset(const Value& v) { return v.type == TypeId::Unset; }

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
inline Value make_none() { return Value{}; }
Value make_unset();
Value make_logic(bool flag);
Value make_integer(int64_t n);
Value make_decimal(double d);
Value make_char(int c);
Value make_money(int64_t ten_thousandths);
// Four bytes; a fourth byte of 255 makes a three-component tuple.
Value make_tuple(uint8_t a, uint8_t b, uint8_t c, uint8_t d);
// [count] components (clamped to 0..10) from [bytes].
Value make_tuple_bytes(const uint8_t* bytes, int count);
Value make_pair(int64_t x, int64_t y);
Value make_datatype(TypeId id);
Value make_time(int64_t seconds, int32_t nanoseconds = 0);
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
enum class PseudoType : uint8_t { Number, Series, AnyString, AnyWord, AnyPath, AnyBlock, AnyFunction, AnyType };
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

} // namespace kelpo
