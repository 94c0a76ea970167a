// host/registry.cpp: native lookup, registration and the first steps of start-up.
// Names are found through a hash map built once from the table. It keeps the first row
// of a name, so it answers exactly what a front-to-back scan of the table would.

#include "host/registry.h"

#include "core/context.h"
#include "core/memory.h"
#include "core/series.h"
#include "eval/call.h"
#include "eval/inline_ops.h"
#include "host/boot_image.h"
#include "host/native_table.h"
#include "host/version.h"
#include "text/scanner.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace kelpo {

int find_native(std::string_view name)
{
    // The map is built on the first call and never changes. Keys are the row names in registry
    // order, and emplace leaves an existing key alone, so a name found at rows 10 and 40 answers
    // 10.
    static const std::unordered_map<std::string_view, int> rows = [] {
        std::unordered_map<std::string_view, int> map;
        map.reserve(native_count());
        for (int index = 0; index < native_count(); ++index)
            map.emplace(native_row(index)->name, index); // a repeated name keeps its first row
        return map;
    }();
    auto found = rows.find(name);
    return found == rows.end() ? -1 : found->second;
}

NativeHandler native_handler(int index)
{
    const NativeRow* row = native_row(index);
    return row ? row->handler : nullptr;
}

NativeBinding native_binding(int index)
{
    const NativeRow* row = native_row(index);
    return row ? NativeBinding { row->handler, row->gatherer, row->spec } : NativeBinding {};
}

// One cached cell per index. No bounds check is made, so the index must lie in 0 .. native_count()
// - 1. The vector is filled only while its size differs from the count, which holds on the first
// call alone. After that it never resizes, so the returned reference stays valid.
const Value& native_typed_spec(int index)
{
    // Start-up reads each spec twice (the arg-spec, then the declaration): thaw it once.
    static std::vector<Value> specs;
    if (specs.size() != size_t(native_count()))
        specs.assign(size_t(native_count()), Value {});
    Value& spec = specs[size_t(index)];
    // A cell that is not yet a block has not been scanned; after the first scan, later calls
    // return the cached block.
    if (spec.type != TypeId::Block)
        spec = native_spec_block(index);
    return spec;
}

// For a row spec `"Returns..." value [any-word! block!]`, the result is `"Returns..." value`.
// Word-like cells and strings are kept in order, and every other cell is dropped.
Value native_arg_spec(const NativeRow& row)
{
    const Value& spec = native_typed_spec(row.index);
    Value arg_spec = make_block_of(TypeId::Block, spec.series->length);
    for (int32_t i = 0; i < spec.series->length; ++i) {
        Value cell = spec.series->cells[i];
        // Descriptions stay for help; type blocks go, as the handlers check their own.
        if (cell.type == TypeId::String || cell.type == TypeId::Word || cell.type == TypeId::LitWord
            || cell.type == TypeId::GetWord || cell.type == TypeId::Refinement) {
            // Clearing each cell's new-line flag puts the whole arg-spec on one line when molded.
            cell.set_new_line(false);
            series_append_cell(arg_spec.series, cell);
        }
    }
    arg_spec.series->tail_new_line = 1; // molds as the scanned text of a spec does
    return arg_spec;
}

// When no row has the name, the index is -1 and native_binding answers an empty binding, so the
// handler and gatherer stay null.
FunctionRecord* make_native_record(std::string_view name, const Value& spec)
{
    auto* record = memory_new_record<FunctionRecord>();
    record->name = intern_symbol(name);
    record->is_native = 1;
    record->inline_op = uint8_t(inline_op_named(name));
    record->inline_call = uint8_t(inline_call_named(name));
    record->native_index = find_native(name);
    NativeBinding binding = native_binding(record->native_index);
    record->handler = binding.handler;
    record->gatherer = binding.gatherer;
    // The spec must be stored before parsing, because parse_func_spec reads the argument lists
    // from record->spec.
    record->spec = spec;
    parse_func_spec(record, record->spec);
    return record;
}

void register_native(int index)
{
    // The row is dereferenced unchecked, so the index must be in range; boot_core passes only 0 ..
    // native_count() - 1.
    const NativeRow& row = *native_row(index);
    context_set(
        global_context, row.name, make_native(make_native_record(row.name, native_arg_spec(row))));
}

void register_op(std::string_view op_name, std::string_view native_name)
{
    Value* found = context_find(global_context, native_name);
    if (!found)
        return;
    if (found->type != TypeId::Native || !found->function) {
        Value same = *found; // context_set may grow the table under [found]
        context_set(global_context, op_name, same);
        return;
    }
    // The copy keeps the native index, handler, gatherer and spec of the original. Only the infix
    // flag and the name differ, so `+` runs add's handler.
    auto* record = memory_new_record<FunctionRecord>();
    *record = *found->function;
    record->is_infix = 1;
    record->name = intern_symbol(op_name);
    context_set(global_context, op_name, make_native(record));
}

