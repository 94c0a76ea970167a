// host/script_runner.cpp: running what the command line names: a script file (or
// standard input), or code given as text; the script's directory, header and arguments
// go into the system object first.

#include "host/script_runner.h"

#include "core/context.h"
#include "core/errors.h"
#include "core/series.h"
#include "host/console.h"
#include "text/scanner.h"
#include "text/script_files.h"

#include <cctype>
#include <cstdio>
#include <unistd.h>

namespace kelpo {

namespace {

std::string current_directory()
{
    char buffer[4096];
    if (!getcwd(buffer, sizeof buffer))
        return ".";
    return buffer;
}

// Drops "./" at the very start and after each slash; "../" stays.
std::string drop_dot_segments(const std::string& path)
{
    std::string out;
    for (size_t i = 0; i < path.size(); ++i) {
        bool at_segment_start = i == 0 || path[i - 1] == '/';
        if (at_segment_start && path[i] == '.' && i + 1 < path.size() && path[i + 1] == '/') {
            ++i;
            continue;
        }
        out += path[i];
    }
    return out;
}

// The object in field [name] of the system object (script, options), or null before
// the system object is whole.
Context* system_field_object(const char* name)
{
    Value* system = context_find(global_context, "system");
    if (!system || system->type != TypeId::Object)
        return nullptr;
    Value* field = context_find(system->context, name);
    return field && field->type == TypeId::Object ? field->context : nullptr;
}

void set_script_path(const std::string& directory)
{
    if (Context* script = system_field_object("script"))
        context_set(script, "path", make_string_of(TypeId::File, directory));
}

} // namespace

std::string script_directory(std::string_view path, std::string_view working_directory)
{
    size_t cut = path.find_last_of("/\\");
    std::string part
        = cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut + 1));
    if (part.size() > 4095)
        part.resize(4095);
    std::string result;
    bool absolute = !part.empty()
        && (part[0] == '/' || part[0] == '\\' || (part.size() > 1 && part[1] == ':'));
    if (absolute) {
        result = part;
    } else {
        result = std::string(working_directory) + "/" + part;
        if (result.size() > 4095)
            result.resize(4095);
        result = drop_dot_segments(result);
    }
    if (!result.empty() && result.back() != '/' && result.back() != '\\' && result.size() < 4095)
        result += '/';
    for (char& c : result)
        if (c == '\\')
            c = '/';
    if (result.size() >= 2 && std::isalpha(static_cast<unsigned char>(result[0]))
        && result[1] == ':' && (result.size() == 2 || result[2] == '/')) {
        result = result.size() == 2 ? std::string("/") + result[0] + "/"
                                    : std::string("/") + result[0] + result.substr(2);
    }
    if (result.empty())
        result = "./";
    return result;
}

namespace {

// The header's title when it is a string, file or URL; else "Untitled".
Value header_title(const Value& header)
{
    const Series* series = header.series;
    for (int32_t i = 0; i + 1 < series->length; ++i) {
        const Value& cell = series->cells[i];
        if (cell.type != TypeId::SetWord || !text_equal_folded(cell.word.symbol->view(), "title"))
            continue;
        Value title = series->cells[i + 1];
        title.flags = 0;
        if (title.type == TypeId::String || title.type == TypeId::File || title.type == TypeId::Url)
            return title;
        break;
    }
    return make_string("Untitled");
}

void record_header(const Value& header)
{
    Context* script = system_field_object("script");
    if (header.type != TypeId::Block || !script)
        return;
    context_set(script, "header", header);
    context_set(script, "title", header_title(header));
}

} // namespace

void set_script_arguments(char** arguments, int count)
{
    Context* options = system_field_object("options");
    if (!options)
        return;
    Value args = make_block();
    for (int i = 0; i < count; ++i)
        series_append_cell(args.series, make_string(arguments[i]));
    context_set(options, "args", args);
}

Outcome run_script_file(std::string_view path)
{
    Value header;
    // A syntax error ends the run before any of the script ran: nothing is near it.
    interp.trace_registers = TraceRegisters {};
    bool from_input = path == "-";
    Value block = from_input ? load_script_input(&header) : load_script_file(path, &header);
    record_header(header);
    set_script_path(script_directory(from_input ? "" : path, current_directory()));
    if (Context* options = system_field_object("options"); options && !from_input)
        context_set(options, "script", make_string_of(TypeId::File, path));
    Outcome outcome;
    eval_with_catch(block, &outcome);
    return outcome;
}

Outcome run_code(std::string_view code)
{
    // No catch point is active yet: a syntax error is reported and ends the process.
    ScanSource strict = strict_source();
    Value block = scan_text(code, nullptr, &strict);
    Outcome outcome;
    eval_with_catch(block, &outcome);
    return outcome;
}

} // namespace kelpo
