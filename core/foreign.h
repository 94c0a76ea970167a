// core/foreign.h: the records behind library!, struct! and routine! values.
// Owns: LibraryRecord, the type classes of foreign type names, StructRecord with its
// layout, field reads and writes, and its three components. Loading libraries and calling
// routines live in host/foreign_calls.cpp, which installs routine_call_hook.
// Uses: core/value.h, core/memory.h, core/symbol.h, core/series.h, core/errors.h.
#pragma once

#include "core/value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kelpo {

// A loaded shared library. [handle] is null once the library was freed.
struct LibraryRecord {
    void* handle;
    const char* name; // private copy of the name it was loaded by
};

// What a foreign type name stands for.
enum class ForeignClass : uint8_t { Integer, Char, Logic, String, Decimal, Pair, Struct, Unknown };

// The class of a type block's first element: a word, lit-word, string, datatype or
// struct! value, names compared without regard to case. An empty block or a missing one
// is Unknown, which is stored and passed as an integer.
ForeignClass foreign_class_of(const Value& type_block);

// How a field's bytes are kept.
enum class FieldStorage : uint8_t {
    Integer, // signed 32-bit
    Char, // one byte
    Logic, // 0 or 1 in a 32-bit word
    String, // the address of a private NUL-terminated copy, or 0
    Decimal, // IEEE double
    Pair, // x then y, signed 32-bit each
    Reference, // the address of another struct's bytes, or 0
    Inline, // a nested struct's bytes, read and written as an integer of at most 4 bytes
};

struct StructRecord;

struct StructField {
    Symbol* name;
    Value type_name; // the first element of its type block as written, or none
    Value nested_spec; // Inline: the nested struct's spec block; else none
    FieldStorage storage;
    uint32_t offset;
    uint32_t size;
    char* text; // String: the private copy the bytes point at, or null
    StructRecord* referenced; // Reference: the struct the bytes point at, or null
};

// Native memory with named, typed fields. Fields are packed in spec order, or laid out
// with C's natural alignment when the spec starts with the word `aligned`.
struct StructRecord {
    int32_t count;
    StructField* fields;
    uint32_t size;
    uint8_t* data; // size bytes (at least one), zeroed at first; never moves
    bool aligned;
    Value spec; // the spec block it was made from
};

// Pointers in struct bytes and in calls: the host's own width.
constexpr uint32_t FOREIGN_POINTER_SIZE = sizeof(void*);

// A new zero-filled struct laid out from [spec], a block of field words each followed
// by its type block.
StructRecord* struct_new(const Value& spec);

// Fills [record] from a block of values in field order (not evaluated; fewer leave the
// rest zero) or a binary of exactly its size; none leaves it. Raises invalid-arg for a
// binary of another size.
void struct_fill(StructRecord* record, const Value& values);

Value make_struct_value(StructRecord* record);
Value make_library_value(LibraryRecord* record);

// The field named [name] (case ignored), or null.
StructField* struct_field_find(StructRecord* record, std::string_view name);

// Reads field [name]; raises no-field when there is none.
Value struct_field_get(StructRecord* record, std::string_view name);

// Writes [value] into field [name] converted by its storage; raises no-field.
void struct_field_set(StructRecord* record, std::string_view name, const Value& value);

// Reads one field by its storage.
Value struct_field_read(const StructField& field, const uint8_t* data);

// first, second, third of a struct: its field words, its field values, a binary copy of
// its bytes. [component] is 0, 1 or 2.
Value struct_component(StructRecord* record, int component);

// Calls a routine on ready argument slots; installed by the foreign-call layer.
extern Value (*routine_call_hook)(FunctionRecord* record, Value* slots, int count);

// The formed text of a value a string field is given; installed with the calls.
extern std::string (*foreign_form_hook)(const Value& value);

} // namespace kelpo
