// ports/files.cpp: whole-file reads and writes and the natives that stat, create,
// rename and delete.
//
// Host differences absorbed here: rename never replaces an existing target (the POSIX
// call would), delete removes an empty directory, and a write replaces a regular file
// by renaming a finished temporary file over it, keeping the old file's mode and owner.

#include "ports/files.h"

#include "core/errors.h"
#include "core/memory.h"
#include "core/series.h"
#include "natives/native_row.h"
#include "ports/file_names.h"
#include "text/mold.h"
#include "text/script_files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelpo {

namespace {

bool is_file_text(const Value& value)
{
    return value.type == TypeId::File || value.type == TypeId::String;
}

// exists?, size?, dir?, rename and delete take file names and URLs only.
void check_name_arg(const char* native, const Value& value)
{
    if (!is_file_text(value) && value.type != TypeId::Url)
        error_raise_arg(native, "value", "file! url! string!");
}

// The host path of a stat-like question; a URL asks about the empty name.
bool stat_path(const std::string& path, struct stat& info)
{
    return !file_name_unsafe(path) && stat(path.c_str(), &info) == 0;
}

[[noreturn]] void raise_cannot_open(const std::string& path)
{
    error_raise("cannot-open", absolute_name_of(path));
}

// A directory named for listing: it ends with a slash, or its last segment is . or ..
bool names_directory(const std::string& path)
{
    if (path.empty())
        return false;
    if (path.back() == '/' || path.back() == '\\')
        return true;
    size_t slash = path.find_last_of('/');
    std::string_view last
        = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
    return last == "." || last == "..";
}

mode_t creation_mask()
{
    mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// Writes into an existing file that is not a regular one (a device, a pipe), or adds to
// the end of a file: nothing to replace.
void write_in_place(const std::string& path, std::string_view bytes, int open_flags)
{
    int fd = file_open(path, open_flags);
    if (fd < 0)
        raise_cannot_open(path);
    bool written = file_write_all(fd, bytes);
    bool closed = close(fd) == 0;
    if (!written || !closed)
        raise_cannot_open(path);
}

// Rewrites a regular file in place, for a folder that allows no temporary file beside
// it. That cannot be atomic, but the old bytes are never cut away before the new ones
// are there: they are written over from the start and flushed, and only then is the
// file cut to its new length. A crash in between leaves the new bytes followed by the
// rest of the old ones, never a truncated file.
void overwrite_in_place(const std::string& path, std::string_view bytes)
{
    int fd = file_open(path, O_WRONLY | O_CREAT);
    if (fd < 0)
        raise_cannot_open(path);
    bool done = file_pwrite_all(fd, bytes, 0) && fsync(fd) == 0
        && ftruncate(fd, off_t(bytes.size())) == 0 && fsync(fd) == 0;
    done = close(fd) == 0 && done;
    if (!done)
        raise_cannot_open(path);
}

// The temporary file a replacing write is filling, so that a signal that ends the
// process (Ctrl-C, a kill) removes it rather than leaving it in the folder.
char pending_temporary[PATH_MAX];
constexpr int ENDING_SIGNALS[3] = { SIGINT, SIGTERM, SIGHUP };
struct sigaction previous_handlers[3];
bool handler_installed[3];

void restore_ending_signals()
{
    for (int i = 0; i < 3; ++i)
        if (handler_installed[i])
            sigaction(ENDING_SIGNALS[i], &previous_handlers[i], nullptr);
}

void remove_pending_and_end(int signal_number)
{
    if (pending_temporary[0])
        unlink(pending_temporary);
    restore_ending_signals();
    raise(signal_number);
}

// Marks [temporary] as being filled for as long as it lives: an ending signal or an
// error that leaves the write removes the file. [kept] says the file got its name. A
// signal the process ignores (Ctrl-C in a background job) stays ignored.
class PendingTemporary {
public:
    explicit PendingTemporary(const std::string& temporary)
        : temporary_(temporary)
    {
        if (temporary.size() >= sizeof pending_temporary)
            return;
        std::memcpy(pending_temporary, temporary.c_str(), temporary.size() + 1);
        struct sigaction action { };
        action.sa_handler = remove_pending_and_end;
        sigemptyset(&action.sa_mask);
        for (int i = 0; i < 3; ++i) {
            sigaction(ENDING_SIGNALS[i], nullptr, &previous_handlers[i]);
            handler_installed[i] = previous_handlers[i].sa_handler != SIG_IGN;
            if (handler_installed[i])
                sigaction(ENDING_SIGNALS[i], &action, nullptr);
        }
        armed_ = true;
    }
    ~PendingTemporary()
    {
        if (!kept)
            unlink(temporary_.c_str());
        if (!armed_)
            return;
        restore_ending_signals();
        pending_temporary[0] = 0;
    }
    PendingTemporary(const PendingTemporary&) = delete;
    PendingTemporary& operator=(const PendingTemporary&) = delete;
    bool kept = false;

private:
    std::string temporary_;
    bool armed_ = false;
};

// The file a write replaces: a symbolic link's target, so the link survives.
std::string replaced_file(const std::string& path)
{
    struct stat link;
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char* real = realpath(path.c_str(), nullptr);
    if (!real)
        return path;
    std::string target = real;
    std::free(real);
    return target;
}

void sync_directory(const std::string& directory)
{
    int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// Replaces the regular file at [path] (or creates it) with [bytes]: they go to a new file
// in the same folder, which is flushed to disk and then renamed over the old one. Until
// the rename the old file is untouched; after it the new one is complete.
void replace_file(const std::string& path, std::string_view bytes, const struct stat* old)
{
    std::string target = old ? replaced_file(path) : path;
    if (old && access(target.c_str(), W_OK) != 0)
        raise_cannot_open(path);
    std::string directory = directory_part_of(target);
    const std::string pattern = directory + ".kelpo-write-XXXXXX";
    std::string temporary = pattern;
    int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0 && (errno == EMFILE || errno == ENFILE)) {
        memory_collect(); // forgotten ports give their descriptors back
        temporary = pattern; // a failed call may have filled in the Xs
        fd = mkostemp(temporary.data(), O_CLOEXEC);
    }
    if (fd < 0 && (errno == EACCES || errno == EPERM)) {
        // A folder we may not add to can still hold a file we may write. Any other
        // failure (a full disk, no descriptors) leaves the old file as it is.
        overwrite_in_place(target, bytes);
        return;
    }
    if (fd < 0)
        raise_cannot_open(path);
    PendingTemporary pending(temporary);
    bool done;
    if (old) {
        // Keep the owner and group where the host allows it; otherwise the new file is
        // ours, with the old one's permissions.
        int owner_kept = fchown(fd, old->st_uid, old->st_gid);
        (void)owner_kept;
        done = fchmod(fd, old->st_mode & 07777) == 0;
    } else {
        done = fchmod(fd, 0666 & ~creation_mask()) == 0;
    }
    done = done && file_write_all(fd, bytes) && fsync(fd) == 0;
    done = close(fd) == 0 && done;
    done = done && rename(temporary.c_str(), target.c_str()) == 0;
    pending.kept = done;
    if (!done)
        raise_cannot_open(path);
    sync_directory(directory);
}

// At most [part] bytes of [bytes] when a part was given; a negative part is everything.
std::string_view clamp_part(std::string_view bytes, bool has_part, int64_t part)
{
    if (has_part && part >= 0 && uint64_t(part) < bytes.size())
        return bytes.substr(0, size_t(part));
    return bytes;
}

} // namespace

// ---- descriptor helpers ------------------------------------------------------------

int file_open(const std::string& path, int flags, mode_t mode)
{
    int fd = open(path.c_str(), flags | O_CLOEXEC, mode);
    if (fd < 0 && (errno == EMFILE || errno == ENFILE)) {
        memory_collect();
        fd = open(path.c_str(), flags | O_CLOEXEC, mode);
    }
    return fd;
}

bool file_write_all(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t sent = write(fd, bytes.data(), std::min<size_t>(bytes.size(), SSIZE_MAX));
        if (sent < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(size_t(sent));
    }
    return true;
}

bool file_pwrite_all(int fd, std::string_view bytes, int64_t offset)
{
    while (!bytes.empty()) {
        ssize_t sent
            = pwrite(fd, bytes.data(), std::min<size_t>(bytes.size(), SSIZE_MAX), off_t(offset));
        if (sent < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(size_t(sent));
        offset += sent;
    }
    return true;
}

namespace {

// Elements [series] can take before it must grow (a string keeps room for its NUL).
int64_t room_in(const Series* series)
{
    int64_t nul = series->kind == SeriesKind::Chars ? 1 : 0;
    return int64_t(series->capacity) - series->length - nul;
}

// The bytes a regular file still holds past [offset] (the current position when
// negative); 0 for anything else, whose length nobody knows beforehand.
int64_t bytes_expected(int fd, int64_t offset)
{
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return 0;
    if (offset < 0)
        offset = int64_t(lseek(fd, 0, SEEK_CUR));
    return std::max<int64_t>(int64_t(info.st_size) - std::max<int64_t>(offset, 0), 0);
}

// Reads one byte at [offset] (the current position when negative) into [byte]: 1 when
// it was there, 0 at the end, -1 on an error.
int read_one_byte(int fd, uint8_t& byte, int64_t offset)
{
    for (;;) {
        ssize_t got = offset >= 0 ? pread(fd, &byte, 1, off_t(offset)) : read(fd, &byte, 1);
        if (got >= 0 || errno != EINTR)
            return int(got);
    }
}

} // namespace

Series* file_read_series(int fd, SeriesKind kind, int64_t limit, int64_t offset)
{
    // A regular file says how much it holds: the series takes room for all of it at
    // once, so a big file is read straight into place with no growth and no copy.
    const int64_t nul = kind == SeriesKind::Chars ? 1 : 0;
    int64_t expected = bytes_expected(fd, offset);
    if (limit >= 0)
        expected = std::min(expected, limit);
    expected = std::min(expected, SERIES_MAX_LENGTH);
    Series* series = series_new(kind, expected + nul);
    int64_t length = 0;
    while (limit < 0 || length < limit) {
        series->length = int32_t(length);
        if (room_in(series) == 0) {
            // Full: grow only when the source has more. One that never ends (a device,
            // a pipe) stops at the largest series instead of growing for ever.
            uint8_t byte;
            int got = read_one_byte(fd, byte, offset);
            if (got < 0)
                return nullptr;
            if (got == 0)
                break;
            if (length >= SERIES_MAX_LENGTH)
                error_raise("no-memory", "file too large");
            series_grow(series, int64_t(series->capacity) + 1);
            series->bytes[length++] = byte;
            if (offset >= 0)
                ++offset;
            continue;
        }
        int64_t want = std::min<int64_t>(room_in(series), 1 << 30);
        if (limit >= 0)
            want = std::min(want, limit - length);
        uint8_t* into = series->bytes + length;
        ssize_t got = offset >= 0 ? pread(fd, into, size_t(want), off_t(offset))
                                  : read(fd, into, size_t(want));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return nullptr;
        }
        if (got == 0)
            break;
        length += got;
        if (offset >= 0)
            offset += got;
    }
    series->length = 0;
    series_set_length(series, int32_t(length));
    return series;
}

// ---- whole files ---------------------------------------------------------------------

Value file_read_whole(const Value& source, const FileReadOptions& options)
{
    std::string path = file_local_path(source);
    if (file_name_unsafe(path))
        raise_cannot_open(path);
    if (names_directory(path))
        return directory_listing(path);
    OpenFile file(file_open(path, O_RDONLY));
    if (file.fd < 0)
        raise_cannot_open(path);
    struct stat info;
    if (fstat(file.fd, &info) != 0 || S_ISDIR(info.st_mode))
        raise_cannot_open(path);
    int64_t limit = options.has_part && options.part >= 0 ? options.part : -1;
    SeriesKind kind = options.binary && !options.lines ? SeriesKind::Bytes : SeriesKind::Chars;
    Series* bytes = file_read_series(file.fd, kind, limit, -1);
    if (!bytes)
        raise_cannot_open(path);
    return port_shape_series(bytes, options.binary, options.lines);
}

FileBytes file_bytes_of(const Value& value, const FileWriteOptions& options)
{
    FileBytes out;
    if (options.lines) {
        if (value.type == TypeId::Block) {
            for (int32_t i = std::max(value.index, 0); i < value.series->length; ++i)
                out.built += form_to_text(value.series->cells[i], MoldMode::Form) + "\n";
        } else {
            out.built = form_to_text(value, MoldMode::Form) + "\n";
        }
        out.bytes = out.built;
        return out;
    }
    if (value.type == TypeId::Binary) {
        // A binary is written from its head, not from its position.
        std::string_view whole(value.series->chars, size_t(value.series->length));
        out.bytes = clamp_part(whole, options.has_part, options.part);
        return out;
    }
    if (is_any_string(value)) {
        const Series* text = value.series;
        int32_t from = std::clamp(value.index, 0, text->length);
        std::string_view rest(text->chars + from, size_t(text->length - from));
        out.bytes = clamp_part(rest, options.has_part, options.part);
        return out;
    }
    out.built = form_to_text(value, MoldMode::Mold);
    out.bytes = out.built;
    return out;
}

void file_write_whole(const Value& destination, const Value& value, const FileWriteOptions& options)
{
    std::string path = file_local_path(destination);
    FileBytes written = file_bytes_of(value, options);
    std::string_view bytes = written.bytes;
    if (file_name_unsafe(path) || names_directory(path))
        raise_cannot_open(path);
    struct stat info;
    bool exists = stat(path.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode))
        raise_cannot_open(path);
    if (options.append)
        write_in_place(path, bytes, O_WRONLY | O_APPEND | O_CREAT);
    else if (exists && !S_ISREG(info.st_mode))
        write_in_place(path, bytes, O_WRONLY | O_TRUNC);
    else
        replace_file(path, bytes, exists ? &info : nullptr);
}

