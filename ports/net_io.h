// ports/net_io.h: the descriptor-level network calls that sockets and the protocol
// clients share: bounded connects, sends and receives, address texts, and a buffered
// line reader for text dialogues (ports/net_io.cpp).
// Owns: the rule that no network call blocks without a limit. Every socket is made
// close-on-exec and non-blocking, every send uses MSG_NOSIGNAL, and every wait is poll.
// Uses: nothing but the host's socket calls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <sys/socket.h>

namespace kelpo {

constexpr int NET_CONNECT_MS = 10000; // per address tried
constexpr int NET_SEND_BLOCK_MS = 5000; // per blocked send
constexpr size_t NET_RECEIVE_MAX = size_t(1) << 20; // the most one receive takes

// Connects a stream socket to [host]:[port], trying each address in turn with
// [connect_ms] each; IPv4 addresses only when [ipv4_only]. Answers the connected,
// non-blocking descriptor, or -1.
int net_connect(const std::string& host, int port, bool ipv4_only, int connect_ms);

// True when [fd] is ready for [events] (POLLIN, POLLOUT) within [ms] (negative: no limit).
bool net_wait(int fd, short events, int ms);

// Sends [bytes], waiting at most [block_ms] each time the socket cannot take more.
// Answers how many bytes went out; fewer than asked means the rest could not be sent.
size_t net_send_all(int fd, std::string_view bytes, int block_ms);

// What one receive did.
enum class NetReceive { Data, Closed, TimedOut, Failed };

// One receive of at most [room] bytes (NET_RECEIVE_MAX at most) appended to [out],
// after waiting at most [ms].
NetReceive net_receive(int fd, std::string& out, size_t room, int ms);

// The numeric text and port of an address ("0.0.0.0" and 0 for a family we do not name).
std::string net_address_text(const sockaddr* address);
int net_address_port(const sockaddr* address);

// The local and remote ends of a connected socket.
bool net_local_end(int fd, std::string& text, int& port);
bool net_remote_end(int fd, std::string& text, int& port);

// True when [text] holds CR, LF or NUL: such text never goes into a protocol command.
bool net_text_unsafe(std::string_view text);

// A text dialogue over one connection: lines and exact counts in, whole sends out, each
// bounded by [limit_ms]. The bytes read past a line wait in [pending].
struct NetStream {
    int fd = -1;
    int limit_ms = 12000;
    std::string pending;
    bool failed = false;

    // One line up to LF without its CR LF; lines past [limit] bytes are cut. False when
    // the connection ends (or times out) before any byte.
    bool read_line(std::string& line, size_t limit = 65536);
    // Exactly [count] bytes appended to [out]; false when the connection ends first.
    bool read_exact(std::string& out, size_t count);
    // Everything until the peer closes, appended to [out]; false on an error, a time-out
    // or past [ceiling] bytes.
    bool read_to_end(std::string& out, uint64_t ceiling);
    // Sends [text] whole; false (and failed set) when it cannot.
    bool send(std::string_view text);
    void close();
};

} // namespace kelpo
