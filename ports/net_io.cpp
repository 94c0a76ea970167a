// ports/net_io.cpp: bounded connects, sends and receives over POSIX sockets.

#include "ports/net_io.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kelpo {

namespace {

using Clock = std::chrono::steady_clock;

int milliseconds_left(Clock::time_point end)
{
    // Rounds down to whole milliseconds and clamps a passed deadline to 0, so poll gets a zero
    // wait rather than a negative one, which it would take as no limit.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// A non-blocking connect of one address, finished within [connect_ms].
int connect_one(const addrinfo& address, int connect_ms)
{
    // The socket is made non-blocking before connect, so connect answers at once and the wait
    // below enforces [connect_ms].
    int fd = socket(
        address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0)
        return -1;
    // A connect can finish at once, so no wait is needed then.
    if (connect(fd, address.ai_addr, address.ai_addrlen) == 0)
        return fd;
    // POLLOUT comes on failure as well as success, so SO_ERROR decides: a refused connect shows as
    // a nonzero pending error and the descriptor is closed.
    if (errno == EINPROGRESS && net_wait(fd, POLLOUT, connect_ms)) {
        int pending = 0;
        socklen_t length = sizeof pending;
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &pending, &length) == 0 && pending == 0)
            return fd;
    }
    ::close(fd);
    return -1;
}

} // namespace

int net_connect(const std::string& host, int port, bool ipv4_only, int connect_ms)
{
    // Rejects an empty host or a port outside 1..65535 before any lookup is made.
    if (host.empty() || port < 1 || port > 65535)
        return -1;
    addrinfo hints {};
    hints.ai_family = ipv4_only ? AF_INET : AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return -1;
    int fd = -1;
    // Tries the addresses in the resolver's order and stops at the first descriptor that connects;
    // each try gets its own full [connect_ms].
    for (addrinfo* address = found; address && fd < 0; address = address->ai_next)
        fd = connect_one(*address, connect_ms);
    freeaddrinfo(found);
    return fd;
}

bool net_wait(int fd, short events, int ms)
{
    // The deadline is fixed once, so a retry after EINTR waits only for the time left: with ms
    // 5000 and a signal at 3000, the next poll gets about 2000.
    Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms > 0 ? ms : 0);
    for (;;) {
        pollfd entry { fd, events, 0 };
        int limit = ms < 0 ? -1 : milliseconds_left(end);
        int ready = poll(&entry, 1, limit);
        if (ready > 0)
            return true;
        // A time-out and any error other than EINTR both answer false; callers cannot tell them
        // apart.
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

size_t net_send_all(int fd, std::string_view bytes, int block_ms)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL makes a closed peer give an error rather than SIGPIPE.
        ssize_t count = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count > 0) {
            sent += size_t(count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        // Only a full socket buffer is waited out; a zero count or any other error ends the loop
        // with a short count.
        bool blocked = count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        if (!blocked || !net_wait(fd, POLLOUT, block_ms))
            break;
    }
    return sent;
}

NetReceive net_receive(int fd, std::string& out, size_t room, int ms)
{
    if (!net_wait(fd, POLLIN, ms))
        return NetReceive::TimedOut;
    // One buffer for every receive: growing [out] first would clear bytes never used.
    static char buffer[NET_RECEIVE_MAX];
    room = std::min(room, sizeof buffer);
    for (;;) {
        ssize_t count = recv(fd, buffer, room, 0);
        if (count > 0) {
            out.append(buffer, size_t(count));
            return NetReceive::Data;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count == 0)
            return NetReceive::Closed;
        // Readable but nothing there (a datagram dropped after its checksum): no data yet.
        return (errno == EAGAIN || errno == EWOULDBLOCK) ? NetReceive::TimedOut
                                                         : NetReceive::Failed;
    }
}

