// core/foreign.cpp: struct layouts and their fields.
//
// A struct is one block of bytes that C code may read and write, so every field lives in
// those bytes and nowhere else: a read always decodes the bytes, which is what a struct
// filled by a foreign call needs. Strings and references are addresses in the bytes; the
// field's side slot keeps the copy or struct they point at reachable for the collector.
// Packed layouts put fields one after another; `aligned` ones pad each field to its C
// alignment and the whole to the largest, as a C compiler does.

#include "core/foreign.h"

#include "core/errors.h"
#include "core/memory.h"
#include "core/series.h"
#include "core/symbol.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace kelpo {

// Lays out struct specs into one byte buffer and reads and writes fields directly in those bytes.
// struct_new sizes a field array from the spec, has lay_out fill each field's storage kind, offset
// and size, then allocates the zeroed data. shape_of calls lay_out again for a nested struct spec
// to learn its inline size. field_write and struct_field_read encode and decode each storage kind
// at the field's offset, and struct_fill, struct_field_set and struct_field_get route values
// through them. foreign_form_hook, when set, turns non-string values into text for string fields.
Value (*routine_call_hook)(FunctionRecord* record, Value* slots, int count) = nullptr;
std::string (*foreign_form_hook)(const Value& value) = nullptr;

namespace {

// Deepest nesting lay_out accepts; shape_of passes depth + 1 for each nested struct spec, so a
// deeper spec stops with invalid-arg.
constexpr int NESTING_LIMIT = 32;

struct ClassName {
    const char* name;
    ForeignClass type_class;
};

// foreign_class_of searches this table case-folded and takes the first match. A name not listed
// gives Unknown, which shape_of lays out like a 4-byte integer.
const ClassName class_names[] = {
    { "integer!", ForeignClass::Integer },
    { "integer", ForeignClass::Integer },
    { "int", ForeignClass::Integer },
    { "long", ForeignClass::Integer },
    { "int32", ForeignClass::Integer },
    { "word", ForeignClass::Integer },
    { "char!", ForeignClass::Char },
    { "char", ForeignClass::Char },
    { "byte", ForeignClass::Char },
    { "int8", ForeignClass::Char },
    { "logic!", ForeignClass::Logic },
    { "logic", ForeignClass::Logic },
    { "bool", ForeignClass::Logic },
    { "boolean", ForeignClass::Logic },
    { "string!", ForeignClass::String },
    { "string", ForeignClass::String },
    { "file!", ForeignClass::String },
    { "c-string", ForeignClass::String },
    { "decimal!", ForeignClass::Decimal },
    { "decimal", ForeignClass::Decimal },
    { "float", ForeignClass::Decimal },
    { "double", ForeignClass::Decimal },
    { "pair!", ForeignClass::Pair },
    { "pair", ForeignClass::Pair },
    { "struct!", ForeignClass::Struct },
    { "struct", ForeignClass::Struct },
};

// A string yields its text from the index to the end, and an index past the end yields empty. Any
// other type yields empty text, which matches no row.
std::string_view name_text(const Value& name)
{
    if (name.type == TypeId::Word || name.type == TypeId::LitWord)
        return name.word.symbol->view();
    if (name.type == TypeId::String && name.series)
        return std::string_view(
            name.series->chars + name.index, size_t(std::max(0, name.series->length - name.index)));
    if (name.type == TypeId::Datatype)
        return type_name(name.datatype);
    return {};
}

// Null when the value is not a block or has no cell at its index, so callers can test one pointer.
const Value* type_block_first(const Value& type_block)
{
    if (type_block.type != TypeId::Block || !type_block.series
        || type_block.index >= type_block.series->length)
        return nullptr;
    return &type_block.series->cells[type_block.index];
}

// The nested spec of a struct type: the block after the type name, or null.
const Value* nested_spec_of(const Value& type_block)
{
    const Value* first = type_block_first(type_block);
    if (!first || type_block.index + 1 >= type_block.series->length)
        return nullptr;
    // For [struct! [a [int]]] this is the inner block; for [struct!] or [struct! foo] it is null.
    const Value* second = first + 1;
    return second->type == TypeId::Block ? second : nullptr;
}

struct FieldShape {
    FieldStorage storage;
    uint32_t size;
    uint32_t alignment;
};

struct LayoutTotals {
    uint32_t size = 0;
    uint32_t alignment = 1;
};

LayoutTotals lay_out(const Value& spec, bool aligned, StructRecord* record, int depth);
bool spec_is_aligned(const Value& spec);

// Answers storage kind, byte size and alignment for one field. Unknown and Integer both fall to
// the 4-byte integer at the end. A pair takes 8 bytes but aligns to 4.
FieldShape shape_of(const Value& type_block, bool aligned, int depth)
{
    switch (foreign_class_of(type_block)) {
    case ForeignClass::Char:
        return { FieldStorage::Char, 1, 1 };
    case ForeignClass::Logic:
        return { FieldStorage::Logic, 4, 4 };
    case ForeignClass::String:
        return { FieldStorage::String, FOREIGN_POINTER_SIZE, FOREIGN_POINTER_SIZE };
    case ForeignClass::Decimal:
        return { FieldStorage::Decimal, 8, 8 };
    case ForeignClass::Pair:
        return { FieldStorage::Pair, 8, 4 };
    case ForeignClass::Struct: {
        const Value* nested = nested_spec_of(type_block);
        if (nested) {
            // A nested spec is aligned when the outer one is or when it starts with its own
            // aligned word. lay_out gets no record here, so only the totals are computed.
            bool nested_aligned = aligned || spec_is_aligned(*nested);
            LayoutTotals totals = lay_out(*nested, nested_aligned, nullptr, depth + 1);
            if (totals.size > 0)
                return { FieldStorage::Inline, totals.size, totals.alignment };
        }
        // An empty nested spec, or a struct type with no spec block after it, becomes a
        // pointer-sized reference.
        return { FieldStorage::Reference, FOREIGN_POINTER_SIZE, FOREIGN_POINTER_SIZE };
    }
    case ForeignClass::Integer:
    case ForeignClass::Unknown:
        break;
    }
    return { FieldStorage::Integer, 4, 4 };
}

bool spec_is_aligned(const Value& spec)
{
    const Value* first = type_block_first(spec);
    // The trailing test makes "aligned [int]" a field named aligned rather than the layout marker.
    return first && first->type == TypeId::Word
        && text_equal_folded(first->word.symbol->view(), "aligned")
        && (spec.index + 1 >= spec.series->length || first[1].type != TypeId::Block);
}

// Walks [spec]: a word or lit-word followed by a block declares a field. Fills
// [record]'s fields when given; answers the size and alignment either way.
LayoutTotals lay_out(const Value& spec, bool aligned, StructRecord* record, int depth)
{
    if (depth > NESTING_LIMIT)
        error_raise("invalid-arg", "struct!", "nested too deeply");
    LayoutTotals totals;
    const Series* series = spec.series;
    // Needs a name and a following cell. Cells that do not form a name-and-block pair are skipped
    // one at a time, and each field's block is skipped by the ++i below.
    for (int32_t i = spec.index; series && i + 1 < series->length; ++i) {
        const Value& name = series->cells[i];
        const Value& type_block = series->cells[i + 1];
        if ((name.type != TypeId::Word && name.type != TypeId::LitWord)
            || type_block.type != TypeId::Block)
            continue;
        FieldShape shape = shape_of(type_block, aligned, depth);
        // Rounds the offset up to the field's alignment. For aligned [c [char] n [int]], c sits at
        // 0, and n rounds 1 up to 4 and sits at 4. Packed, n sits at 1 and the total is 5.
        if (aligned)
            totals.size = (totals.size + shape.alignment - 1) / shape.alignment * shape.alignment;
        // Packed layouts report alignment 1, so a packed nested struct adds no padding to an
        // aligned parent.
        totals.alignment = std::max(totals.alignment, aligned ? shape.alignment : 1);
        if (record) {
            // Relies on struct_new's bound of length / 2 + 1 entries, since each field uses two
            // cells of the spec.
            StructField& field = record->fields[record->count++];
            field.name = name.word.symbol;
            const Value* first = type_block_first(type_block);
            field.type_name = first ? *first : make_none();
            field.type_name.flags = 0;
            const Value* nested = nested_spec_of(type_block);
            // Only inline nested structs keep their spec; reference fields keep just the type
            // name.
            if (shape.storage == FieldStorage::Inline && nested)
                field.nested_spec = *nested;
            field.storage = shape.storage;
            field.offset = totals.size;
            field.size = shape.size;
        }
        // Checked before adding so the unsigned total cannot wrap.
        if (totals.size > UINT32_MAX - shape.size)
            error_raise("invalid-arg", "struct!", "too large");
        totals.size += shape.size;
        ++i;
    }
    // Tail padding: the aligned example above grows from 8 only if a larger alignment appears, and
    // {c [char]} alone stays 1.
    if (aligned)
        totals.size = (totals.size + totals.alignment - 1) / totals.alignment * totals.alignment;
    return totals;
}

int32_t read_i32(const uint8_t* at)
{
    int32_t n;
    std::memcpy(&n, at, 4);
    return n;
}

// Keeps only the low 32 bits, so 4294967297 is stored as 1.
void write_i32(uint8_t* at, int64_t n)
{
    int32_t low = int32_t(uint32_t(uint64_t(n)));
    std::memcpy(at, &low, 4);
}

// A decimal as an integer: truncated, NaN as 0, beyond the range saturated.
int64_t decimal_to_integer(double d)
{
    if (std::isnan(d))
        return 0;
    // ±9.2e18 lies inside the int64 range, so the conversion is defined; 1e20 becomes
    // 9200000000000000000 before write_i32 takes its low bits.
    return int64_t(std::clamp(d, -9.2e18, 9.2e18));
}

// Values of any other type count as 0.
int64_t integer_of(const Value& value)
{
    switch (value.type) {
    case TypeId::Integer:
        return value.integer;
    case TypeId::Decimal:
        return decimal_to_integer(value.decimal);
    case TypeId::Logic:
        return value.logic ? 1 : 0;
    case TypeId::Char:
        return value.character;
    default:
        return 0;
    }
}

void write_pointer(uint8_t* at, const void* pointer)
{
    std::memcpy(at, &pointer, sizeof pointer);
}

const void* read_pointer(const uint8_t* at)
{
    const void* pointer;
    std::memcpy(&pointer, at, sizeof pointer);
    return pointer;
}

std::string text_for_string_field(const Value& value)
{
    // Any string contributes its text from the index on. Other values go through
    // foreign_form_hook, or become empty text when no hook is set.
    if (is_any_string(value) && value.series)
        return std::string(value.series->chars + value.index,
            size_t(std::max(0, value.series->length - value.index)));
    return foreign_form_hook ? foreign_form_hook(value) : std::string();
}

void write_string(StructField& field, uint8_t* at, const Value& value)
{
    // none stores a null address, which struct_field_read reports as none.
    if (is_none(value)) {
        field.text = nullptr;
        write_pointer(at, nullptr);
        return;
    }
    std::string text = text_for_string_field(value);
    // Each write makes a fresh NUL-terminated copy. field.text holds it so the collector keeps it
    // while the bytes carry its address.
    auto* copy = static_cast<char*>(memory_alloc_atomic(text.size() + 1));
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = 0;
    field.text = copy;
    write_pointer(at, copy);
}

// A nested struct kept inline: its first bytes as an integer, at most 4 of them, so a
// small one is never read or written past its end.
void write_inline(const StructField& field, uint8_t* at, int64_t n)
{
    // Bytes are laid out little-endian by hand. A 2-byte nested struct given 74565 (0x12345) gets
    // 0x45 and 0x23.
    uint32_t low = uint32_t(uint64_t(n));
    uint8_t bytes[4] = { uint8_t(low), uint8_t(low >> 8), uint8_t(low >> 16), uint8_t(low >> 24) };
    std::memcpy(at, bytes, std::min<uint32_t>(field.size, 4));
}

Value read_inline(const StructField& field, const uint8_t* at)
{
    // Four or more bytes are read as an int32 from the first four; smaller sizes are assembled
    // byte by byte like write_inline.
    if (field.size >= 4)
        return make_integer(read_i32(at));
    uint32_t n = 0;
    for (uint32_t i = 0; i < field.size; ++i)
        n |= uint32_t(at[i]) << (8 * i);
    return make_integer(n);
}

void field_write(StructField& field, uint8_t* data, const Value& value)
{
    uint8_t* at = data + field.offset;
    // A value of the wrong type writes zero for every kind except Reference, which then leaves the
    // bytes and referenced slot untouched.
    switch (field.storage) {
    case FieldStorage::Logic:
        write_i32(at, is_truthy(value) ? 1 : 0);
        break;
    case FieldStorage::Integer:
        write_i32(at, integer_of(value));
        break;
    case FieldStorage::Inline:
        write_inline(field, at, integer_of(value));
        break;
    case FieldStorage::Decimal: {
        double d = value.type == TypeId::Decimal ? value.decimal
            : value.type == TypeId::Integer      ? double(value.integer)
                                                 : 0.0;
        std::memcpy(at, &d, 8);
        break;
    }
    case FieldStorage::Char:
        // An integer keeps only its low byte, so 300 stores 44.
        at[0] = value.type == TypeId::Char  ? value.character
            : value.type == TypeId::Integer ? uint8_t(value.integer)
                                            : 0;
        break;
    case FieldStorage::Pair:
        write_i32(at, value.type == TypeId::Pair ? value.pair.x : 0);
        write_i32(at + 4, value.type == TypeId::Pair ? value.pair.y : 0);
        break;
    case FieldStorage::String:
        write_string(field, at, value);
        break;
    case FieldStorage::Reference:
        if (value.type == TypeId::Struct && value.structure) {
            // The side slot keeps the pointed-at struct reachable while the bytes hold its data
            // address.
            field.referenced = value.structure;
            write_pointer(at, value.structure->data);
        }
        break;
    }
}

} // namespace

