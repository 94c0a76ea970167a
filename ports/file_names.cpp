// ports/file_names.cpp: file names in the language's form and the host's.

#include "ports/file_names.h"

#include "core/series.h"
#include "natives/native_row.h"
#include "text/script_files.h"

#include <cerrno>
#include <climits>
#include <unistd.h>
#include <vector>

namespace kelpo {

namespace {

constexpr size_t FORM_SEGMENT_MAX = 1022;
constexpr size_t CLEAN_SEGMENT_MAX = 255;
constexpr size_t CLEAN_SEGMENTS_MAX = 256;
constexpr size_t SPLIT_DIRECTORY_MAX = 4095;
constexpr size_t DIRIZE_MAX = 4090;
constexpr size_t RESOLVED_PATH_MAX = 4095; // resolve_file_name's limit

std::vector<std::string> split_segments(std::string_view text)
{
    std::vector<std::string> segments;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('/', start);
        if (end == std::string_view::npos)
            end = text.size();
        segments.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return segments;
}

// clean-path's normalising: "." goes, ".." removes the segment before it, every segment
// is written after a slash. A folder's name (ending in a slash, "." or "..") keeps its
// closing slash, so the result still names a folder.
std::string normalise_absolute(std::string_view text)
{
    bool folder = text.ends_with('/') || text.ends_with("/.") || text.ends_with("/..")
        || text == "." || text == "..";
    std::vector<std::string> kept;
    for (std::string& segment : split_segments(text)) {
        if (segment.empty() || segment == ".")
            continue;
        if (segment == "..") {
            if (!kept.empty())
                kept.pop_back();
            continue;
        }
        if (kept.size() >= CLEAN_SEGMENTS_MAX)
            continue;
        if (segment.size() > CLEAN_SEGMENT_MAX)
            segment.resize(CLEAN_SEGMENT_MAX);
        kept.push_back(std::move(segment));
    }
    if (kept.empty())
        return "/";
    std::string out;
    for (const std::string& segment : kept)
        out += "/" + segment;
    if (folder)
        out += '/';
    return out;
}

bool is_name_type(const Value& value)
{
    return value.type == TypeId::File || value.type == TypeId::String;
}

} // namespace

std::string current_directory()
{
    std::vector<char> buffer(PATH_MAX);
    for (;;) {
        if (getcwd(buffer.data(), buffer.size()))
            return buffer.data();
        if (errno != ERANGE || buffer.size() > (1u << 20))
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

std::string file_local_path(const Value& name)
{
    std::string path = resolve_file_name(name);
    // resolve_file_name cuts long names at its limit, which could name another file;
    // a name that reaches the limit is marked so that no host call acts on it.
    if (path.size() >= RESOLVED_PATH_MAX)
        path.push_back('\0');
    return path;
}

bool file_name_unsafe(std::string_view path)
{
    return path.find('\0') != std::string_view::npos;
}

std::string file_name_shown(std::string_view path)
{
    return std::string(path.substr(0, path.find('\0')));
}

std::string absolute_name_of(std::string_view path)
{
    std::string shown = file_name_shown(path);
    if (!shown.empty() && shown[0] == '/')
        return shown;
    return current_directory() + "/" + shown;
}

std::string file_form_of(std::string_view local)
{
    std::string text(local);
    for (char& c : text)
        if (c == '\\')
            c = '/';
    bool absolute = !text.empty() && text[0] == '/';
    std::vector<std::string> kept;
    for (std::string& segment : split_segments(text)) {
        if (segment.empty() || segment == ".")
            continue;
        if (segment == ".." && absolute) {
            if (!kept.empty())
                kept.pop_back();
            continue;
        }
        if (segment.size() > FORM_SEGMENT_MAX)
            segment.resize(FORM_SEGMENT_MAX);
        kept.push_back(std::move(segment));
    }
    std::string out = absolute ? "/" : "";
    for (size_t i = 0; i < kept.size(); ++i)
        out += (i ? "/" : "") + kept[i];
    return out.empty() ? "." : out;
}

std::string directory_part_of(std::string_view path)
{
    size_t slash = path.find_last_of("/\\");
    if (slash == std::string_view::npos)
        return "./";
    return std::string(path.substr(0, slash + 1));
}

namespace {

// clean-path target: an absolute, normalised file!, relative names taken from the
// current directory.
void native_clean_path(Value& result, Args args)
{
    const Value& target = args[0];
    if (!is_name_type(target)) {
        result = target;
        return;
    }
    std::string name = text_of(target);
    if (name.empty() || name[0] != '/') {
        std::string here = current_directory();
        if (here.empty()) {
            result = target;
            return;
        }
        name = here + "/" + name;
    }
    result = make_string_of(TypeId::File, normalise_absolute(name));
}

// split-path target: [directory name], cut after the last slash.
void native_split_path(Value& result, Args args)
{
    const Value& target = args[0];
    result = make_block();
    if (!is_name_type(target))
        return;
    std::string text = text_of(target);
    size_t slash = text.rfind('/');
    std::string directory = "./";
    std::string name = text;
    if (slash != std::string::npos) {
        directory = text.substr(0, std::min(slash + 1, SPLIT_DIRECTORY_MAX));
        name = text.substr(slash + 1);
    }
    series_append_cell(result.series, make_string_of(TypeId::File, directory));
    series_append_cell(result.series, make_string_of(TypeId::File, name));
}

// dirize path: the name with a trailing slash, in its own datatype.
void native_dirize(Value& result, Args args)
{
    const Value& path = args[0];
    if (!is_name_type(path) && path.type != TypeId::Url) {
        result = path;
        return;
    }
    std::string text = text_of(path);
    if (text.size() > DIRIZE_MAX)
        text.resize(DIRIZE_MAX);
    if (text.empty() || text.back() != '/')
        text += '/';
    result = make_string_of(path.type, text);
}

// suffix? path: from the last dot of the last segment, as a file!; none without one.
void native_suffix_q(Value& result, Args args)
{
    const Value& path = args[0];
    if (!is_name_type(path) && path.type != TypeId::Url)
        return;
    std::string text = text_of(path);
    for (size_t i = text.size(); i-- > 0;) {
        if (text[i] == '/')
            return;
        if (text[i] == '.') {
            result = make_string_of(TypeId::File, text.substr(i));
            return;
        }
    }
}

// to-local-file path: the host's form as a string!. Host paths on this system are the
// file! text itself, so only the datatype changes.
void native_to_local_file(Value& result, Args args)
{
    const Value& path = args[0];
    result = is_name_type(path) ? make_string(text_of(path)) : path;
}

// to-kelpo-file path: a file! with back slashes made forward.
void native_to_kelpo_file(Value& result, Args args)
{
    const Value& path = args[0];
    if (!is_name_type(path)) {
        result = path;
        return;
    }
    std::string text = text_of(path);
    for (char& c : text)
        if (c == '\\')
            c = '/';
    result = make_string_of(TypeId::File, text);
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 214, "clean-path", native_clean_path, R"(
        "Returns a file name made absolute, with . and .. segments resolved."
        target [file! string!]
    )" },
    { 215, "split-path", native_split_path, R"(
        "Returns a block of a file name's folder part and its last part."
        target [file! string!]
    )" },
    { 216, "dirize", native_dirize, R"(
        "Returns a file name or URL ending in a slash."
        path [file! url! string!]
    )" },
    { 217, "suffix?", native_suffix_q, R"(
        "Returns the suffix of a file name, dot included, or none."
        path [file! url! string!]
    )" },
    { 264, "to-local-file", native_to_local_file, R"(
        "Returns a file name as host text, with back slashes."
        path [file! string!]
    )" },
    { 265, "to-kelpo-file", native_to_kelpo_file, R"(
        "Returns host text as a file name, with forward slashes."
        path [file! string!]
    )" },
};
// clang-format on

} // namespace

extern const NativeRows file_names_natives = rows;

} // namespace kelpo
