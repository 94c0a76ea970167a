// ports/port_model.h: ports as objects, the native record behind them, port specs, and
// the tables that port kinds, URL schemes and the window system plug into.
// Owns: PortSys records and their registry, PortSpec, the native scheme names, the
// drivers of the native kinds, the hooks for sound, mail, URL readers and window events.
// Uses: core/, eval/, text/. Sockets, the network clients, sound and windows plug in
// through the setters below without changing anything here.
#pragma once

#include "core/context.h"
#include "core/value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kelpo {

// The kind of a native port, also its `__kind` word.
enum class PortKind : int32_t { None = 0, Tcp = 1, Udp = 2, File = 3, Console = 4 };

// The native record behind a port object, found through its `__sys` integer. Collector
// memory, never freed: a closed port keeps it, marked at_end.
struct PortSys {
    int32_t kind; // a PortKind
    uint8_t listening; // TCP: a listening server
    uint8_t tcp_connected; // TCP: a connected socket
    uint8_t at_end; // the peer closed or the port was closed: reads answer none
    uint8_t binary; // reads answer binary! instead of string!
    uint8_t lines; // reads answer blocks of lines; writes end lines with CR LF
    uint8_t direct; // files: read from disk on demand, not from the buffer
    uint8_t seek; // files: reads advance the position through the buffer
    uint8_t readable; // files: opened for reading
    uint8_t writable; // files: opened for writing
    uint8_t buffered; // files: the buffer holds the whole file as it was at open
    uint8_t directory; // files: opened on a directory; no descriptor, reads list it
    uint8_t peer_set; // UDP: a peer to send to
    int32_t socket; // socket descriptor, -1 when none
    int32_t file; // file descriptor (close-on-exec), -1 when none
    int64_t position; // files: where the next read or write happens
    int64_t size; // files: size, raised as writes pass the end
    int32_t timeout_ms; // read and accept limit, 3000 at first
    int32_t buffer_length; // bytes in use in buffer
    int32_t buffer_capacity;
    uint8_t* buffer; // read-ahead bytes (pointer-free collector memory), or null
    char* local_path; // files: the full host path, NUL-terminated
    char local_address[64];
    char remote_address[64];
    uint8_t peer_address[128];
    int32_t peer_address_length;
};

// ---- port objects ----------------------------------------------------------------

// A new native port object of [kind] with its 45 words, `__port`, `__kind` and `__sys`,
// and a zero-filled PortSys (socket and file -1, timeout 3000).
Value port_object_new(PortKind kind);

// Closes the descriptor and socket of [sys] and marks it at its end, as closing the
// port does; what is already closed stays so. Also run when the collector finds the
// port object unreachable, so forgotten ports do not hold descriptors for ever.
void port_release_handles(PortSys& sys);

// Builds the `state` object of [port] and stores it there.
void port_state_new(
    const Value& port, int64_t flags, int64_t func, std::string_view with, int64_t num);

// The PortSys of an object whose `__sys` is an integer naming one; null otherwise.
PortSys* port_sys_of(const Value& value);

// The kind named by an object's `__kind` word; None for anything else.
PortKind port_kind_of(const Value& value);

// True for an object that is a native port: a known kind and a PortSys.
bool port_is_native(const Value& value);

// The word [name] of a port object, or null.
Value* port_field(const Value& port, const Symbol* name);
void port_set_field(const Value& port, Symbol* name, const Value& value);

// Reads the port's `timeout` word into timeout_ms: seconds as decimal or integer, or a
// time. Other values leave it.
void port_timeout_refresh(const Value& port, PortSys& sys);

// ---- bytes in and out ------------------------------------------------------------

// The bytes a write sends: a char its byte, strings and binaries from their index,
// anything else its mold.
std::string port_bytes_of(const Value& value);

// Splits at LF, dropping a CR before it; the text after the last LF when not empty is
// the last line.
Value port_split_lines(std::string_view bytes);

// What a read answers for [bytes]: a block of lines, a binary, or a string.
Value port_shape_bytes(std::string_view bytes, bool binary, bool lines);

// The same for bytes already read into [series], which becomes the answer itself when
// its kind fits (Bytes for a binary, Chars for a string): a big read is not copied.
Value port_shape_series(Series* series, bool binary, bool lines);

// ---- specs -----------------------------------------------------------------------

constexpr size_t SPEC_SCHEME_MAX = 15;
constexpr size_t SPEC_HOST_MAX = 250;
constexpr size_t SPEC_USER_MAX = 120;
constexpr size_t SPEC_PATH_MAX = 2047;
constexpr size_t SPEC_TARGET_MAX = 2040;

// What a port spec names. Texts are cut to their limits.
struct PortSpec {
    std::string scheme;
    std::string host;
    int64_t port_id = 0;
    bool port_given = false;
    std::string user;
    std::string pass;
    bool user_given = false;
    bool pass_given = false;
    std::string path;
    std::string target;
    std::string url; // the whole text of a url! spec
};