ForeignClass foreign_class_of(const Value& type_block)
{
    const Value* first = type_block_first(type_block);
    if (!first)
        return ForeignClass::Unknown;
    // A struct value as the type makes the field a struct without any name lookup.
    if (first->type == TypeId::Struct)
        return ForeignClass::Struct;
    std::string_view name = name_text(*first);
    for (const ClassName& row : class_names)
        if (text_equal_folded(name, row.name))
            return row.type_class;
    return ForeignClass::Unknown;
}

StructRecord* struct_new(const Value& spec)
{
    auto* record = memory_new_record<StructRecord>();
    record->aligned = spec_is_aligned(spec);
    record->spec = spec;
    // Every field needs two cells, so half the length plus one bounds the count lay_out may write.
    int32_t most = spec.series ? spec.series->length / 2 + 1 : 1;
    record->fields = static_cast<StructField*>(memory_alloc(sizeof(StructField) * size_t(most)));
    LayoutTotals totals = lay_out(spec, record->aligned, record, 0);
    record->size = totals.size;
    // At least one byte, so a spec with no fields still gets a buffer. Zeroing makes fresh string
    // and reference fields read as none.
    record->data = static_cast<uint8_t*>(memory_alloc_atomic(std::max<uint32_t>(totals.size, 1)));
    std::memset(record->data, 0, std::max<uint32_t>(totals.size, 1));
    return record;
}