// ---- file natives --------------------------------------------------------------------

namespace {

// exists? target: true when the name can be stat'ed.
void native_exists_q(Value& result, Args args)
{
    const Value& target = args[0];
    check_name_arg("exists?", target);
    if (target.type == TypeId::Url) {
        result = make_logic(port_url_stat(target).exists);
        return;
    }
    struct stat info;
    result = make_logic(stat_path(file_local_path(target), info));
}

// size? target: the size in bytes, or none.
void native_size_q(Value& result, Args args)
{
    const Value& target = args[0];
    check_name_arg("size?", target);
    if (target.type == TypeId::Url) {
        UrlStat entry = port_url_stat(target);
        if (entry.size >= 0)
            result = make_integer(entry.size);
        return;
    }
    struct stat info;
    if (stat_path(file_local_path(target), info))
        result = make_integer(int64_t(info.st_size));
}

// dir? target: true for a directory; a URL asks its scheme's client, if it has one.
void native_dir_q(Value& result, Args args)
{
    const Value& target = args[0];
    check_name_arg("dir?", target);
    if (target.type == TypeId::Url) {
        const UrlScheme* scheme = port_url_scheme_of(text_of(target));
        result = make_logic(scheme && scheme->is_directory && scheme->is_directory(target));
        return;
    }
    struct stat info;
    result = make_logic(stat_path(file_local_path(target), info) && S_ISDIR(info.st_mode));
}

// make-dir path /deep: creates the directory (and with /deep its missing parents).
void native_make_dir(Value& result, Args args)
{
    const Value& target = args[0];
    bool deep = args.given(1);
    result = target;
    if (!is_file_text(target))
        return;
    std::string path = file_local_path(target);
    auto is_directory = [&]() {
        struct stat info;
        return stat_path(path, info) && S_ISDIR(info.st_mode);
    };
    if (file_name_unsafe(path))
        error_raise("no-make-dir", absolute_name_of(path));
    if (deep) {
        for (size_t i = 1; i < path.size(); ++i)
            if (path[i] == '/' || path[i] == '\\')
                mkdir(path.substr(0, i).c_str(), 0777);
    }
    if (mkdir(path.c_str(), 0777) != 0 && !is_directory())
        error_raise("no-make-dir", absolute_name_of(path));
}

// rename old new: moves a file or directory to a name that does not exist yet.
void native_rename(Value& result, Args args)
{
    const Value& old_name = args[0];
    const Value& new_name = args[1];
    check_name_arg("rename", old_name);
    check_name_arg("rename", new_name);
    result = old_name;
    if (old_name.type != TypeId::File || new_name.type != TypeId::File)
        return;
    std::string from = file_local_path(old_name);
    // A bare new name renames within the old file's folder, never moves the file.
    std::string new_text = text_of(new_name);
    std::string to = new_text.find_first_of("/\\") == std::string::npos
        ? directory_part_of(from) + new_text
        : file_local_path(new_name);
    bool moved = false;
    if (!file_name_unsafe(from) && !file_name_unsafe(to)) {
        moved = renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
        if (!moved && (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)) {
            // A file system without no-replace renames: look first.
            struct stat info;
            moved = lstat(to.c_str(), &info) != 0 && errno == ENOENT
                && rename(from.c_str(), to.c_str()) == 0;
        }
    }
    if (!moved)
        error_raise("no-rename", text_of(old_name));
}

// delete target: removes a file, a link or an empty directory.
void native_delete(Value& result, Args args)
{
    const Value& target = args[0];
    check_name_arg("delete", target);
    result = target;
    if (target.type == TypeId::Url) {
        const UrlScheme* scheme = port_url_scheme_of(text_of(target));
        if (!scheme || !scheme->remove || !scheme->remove(target))
            error_raise("no-delete", text_of(target));
        return;
    }
    if (target.type != TypeId::File)
        return;
    std::string path = file_local_path(target);
    if (file_name_unsafe(path))
        error_raise("no-delete", text_of(target));
    struct stat info;
    bool is_directory = lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    if (is_directory) {
        if (rmdir(path.c_str()) != 0)
            raise_cannot_open(path);
        return;
    }
    if (unlink(path.c_str()) != 0)
        error_raise("no-delete", text_of(target));
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 210, "exists?", native_exists_q, R"(
        "Returns true when a file or folder exists."
        target [file! url! string!]
    )" },
    { 211, "size?", native_size_q, R"(
        "Returns the size of a file in bytes, or none when it does not exist."
        target [file! url! string!]
    )" },
    { 212, "dir?", native_dir_q, R"(
        "Returns true when the name refers to a folder."
        target [file! url! string!]
    )" },
    { 213, "make-dir", native_make_dir, R"(
        "Creates a folder and returns its name."
        path [file! string!]
        /deep "Creates the missing parent folders too"
    )" },
    { 219, "rename", native_rename, R"(
        "Renames a file and returns its old name."
        old [file!] "The file to rename"
        new [file!] "Its new name; a name without a folder stays in the old one's folder"
    )" },
    { 220, "delete", native_delete, R"(
        "Deletes a file and returns its name."
        target [file! url! string!]
    )" },
};
// clang-format on

} // namespace

extern const NativeRows file_natives = rows;

} // namespace kelpo
