// ports/sockets.cpp: TCP and UDP ports (connect, listen, accept, bind, receive, send,
// options) and the dns:// reader.
//
// Sockets stay non-blocking for their whole life and every wait goes through poll, so
// no call hangs past its limit and descriptors above 1024 work. A send that cannot go
// through is an error on the port, never a silent loss.

#include "ports/sockets.h"

#include "core/common_words.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/memory.h"
#include "core/series.h"
#include "core/symbol.h"
#include "ports/net_io.h"
#include "ports/port_model.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kelpo {

namespace {

// The size of an ordinary receive and the most that socket_read_io takes in one call.
constexpr int RECEIVE_CHUNK = 65536;
// Used for a TCP client or a UDP peer given no port; servers and UDP ports without a host default
// to 0, which lets the system pick.
constexpr int DEFAULT_PORT = 80;
constexpr int LISTEN_BACKLOG = 16;
// Used when the port's timeout_ms is zero or negative.
constexpr int READ_FALLBACK_MS = 5000;
constexpr int ACCEPT_FALLBACK_MS = 10000;

// state words of each kind of socket port
constexpr int64_t STATE_CLIENT_FLAGS = 524803;
// The client word goes to connected TCP ports through fill_connected; this one goes to listening
// TCP ports and to every UDP port.
constexpr int64_t STATE_SERVER_FLAGS = 4719107;

// Up to four decimal numbers separated by dots, each modulo 256; anything else 0.0.0.0.
Value address_tuple(std::string_view text)
{
    uint8_t parts[4] = {};
    if (text.find_first_not_of("0123456789.") != std::string_view::npos)
        return make_tuple(0, 0, 0, 0);
    int part = 0;
    unsigned number = 0;
    for (char c : text) {
        if (c == '.') {
            parts[part] = uint8_t(number % 256);
            number = 0;
            // Leaving at the fourth dot keeps parts[part] in range and drops the rest: "1.2.3.4.5"
            // gives 1.2.3.4.
            if (++part == 4)
                break;
        } else {
            // Reducing at each digit gives the same result as reducing the whole number: "300"
            // steps 3, 30, 44.
            number = (number * 10 + unsigned(c - '0')) % 256;
        }
    }
    // The number after the last dot fills its slot, and parts that are not given stay 0: "10.1"
    // gives 10.1.0.0.
    if (part < 4)
        parts[part] = uint8_t(number % 256);
    return make_tuple(parts[0], parts[1], parts[2], parts[3]);
}

void copy_address(char (&field)[64], const std::string& text)
{
    // Text longer than 63 bytes is cut, and the field always ends in a NUL.
    std::snprintf(field, sizeof field, "%s", text.c_str());
}

void set_integer(const Value& port, Symbol* word, int64_t number)
{
    port_set_field(port, word, make_integer(number));
}

// A passive IPv4 socket of [socktype] bound to [port]; -1 when none binds.
int bind_local(int socktype, int port, bool listening)
{
    // With no host and AI_PASSIVE the socket binds the IPv4 wildcard address; port 0 lets the
    // system pick.
    addrinfo hints {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = socktype;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    if (getaddrinfo(nullptr, std::to_string(port).c_str(), &hints, &found) != 0)
        return -1;
    int fd = -1;
    // Each candidate is tried until one binds (and listens when asked); a failed one is closed so
    // no descriptor leaks.
    for (addrinfo* address = found; address && fd < 0; address = address->ai_next) {
        fd = socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
            address->ai_protocol);
        if (fd < 0)
            continue;
        int on = 1;
        // Set before bind so that a port still held by recently closed connections can be bound
        // again.
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        bool ok = bind(fd, address->ai_addr, address->ai_addrlen) == 0
            && (!listening || listen(fd, LISTEN_BACKLOG) == 0);
        if (!ok) {
            close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    return fd;
}

// The words and record of a connected TCP port (a client or an accepted connection).
void fill_connected(const Value& port, PortSys& sys, int fd)
{
    sys.socket = fd;
    sys.tcp_connected = 1;
    std::string local = "0.0.0.0", remote = "0.0.0.0";
    int local_port = 0, remote_port = 0;
    net_local_end(fd, local, local_port);
    net_remote_end(fd, remote, remote_port);
    copy_address(sys.local_address, local);
    copy_address(sys.remote_address, remote);
    // port_id and remote_port both take the peer's port, and host takes the peer's address as a
    // tuple.
    set_integer(port, words::port_id, remote_port);
    set_integer(port, words::remote_port, remote_port);
    set_integer(port, words::local_port, local_port);
    port_set_field(port, words::local_ip, address_tuple(local));
    port_set_field(port, words::remote_ip, address_tuple(remote));
    port_set_field(port, words::host, address_tuple(remote));
    port_state_new(port, STATE_CLIENT_FLAGS, 3, "\r\n", 0);
}

// ---- receiving ---------------------------------------------------------------------

int read_limit_ms(const PortSys& sys)
{
    return sys.timeout_ms > 0 ? sys.timeout_ms : READ_FALLBACK_MS;
}

// Takes up to [count] bytes from the front of the read-ahead buffer.
std::string take_buffered(PortSys& sys, int64_t count)
{
    // A negative count takes nothing, and one larger than the buffer takes all of it. The memmove
    // keeps the remaining bytes at the front, so the buffer always starts at offset 0.
    size_t taken = size_t(std::clamp<int64_t>(count, 0, sys.buffer_length));
    std::string bytes(reinterpret_cast<const char*>(sys.buffer), taken);
    std::memmove(sys.buffer, sys.buffer + taken, size_t(sys.buffer_length) - taken);
    sys.buffer_length -= int32_t(taken);
    return bytes;
}

// Keeps [bytes] in the read-ahead buffer, after what it already holds.
void keep_surplus(PortSys& sys, std::string_view bytes)
{
    int64_t needed = int64_t(sys.buffer_length) + int64_t(bytes.size());
    if (needed > sys.buffer_capacity) {
        // Capacity starts at 4096 or more and doubles until it fits: holding 3000 bytes and given
        // 5000, it grows from 4096 to 8192.
        int64_t capacity = std::max<int64_t>(sys.buffer_capacity, 4096);
        while (capacity < needed)
            capacity *= 2;
        auto* grown = static_cast<uint8_t*>(memory_alloc_atomic(size_t(capacity)));
        if (sys.buffer_length > 0)
            std::memcpy(grown, sys.buffer, size_t(sys.buffer_length));
        sys.buffer = grown;
        sys.buffer_capacity = int32_t(capacity);
    }
    std::memcpy(sys.buffer + sys.buffer_length, bytes.data(), bytes.size());
    sys.buffer_length = int32_t(needed);
}

// One receive into [bytes]. A TCP peer that closed (or a broken connection) puts the
// port at its end; an empty datagram is an empty read, and a failed UDP receive leaves
// the port open for the next datagram.
NetReceive receive_some(PortSys& sys, std::string& bytes, size_t room)
{
    NetReceive what = net_receive(sys.socket, bytes, room, read_limit_ms(sys));
    bool tcp = sys.kind == int32_t(PortKind::Tcp);
    if (tcp && (what == NetReceive::Closed || what == NetReceive::Failed))
        sys.at_end = 1;
    // For UDP a Closed result is the empty datagram, turned into an empty read.
    if (!tcp && what == NetReceive::Closed)
        return NetReceive::Data;
    return what;
}

Value socket_read(const Value&, PortSys& sys, bool has_part, int64_t part)
{
    // A closed port reads none; a /part of 0 reads an empty value without touching the socket.
    if (sys.socket < 0)
        return make_none();
    // A negative count asks for everything there is, as for files.
    bool limited = has_part && part >= 0;
    if (limited && part == 0)
        return port_shape_bytes({}, sys.binary, sys.lines);
    if (sys.buffer_length > 0) {
        // Bytes held from an earlier read are served first, without a receive, even when fewer
        // than asked: with 10 bytes held and /part 100, the read answers those 10.
        std::string bytes = take_buffered(sys, limited ? part : sys.buffer_length);
        return port_shape_bytes(bytes, sys.binary, sys.lines);
    }
    // A large /part is taken in one receive when that much has arrived.
    size_t room = limited ? size_t(std::clamp<int64_t>(part, RECEIVE_CHUNK, NET_RECEIVE_MAX))
                          : RECEIVE_CHUNK;
    std::string bytes;
    switch (receive_some(sys, bytes, room)) {
    case NetReceive::Data:
        break;
    // When nothing arrives in time, a read with /part answers none and one without /part raises
    // "no-data".
    case NetReceive::TimedOut:
        if (has_part)
            return make_none();
        error_raise("no-data");
    default:
        return make_none();
    }
    // With /part 10 and 100 bytes received, 10 are answered and the other 90 wait in the
    // read-ahead buffer.
    if (limited && uint64_t(part) < bytes.size()) {
        keep_surplus(sys, std::string_view(bytes).substr(size_t(part)));
        bytes.resize(size_t(part));
    }
    return port_shape_bytes(bytes, sys.binary, sys.lines);
}

int64_t socket_read_io(const Value&, PortSys& sys, Series* buffer, int64_t length)
{
    if (sys.socket < 0)
        return 0;
    // Held bytes come first; it answers 0 both for a closed port and when a receive brings no
    // data.
    int64_t wanted = std::min<int64_t>(length, RECEIVE_CHUNK);
    std::string bytes;
    if (sys.buffer_length > 0)
        bytes = take_buffered(sys, wanted);
    else if (receive_some(sys, bytes, size_t(wanted)) != NetReceive::Data)
        return 0;
    series_append_bytes(buffer, bytes.data(), bytes.size());
    return int64_t(bytes.size());
}

// ---- sending -----------------------------------------------------------------------

// Hands [bytes] to the socket; answers how many went.
size_t send_bytes(PortSys& sys, std::string_view bytes)
{
    if (sys.socket < 0)
        return 0;
    // TCP hands the whole buffer to net_send_all. UDP needs a resolved peer, so a port without one
    // sends nothing.
    if (sys.kind == int32_t(PortKind::Tcp))
        return net_send_all(sys.socket, bytes, NET_SEND_BLOCK_MS);
    if (!sys.peer_set || sys.peer_address_length <= 0)
        return 0;
    const auto* peer = reinterpret_cast<const sockaddr*>(sys.peer_address);
    for (;;) {
        ssize_t sent = sendto(sys.socket, bytes.data(), bytes.size(), MSG_NOSIGNAL, peer,
            socklen_t(sys.peer_address_length));
        if (sent >= 0)
            return size_t(sent);
        // An interrupted call is retried at once, and a full buffer waits for POLLOUT up to
        // NET_SEND_BLOCK_MS before trying again; any other error answers 0.
        if (errno == EINTR)
            continue;
        if ((errno != EAGAIN && errno != EWOULDBLOCK)
            || !net_wait(sys.socket, POLLOUT, NET_SEND_BLOCK_MS))
            return 0;
    }
}

void socket_write(const Value& port, PortSys& sys, std::string_view given)
{
    std::string with_line_end;
    std::string_view bytes = given;
    // In lines mode a write not ending in LF gets CR LF, so an empty write sends "\r\n".
    if (sys.lines && (bytes.empty() || bytes.back() != '\n')) {
        with_line_end.assign(given).append("\r\n");
        bytes = with_line_end;
    }
    // Taken before the send, because only a UDP port opened without a host may send short
    // silently.
    bool udp_without_peer = sys.kind == int32_t(PortKind::Udp) && !sys.peer_set;
    size_t sent = send_bytes(sys, bytes);
    Value* state = port_field(port, words::state);
    // outBuffer holds only the bytes that went, which can be fewer than were written.
    if (state && state->type == TypeId::Object)
        context_set(state->context, "outBuffer", make_binary(bytes.data(), sent));
    // A UDP port opened without a host has no one to send to; that is not a failure.
    if (sent < bytes.size() && !udp_without_peer)
        error_raise("cannot-send", sys.remote_address);
}

int64_t socket_write_io(const Value&, PortSys& sys, std::string_view bytes)
{
    return int64_t(send_bytes(sys, bytes));
}

// ---- the rest of the driver ----------------------------------------------------------

void socket_close(const Value&, PortSys& sys)
{
    if (sys.socket >= 0)
        close(sys.socket);
    // Setting -1 makes a second close do nothing, and later reads and writes on the port see a
    // closed socket.
    sys.socket = -1;
    sys.tcp_connected = 0;
}

Value socket_accept(const Value&, PortSys& sys)
{
    if (sys.socket < 0)
        return make_none();
    // Waits up to the port's timeout, or 10 s, and answers none on a timeout or a failed accept.
    int limit = sys.timeout_ms > 0 ? sys.timeout_ms : ACCEPT_FALLBACK_MS;
    if (!net_wait(sys.socket, POLLIN, limit))
        return make_none();
    int fd = accept4(sys.socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0)
        return make_none();
    Value port = port_object_new(PortKind::Tcp);
    PortSys& accepted = *port_sys_of(port);
    // The new port takes binary and lines mode from the listener; its other fields come from
    // fill_connected.
    accepted.binary = sys.binary;
    accepted.lines = sys.lines;
    fill_connected(port, accepted, fd);
    return port;
}

int socket_wait_handle(const PortSys& sys)
{
    return sys.socket;
}

void socket_set_option(PortSys& sys, std::string_view name, bool on)
{
    // A closed port and any unknown option name are passed over without an error.
    if (sys.socket < 0)
        return;
    int value = on ? 1 : 0;
    if (name == "broadcast")
        setsockopt(sys.socket, SOL_SOCKET, SO_BROADCAST, &value, sizeof value);
    else if (name == "no-delay")
        setsockopt(sys.socket, IPPROTO_TCP, TCP_NODELAY, &value, sizeof value);
    else if (name == "keep-alive")
        setsockopt(sys.socket, SOL_SOCKET, SO_KEEPALIVE, &value, sizeof value);
    else if (name == "reuse-addr")
        setsockopt(sys.socket, SOL_SOCKET, SO_REUSEADDR, &value, sizeof value);
}

// The entries are positional, so they must follow the order of PortDriver's members.
const PortDriver socket_driver = {
    socket_read,
    socket_write,
    socket_read_io,
    socket_write_io,
    socket_close,
    socket_accept,
    socket_wait_handle,
    socket_set_option,
};

// ---- opening -------------------------------------------------------------------------

// What every socket port starts with: its flags, the host tuple, user and pass.
Value new_socket_port(PortKind kind, const PortSpec& spec, const PortOpenFlags& flags)
{
    Value port = port_object_new(kind);
    PortSys& sys = *port_sys_of(port);
    sys.binary = flags.binary;
    sys.lines = flags.lines;
    // host shows the tuple form of the spec's host text, so a named host shows 0.0.0.0.
    port_set_field(port, words::host, address_tuple(spec.host));
    if (spec.user_given)
        port_set_field(port, words::user, make_string(spec.user));
    if (spec.pass_given)
        port_set_field(port, words::pass, make_string(spec.pass));
    return port;
}

int port_number_of(const PortSpec& spec, int fallback)
{
    // A given port is clamped, so 70000 becomes 65535 and -5 becomes 0.
    return spec.port_given ? int(std::clamp<int64_t>(spec.port_id, 0, 65535)) : fallback;
}

Value open_tcp_client(const PortSpec& spec, const PortOpenFlags& flags)
{
    int fd = net_connect(spec.host, port_number_of(spec, DEFAULT_PORT), true, NET_CONNECT_MS);
    if (fd < 0)
        error_raise("cannot-connect", spec.host);
    Value port = new_socket_port(PortKind::Tcp, spec, flags);
    fill_connected(port, *port_sys_of(port), fd);
    return port;
}

Value open_tcp_server(const PortSpec& spec, const PortOpenFlags& flags)
{
    int fd = bind_local(SOCK_STREAM, port_number_of(spec, 0), true);
    if (fd < 0)
        error_raise("cannot-open", spec.host);
    Value port = new_socket_port(PortKind::Tcp, spec, flags);
    PortSys& sys = *port_sys_of(port);
    sys.socket = fd;
    sys.listening = 1;
    // Without a given port the system picks one; the script learns which.
    std::string local = "0.0.0.0";
    int local_port = 0;
    net_local_end(fd, local, local_port);
    copy_address(sys.local_address, local);
    set_integer(port, words::port_id, local_port);
    set_integer(port, words::local_port, local_port);
    port_set_field(port, words::local_ip, make_tuple(0, 0, 0, 0));
    port_state_new(port, STATE_SERVER_FLAGS, 6, "\n", 0);
    return port;
}

Value open_tcp(const PortSpec& spec, const PortOpenFlags& flags)
{
    // A spec without a host listens, and one with a host connects.
    return spec.host.empty() ? open_tcp_server(spec, flags) : open_tcp_client(spec, flags);
}

// The peer of a UDP port with a host: the first IPv4 address of the host.
void resolve_peer(PortSys& sys, const std::string& host, int port)
{
    // Raised before resolving, so when the host does not resolve socket_write raises "cannot-send"
    // on a short send instead of treating the port as one opened without a host.
    sys.peer_set = 1;
    addrinfo hints {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return;
    // The address is kept only when it fits in peer_address.
    if (found && found->ai_addrlen <= sizeof sys.peer_address) {
        std::memcpy(sys.peer_address, found->ai_addr, found->ai_addrlen);
        sys.peer_address_length = int32_t(found->ai_addrlen);
        copy_address(sys.remote_address, net_address_text(found->ai_addr));
    }
    freeaddrinfo(found);
}

Value open_udp(const PortSpec& spec, const PortOpenFlags& flags)
{
    bool has_peer = !spec.host.empty();
    // With a host, the local end takes a port the system picks and the spec's port names the peer;
    // without a host, the spec's port is the local one.
    int fd = bind_local(SOCK_DGRAM, has_peer ? 0 : port_number_of(spec, 0), false);
    if (fd < 0)
        error_raise("cannot-open");
    Value port = new_socket_port(PortKind::Udp, spec, flags);
    PortSys& sys = *port_sys_of(port);
    sys.socket = fd;
    std::string local = "0.0.0.0";
    int local_port = 0;
    net_local_end(fd, local, local_port);
    copy_address(sys.local_address, local);
    set_integer(port, words::local_port, local_port);
    if (has_peer) {
        int peer_port = port_number_of(spec, DEFAULT_PORT);
        resolve_peer(sys, spec.host, peer_port);
        set_integer(port, words::port_id, peer_port);
        set_integer(port, words::remote_port, peer_port);
        port_set_field(port, words::remote_ip, address_tuple(spec.host));
        port_set_field(port, words::local_ip, make_tuple(0, 0, 0, 0));
    } else {
        set_integer(port, words::port_id, local_port);
        port_set_field(port, words::local_ip, address_tuple(local));
    }
    port_state_new(port, STATE_SERVER_FLAGS, 4, "\n", 0);
    return port;
}

// ---- dns:// ----------------------------------------------------------------------------

// The first address of [name] as numeric text, or empty.
std::string resolve_name(const std::string& name, int family)
{
    addrinfo hints {};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || !found)
        return {};
    // NI_NUMERICHOST gives the address as digits and never looks up a name; a failure in either
    // call gives empty text.
    char text[NI_MAXHOST] = "";
    int status = getnameinfo(
        found->ai_addr, found->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
    freeaddrinfo(found);
    return status == 0 ? text : std::string {};
}

Value read_dns(const Value& url, const UrlRequest&)
{
    PortSpec spec = port_spec_from(url);
    if (spec.host.empty()) {
        // The array starts zeroed and one byte is held back, so the name ends in a NUL even when
        // gethostname cuts it.
        char name[512] = "";
        if (gethostname(name, sizeof name - 1) != 0)
            return make_none();
        return make_string(name);
    }
    // IPv4 is tried first; a name with only IPv6 addresses still resolves on the second try, with
    // any family.
    std::string address = resolve_name(spec.host, AF_INET);
    if (address.empty())
        address = resolve_name(spec.host, AF_UNSPEC);
    return address.empty() ? make_none() : make_string(address);
}

} // namespace

void sockets_install()
{
    port_driver_set(PortKind::Tcp, &socket_driver);
    port_driver_set(PortKind::Udp, &socket_driver);
    port_scheme_set_opener("tcp", open_tcp);
    port_scheme_set_opener("udp", open_udp);
    port_url_scheme_set("dns", UrlScheme { read_dns, nullptr, nullptr, nullptr, nullptr });
}

} // namespace kelpo
