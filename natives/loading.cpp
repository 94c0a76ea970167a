// natives/loading.cpp: load, save and do of strings and files.

#include "natives/loading.h"

#include "core/common_words.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/call.h"
#include "eval/eval.h"
#include "natives/native_row.h"
#include "text/mold.h"
#include "text/scanner.h"
#include "text/script_files.h"

#include <algorithm>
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
bool (*encode_image_hook)(const Value& image, std::string& bytes) = nullptr;

namespace {

// What load was asked for: /header answers the header object followed by the body,
// /all the body as a block even when it holds one value.
struct LoadOptions {
    bool header = false;
    bool all = false;
};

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

// Code and data given as text are read strictly: a syntax error is reported, never
// skipped.
Value scan_without_header(const std::string& text)
{
    Value header;
    ScanSource strict = strict_source();
    return scan_text(text, &header, &strict);
}

// A header field's value as written; the words none, true and false stand for their
// values, since nothing in a header is evaluated.
Value header_field_value(const Value& value)
{
    if (value.type == TypeId::Word && value.word.symbol) {
        std::string_view name = value.word.symbol->view();
        if (text_equal_folded(name, "none"))
            return make_none();
        if (text_equal_folded(name, "true"))
            return make_logic(true);
        if (text_equal_folded(name, "false"))
            return make_logic(false);
    }
    Value field = value;
    field.flags = 0;
    return field;
}

// Sets each set-word of [spec] in [object] to the value after it; set-words in a row
// share that value. Other values are skipped.
void set_header_fields(Context* object, const Value& spec)
{
    if (!type_in<GROUP_ANY_BLOCK>(spec.type) || !spec.series)
        return;
    const Series* series = spec.series;
    std::vector<Symbol*> names;
    for (int32_t i = std::max(spec.index, 0); i < series->length; ++i) {
        const Value& cell = series->cells[i];
        if (cell.type == TypeId::SetWord) {
            names.push_back(cell.word.symbol);
            continue;
        }
        for (Symbol* name : names)
            context_set(object, name, header_field_value(cell));
        names.clear();
    }
}

// The header object of a script: the fields of system/standard/script, then those the
// header block sets, none of them evaluated.
Value header_object(const Value& header)
{
    Context* object = context_new(global_context);
    context_set(object, words::self, make_object(object));
    const Value* system = context_find(global_context, words::system);
    const Value* standard = system && system->type == TypeId::Object
        ? context_find(system->context, "standard")
        : nullptr;
    const Value* script = standard && standard->type == TypeId::Object
        ? context_find(standard->context, "script")
        : nullptr;
    if (script)
        set_header_fields(object, *script);
    set_header_fields(object, header);
    return make_object(object);
}

// The values of a script's [text] as load answers them; [source] names the text in the
// error for a missing header.
Value load_text(const std::string& text, const LoadOptions& options, const Value& source)
{
    Value header;
    // Read strictly: a syntax error is reported, never skipped. A file names itself.
    std::string file = source.type == TypeId::File ? text_of(source) : std::string();
    ScanSource strict = strict_source(file);
    Value body = scan_text(text, &header, &strict);
    if (!options.header)
        return options.all ? body : single_or_block(body);
    if (header.type != TypeId::Block)
        error_raise(
            "no-header", source.type == TypeId::String ? std::string("string") : text_of(source));
    Value answer = make_block_of(TypeId::Block, body.series->length + 1);
    series_append_cell(answer.series, header_object(header));
    for (int32_t i = 0; i < body.series->length; ++i)
        series_append_cell(answer.series, body.series->cells[i]);
    answer.series->tail_new_line = 1;
    return answer;
}

// load/markup: the text cut into tags and the text between them, each piece as it
// stands. A "<" followed by a blank, or with no ">" after it, is text.
Value markup_values(std::string_view text)
{
    Value block = make_block();
    auto append_text = [&](std::string_view piece) {
        if (!piece.empty())
            series_append_cell(block.series, make_string_of(TypeId::String, piece));
    };
    size_t at = 0;
    size_t from = 0; // where the text not yet appended starts
    while (at < text.size()) {
        size_t open = text.find('<', at);
        if (open == std::string_view::npos || open + 1 >= text.size())
            break;
        // The blank is tested before the search for ">", so that text full of "< " is
        // not searched to its end again and again.
        unsigned char next = static_cast<unsigned char>(text[open + 1]);
        if (next <= ' ' || next == '>') {
            at = open + 1;
            continue;
        }
        size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos)
            break;
        append_text(text.substr(from, open - from));
        series_append_cell(
            block.series, make_string_of(TypeId::Tag, text.substr(open + 1, close - open - 1)));
        at = from = close + 1;
    }
    append_text(text.substr(from));
    return block;
}