void struct_fill(StructRecord* record, const Value& values)
{
    if (values.type == TypeId::Binary && values.series) {
        int64_t length = values.series->length - values.index;
        // A binary must match the size exactly and is copied raw over every field.
        if (length != record->size)
            error_raise("invalid-arg", "struct!", "binary of another size");
        std::memcpy(record->data, values.series->bytes + values.index, record->size);
        return;
    }
    if (values.type != TypeId::Block || !values.series)
        return;
    // Values go to fields in order; a shorter block leaves the remaining fields as they were, and
    // extra values are ignored.
    int32_t available = values.series->length - values.index;
    for (int32_t i = 0; i < record->count && i < available; ++i)
        field_write(record->fields[i], record->data, values.series->cells[values.index + i]);
}

Value make_struct_value(StructRecord* record)
{
    Value v {};
    v.type = TypeId::Struct;
    v.structure = record;
    return v;
}

Value make_library_value(LibraryRecord* record)
{
    Value v {};
    v.type = TypeId::Library;
    v.library = record;
    return v;
}

// Linear, case-folded search; with duplicate names the first field wins.
StructField* struct_field_find(StructRecord* record, std::string_view name)
{
    for (int32_t i = 0; i < record->count; ++i)
        if (text_equal_folded(record->fields[i].name->view(), name))
            return &record->fields[i];
    return nullptr;
}

