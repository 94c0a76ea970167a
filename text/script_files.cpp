// text/script_files.cpp: loading script files and resolving file names.

#include "text/script_files.h"

#include "core/common_words.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/series.h"
#include "text/scanner.h"

#include <cstdio>
#include <cstring>

namespace kelpo {

constexpr size_t HOST_PATH_MAX = 4095;

std::string text_of(const Value& value)
{
    if (!is_series(value) || !value.series)
        return {};
    const Series* series = value.series;
    int32_t from = std::min(std::max(value.index, 0), series->length);
    return std::string(series->chars + from, size_t(series->length - from));
}

bool read_whole_file(const std::string& path, std::string& contents)
{
    FILE* file = std::fopen(path.c_str(), "rbe"); // e: close-on-exec
    if (!file)
        return false;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // A device or pipe that never ends stops at the largest text a series holds.
        if (contents.size() + got > size_t(SERIES_MAX_LENGTH)) {
            std::fclose(file);
            error_raise("no-memory", "file too large");
        }
        contents.append(buffer, got);
    }
    bool failed = std::ferror(file);
    std::fclose(file);
    return !failed;
}

namespace {

// Scans a script's text strictly under the name [file]. A first line starting with
// "#!" names the program that runs the script: it is skipped, its line break kept so
// that lines count from the file's own first line.
Value scan_script(std::string& source, std::string_view file, Value* header)
{
    std::string_view text = source;
    if (text.starts_with("#!")) {
        size_t line_end = text.find('\n');
        text.remove_prefix(line_end == std::string_view::npos ? text.size() : line_end);
    }
    ScanSource from = strict_source(file);
    return scan_text(text, header, &from);
}

} // namespace

Value load_script_file(std::string_view path, Value* header)
{
    if (header)
        *header = make_none();
    std::string source;
    if (!read_whole_file(std::string(path), source))
        error_raise("cannot-open", path);
    return scan_script(source, path, header);
}

Value load_script_input(Value* header)
{
    if (header)
        *header = make_none();
    std::string source;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
        source.append(buffer, got);
    return scan_script(source, "(standard input)", header);
}

// The running script's directory, or "./".
static std::string script_base()
{
    const Value* system = context_find(global_context, words::system);
    if (!system || system->type != TypeId::Object)
        return "./";
    const Value* script = context_find(system->context, words::script);
    if (!script || script->type != TypeId::Object)
        return "./";
    const Value* path = context_find(script->context, words::path);
    if (!path || path->type != TypeId::File)
        return "./";
    return text_of(*path);
}

std::string resolve_file_name(const Value& value)
{
    std::string name = text_of(value);
    for (char& c : name)
        if (c == '\\')
            c = '/';
    std::string base = script_base();
    std::string result;
    if (name.empty() || name == "." || name == "./")
        result = base.empty() ? "./" : base;
    else if (name[0] == '/')
        result = name;
    else
        result = base + name;
    if (result.size() > HOST_PATH_MAX)
        result.resize(HOST_PATH_MAX);
    return result;
}

} // namespace kelpo
