// ports/files.h: the local file system: whole-file reads and writes and the file natives
// (ports/files.cpp), directory listings (ports/directories.cpp), file ports
// (ports/file_port.cpp) and the console port (ports/console_port.cpp).
// Owns: how bytes reach the disk. A whole-file write replaces the file through a
// temporary file in the same folder, so an interrupted write never leaves it cut short;
// every descriptor is opened close-on-exec; every failure raises.
// Uses: ports/port_model.h, ports/file_names.h, core/, text/.
#pragma once

#include "core/series.h"
#include "core/value.h"
#include "natives/native_row.h"
#include "ports/port_model.h"

#include <string>
#include <string_view>
#include <unistd.h>

namespace kelpo {

struct FileReadOptions {
    bool binary = false;
    bool lines = false;
    bool has_part = false;
    int64_t part = 0; // negative: the whole file
};

struct FileWriteOptions {
    bool append = false;
    bool lines = false;
    bool has_part = false;
    int64_t part = 0; // negative: the whole value
};

// read of a file! or string!: the file's bytes shaped by the options, or the listing of
// a directory named with a trailing slash.
Value file_read_whole(const Value& source, const FileReadOptions& options);

// write of a file! or string!: the value's bytes replace the file, or are added to it.
void file_write_whole(
    const Value& destination, const Value& value, const FileWriteOptions& options);

// The bytes `write` puts in a file: a string or binary is written straight from its
// series (which nothing may change while the write runs); other values are formed or
// molded into [built] first.
struct FileBytes {
    std::string built;
    std::string_view bytes;
};
FileBytes file_bytes_of(const Value& value, const FileWriteOptions& options);

// The entries of the directory at host path [path], sub-directories with a trailing
// slash, sorted by name without regard to case. Raises "cannot-open" with the absolute
// name when it cannot be listed.
Value directory_listing(const std::string& path);

// Opens a file port on [name] (language form; relative names as file natives take them).
Value file_port_open(std::string_view name, const PortOpenFlags& flags);

// Descriptor helpers shared by whole-file access and file ports; they retry after
// signals and short transfers. False on an error (errno tells which).
bool file_write_all(int fd, std::string_view bytes);
bool file_pwrite_all(int fd, std::string_view bytes, int64_t offset);
// Reads at most [limit] bytes (all when negative) from [offset], or from the current
// position when [offset] is negative, into a new series of [kind] (Bytes or Chars).
// Null on a read error (errno tells which); "no-memory" when the source holds more than
// the largest series.
Series* file_read_series(int fd, SeriesKind kind, int64_t limit, int64_t offset);

// open(2) with close-on-exec. When the process is out of descriptors, ports the script
// forgot are collected (their finalisers close them) and the open is tried once more.
int file_open(const std::string& path, int flags, mode_t mode = 0666);

// Closes its descriptor however the scope is left, errors included.
struct OpenFile {
    explicit OpenFile(int descriptor)
        : fd(descriptor)
    {
    }
    ~OpenFile()
    {
        if (fd >= 0)
            close(fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd;
};

// Installs the file and console drivers and openers, and load's directory hook.
void files_install();
void console_port_install();
void directories_install();

// The rows of exists?, size?, dir?, make-dir, rename and delete.
extern const NativeRows file_natives;

} // namespace kelpo