void register_datatype(std::string_view name, TypeId id)
{
    context_set(global_context, name, make_datatype(id));
}

void restore_native(std::string_view name)
{
    int index = find_native(name);
    if (index < 0)
        return;
    Value arg_spec = native_arg_spec(*native_row(index));
    context_set(global_context, name, make_native(make_native_record(name, arg_spec)));
}

namespace {

struct OperatorName {
    const char* op;
    const char* native;
};

// Each operator is an infix copy of the native named beside it. The table is read only after every
// native is bound, which is why register_op can find them.
const OperatorName operators[] = {
    { "+", "add" },
    { "-", "subtract" },
    { "*", "multiply" },
    { "/", "divide" },
    { "**", "power" },
    { "//", "remainder" },
    { "=", "equal?" },
    { "<>", "not-equal?" },
    { "<", "lesser?" },
    { ">", "greater?" },
    { "<=", "lesser-or-equal?" },
    { ">=", "greater-or-equal?" },
    { "and", "and~" },
    { "or", "or~" },
    { "xor", "xor~" },
};

void set_bit(Value& bitset, int code)
{
    // The byte is code / 8 and the bit is code mod 8; for 'A' (65) that is byte 8, bit 1.
    bitset.series->bytes[code >> 3] |= uint8_t(1u << (code & 7));
}

Value make_charset(std::string_view characters)
{
    Value bitset = make_bitset();
    for (char c : characters)
        set_bit(bitset, static_cast<unsigned char>(c));
    return bitset;
}

// Printable ASCII that is neither a letter, a digit nor a space.
Value make_punctuation()
{
    Value bitset = make_bitset();
    // The range 33..126 leaves out space and the control codes. Removing the 62 letters and digits
    // from its 94 codes leaves 32.
    for (int code = 33; code <= 126; ++code) {
        bool alphanumeric = (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')
            || (code >= 'a' && code <= 'z');
        if (!alphanumeric)
            set_bit(bitset, code);
    }
    return bitset;
}

void define(std::string_view name, const Value& value)
{
    context_set(global_context, name, value);
}

} // namespace

void boot_core()
{
    // Order matters here: the context must exist before anything is bound, and natives come before
    // operators because register_op looks up natives by name.
    interp.boot_done = false;

    global_context = context_new(nullptr);
    current_context = global_context;

    for (int index = 0; index < native_count(); ++index)
        register_native(index);

    for (const OperatorName& pair : operators)
        register_op(pair.op, pair.native);

    for (int i = 0; i < datatype_word_count; ++i)
        register_datatype(datatype_words[i].name, datatype_words[i].id);

    // Cell types only: port! (41) lives inside datatype! values and is not listed.
    constexpr int cell_type_count = type_number(TypeId::Struct) + 1;
    Value datatypes = make_block_of(TypeId::Block, cell_type_count);
    for (int id = 0; id < cell_type_count; ++id)
        series_append_cell(datatypes.series, make_datatype(static_cast<TypeId>(id)));
    define("datatypes", datatypes);

    define("true", make_logic(true));
    define("false", make_logic(false));
    define("none", make_none());
    define("newline", make_char('\n'));
    define("tab", make_char('\t'));
    define("crlf", make_string("\r\n"));
    define("space", make_char(' '));

    constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // The first 26 letters are the capitals and the last 26 are the small ones; alpha and letter
    // get two separate bitsets over the same 52.
    constexpr std::string_view upper = letters.substr(0, 26);
    constexpr std::string_view lower = letters.substr(26);
    define("digit", make_charset("0123456789"));
    define("alpha", make_charset(letters));
    define("letter", make_charset(letters));
    define("upper", make_charset(upper));
    define("lower", make_charset(lower));
    define("hex", make_charset("0123456789ABCDEFabcdef"));
    define("whitespace", make_charset(" \t\r\n"));
    define("punct", make_punctuation());
    define("crlf-chars", make_charset("\r\n"));

    // The boot scripts replace this with the full system object.
    Context* system = context_new(nullptr);
    // The version string is scanned as source, and its first scanned value is stored rather than
    // the text itself.
    context_append(system, "version", scan_text(CORE_VERSION).series->cells[0]);
    context_append(system, "product", make_word(TypeId::Word, "core"));
    context_append(system, "platform", make_tuple(0, 3, 1, 255));
    context_append(system, "options", make_none());
    context_append(system, "standard", make_none());
    define("system", make_object(system));
}

} // namespace kelpo
