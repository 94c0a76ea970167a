// ports/port_natives.cpp: the natives that act on ports, files and URLs: read, write,
// close, query, wait, read-io, write-io, get-modes, set-modes, and the series actions
// (first, copy, insert, length?) when they meet a port.
//
// Every count a script hands over is clamped to what exists: a /part, read-io or
// write-io length never reaches outside the data, and a negative /part means all.

#include "core/common_words.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/call.h"
#include "eval/eval.h"
#include "natives/loading.h"
#include "natives/native_row.h"
#include "natives/series_access.h"
#include "natives/series_modify.h"
#include "ports/files.h"
#include "ports/ftp_client.h"
#include "ports/http_client.h"
#include "ports/mail_clients.h"
#include "ports/port_model.h"
#include "ports/port_open.h"
#include "ports/ports.h"
#include "ports/sockets.h"
#include "ports/sound_port.h"
#include "text/script_files.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <poll.h>
#include <vector>

namespace kelpo {

namespace {

// The longest single poll in wait_for_ports; between slices the loop checks for a user break and
// serves windows, so even a wait with no limit reacts about every 200 ms.
constexpr int WAIT_SLICE_MS = 200;

// A number as a byte count: integers as they are, decimals truncated.
int64_t count_of(const Value& value)
{
    if (value.type == TypeId::Integer)
        return value.integer;
    if (value.type == TypeId::Decimal && !std::isnan(value.decimal))
        return int64_t(std::clamp(value.decimal, -9.2e18, 9.2e18));
    return 0;
}

// Empty for non-words and words without a symbol; callers skip or refuse an empty name.
std::string_view word_name(const Value& value)
{
    return is_word(value) && value.word.symbol ? value.word.symbol->view() : std::string_view {};
}

// ---- port reads and writes ---------------------------------------------------------

Value port_read(const Value& port, bool has_part, int64_t part)
{
    // Each caller checks port_is_native first, so the record exists. A closed port, or a kind with
    // no read, answers none rather than raising; the timeout is refreshed right before the driver
    // reads, so a change to the port's `timeout` applies to the next read.
    PortSys& sys = *port_sys_of(port);
    const PortDriver* driver = port_driver_of(PortKind(sys.kind));
    if (sys.at_end || !driver || !driver->read)
        return make_none();
    port_timeout_refresh(port, sys);
    return driver->read(port, sys, has_part, part);
}

void port_write(const Value& port, std::string_view bytes)
{
    PortSys& sys = *port_sys_of(port);
    const PortDriver* driver = port_driver_of(PortKind(sys.kind));
    // Unlike reading, writing to a closed port or a kind with no write raises cannot-open, naming
    // the file path when the record has one.
    if (sys.at_end || !driver || !driver->write)
        error_raise("cannot-open", sys.local_path ? sys.local_path : "port");
    driver->write(port, sys, bytes);
}

void port_close(const Value& port)
{
    PortSys& sys = *port_sys_of(port);
    const PortDriver* driver = port_driver_of(PortKind(sys.kind));
    // The driver's close runs only while the port is still open, so closing twice calls it once;
    // the buffer and the buffered flag are cleared either way, and the state object's flags become
    // 1024.
    if (driver && driver->close && !sys.at_end)
        driver->close(port, sys);
    sys.at_end = 1;
    sys.buffer = nullptr;
    sys.buffer_length = 0;
    sys.buffer_capacity = 0;
    sys.buffered = 0;
    Value* state = port_field(port, words::state);
    if (state && state->type == TypeId::Object)
        context_set(state->context, "flags", make_integer(1024));
}

// ---- ports that are plain objects ------------------------------------------------------

int64_t integer_field(const Value& object, const char* name, int64_t fallback)
{
    // An integer word of the object, or the fallback when the word is missing or holds another
    // type.
    const Value* field = port_field(object, intern_symbol(name));
    return field && field->type == TypeId::Integer ? field->integer : fallback;
}

// Playing a sound: the port learns the samples and how long they play.
void sound_insert(const Value& port, Value sound)
{
    // A binary is taken as encoded sound and decoded by load_sound_hook; with no hook or a failed
    // decode the insert does nothing and the port keeps its old data and state.
    if (sound.type == TypeId::Binary) {
        Value decoded;
        if (!load_sound_hook || !load_sound_hook(text_of(sound), decoded))
            return;
        sound = decoded;
    }
    if (sound.type != TypeId::Object || !sound.context)
        return;
    const Value* data = port_field(sound, words::data);
    if (!data || data->type != TypeId::Binary)
        return;
    // rate defaults to 0, which makes the divisor 0: such a sound still plays, but its duration
    // counts as 0.
    int64_t rate = integer_field(sound, "rate", 0);
    int64_t channels = integer_field(sound, "channels", 1);
    int64_t bits = integer_field(sound, "bits", 16);
    int64_t bytes = int64_t(text_of(*data).size());
    // The duration is bytes over bytes per second: 88200 bytes at 44100 Hz, 1 channel, 16 bits
    // give 88200 * 1000 / 88200 = 1000 ms. bits below 8 make bits / 8 zero, and so the duration 0.
    int64_t divisor = rate * channels * (bits / 8);
    int64_t ms = divisor > 0 && bytes > 0 ? bytes * 1000 / divisor : 0;
    port_set_field(port, words::data, *data);
    // The duration is kept in the port's state, where native_wait finds it and pumps for that long
    // before sound_wait.
    port_set_field(port, words::state, make_integer(ms));
    // The samples are stored even when empty, but only non-empty data reaches the player hook.
    if (bytes > 0 && port_object_hooks().sound_play)
        port_object_hooks().sound_play(port, *data, rate, channels, bits);
}

void mail_insert(const Value& port, const Value& message)
{
    if (port_object_hooks().mail_send) {
        port_object_hooks().mail_send(port, message);
        return;
    }
    // With no mail hook installed the insert raises cannot-open, naming the port's host when it is
    // a string.
    const Value* host = port_field(port, words::host);
    error_raise("cannot-open", host && is_any_string(*host) ? text_of(*host) : "");
}

// ---- URLs and specs ------------------------------------------------------------------

Value read_url(const Value& url, const UrlRequest& request)
{
    // A registered scheme's reader is tried first.
    if (const UrlScheme* scheme = port_url_scheme_of(text_of(url)); scheme && scheme->read)
        return scheme->read(url, request);
    std::string text = text_of(url);
    // These four clients are reached only through registered schemes: without one, the read
    // answers none instead of going to read_url_hook. The prefix test checks the length first, so
    // a URL shorter than the prefix is not cut past its end.
    for (const char* client : { "dns://", "ftp://", "pop://", "imap://" })
        if (text.size() >= std::string_view(client).size()
            && text_equal_folded(
                std::string_view(text).substr(0, std::string_view(client).size()), client))
            return make_none();
    std::string bytes;
    // An empty body also answers none, so a URL read that goes through read_url_hook never answers
    // an empty string.
    if (!read_url_hook || !read_url_hook(url, bytes) || bytes.empty())
        return make_none();
    return port_shape_bytes(bytes, request.binary, request.lines);
}

// Only a registered scheme with a writer can be written; any other URL answers none.
Value write_url(const Value& url, const Value& data, const UrlRequest& request)
{
    if (const UrlScheme* scheme = port_url_scheme_of(text_of(url)); scheme && scheme->write)
        return scheme->write(url, data, request);
    return make_none();
}

bool scheme_is(const PortSpec& spec, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (text_equal_folded(spec.scheme, name))
            return true;
    return false;
}

// The URL a spec with a network scheme stands for.
Value url_of_spec(const PortSpec& spec)
{
    std::string text = spec.scheme;
    text += "://";
    if (!spec.user.empty()) {
        text += spec.user;
        // A password is written only after a user; a spec with a password and no user loses it.
        if (!spec.pass.empty())
            text.append(":").append(spec.pass);
        text += '@';
    }
    // An IPv6 address is bracketed, so that its colons are not taken for the port's.
    bool bare_ipv6 = spec.host.find(':') != std::string::npos && spec.host[0] != '[';
    text += bare_ipv6 ? "[" + spec.host + "]" : spec.host;
    if (spec.port_given)
        text.append(":").append(std::to_string(spec.port_id));
    // A target starting with '/' replaces the path; otherwise a '/' is added when the path does
    // not start with one, so the authority is always followed by a slash.
    if (!spec.target.empty() && spec.target[0] == '/') {
        text += spec.target;
    } else {
        if (spec.path.empty() || spec.path[0] != '/')
            text += '/';
        text.append(spec.path).append(spec.target);
    }
    return make_string_of(TypeId::Url, text);
}

enum class SpecRoute { Url, File, Native };

// A spec of no scheme (or file) naming no file, host or port names no place at all: it
// is refused, as open refuses it, rather than read or written as the empty file name,
// which is the script's folder.
SpecRoute route_of(PortSpec& spec, Value& target)
{
    // Any scheme other than file, tcp, udp and console becomes a URL built from the spec; target
    // is set only for the Url and File routes.
    if (!spec.scheme.empty() && !scheme_is(spec, { "file", "tcp", "udp", "console" })) {
        target = url_of_spec(spec);
        return SpecRoute::Url;
    }
    if (spec.scheme.empty() || scheme_is(spec, { "file" })) {
        // Path and target are joined with no separator between them.
        std::string name = spec.path + spec.target;
        if (!name.empty()) {
            target = make_string_of(TypeId::File, name);
            return SpecRoute::File;
        }
        // A spec with a host or a port but no file name falls through to Native and is opened as a
        // port.
        if (spec.host.empty() && !spec.port_given)
            error_raise("invalid-spec", "block");
    }
    return SpecRoute::Native;
}

// ---- wait --------------------------------------------------------------------------

using Clock = std::chrono::steady_clock;

int64_t milliseconds_of(const Value& value)
{
    // Integers and decimals are seconds, times carry their own; results fall in 0 to INT32_MAX ms.
    // An integer is capped at INT32_MAX / 1000 seconds before scaling, so 5 gives 5000 and a huge
    // integer 2147483000; zero and negatives give 0.
    switch (value.type) {
    case TypeId::Integer:
        return value.integer > 0 ? std::min<int64_t>(value.integer, INT32_MAX / 1000) * 1000 : 0;
    case TypeId::Decimal:
        // NaN fails the > 0 test and gives 0.
        return value.decimal > 0 ? int64_t(std::min(value.decimal * 1000.0, double(INT32_MAX))) : 0;
    case TypeId::Time: {
        // Clamped before scaling: a time of billions of hours must not overflow.
        int64_t seconds = std::clamp<int64_t>(value.time.seconds, -1, INT32_MAX / 1000 + 1);
        // The upper clamp of 2147484 seconds is just past INT32_MAX ms, so the final clamp still
        // ends at INT32_MAX.
        return std::clamp<int64_t>(seconds * 1000 + value.time.nanoseconds / 1000000, 0, INT32_MAX);
    }
    default:
        return 0;
    }
}

bool is_time_value(const Value& value)
{
    return value.type == TypeId::Integer || value.type == TypeId::Decimal
        || value.type == TypeId::Time;
}

void call_awake(const Value& port)
{
    // A missing awake word, or one that is not a function, does nothing; the function's result is
    // discarded.
    const Value* awake = port_field(port, words::awake);
    if (!awake || !is_function_type(awake->type) || !awake->function)
        return;
    FunctionRecord* record = awake->function;
    // At least one slot, so slots[0] exists for a function with no arguments; the port fills it
    // and every other slot keeps a default Value.
    std::vector<Value> slots(size_t(std::max(record->slot_count(), 1)));
    slots[0] = port;
    apply_function(record, slots.data(), int(slots.size()));
}

// The ports that are ready now or become so within [slice_ms].
std::vector<Value> ports_ready(const std::vector<Value>& ports, int slice_ms)
{
    std::vector<Value> ready;
    std::vector<pollfd> polled;
    std::vector<Value> waiting;
    for (const Value& port : ports) {
        PortSys& sys = *port_sys_of(port);
        const PortDriver* driver = port_driver_of(PortKind(sys.kind));
        int handle = driver && driver->wait_handle ? driver->wait_handle(sys) : -1;
        // Ports with no descriptor, bytes already buffered, or at their end are ready without
        // polling.
        if (handle < 0 || sys.buffer_length > 0 || sys.at_end) {
            ready.push_back(port);
        } else {
            polled.push_back({ handle, POLLIN, 0 });
            waiting.push_back(port);
        }
    }
    // When any port is ready at once, poll is skipped and only those are answered, so a poll
    // happens only when every port must wait.
    if (!ready.empty() || polled.empty())
        return ready;
    // A poll error or timeout answers an empty list; any nonzero revents, errors and hang-ups
    // included, marks a port ready, in the order the ports were given.
    if (poll(polled.data(), nfds_t(polled.size()), slice_ms) > 0)
        for (size_t i = 0; i < polled.size(); ++i)
            if (polled[i].revents)
                ready.push_back(waiting[i]);
    return ready;
}

// Waits for ports, for at most [limit_ms] when it is not negative.
std::vector<Value> wait_for_ports(const std::vector<Value>& ports, int64_t limit_ms)
{
    // A negative limit means no limit: end is then just now and is never consulted.
    Clock::time_point end
        = Clock::now() + std::chrono::milliseconds(std::max<int64_t>(limit_ms, 0));
    for (;;) {
        int slice = WAIT_SLICE_MS;
        if (limit_ms >= 0) {
            auto left
                = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            // Each slice is the time left, at most 200 ms; once the time is up it is 0, so the
            // last poll only checks.
            slice = int(std::clamp<int64_t>(left, 0, WAIT_SLICE_MS));
        }
        std::vector<Value> ready = ports_ready(ports, slice);
        if (!ready.empty())
            return ready;
        check_interrupt();
        // The limit is checked after a poll, so even a limit of 0 polls once.
        if (limit_ms >= 0 && Clock::now() >= end)
            return ready;
        // With a window open, pending events are handled once per slice.
        if (port_window_open())
            port_pump(0);
    }
}

void wait_block(Value& result, const Value& block, bool all)
{
    // The block is reduced first, so words and expressions give their values; times add up, [1
    // 0.5] waiting at most 1500 ms, and other values are ignored.
    Value values = reduce_block(block);
    std::vector<Value> ports;
    int64_t limit_ms = 0;
    bool limited = false;
    for (int32_t i = 0; i < values.series->length; ++i) {
        Value value = values.series->cells[i];
        value.flags = 0;
        // Every port is waited on: a server waiting on its clients must hear the 65th too.
        if (port_is_native(value)) {
            ports.push_back(value);
        } else if (is_time_value(value)) {
            // The sum is capped at INT32_MAX so many times cannot overflow it.
            limit_ms = std::min<int64_t>(limit_ms + milliseconds_of(value), INT32_MAX);
            limited = true;
        }
    }
    // Without ports: a time pumps for that long; with no time either, a pop-up is waited for when
    // the hook finds one, else windows are pumped until none remain.
    if (ports.empty()) {
        if (limited)
            port_pump(int(limit_ms));
        else if (!port_wait_for_popup())
            port_pump(-1);
        return;
    }
    std::vector<Value> ready = wait_for_ports(ports, limited ? limit_ms : -1);
    // awake runs for every ready port, in the order given, before the answer is set.
    for (const Value& port : ready)
        call_awake(port);
    // On a timeout nothing is stored in result.
    if (ready.empty())
        return;
    // Without /all the answer is the first ready port; with /all a block of every ready one.
    if (!all) {
        result = ready.front();
        return;
    }
    result = make_block_of(TypeId::Block, int32_t(ready.size()) + 1);
    for (const Value& port : ready)
        series_append_cell(result.series, port);
}

// ---- modes -------------------------------------------------------------------------

const char* const mode_names[]
    = { "read", "write", "binary", "lines", "direct", "no-wait", "line", "change-dir", "seek" };

// Case-folded. The socket option names are not mode names, so set-modes takes them only as plain
// words inside a block.
bool is_mode_name(std::string_view name)
{
    for (const char* mode : mode_names)
        if (text_equal_folded(name, mode))
            return true;
    return false;
}

// Permission names such as owner-read are refused by set-modes in every form.
bool has_permission_prefix(std::string_view name)
{
    for (std::string_view prefix : { "world-", "owner-", "group-" })
        if (name.size() >= prefix.size()
            && text_equal_folded(name.substr(0, prefix.size()), prefix))
            return true;
    return false;
}

void set_mode(const Value& port, std::string_view name, bool on)
{
    // lines, binary and direct set record flags; the four socket options go to the kind's
    // set_option when it has one; any other name is ignored.
    PortSys& sys = *port_sys_of(port);
    if (text_equal_folded(name, "lines")) {
        sys.lines = on;
    } else if (text_equal_folded(name, "binary")) {
        sys.binary = on;
    } else if (text_equal_folded(name, "direct")) {
        sys.direct = on;
    } else {
        for (const char* option : { "broadcast", "no-delay", "keep-alive", "reuse-addr" }) {
            if (!text_equal_folded(name, option))
                continue;
            // A debug trace kept by design (K2_PORT_DEBUG).
            if (option == std::string_view("broadcast") && port_debug("K2_PORT_DEBUG")) {
                std::fflush(stdout);
                std::fprintf(stderr, "[port] broadcast=%d\n", on ? 1 : 0);
            }
            // The option passed is the literal from the list, so the driver sees the lowercase
            // name whatever case the script used.
            const PortDriver* driver = port_driver_of(PortKind(sys.kind));
            if (driver && driver->set_option)
                driver->set_option(sys, option, on);
        }
    }
}

} // namespace

void ports_init()
{
    files_install();
    console_port_install();
    directories_install();
    sound_install();
    sockets_install();
    http_client_install();
    ftp_client_install();
    mail_clients_install();
}

namespace {

// close port: releases what the port holds; answers none.
void native_close(Value& result, Args args)
{
    // A native port closes its record; a mail port calls its close hook and has its socket word
    // set to -1; any other port object calls the sound stop hook and clears its state. Every other
    // value just answers none.
    const Value& port = args[0];
    result = make_none();
    if (port_is_native(port)) {
        port_close(port);
    } else if (port_is_mail(port)) {
        if (port_object_hooks().mail_close)
            port_object_hooks().mail_close(port);
        port_set_field(port, words::port_socket, make_integer(-1));
    } else if (value_is_port(port)) {
        if (port_object_hooks().sound_stop)
            port_object_hooks().sound_stop(port);
        port_set_field(port, words::state, make_none());
    }
}

// read source /binary /string /direct /no-wait /lines /part size
void native_read(Value& result, Args args)
{
    const Value& source = args[0];
    bool binary = args.given(1);
    bool lines = args.given(5);
    bool has_part = args.given(6);
    int64_t part = count_of(args[7]);
    switch (source.type) {
    case TypeId::File:
    case TypeId::String: {
        // A string source is read as a file name, the same as a file!.
        FileReadOptions options { binary, lines, has_part, part };
        result = file_read_whole(source, options);
        return;
    }
    case TypeId::Url:
        result = read_url(source, UrlRequest { binary, lines, false });
        return;
    case TypeId::Object:
        // A native port is read in place; any other object, like a block, is taken as a port spec.
        if (port_is_native(source)) {
            result = port_read(source, has_part, part);
            return;
        }
        [[fallthrough]];
    case TypeId::Block: {
        // An object with no context breaks out to the argument error below.
        if (source.type == TypeId::Object && !source.context)
            break;
        PortSpec spec = port_spec_from(source);
        Value target;
        switch (route_of(spec, target)) {
        case SpecRoute::Url:
            result = read_url(target, UrlRequest { binary, lines, false });
            return;
        case SpecRoute::File:
            result = file_read_whole(target, FileReadOptions { binary, lines, has_part, part });
            return;
        case SpecRoute::Native:
            break;
        }
        // A spec naming a host or port is opened just for this read and closed right after;
        // /binary and /lines carry into the open flags.
        PortOpenFlags flags;
        flags.read = true;
        flags.binary = binary;
        flags.lines = lines;
        Value port = open_port_from_spec(spec, flags);
        // When what was opened is not a native port, the read raises invalid-spec.
        if (!port_is_native(port))
            error_raise("invalid-spec", "block");
        result = port_read(port, has_part, part);
        port_close(port);
        return;
    }
    default:
        break;
    }
    error_raise_arg("read", "source", "port! file! url! block!");
}

// write destination value /binary /string /direct /append /no-wait /lines /part size
void native_write(Value& result, Args args)
{
    const Value& destination = args[0];
    const Value& value = args[1];
    bool binary = args.given(2);
    bool append = args.given(5);
    bool lines = args.given(7);
    bool has_part = args.given(8);
    int64_t part = count_of(args[9]);
    FileWriteOptions options { append, lines, has_part, part };
    // write answers its destination, except that a URL answers its writer's result and a spec port
    // that cannot be opened answers none.
    result = destination;
    switch (destination.type) {
    case TypeId::File:
    case TypeId::String:
        file_write_whole(destination, value, options);
        return;
    case TypeId::Url:
        result = write_url(destination, value, UrlRequest { binary, lines, append });
        return;
    case TypeId::Object:
        if (port_is_native(destination)) {
            std::string bytes = port_bytes_of(value);
            // /part cuts only when it is not negative and shorter than the bytes: /part 3 on
            // "hello" sends "hel".
            if (has_part && part >= 0 && uint64_t(part) < bytes.size())
                bytes.resize(size_t(part));
            port_write(destination, bytes);
            return;
        }
        [[fallthrough]];
    case TypeId::Block: {
        if (destination.type == TypeId::Object && !destination.context)
            break;
        PortSpec spec = port_spec_from(destination);
        Value target;
        switch (route_of(spec, target)) {
        case SpecRoute::Url:
            result = write_url(target, value, UrlRequest { binary, lines, append });
            return;
        case SpecRoute::File:
            file_write_whole(target, value, options);
            return;
        case SpecRoute::Native:
            break;
        }
        // Unlike read, a failed open answers none instead of raising, and /part is not applied to
        // a port opened from a spec.
        PortOpenFlags flags;
        flags.write = true;
        flags.lines = lines;
        Value port = open_port_from_spec(spec, flags);
        if (!port_is_native(port)) {
            result = make_none();
            return;
        }
        port_write(port, port_bytes_of(value));
        port_close(port);
        return;
    }
    default:
        break;
    }
    error_raise_arg("write", "destination", "port! file! url! block!");
}

// query target /clear: false for a network port, none for anything else.
void native_query(Value& result, Args args)
{
    const Value& target = args[0];
    // Only TCP and UDP ports set result.
    PortKind kind = port_is_native(target) ? port_kind_of(target) : PortKind::None;
    if (kind == PortKind::Tcp || kind == PortKind::Udp)
        result = make_logic(false);
}

// wait value /all: times, ports, blocks of both; windows are served meanwhile.
void native_wait(Value& result, Args args)
{
    const Value& value = args[0];
    bool all = args.given(1);
    // No argument, none or unset handles pending events once.
    if (args.count() < 1 || is_none(value) || is_unset(value)) {
        port_pump(0);
        return;
    }
    if (is_time_value(value)) {
        int64_t ms = milliseconds_of(value);
        // Zero and negative times return without pumping.
        if (ms > 0)
            port_pump(int(ms));
        return;
    }
    // A single native port is waited on with no limit; its timeout word is still copied into the
    // record first.
    if (port_is_native(value)) {
        PortSys& sys = *port_sys_of(value);
        port_timeout_refresh(value, sys);
        wait_for_ports({ value }, -1);
        call_awake(value);
        result = value;
        return;
    }
    // A port object that is not native: a positive integer state, as sound_insert stores, is
    // pumped for that many ms, and a sound port then waits for its device.
    if (value_is_port(value)) {
        const Value* state = port_field(value, words::state);
        if (state && state->type == TypeId::Integer && state->integer > 0)
            port_pump(int(std::min<int64_t>(state->integer, INT32_MAX)));
        if (port_is_sound(value) && port_object_hooks().sound_wait)
            port_object_hooks().sound_wait(value);
        return;
    }
    if (value.type == TypeId::Block)
        wait_block(result, value, all);
}

// read-io port buffer length: appends at most length bytes; answers the count.
void native_read_io(Value& result, Args args)
{
    const Value& port = args[0];
    const Value& buffer = args[1];
    const Value& length = args[2];
    result = make_integer(0);
    // Only a string or binary buffer with a series and a positive integer length qualify; anything
    // else answers 0 without raising.
    bool qualifies = port_is_native(port)
        && (buffer.type == TypeId::String || buffer.type == TypeId::Binary) && buffer.series
        && length.type == TypeId::Integer && length.integer > 0;
    if (!qualifies)
        return;
    PortSys& sys = *port_sys_of(port);
    const PortDriver* driver = port_driver_of(PortKind(sys.kind));
    if (sys.at_end || !driver || !driver->read_io)
        return;
    port_timeout_refresh(port, sys);
    // Keeps the buffer below SERIES_MAX_LENGTH - 1; a buffer already at that size reads nothing
    // and answers 0.
    int64_t room = SERIES_MAX_LENGTH - buffer.series->length - 1;
    int64_t wanted = std::min(length.integer, room);
    if (wanted > 0)
        result = make_integer(driver->read_io(port, sys, buffer.series, wanted));
}

// write-io port buffer length: writes at most length bytes of buffer from its position.
void native_write_io(Value& result, Args args)
{
    const Value& port = args[0];
    const Value& buffer = args[1];
    const Value& length = args[2];
    result = make_integer(0);
    bool qualifies = port_is_native(port)
        && (is_any_string(buffer) || buffer.type == TypeId::Binary) && buffer.series
        && length.type == TypeId::Integer && length.integer > 0;
    if (!qualifies)
        return;
    PortSys& sys = *port_sys_of(port);
    const PortDriver* driver = port_driver_of(PortKind(sys.kind));
    if (sys.at_end || !driver || !driver->write_io)
        return;
    // The bytes are cut to the length: 4 on "abcdef" hands "abcd" to the driver; an empty buffer
    // sends nothing and answers 0.
    std::string bytes = text_of(buffer);
    if (uint64_t(length.integer) < bytes.size())
        bytes.resize(size_t(length.integer));
    if (!bytes.empty())
        result = make_integer(driver->write_io(port, sys, bytes));
}

// get-modes port modes: the lines and binary flags of a native port; false for the
// other accepted names.
void native_get_modes(Value& result, Args args)
{
    const Value& port = args[0];
    const Value& modes = args[1];
    // Any modes value that is not a word, a block included, returns without setting result.
    if (modes.type != TypeId::Word && modes.type != TypeId::LitWord)
        return;
    std::string_view name = word_name(modes);
    // Unknown names and ports that are not native raise invalid-arg; accepted names other than
    // lines and binary answer false.
    if (!is_mode_name(name) || !port_is_native(port))
        error_raise("invalid-arg", name);
    const PortSys& sys = *port_sys_of(port);
    if (text_equal_folded(name, "lines"))
        result = make_logic(sys.lines);
    else if (text_equal_folded(name, "binary"))
        result = make_logic(sys.binary);
    else
        result = make_logic(false);
}

// set-modes port modes: names checked first, then flags and socket options set in pairs.
void native_set_modes(Value& result, Args args)
{
    const Value& port = args[0];
    const Value& modes = args[1];
    // A debug trace kept by design (K2_MODES_DEBUG).
    if (port_debug("K2_MODES_DEBUG")) {
        // Ports are objects, but they report as port! wherever a datatype is named.
        std::string a0(value_is_port(port) ? "port!" : type_name(port));
        std::string a1(type_name(modes));
        std::fflush(stdout);
        std::fprintf(
            stderr, "[set-modes] n=%d a0=%s a1=%s\n", args.count(), a0.c_str(), a1.c_str());
    }
    result = make_none();
    // A single word sets nothing: it is only checked, raising for permission names and for any
    // name that is not a mode.
    if (modes.type == TypeId::Word || modes.type == TypeId::LitWord) {
        std::string_view name = word_name(modes);
        if (has_permission_prefix(name) || !is_mode_name(name))
            error_raise("invalid-arg", name);
        return;
    }
    if (modes.type != TypeId::Block)
        return;
    const Series* items = modes.series;
    int32_t from = std::max(modes.index, 0);
    // First pass: every name is checked before any mode is set, so a bad name raises with the port
    // unchanged. Set-words must be mode names, plain words may also be socket options, and
    // permission names are always refused.
    for (int32_t i = from; i < items->length; ++i) {
        const Value& item = items->cells[i];
        std::string_view name = word_name(item);
        if (name.empty())
            continue;
        bool set_word = item.type == TypeId::SetWord;
        if (has_permission_prefix(name) || (set_word && !is_mode_name(name)))
            error_raise("invalid-arg", set_word ? std::string(name) + ":" : std::string(name));
    }
    // Names are checked even for a port that is not native, which then has nothing set.
    if (!port_is_native(port))
        return;
    for (int32_t i = from; i < items->length;) {
        const Value& item = items->cells[i];
        if (item.type != TypeId::Word && item.type != TypeId::SetWord) {
            ++i;
            continue;
        }
        // A value that is a word is looked up in the global context, so `true` and `false` written
        // as words give their values; a missing value or an unknown word counts as none, which is
        // false.
        Value setting = i + 1 < items->length ? items->cells[i + 1] : make_none();
        if (setting.type == TypeId::Word && setting.word.symbol) {
            const Value* found = context_find(global_context, setting.word.symbol);
            setting = found ? *found : make_none();
        }
        set_mode(port, word_name(item), is_truthy(setting));
        // A name and its value take two cells: [lines: true binary: false] sets both, and
        // non-words between pairs are stepped over one at a time.
        i += 2;
    }
}

// first value: a listening port's next connection; any other native port has no first.
void native_port_first(Value& result, Args args)
{
    const Value& value = args[0];
    if (!port_is_native(value)) {
        // Anything that is not a native port takes the ordinary first.
        native_ordinal<1>(result, args);
        return;
    }
    PortSys& sys = *port_sys_of(value);
    const PortDriver* driver = port_driver_of(PortKind(sys.kind));
    // Only a listening TCP port whose driver has first yields a next connection; every other
    // native port raises invalid-action.
    if (sys.kind != int32_t(PortKind::Tcp) || !sys.listening || !driver || !driver->first)
        error_raise("invalid-action", "first");
    // The timeout is refreshed so the accept waits at most that long.
    port_timeout_refresh(value, sys);
    result = driver->first(value, sys);
}

// copy value /part range /deep: a native port answers what it has to read.
void native_port_copy(Value& result, Args args)
{
    const Value& value = args[0];
    if (!port_is_native(value)) {
        native_copy(result, args);
        return;
    }
    // Copying a native port reads it: /part is slot 1 and its range slot 2, counted as read counts
    // its /part; /deep is ignored.
    result = port_read(value, args.given(1), count_of(args[2]));
}

// insert series value ...: a native port writes the value, a mail port sends it, a sound
// port plays it; each answers the port.
void native_port_insert(Value& result, Args args)
{
    const Value& target = args[0];
    const Value& value = args[1];
    // Native ports are tried first, then mail, then sound; anything else is an ordinary insert,
    // which sets its own result. The port cases ignore /part, /only and /dup.
    if (port_is_native(target)) {
        port_write(target, port_bytes_of(value));
    } else if (port_is_mail(target)) {
        mail_insert(target, value);
    } else if (port_is_sound(target)) {
        sound_insert(target, value);
    } else {
        native_insert(result, args);
        return;
    }
    result = target;
}

// length? series: a file port's size (unless it reads directly from disk); 0 for the
// other native ports.
void native_port_length_q(Value& result, Args args)
{
    const Value& value = args[0];
    if (!port_is_native(value)) {
        native_length_q(result, args);
        return;
    }
    const PortSys& sys = *port_sys_of(value);
    bool file = sys.kind == int32_t(PortKind::File);
    // Direct file ports without seek answer 0, the others the size in the record; TCP, UDP and
    // console ports answer 0.
    result = make_integer(file && !(sys.direct && !sys.seek) ? sys.size : 0);
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 42, "first", native_port_first, R"(
        "Returns the first value of a series, or the first component of a scalar."
        value [series! any-path! image! tuple! pair! time! date! object! any-function! struct!]
    )" },
    { 48, "length?", native_port_length_q, R"(
        "Returns the number of values from the current position to the tail, or the number of components or fields."
        series [series! any-path! image! tuple! object! any-function!] "The series, tuple, object or port"
    )" },
    { 61, "insert", native_port_insert, R"(
        "Inserts a value at the current position and returns the series just past it."
        series [series! object!] "The series or port to change"
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
            "The value to insert; a block inserts its values"
        /part "Kept for compatibility; has no effect"
        range [number! series!]
        /only "Inserts a block as one value"
        /dup "Inserts the value several times"
        count [number!] "How many times"
    )" },
    { 64, "copy", native_port_copy, R"(
        "Returns a new copy of a series from its current position, or of an object, or a port's waiting data."
        value [series! object!] "The series, object or port"
        /part "Copies only a number of values, or up to a position"
        range [number! series!] "The count, or the position to stop at"
        /deep "Copies nested series and objects too"
    )" },
    { 208, "read", native_read, R"(
        "Reads a file, a folder, a URL or a port and returns its contents."
        source [file! url! block! object! string!] "The file, folder, URL, port or port spec"
        /binary "Returns a binary instead of a string"
        /string "Returns a string"
        /direct "Reads without buffering the whole source"
        /no-wait "Returns at once with what is available"
        /lines "Returns a block of lines"
        /part "Reads at most a number of bytes"
        size [number!] "How many bytes"
    )" },
    { 209, "write", native_write, R"(
        "Writes a value to a file, a URL or a port; returns the destination."
        destination [file! url! block! object! string!] "The file, URL, port or port spec"
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
            "What to write: a string or binary as it is, anything else molded"
        /binary "Writes the bytes as they are"
        /string "Writes text"
        /direct "Writes without buffering"
        /append "Adds to the end instead of replacing the contents"
        /no-wait "Returns at once"
        /lines "Writes each value of a block as a line"
        /part "Writes at most a number of bytes"
        size [number!] "How many bytes"
    )" },
    { 228, "wait", native_wait, R"(
        "Waits for a time, for ports to be ready, or for the open windows to close, handling events meanwhile."
        value [none! unset! number! time! object! block!] "A time in seconds, a port, or a block of them"
        /all "Returns every ready port in a block"
    )" },
    { 299, "close", native_close, R"(
        "Closes a port and returns none."
        port [object!]
    )" },
    { 300, "read-io", native_read_io, R"(
        "Reads up to a number of bytes from a port into a buffer and returns how many were read."
        port [object!]
        buffer [string! binary!] "The buffer to add the bytes to"
        length [integer!] "The most bytes to read"
    )" },
    { 301, "write-io", native_write_io, R"(
        "Writes up to a number of bytes of a buffer to a port and returns how many were written."
        port [object!]
        buffer [string! binary!] "The bytes to write"
        length [integer!] "The most bytes to write"
    )" },
    { 304, "query", native_query, R"(
        "Returns false for a network port, otherwise none."
        target [object! file! url!]
        /clear "Kept for compatibility; has no effect"
    )" },
    { 311, "get-modes", native_get_modes, R"(
        "Returns a mode of a port, such as whether it reads lines or binaries."
        port [object!]
        modes [word! block!] "The mode's name"
    )" },
    { 312, "set-modes", native_set_modes, R"(
        "Sets modes of a port from a block of names and values; returns none."
        port [object!]
        modes [block! word!] "Names, each followed by its value"
    )" },
};
// clang-format on

} // namespace

extern const NativeRows port_natives = rows;

UrlStat port_url_stat(const Value& url)
{
    // A registered stat handler answers first. Otherwise the whole URL is read as binary: any
    // answer but none means it exists, a binary's length is its size, and any other answer keeps
    // the size -1.
    if (const UrlScheme* scheme = port_url_scheme_of(text_of(url)); scheme && scheme->stat)
        return scheme->stat(url);
    UrlStat entry;
    Value body = read_url(url, UrlRequest { true, false, false });
    entry.exists = body.type != TypeId::None;
    if (body.type == TypeId::Binary)
        entry.size = body.series->length;
    return entry;
}

} // namespace kelpo
