// natives/loading.cpp: load, save and do of strings and files.

#include "natives/loading.h"

#include "core/context.h"
#include "core/errors.h"
#include "core/series.h"
#include "eval/call.h"
#include "eval/eval.h"
#include "natives/native_row.h"
#include "text/mold.h"
#include "text/scanner.h"
#include "text/script_files.h"

#include <cstdio>
#include <sys/stat.h>
#include <vector>

namespace kelpo {

// Loaders that later subsystems provide: each answers true when it took the data.
bool (*load_image_hook)(const std::string& bytes, Value& result) = nullptr;
bool (*load_sound_hook)(const std::string& bytes, Value& result) = nullptr;
bool (*load_directory_hook)(const std::string& path, Value& result) = nullptr;
bool (*load_library_hook)(const Value& source, Value& result) = nullptr;
bool (*read_url_hook)(const Value& url, std::string& bytes) = nullptr;
void (*write_file_hook)(const Value& target, const std::string& bytes) = nullptr;

namespace {

// A block holding exactly one value gives that value.
Value single_or_block(const Value& block)
{
    if (block.type == TypeId::Block && block.series->length == 1) {
        Value only = block.series->cells[0];
        only.flags = 0;
        return only;
    }
    return block;
}

Value scan_without_header(const std::string& text)
{
    Value header;
    return scan_text(text, &header);
}

bool is_directory(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool try_media(const std::string& bytes, Value& result)
{
    if (load_image_hook && load_image_hook(bytes, result))
        return true;
    return load_sound_hook && load_sound_hook(bytes, result);
}

Value load_file(const Value& source)
{
    std::string path = resolve_file_name(source);
    if (is_directory(path)) {
        Value listing;
        if (load_directory_hook && load_directory_hook(path, listing))
            return listing;
        error_raise("cannot-open", path);
    }
    std::string bytes;
    if (!read_whole_file(path, bytes))
        error_raise("cannot-open", text_of(source));
    Value media;
    if (try_media(bytes, media))
        return media;
    return single_or_block(scan_without_header(bytes));
}

bool is_callable(TypeId type)
{
    return type == TypeId::Function || type == TypeId::Native || type == TypeId::Routine;
}

std::string saved_text(const Value& value)
{
    if (value.type == TypeId::String)
        return text_of(value);
    if (value.type != TypeId::Block)
        return form_to_text(value, MoldMode::Mold);
    std::string text;
    const Series* series = value.series;
    for (int32_t i = std::max(value.index, 0); i < series->length; ++i) {
        if (!text.empty() || i > std::max(value.index, 0))
            text += ' ';
        text += form_to_text(series->cells[i], MoldMode::Mold);
    }
    return text;
}

void native_load(Value& result, Args args)
{
    Value source = args[0];
    bool library = args.given(3);
    if (library && (source.type == TypeId::String || source.type == TypeId::File)) {
        if (load_library_hook && load_library_hook(source, result))
            return;
        error_raise("cannot-open", text_of(source));
    }
    switch (source.type) {
    case TypeId::String:
        result = single_or_block(scan_without_header(text_of(source)));
        return;
    case TypeId::File:
        result = load_file(source);
        return;
    case TypeId::Url: {
        std::string bytes;
        if (!read_url_hook || !read_url_hook(source, bytes)) {
            result = make_none();
            return;
        }
        if (!try_media(bytes, result))
            result = single_or_block(scan_text(bytes));
        return;
    }
    case TypeId::Binary: {
        std::string bytes = text_of(source);
        if (!try_media(bytes, result))
            result = source;
        return;
    }
    default:
        result = source;
    }
}

// Saving resolves the target like every other file native, and a file that cannot
// be written is an error, not a silent success.
void native_save(Value& result, Args args)
{
    Value target = args[0];
    Value value = args[1];
    result = target;
    if (target.type != TypeId::File && target.type != TypeId::Url && target.type != TypeId::String)
        error_raise_arg("save", "where", "file! url!");
    std::string text = saved_text(value);
    if (write_file_hook) {
        Value file = target;
        if (file.type != TypeId::File)
            file = make_string_of(TypeId::File, text_of(target));
        write_file_hook(file, text);
        return;
    }
    std::string path = target.type == TypeId::File ? resolve_file_name(target) : text_of(target);
    FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file)
        error_raise("cannot-open", path);
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    written = std::fclose(file) == 0 && written;
    if (!written)
        error_raise("cannot-open", path);
}

void native_do(Value& result, Args args)
{
    Value value = args[0];
    switch (value.type) {
    case TypeId::Block:
    case TypeId::Paren:
        result = eval_block(value, current_context);
        return;
    case TypeId::String:
        result = eval_block(scan_without_header(text_of(value)), current_context);
        return;
    case TypeId::File:
        result = eval_block(load_script_file(resolve_file_name(value), nullptr), current_context);
        return;
    case TypeId::Error:
        // A script raises an error of its own by doing an error! value.
        if (value.error)
            error_raise_record(value.error);
        break;
    default:
        break;
    }
    if (is_callable(value.type) && value.function) {
        // Called with no arguments: every declared slot is none, never garbage.
        std::vector<Value> slots(size_t(value.function->slot_count()));
        result = apply_function(value.function, slots.data(), int(slots.size()));
        return;
    }
    result = value;
}

// do takes one expression; a function it yields is called on the expressions after it.
Value gather_do(FunctionRecord* record, const Value& block, int32_t& index)
{
    Value value = eval_expression(block, index);
    if (value.type == TypeId::Function || value.type == TypeId::Native)
        return call_function(value, block, index);
    Value slots[1] = { value };
    return apply_function(record, slots, 1);
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 172, "do", native_do, R"(
        "Evaluates a block, a string or a script file, or calls a function; other values are returned as they are."
        value [any-type!] "The code to evaluate"
        /args "Kept for compatibility; has no effect"
        arg [any-type!]
        /next "Kept for compatibility; has no effect"
    )", NativeDeclaration::Native, gather_do },
    { 204, "load", native_load, R"(
        "Returns the values of a string, a file, a URL or a binary: a script's values, an image, a sound or a folder listing."
        source [string! file! url! binary!]
        /header "Kept for compatibility; has no effect"
        /next "Kept for compatibility; has no effect"
        /library "Loads a dynamic library"
        /markup "Kept for compatibility; has no effect"
        /all "Kept for compatibility; has no effect"
    )" },
    { 207, "save", native_save, R"(
        "Writes a value to a file in source form, a string as it is and an image as PNG; returns the target."
        where [file! url!] "The file to write"
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
            "The value to save"
        /header "Kept for compatibility; has no effect"
        header-data [block! object!]
        /bmp "Kept for compatibility; has no effect"
        /png "Writes an image as PNG whatever the file's suffix"
        /all "Kept for compatibility; has no effect"
    )" },
};
// clang-format on

} // namespace

extern const NativeRows loading_natives = rows;

} // namespace kelpo