// The text load/markup cuts: a string's or a binary's from its index, a file's or a URL's
// bytes.
Value load_markup(const Value& source)
{
    std::string bytes;
    switch (source.type) {
    case TypeId::File:
        if (!read_whole_file(resolve_file_name(source), bytes))
            error_raise("cannot-open", text_of(source));
        break;
    case TypeId::Url:
        if (!read_url_hook || !read_url_hook(source, bytes))
            return make_none();
        break;
    default:
        bytes = text_of(source);
    }
    return markup_values(bytes);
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

Value load_file(const Value& source, const LoadOptions& options)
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
    return load_text(bytes, options, source);
}

bool is_callable(TypeId type)
{
    return type == TypeId::Function || type == TypeId::Native || type == TypeId::Routine;
}

// [value] as save writes it. What no text carries (a native, a block that holds itself)
// would load back as something else: an error, not a file that loses it.
std::string saved_mold(const Value& value)
{
    std::string text = form_to_text(value, MoldMode::Mold, MoldForms::Construction);
    if (std::string_view missing = mold_left_out(); !missing.empty())
        error_raise("cannot-save", missing);
    return text;
}

// True when a text starting with [block]'s values would read as a script header: the
// word kelpo followed by a block.
bool reads_as_header(const Value& block)
{
    const Series* series = block.series;
    int32_t first = std::max(block.index, 0);
    if (!series || series->length - first < 2)
        return false;
    const Value& word = series->cells[first];
    return word.type == TypeId::Word && word.word.symbol
        && text_equal_folded(word.word.symbol->view(), "kelpo")
        && series->cells[first + 1].type == TypeId::Block;
}

// What save writes for [value]: a string as its bytes (a script or any text), unless
// /all asks for the string itself; a block as its values; anything else as one value.
// Values are written in construction forms, so none, true, datatypes, objects and exact
// numbers load back as themselves.
std::string saved_text(const Value& value, bool all)
{
    if (value.type == TypeId::String && !all)
        return text_of(value);
    if (value.type != TypeId::Block)
        return saved_mold(value);
    std::string text;
    const Series* series = value.series;
    for (int32_t i = std::max(value.index, 0); i < series->length; ++i) {
        if (i > std::max(value.index, 0))
            text += ' ';
        text += saved_mold(series->cells[i]);
    }
    return text;
}

// A header field as save/header writes it: none, true and false as the words that
// load/header reads as those values, everything else as save writes it.
std::string header_field_text(const Value& value)
{
    if (value.type == TypeId::None || value.type == TypeId::Logic)
        return form_to_text(value, MoldMode::Mold);
    return saved_mold(value);
}

// "kelpo [...]" and a line feed: a header block as it is, or an object's fields.
std::string header_text(const Value& header)
{
    if (header.type != TypeId::Object)
        return "kelpo " + saved_mold(header) + "\n";
    std::string text = "kelpo [";
    Context* context = header.context;
    for (int32_t i = 0; context && i < context->count; ++i) {
        if (context->names[i] == words::self)
            continue;
        text += "\n    ";
        text += context->names[i]->view();
        text += ": ";
        text += header_field_text(context->values[i]);
    }
    return text + "\n]\n";
}

