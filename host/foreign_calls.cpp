// host/foreign_calls.cpp: libraries through dlopen and dlsym, routine calls through
// libffi with the platform's C calling convention.
//
// A routine is a function record whose arguments are plain words, so calls gather their
// arguments as any native does; the call itself converts each slot by its declared
// class into one C argument. Integers, chars and logic values travel as C ints
// sign-extended to register width, decimals as doubles, strings and structs as
// pointers of the host's width. The routine keeps its library value: once the library is
// freed its code is gone, so a call raises instead of jumping into unmapped memory.

#include "host/foreign_calls.h"

#include "core/errors.h"
#include "core/foreign.h"
#include "core/function.h"
#include "core/memory.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/call.h"
#include "natives/convert.h"
#include "natives/loading.h"
#include "text/mold.h"
#include "text/script_files.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <dlfcn.h>
#include <ffi.h>
#include <string>
#include <vector>

namespace kelpo {

constexpr int ROUTINE_ARGS_MAX = 16;

struct RoutineRecord {
    Value library;
    const char* name;
    void* entry;
    int32_t arg_count;
    ForeignClass arg_classes[ROUTINE_ARGS_MAX];
    ForeignClass return_class;
    bool returns_value; // a return: type was declared
    StructRecord* result; // struct returns: receives the bytes, answered by each call
    ffi_type* arg_types[ROUTINE_ARGS_MAX];
    ffi_cif cif;
};

namespace {

// ---- libraries -------------------------------------------------------------------

const char* private_copy(std::string_view text)
{
    auto* copy = static_cast<char*>(memory_alloc_atomic(text.size() + 1));
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = 0;
    return copy;
}

void* open_library(const std::string& name)
{
    if (name.empty() || name.find('\0') != std::string::npos)
        return nullptr;
    if (void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL))
        return handle;
    if (name.find('.') != std::string::npos)
        return nullptr;
    if (void* handle = dlopen((name + ".so").c_str(), RTLD_NOW | RTLD_LOCAL))
        return handle;
    return dlopen(("lib" + name + ".so").c_str(), RTLD_NOW | RTLD_LOCAL);
}

// Nothing holds the library any more: no value, and no routine (each keeps its library).
void close_unreachable_library(void* record, void*)
{
    auto* library = static_cast<LibraryRecord*>(record);
    if (library->handle)
        dlclose(library->handle);
    library->handle = nullptr;
}

// load/library name: the name as given; without a "." also name.so and libname.so.
bool load_library(const Value& source, Value& result)
{
    std::string name = text_of(source);
    void* handle = open_library(name);
    if (!handle)
        error_raise("cannot-open", name);
    auto* record = memory_new_record<LibraryRecord>();
    record->handle = handle;
    record->name = private_copy(name);
    memory_set_finaliser(record, close_unreachable_library, nullptr);
    result = make_library_value(record);
    return true;
}

// Libraries come from load/library only: make library! is refused.
Value make_library(Args)
{
    error_raise("invalid-arg", "library!");
}

// ---- structs ---------------------------------------------------------------------

Value make_struct(Args args)
{
    StructRecord* record = struct_new(args[1]);
    struct_fill(record, args[2]);
    return make_struct_value(record);
}

std::string form_for_struct(const Value& value)
{
    return form_to_text(value);
}

// ---- routines --------------------------------------------------------------------

ffi_type* argument_type(ForeignClass type_class)
{
    switch (type_class) {
    case ForeignClass::String:
    case ForeignClass::Struct:
        return &ffi_type_pointer;
    case ForeignClass::Decimal:
        return &ffi_type_double;
    default:
        // C ints, sign-extended by us to a full register or stack slot, so a callee
        // that reads a long sees the same number; pairs and unknown types pass 0.
        return &ffi_type_sint64;
    }
}

// Pointers and doubles come back as they go; C ints come back as 32 bits.
ffi_type* return_type(const RoutineRecord& routine)
{
    if (!routine.returns_value)
        return &ffi_type_void;
    ffi_type* type = argument_type(routine.return_class);
    return type == &ffi_type_sint64 ? &ffi_type_sint32 : type;
}

std::string_view name_of(const Value& value)
{
    return is_word(value) ? value.word.symbol->view() : std::string_view {};
}

// Walks the spec: `word [type]` declares an argument, `return: [type]` the result;
// anything else (documentation strings included) is skipped.
void read_routine_spec(RoutineRecord& routine, const Value& spec, Value& argument_words)
{
    const Series* series = spec.series;
    for (int32_t i = spec.index; series && i + 1 < series->length; ++i) {
        const Value& name = series->cells[i];
        const Value& type_block = series->cells[i + 1];
        if (type_block.type != TypeId::Block)
            continue;
        if (name.type == TypeId::SetWord && text_equal_folded(name_of(name), "return")) {
            routine.returns_value = true;
            routine.return_class = foreign_class_of(type_block);
            if (routine.return_class == ForeignClass::Struct) {
                const Series* types = type_block.series;
                int32_t nested = type_block.index + 1;
                bool has_spec
                    = nested < types->length && types->cells[nested].type == TypeId::Block;
                routine.result = struct_new(has_spec ? types->cells[nested] : make_block());
            }
        } else if (name.type == TypeId::Word || name.type == TypeId::LitWord) {
            if (routine.arg_count == ROUTINE_ARGS_MAX)
                error_raise("invalid-arg", "routine!", "more than 16 arguments");
            routine.arg_classes[routine.arg_count++] = foreign_class_of(type_block);
            series_append_cell(argument_words.series, make_word(TypeId::Word, name.word.symbol));
        } else {
            continue;
        }
        ++i;
    }
}

// make routine! spec library name
Value make_routine(Args args)
{
    const Value& spec = args[1];
    const Value& library = args[2];
    const Value& name = args[3];
    std::string entry_name = is_word(name) ? std::string(name_of(name)) : form_to_text(name);
    auto* routine = memory_new_record<RoutineRecord>();
    routine->library = library;
    routine->name = private_copy(entry_name);
    void* handle = library.library ? library.library->handle : nullptr;
    if (handle && entry_name.find('\0') == std::string::npos)
        routine->entry = dlsym(handle, entry_name.c_str());
    if (!routine->entry)
        error_raise("cannot-open", entry_name);

    Value argument_words = make_block();
    read_routine_spec(*routine, spec, argument_words);
    for (int i = 0; i < routine->arg_count; ++i)
        routine->arg_types[i] = argument_type(routine->arg_classes[i]);
    if (ffi_prep_cif(&routine->cif, FFI_DEFAULT_ABI, unsigned(routine->arg_count),
            return_type(*routine), routine->arg_types)
        != FFI_OK)
        error_raise("invalid-arg", "routine!");

    auto* record = memory_new_record<FunctionRecord>();
    parse_func_spec(record, argument_words);
    record->spec = spec;
    record->native_index = -1;
    record->is_routine = 1;
    record->routine = routine;
    return make_function_value(TypeId::Routine, record);
}

// One C argument, kept until the call returns.
union ArgumentCell {
    int64_t wide;
    double decimal;
    const void* pointer;
};

int32_t low_32_bits(int64_t n)
{
    return int32_t(uint32_t(uint64_t(n)));
}

// An integer, char or logic argument: the low 32 bits of an integer, a decimal truncated.
int32_t integer_argument(const Value& value)
{
    switch (value.type) {
    case TypeId::Integer:
        return low_32_bits(value.integer);
    case TypeId::Decimal:
        if (std::isnan(value.decimal))
            return 0;
        return low_32_bits(int64_t(std::clamp(value.decimal, -9.2e18, 9.2e18)));
    case TypeId::Char:
        return value.character;
    case TypeId::Logic:
        return value.logic ? 1 : 0;
    default:
        return 0;
    }
}

// A string's own bytes at its position (the callee may change them in place), a
// binary's too; none an empty string; any other value its formed text.
const void* string_argument(const Value& value, std::vector<std::string>& texts)
{
    static const char empty[1] = { 0 };
    if ((is_any_string(value) || value.type == TypeId::Binary)) {
        const Series* series = value.series;
        if (!series || !series->bytes)
            return empty;
        return series->bytes + std::min(value.index, series->length);
    }
    if (is_none(value))
        return empty;
    texts.push_back(form_to_text(value));
    return texts.back().c_str();
}

Value routine_result(RoutineRecord& routine, const ffi_arg& integer, double decimal, void* pointer)
{
    if (!routine.returns_value)
        return make_unset();
    int32_t low = int32_t(uint32_t(integer));
    switch (routine.return_class) {
    case ForeignClass::Char:
        return make_char(uint8_t(low));
    case ForeignClass::Logic:
        return make_logic(low != 0);
    case ForeignClass::String:
        return pointer ? make_string(static_cast<const char*>(pointer)) : make_none();
    case ForeignClass::Decimal:
        return make_decimal(decimal);
    case ForeignClass::Struct:
        if (!pointer)
            return make_none();
        std::memcpy(routine.result->data, pointer, routine.result->size);
        return make_struct_value(routine.result);
    default:
        return make_integer(low);
    }
}

Value call_routine(FunctionRecord* record, Value* slots, int count)
{
    RoutineRecord& routine = *record->routine;
    const LibraryRecord* library = routine.library.library;
    if (!library || !library->handle)
        error_raise("cannot-open", routine.name);
    ArgumentCell cells[ROUTINE_ARGS_MAX];
    void* pointers[ROUTINE_ARGS_MAX];
    std::vector<std::string> texts;
    texts.reserve(ROUTINE_ARGS_MAX); // the texts must not move while the call runs
    for (int i = 0; i < routine.arg_count; ++i) {
        Value value = i < count ? slots[i] : make_none();
        ArgumentCell& cell = cells[i];
        switch (routine.arg_classes[i]) {
        case ForeignClass::Integer:
        case ForeignClass::Char:
        case ForeignClass::Logic:
            cell.wide = integer_argument(value);
            break;
        case ForeignClass::String:
            cell.pointer = string_argument(value, texts);
            break;
        case ForeignClass::Struct:
            cell.pointer
                = value.type == TypeId::Struct && value.structure ? value.structure->data : nullptr;
            break;
        case ForeignClass::Decimal:
            cell.decimal = value.type == TypeId::Decimal ? value.decimal
                : value.type == TypeId::Integer          ? double(value.integer)
                                                         : 0.0;
            break;
        case ForeignClass::Pair:
        case ForeignClass::Unknown:
            cell.wide = 0;
            break;
        }
        pointers[i] = &cell;
    }
    union {
        ffi_arg integer;
        double decimal;
        void* pointer;
    } returned {};
    ffi_call(&routine.cif, FFI_FN(routine.entry), &returned, pointers);
    // The callee may have written into the strings and binaries it was handed.
    for (int i = 0; i < routine.arg_count && i < count; ++i)
        if (routine.arg_classes[i] == ForeignClass::String
            && (is_any_string(slots[i]) || slots[i].type == TypeId::Binary) && slots[i].series)
            series_changed(slots[i].series, SeriesChange::Rewritten, 0, slots[i].series->length);
    return routine_result(routine, returned.integer, returned.decimal, returned.pointer);
}

} // namespace

void native_free(Value& result, Args args)
{
    result = make_none();
    const Value& library = args[0];
    if (library.type != TypeId::Library || !library.library || !library.library->handle)
        return;
    dlclose(library.library->handle);
    library.library->handle = nullptr;
}

void foreign_calls_install()
{
    load_library_hook = load_library;
    set_make_handover(TypeId::Library, make_library);
    set_make_handover(TypeId::Struct, make_struct);
    set_make_handover(TypeId::Routine, make_routine);
    routine_call_hook = call_routine;
    foreign_form_hook = form_for_struct;
}

} // namespace kelpo