Value struct_field_read(const StructField& field, const uint8_t* data)
{
    const uint8_t* at = data + field.offset;
    switch (field.storage) {
    case FieldStorage::Logic:
        return make_logic(read_i32(at) != 0);
    case FieldStorage::Integer:
        return make_integer(read_i32(at));
    case FieldStorage::Inline:
        return read_inline(field, at);
    case FieldStorage::Decimal: {
        double d;
        std::memcpy(&d, at, 8);
        return make_decimal(d);
    }
    case FieldStorage::Char:
        return make_char(at[0]);
    case FieldStorage::Pair:
        return make_pair(read_i32(at), read_i32(at + 4));
    case FieldStorage::String: {
        const char* text = static_cast<const char*>(read_pointer(at));
        // Each read makes a new string from the stored address.
        return text ? make_string(text) : make_none();
    }
    case FieldStorage::Reference:
        // Answers the struct only while the bytes still hold its data address; any other address
        // reads as none.
        if (field.referenced && read_pointer(at) == field.referenced->data)
            return make_struct_value(field.referenced);
        return make_none();
    }
    return make_none();
}

Value struct_field_get(StructRecord* record, std::string_view name)
{
    const StructField* field = struct_field_find(record, name);
    // Under `try` the name is kept as a string, by the no-field row's Default rule.
    if (!field)
        error_raise("no-field", name);
    return struct_field_read(*field, record->data);
}

void struct_field_set(StructRecord* record, std::string_view name, const Value& value)
{
    StructField* field = struct_field_find(record, name);
    if (!field)
        error_raise("no-field", name);
    field_write(*field, record->data, value);
}

Value struct_component(StructRecord* record, int component)
{
    // Component 2 is the raw bytes, 0 the field names as words, and any other number the field
    // values in order.
    if (component == 2)
        return make_binary(record->data, record->size);
    Value block = make_block_of(TypeId::Block, std::max(record->count, 1));
    for (int32_t i = 0; i < record->count; ++i) {
        const StructField& field = record->fields[i];
        series_append_cell(block.series,
            component == 0 ? make_word(TypeId::Word, field.name)
                           : struct_field_read(field, record->data));
    }
    return block;
}

} // namespace kelpo