// load/next of a string: its first value and the string just after it, or an empty
// block when no value is left, so a loop reading values one at a time ends.
Value load_next(const Value& source)
{
    std::string text = text_of(source);
    ScanCursor cursor { text.data(), text.data() + text.size() };
    Value value = scan_value(cursor);
    Value answer = make_block();
    if (value.type == TypeId::Unset && cursor.at == cursor.end)
        return answer;
    Value rest = source;
    rest.index = std::max(source.index, 0) + int32_t(cursor.at - text.data());
    rest.set_new_line(false);
    value.set_new_line(false);
    series_append_cell(answer.series, value);
    series_append_cell(answer.series, rest);
    return answer;
}

void native_load(Value& result, Args args)
{
    Value source = args[0];
    if (args.given(2) && source.type == TypeId::String && source.series) {
        result = load_next(source);
        return;
    }
    if (args.given(4) && (is_any_string(source) || source.type == TypeId::Binary)) {
        result = load_markup(source);
        return;
    }
    LoadOptions options { args.given(1), args.given(5) };
    bool library = args.given(3);
    if (library && (source.type == TypeId::String || source.type == TypeId::File)) {
        if (load_library_hook && load_library_hook(source, result))
            return;
        error_raise("cannot-open", text_of(source));
    }
    switch (source.type) {
    case TypeId::String:
        result = load_text(text_of(source), options, source);
        return;
    case TypeId::File:
        result = load_file(source, options);
        return;
    case TypeId::Url: {
        std::string bytes;
        if (!read_url_hook || !read_url_hook(source, bytes)) {
            result = make_none();
            return;
        }
        if (!try_media(bytes, result))
            result = load_text(bytes, options, source);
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

bool names_png(const Value& target)
{
    std::string name = text_of(target);
    return name.size() > 3
        && text_equal_folded(std::string_view(name).substr(name.size() - 4), ".png");
}

// An image saved under a .png name, or with /png, is written as a PNG file.
bool writes_png(const Value& value, const Value& target, bool png)
{
    return value.type == TypeId::Image && (png || names_png(target));
}

std::string png_bytes(const Value& image, const Value& target)
{
    std::string bytes;
    if (!encode_image_hook || !encode_image_hook(image, bytes))
        error_raise("cannot-open", text_of(target));
    return bytes;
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
    bool header = args.given(2);
    if (header && args[3].type != TypeId::Block && args[3].type != TypeId::Object)
        error_raise_arg("save", "header-data", "block! object!");
    bool png = writes_png(value, target, args.given(5));
    std::string text = png ? png_bytes(value, target) : saved_text(value, args.given(6));
    if (header && !png)
        text = header_text(args[3]) + text;
    else if (!png && value.type == TypeId::Block && reads_as_header(value))
        text = "kelpo []\n" + text; // so that load keeps the block's first two values
    if (write_file_hook) {
        Value file = target;
        if (file.type == TypeId::String)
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
        /header "Answers the script's header as an object, followed by its values"
        /next "Answers the first value of a string and the string after it"
        /library "Loads a dynamic library"
        /markup "Answers the tags of HTML or XML text and the strings between them"
        /all "Answers a block of the values even when there is only one"
    )" },
    { 207, "save", native_save, R"(
        "Writes a value to a file in the source form that load reads back as the same value, a string as it is and an image as PNG; returns the target."
        where [file! url!] "The file to write"
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
            "The value to save; a block is written as its values"
        /header "Writes a script header first"
        header-data [block! object!] "The header's fields"
        /bmp "Kept for compatibility; has no effect"
        /png "Writes an image as PNG whatever the file's suffix"
        /all "Writes a string in source form too, so that it loads back as a string"
    )" },
};
// clang-format on

} // namespace

extern const NativeRows loading_natives = rows;

} // namespace kelpo
