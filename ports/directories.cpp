// ports/directories.cpp: listing a directory, for read, load and directory ports.

#include "core/ascii.h"
#include "core/errors.h"
#include "core/series.h"
#include "core/symbol.h"
#include "natives/loading.h"
#include "ports/file_names.h"
#include "ports/files.h"
#include "text/script_files.h"

#include <algorithm>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace kelpo {

namespace {

constexpr size_t ENTRY_NAME_MAX = 1023;

// Name order without regard to ASCII case, as the listing is sorted.
bool folded_less(const std::string& a, const std::string& b)
{
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = ascii_lower(static_cast<unsigned char>(a[i]));
        unsigned char y = ascii_lower(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

bool entry_is_directory(const std::string& folder, const dirent* entry)
{
    if (entry->d_type == DT_DIR)
        return true;
    if (entry->d_type != DT_UNKNOWN && entry->d_type != DT_LNK)
        return false;
    // A link to a directory lists as one, as do entries the file system does not type.
    struct stat info;
    return stat((folder + entry->d_name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool load_directory(const std::string& path, Value& result)
{
    result = directory_listing(path);
    return true;
}

} // namespace

Value directory_listing(const std::string& path)
{
    if (file_name_unsafe(path))
        error_raise("cannot-open", absolute_name_of(path));
    // opendir opens close-on-exec.
    DIR* directory = opendir(path.c_str());
    if (!directory)
        error_raise("cannot-open", absolute_name_of(path));
    std::string folder = path;
    if (folder.back() != '/')
        folder += '/';
    std::vector<std::string> names;
    while (const dirent* entry = readdir(directory)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (name.size() > ENTRY_NAME_MAX)
            name.resize(ENTRY_NAME_MAX);
        if (entry_is_directory(folder, entry))
            name += '/';
        names.push_back(std::move(name));
    }
    closedir(directory);
    std::stable_sort(names.begin(), names.end(), folded_less);
    Value block = make_block_of(TypeId::Block, int32_t(names.size()) + 1);
    for (const std::string& name : names)
        series_append_cell(block.series, make_string_of(TypeId::File, name));
    return block;
}

// save replaces its file the way write does: through a temporary file, never in place.
// A URL is written by its scheme's client (ftp://), as write would write it.
static void save_file(const Value& target, const std::string& bytes)
{
    Value data = make_binary(bytes.data(), bytes.size());
    if (target.type == TypeId::Url) {
        const UrlScheme* scheme = port_url_scheme_of(text_of(target));
        if (!scheme || !scheme->write
            || scheme->write(target, data, UrlRequest {}).type == TypeId::None)
            error_raise("cannot-open", text_of(target));
        return;
    }
    file_write_whole(target, data, FileWriteOptions {});
}

void directories_install()
{
    load_directory_hook = load_directory;
    write_file_hook = save_file;
}

} // namespace kelpo