// The spec of a url!, block! (set-words evaluated) or object! (word by word).
PortSpec port_spec_from(const Value& value);

// Prints the spec when K2_SPEC_DEBUG is set: a debug trace kept by design.
void port_spec_trace(const PortSpec& spec);

// ---- drivers of the native kinds ---------------------------------------------------

// What a native kind does. A null entry is an action the kind does not have.
struct PortDriver {
    // copy and read: what is available, or at most [part] bytes when [has_part].
    Value (*read)(const Value& port, PortSys& sys, bool has_part, int64_t part);
    // insert and write: sends the bytes; raises when they cannot be written.
    void (*write)(const Value& port, PortSys& sys, std::string_view bytes);
    // read-io: appends at most [length] (> 0) bytes to [buffer]; answers the count.
    int64_t (*read_io)(const Value& port, PortSys& sys, Series* buffer, int64_t length);
    // write-io: sends [bytes], already clamped; answers the count handed over.
    int64_t (*write_io)(const Value& port, PortSys& sys, std::string_view bytes);
    // close: releases the handles; the caller then marks the port at its end.
    void (*close)(const Value& port, PortSys& sys);
    // first: a listening port's next connection, or none.
    Value (*first)(const Value& port, PortSys& sys);
    // The descriptor `wait` polls for reading, or -1 when the port is ready at once.
    int (*wait_handle)(const PortSys& sys);
    // set-modes of socket options ("no-delay", "keep-alive", "reuse-addr", "broadcast").
    void (*set_option)(PortSys& sys, std::string_view name, bool on);
};

void port_driver_set(PortKind kind, const PortDriver* driver);
const PortDriver* port_driver_of(PortKind kind);

// ---- schemes ---------------------------------------------------------------------

// The refinements of `open`.
struct PortOpenFlags {
    bool binary = false;
    bool string = false;
    bool direct = false;
    bool seek = false;
    bool new_file = false;
    bool read = false;
    bool write = false;
    bool no_wait = false;
    bool lines = false;
};

// Opens a native port of one scheme; answers the port object.
using PortOpener = Value (*)(const PortSpec& spec, const PortOpenFlags& flags);

// True for the schemes that need no entry in system/schemes: tcp, udp, file, console,
// event, sound, clipboard, dns.
bool port_scheme_is_native(std::string_view scheme);

// Installs the opener of a native scheme (the socket layer installs tcp and udp).
void port_scheme_set_opener(std::string_view scheme, PortOpener opener);
PortOpener port_scheme_opener(std::string_view scheme);

// How read and write of a url! reach the network clients, by scheme ("dns", "ftp",
// "pop", "imap"). Any other scheme is read through read_url_hook (natives/loading.h).
struct UrlRequest {
    bool binary = false;
    bool lines = false;
    bool append = false;
};
// What exists? and size? learn of a URL: whether it names something there, and its size
// in bytes, -1 when that is not known (a folder).
struct UrlStat {
    bool exists = false;
    int64_t size = -1;
};
struct UrlScheme {
    Value (*read)(const Value& url, const UrlRequest& request); // none on failure
    Value (*write)(
        const Value& url, const Value& data, const UrlRequest& request); // none on failure
    bool (*is_directory)(const Value& url);
    UrlStat (*stat)(const Value& url); // null: the URL is read to find out
    bool (*remove)(const Value& url); // deletes what the URL names; null: never
};
void port_url_scheme_set(std::string_view scheme, const UrlScheme& handlers);
// The handlers for [url]'s scheme ("ftp://..." finds "ftp"), or null.
const UrlScheme* port_url_scheme_of(std::string_view url);
// What [url] names, asked of its scheme's client, or else found by reading it.
UrlStat port_url_stat(const Value& url);

// ---- hooks for the subsystems that come later --------------------------------------

// The window system's side of `wait`. Without windows, a timed pump sleeps.
struct WaitHooks {
    void (*pump)(int mode); // 0: pending events once; n > 0: for n ms; -1: until no window
    bool (*wait_for_popup)(); // true when it found a pop-up and waited for it
    bool (*window_open)(); // any window open now
};
void port_wait_hooks_set(const WaitHooks& hooks);
void port_pump(int mode);
bool port_wait_for_popup();
bool port_window_open();

// Ports that are plain objects: sound ports play and stop, mail ports send and quit.
struct ObjectPortHooks {
    void (*sound_play)(
        const Value& port, const Value& samples, int64_t rate, int64_t channels, int64_t bits);
    void (*sound_stop)(const Value& port);
    // Called by `wait` once the playing time has passed; returns when the device has
    // played what it still holds.
    void (*sound_wait)(const Value& port);
    // Sends one message; raises "cannot-open" with the host when it cannot.
    void (*mail_send)(const Value& port, const Value& message);
    void (*mail_close)(const Value& port);
};
ObjectPortHooks& port_object_hooks();

// True when the environment variable [name] is set (read each time, as the switches are).
bool port_debug(const char* name);

} // namespace kelpo
