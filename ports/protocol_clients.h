// ports/protocol_clients.h: what the FTP, POP3, IMAP and SMTP clients share: their URLs,
// their connections and the numbered replies of FTP and SMTP (ports/protocol_clients.cpp).
// Owns: the 12 s limit of every client socket, and the rule that no text holding CR, LF
// or NUL goes into a command.
// Uses: ports/net_io.h, ports/port_model.h, core/.
#pragma once

#include "core/value.h"
#include "ports/net_io.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kelpo {

constexpr int PROTOCOL_LIMIT_MS = 12000;
constexpr uint64_t PROTOCOL_BODY_MAX = uint64_t(INT32_MAX); // the largest series

// A client URL taken apart; user, pass and path percent-decoded.
struct ProtocolUrl {
    std::string scheme; // lower case
    std::string user;
    std::string pass;
    std::string host; // an IPv6 literal without its brackets
    int port = 0; // 0 when absent
    std::string path;
    bool has_user_info = false;
};

// False when there is no "://" in the first 16 characters, or no scheme, or no host.
bool protocol_url_parse(std::string_view text, ProtocolUrl& url);

// A connection to [host]:[port] with the client limits, every address family tried,
// each for at most 10 s. False when none connects.
bool protocol_connect(const std::string& host, int port, NetStream& stream);

// A numbered reply: the code of its first line, that line, and every line (each
// followed by LF, at most 4096 bytes) when all lines were asked for.
struct Reply {
    int code = 0;
    std::string text;
    std::string all;
};

// Reads one reply, a multi-line one to its last line.
Reply reply_read(NetStream& stream);
// Reads one reply keeping its lines; it ends at the first line that does not continue.
Reply reply_read_all(NetStream& stream);

// Sends [text] and CR LF, then reads the reply (code 0 when the connection failed).
Reply command(NetStream& stream, std::string_view text);
Reply command_all(NetStream& stream, std::string_view text);

// The bytes a client sends for [value]: a binary from its head, a string from its
// index, anything else molded.
std::string protocol_bytes_of(const Value& value);

} // namespace kelpo
