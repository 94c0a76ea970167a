// ports/file_port.cpp: ports on files and directories.
//
// Opening never empties a file unless /new asks for it, and creates one only when the
// name is truly absent and the port may write; a read-only open of a missing file fails.
// Reads and writes go through positioned calls on one close-on-exec descriptor.

#include "core/common_words.h"
#include "core/errors.h"
#include "core/memory.h"
#include "core/series.h"
#include "ports/file_names.h"
#include "ports/files.h"
#include "ports/port_model.h"
#include "text/calendar.h"
#include "text/script_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelpo {

namespace {

constexpr size_t TARGET_FORM_MAX = 4000;
constexpr int64_t FLAG_READABLE = 1;
constexpr int64_t FLAG_WRITABLE = 2;
constexpr int64_t FLAG_NEW = 8;
constexpr int64_t FLAG_BASE = 512;
constexpr int64_t FLAG_SEEK_OR_DIRECT = 524288;

// The modification time as a local date with its zone.
Value date_of(const struct stat& info)
{
    std::time_t clock = info.st_mtim.tv_sec;
    std::tm local {};
    if (!localtime_r(&clock, &local))
        return make_none();
    DatePayload date {};
    date.day = days_from_civil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    date.seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    date.zone = int16_t(local.tm_gmtoff / 60);
    date.has_time = 1;
    date.has_zone = 1;
    return make_date(date);
}

char* copy_path(const std::string& path)
{
    char* copy = static_cast<char*>(memory_alloc_atomic(path.size() + 1));
    std::memcpy(copy, path.c_str(), path.size() + 1);
    return copy;
}

// A debug trace kept by design: with K2_PORT_DEBUG set, each file port step.
void trace(const char* what, const PortSys& sys)
{
    if (!port_debug("K2_PORT_DEBUG"))
        return;
    std::fflush(stdout);
    std::fprintf(stderr, "[port] %s file=%s fd=%d size=%lld position=%lld\n", what,
        sys.local_path ? sys.local_path : "", sys.file, (long long)sys.size,
        (long long)sys.position);
}

[[noreturn]] void raise_port_error(const PortSys& sys)
{
    error_raise("cannot-open", sys.local_path ? sys.local_path : "");
}

Value directory_read(const PortSys& sys)
{
    return directory_listing(sys.local_path);
}

std::string_view buffer_view(const PortSys& sys)
{
    return { reinterpret_cast<const char*>(sys.buffer), size_t(sys.buffer_length) };
}

// copy and read of a file port.
Value file_read(const Value&, PortSys& sys, bool has_part, int64_t part)
{
    if (sys.directory)
        return directory_read(sys);
    int64_t wanted = std::max<int64_t>(part, 0);
    if (sys.buffered) {
        std::string_view all = buffer_view(sys);
        // /seek and /direct read on from the position, as a direct port without the
        // buffer does: a chunked read loop meets the end.
        if ((sys.seek && has_part) || (sys.direct && !sys.seek)) {
            int64_t from = std::clamp<int64_t>(sys.position, 0, int64_t(all.size()));
            int64_t left = int64_t(all.size()) - from;
            int64_t taken = has_part ? std::min<int64_t>(wanted, left) : left;
            sys.position = from + taken;
            return port_shape_bytes(
                all.substr(size_t(from), size_t(taken)), sys.binary || sys.seek, sys.lines);
        }
        if (sys.seek)
            return port_shape_bytes(all, true, sys.lines);
        if (has_part)
            all = all.substr(0, size_t(std::min<int64_t>(wanted, int64_t(all.size()))));
        return port_shape_bytes(all, sys.binary, sys.lines);
    }
    if (sys.direct && sys.file >= 0 && sys.position < sys.size) {
        int64_t limit = sys.size - sys.position;
        if (has_part)
            limit = std::min(limit, wanted);
        SeriesKind kind = sys.binary && !sys.lines ? SeriesKind::Bytes : SeriesKind::Chars;
        Series* bytes = file_read_series(sys.file, kind, limit, sys.position);
        if (!bytes)
            raise_port_error(sys);
        sys.position += bytes->length;
        if (bytes->length > 0)
            return port_shape_series(bytes, sys.binary, sys.lines);
    }
    return make_string("");
}

void write_at_position(const Value& port, PortSys& sys, std::string_view bytes)
{
    if (sys.directory || !sys.writable || sys.file < 0)
        raise_port_error(sys);
    if (!file_pwrite_all(sys.file, bytes, sys.position))
        raise_port_error(sys);
    sys.position += int64_t(bytes.size());
    sys.size = std::max(sys.size, sys.position);
    port_set_field(port, words::size, make_integer(sys.size));
}

// insert and write of a file port: at the position, lines ended with CR LF on request.
void file_write(const Value& port, PortSys& sys, std::string_view bytes)
{
    if (sys.lines && (bytes.empty() || bytes.back() != '\n')) {
        std::string line(bytes);
        line += "\r\n";
        write_at_position(port, sys, line);
        return;
    }
    write_at_position(port, sys, bytes);
}

int64_t file_read_io(const Value&, PortSys& sys, Series* buffer, int64_t length)
{
    if (sys.file < 0 || !sys.readable || sys.position >= sys.size)
        return 0;
    int64_t wanted = std::min(length, sys.size - sys.position);
    Series* bytes = file_read_series(sys.file, SeriesKind::Bytes, wanted, sys.position);
    if (!bytes)
        return 0;
    series_append_bytes(buffer, bytes->bytes, size_t(bytes->length));
    sys.position += bytes->length;
    return bytes->length;
}

int64_t file_write_io(const Value& port, PortSys& sys, std::string_view bytes)
{
    write_at_position(port, sys, bytes);
    return int64_t(bytes.size());
}

void file_close(const Value& port, PortSys& sys)
{
    trace("close", sys);
    struct stat info;
    if (sys.file >= 0) {
        if (fstat(sys.file, &info) == 0)
            sys.size = int64_t(info.st_size);
        close(sys.file);
        sys.file = -1;
    } else if (sys.local_path && stat(sys.local_path, &info) == 0) {
        sys.size = int64_t(info.st_size);
    }
    // The record outlives the port; the file's bytes need not.
    sys.buffer = nullptr;
    sys.buffer_length = sys.buffer_capacity = 0;
    port_set_field(port, words::size, make_integer(sys.size));
}

const PortDriver file_driver = {
    file_read,
    file_write,
    file_read_io,
    file_write_io,
    file_close,
    nullptr,
    [](const PortSys&) { return -1; },
    nullptr,
};

// The descriptor flags for an open: /new empties, read-only never creates.
int open_flags_for(const PortOpenFlags& flags)
{
    if (flags.new_file)
        return O_RDWR | O_CREAT | O_TRUNC;
    if (flags.read && !flags.write)
        return O_RDONLY;
    if (flags.write && !flags.read && !flags.seek)
        return O_WRONLY | O_CREAT;
    return O_RDWR | O_CREAT;
}

void pre_read(const Value& port, PortSys& sys)
{
    Series* bytes = file_read_series(sys.file, SeriesKind::Chars, -1, 0);
    if (!bytes) {
        close(sys.file);
        sys.file = -1;
        sys.at_end = 1;
        raise_port_error(sys);
    }
    // The buffer keeps the storage alive; inBuffer gets a copy a script may change.
    sys.buffer = bytes->bytes;
    sys.buffer_length = bytes->length;
    sys.buffer_capacity = bytes->capacity;
    sys.buffered = 1;
    sys.position = sys.seek || sys.direct ? 0 : sys.size;
    Value* state = port_field(port, words::state);
    if (state && state->type == TypeId::Object) {
        context_set(state->context, "inBuffer",
            make_series_value(TypeId::String, series_copy_range(bytes, 0, bytes->length)));
        context_set(state->context, "num", make_integer(1));
        context_set(state->context, "tail", make_integer(1));
    }
}

Value open_file_scheme(const PortSpec& spec, const PortOpenFlags& flags)
{
    std::string name = spec.path;
    if (!spec.target.empty())
        name
            = (!spec.path.empty() && spec.target[0] != '/') ? spec.path + spec.target : spec.target;
    else if (name.empty())
        name = spec.url;
    return file_port_open(name, flags);
}

} // namespace