std::string net_address_text(const sockaddr* address)
{
    char text[64] = "0.0.0.0";
    if (address->sa_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(address);
        const auto* b = reinterpret_cast<const uint8_t*>(&in->sin_addr);
        std::snprintf(text, sizeof text, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
    } else if (address->sa_family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(address);
        const uint8_t* b = in6->sin6_addr.s6_addr;
        // Prints all eight groups without shortening, so the loopback address reads
        // "0:0:0:0:0:0:0:1".
        std::snprintf(text, sizeof text, "%x:%x:%x:%x:%x:%x:%x:%x", b[0] << 8 | b[1],
            b[2] << 8 | b[3], b[4] << 8 | b[5], b[6] << 8 | b[7], b[8] << 8 | b[9],
            b[10] << 8 | b[11], b[12] << 8 | b[13], b[14] << 8 | b[15]);
    }
    return text;
}

int net_address_port(const sockaddr* address)
{
    if (address->sa_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in*>(address)->sin_port);
    if (address->sa_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6*>(address)->sin6_port);
    return 0;
}

bool net_local_end(int fd, std::string& text, int& port)
{
    sockaddr_storage address {};
    socklen_t length = sizeof address;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return false;
    text = net_address_text(reinterpret_cast<sockaddr*>(&address));
    port = net_address_port(reinterpret_cast<sockaddr*>(&address));
    return true;
}

bool net_remote_end(int fd, std::string& text, int& port)
{
    sockaddr_storage address {};
    socklen_t length = sizeof address;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return false;
    text = net_address_text(reinterpret_cast<sockaddr*>(&address));
    port = net_address_port(reinterpret_cast<sockaddr*>(&address));
    return true;
}

bool net_text_unsafe(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// ---- NetStream ---------------------------------------------------------------------

bool NetStream::read_line(std::string& line, size_t limit)
{
    line.clear();
    bool got_any = false;
    for (;;) {
        size_t newline = pending.find('\n');
        if (newline != std::string::npos) {
            // Appends only what still fits under [limit] and drops the rest of the line while
            // consuming it: with limit 10, 8 bytes already kept and LF at 5, two bytes are kept.
            line.append(pending, 0, std::min(newline, limit - std::min(limit, line.size())));
            pending.erase(0, newline + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return true;
        }
        // A partial line with no LF yet is moved into [line], so it is kept when the connection
        // ends before its LF.
        if (!pending.empty()) {
            got_any = true;
            line.append(pending, 0, limit - std::min(limit, line.size()));
            pending.clear();
        }
        // Once failed, no further receive is tried, so later calls answer only from what was
        // already buffered.
        if (failed)
            return got_any;
        // A time-out counts as an end: it sets failed just as a close does.
        NetReceive what = net_receive(fd, pending, 16384, limit_ms);
        if (what != NetReceive::Data) {
            failed = true;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return got_any;
        }
    }
}

bool NetStream::read_exact(std::string& out, size_t count)
{
    // Receives until [count] bytes are buffered or the stream fails; short data leaves [pending]
    // as it was for a later read.
    while (pending.size() < count && !failed)
        if (net_receive(fd, pending, 65536, limit_ms) != NetReceive::Data)
            failed = true;
    if (pending.size() < count)
        return false;
    out.append(pending, 0, count);
    pending.erase(0, count);
    return true;
}

bool NetStream::read_to_end(std::string& out, uint64_t ceiling)
{
    out += pending;
    pending.clear();
    for (;;) {
        // The ceiling is checked before each receive, which can take up to 65536 bytes, so [out]
        // may pass [ceiling] by less than that before false is answered.
        if (uint64_t(out.size()) > ceiling)
            return false;
        switch (net_receive(fd, out, 65536, limit_ms)) {
        case NetReceive::Data:
            continue;
        case NetReceive::Closed:
            return uint64_t(out.size()) <= ceiling;
        default:
            failed = true;
            return false;
        }
    }
}

bool NetStream::send(std::string_view text)
{
    if (failed || fd < 0)
        return false;
    // A short send marks the stream failed, so every later send is refused without touching the
    // socket.
    if (net_send_all(fd, text, limit_ms) != text.size())
        failed = true;
    return !failed;
}

void NetStream::close()
{
    if (fd >= 0)
        ::close(fd);
    // Resetting to -1 makes a second close harmless and makes send refuse.
    fd = -1;
}

} // namespace kelpo