Value file_port_open(std::string_view name, const PortOpenFlags& flags)
{
    std::string path = file_local_path(make_string_of(TypeId::File, name));
    if (path.empty() || path[0] != '/')
        path = current_directory() + "/" + path;
    if (file_name_unsafe(path))
        error_raise("cannot-open", file_name_shown(path));
    // Open before the port exists, so a failed open leaves nothing behind.
    int fd = file_open(path, open_flags_for(flags));
    struct stat info;
    if (fd < 0 || fstat(fd, &info) != 0) {
        if (fd >= 0)
            close(fd);
        error_raise("cannot-open", path);
    }
    bool directory = S_ISDIR(info.st_mode);
    if (directory) {
        // Only a read-only open gets this far on a directory; its reads list it.
        close(fd);
        fd = -1;
    }

    Value port = port_object_new(PortKind::File);
    PortSys& sys = *port_sys_of(port);
    sys.local_path = copy_path(path);
    sys.file = fd;
    sys.directory = directory;
    sys.readable = flags.read || !flags.write;
    sys.writable = (flags.write || !flags.read) && !sys.directory;
    sys.binary = flags.binary || flags.seek;
    sys.lines = flags.lines;
    sys.direct = flags.direct || flags.seek;
    sys.seek = flags.seek;
    sys.size = int64_t(info.st_size);

    std::string full = file_form_of(path);
    std::string target = file_form_of(name);
    if (target.size() > TARGET_FORM_MAX)
        target.resize(TARGET_FORM_MAX);
    port_set_field(port, words::target, make_string_of(TypeId::File, target));
    port_set_field(port, words::path, make_string_of(TypeId::File, directory_part_of(full)));
    port_set_field(
        port, words::status, make_word(TypeId::Word, sys.directory ? "directory" : "file"));
    port_set_field(port, words::size, make_integer(sys.size));
    port_set_field(port, words::date, date_of(info));

    int64_t state_flags = FLAG_BASE + (sys.readable ? FLAG_READABLE : 0)
        + ((flags.write || !flags.read) ? FLAG_WRITABLE : 0) + (flags.new_file ? FLAG_NEW : 0)
        + ((flags.seek || flags.direct) ? FLAG_SEEK_OR_DIRECT : 0);
    port_state_new(port, state_flags, 1, "\r\n", 2048);
    Value* state = port_field(port, words::state);
    Value* misc = state ? context_find(state->context, words::misc) : nullptr;
    if (misc && misc->type == TypeId::Block && misc->series->length >= 3) {
        misc->series->cells[1] = make_integer(state_flags & 15);
        misc->series->cells[2] = make_string(full);
        series_changed(misc->series, SeriesChange::Rewritten, 1, 2);
    }
    if (state)
        context_set(state->context, "inBuffer", make_string(""));

    bool wants_buffer
        = (flags.read && (flags.seek || !flags.new_file)) || (flags.seek && !flags.read);
    if (wants_buffer && sys.size > 0 && !sys.directory)
        pre_read(port, sys);
    // Reads of a plain port come from its buffer, so its position serves writes only:
    // they go at the end, never over what the file already holds.
    if (!sys.direct && !sys.directory)
        sys.position = sys.size;
    trace("open", sys);
    return port;
}

void files_install()
{
    port_driver_set(PortKind::File, &file_driver);
    port_scheme_set_opener("file", open_file_scheme);
}

} // namespace kelpo
