// ports/protocol_clients.cpp: client URLs, connections and numbered replies.

#include "ports/protocol_clients.h"

#include "core/series.h"
#include "ports/port_model.h"
#include "text/script_files.h"

#include <algorithm>
#include <cctype>

namespace kelpo {

namespace {

// Caps on the decoded URL parts and on the lines reply_read_all keeps; longer input is cut at
// these byte counts, never rejected.
constexpr size_t SCHEME_MAX = 15;
constexpr size_t FIELD_MAX = 255;
constexpr size_t PATH_MAX_LENGTH = 2047;
constexpr size_t REPLY_ALL_MAX = 4096;

// Gives 0 to 15 for a hexadecimal digit in either case, and -1 for anything else; for example 'B'
// gives 11 and 'g' gives -1.
int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// "%" and two hexadecimal digits give one byte; any other "%" stays.
std::string percent_decoded(std::string_view text, size_t limit)
{
    std::string out;
    // Decoding stops once [limit] bytes are out, and the rest of [text] is dropped.
    for (size_t i = 0; i < text.size() && out.size() < limit; ++i) {
        // The second digit is read only when the first was valid, and the i + 2 test keeps text[i
        // + 2] in range, so a "%" too near the end is copied as it is.
        int high = i + 2 < text.size() && text[i] == '%' ? hex_digit(text[i + 1]) : -1;
        int low = high >= 0 ? hex_digit(text[i + 2]) : -1;
        if (high >= 0 && low >= 0) {
            // For example "%2F" gives 2 * 16 + 15 = 47, a slash; i then skips both digits.
            out += char(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Reads the digits at the start of the line, so "250-ok" gives 250 and a line that starts with a
// non-digit gives 0. The cap on each step keeps a long run of digits from overflowing.
int leading_number(std::string_view line)
{
    int64_t number = 0;
    for (size_t i = 0; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i)
        number = std::min<int64_t>(number * 10 + (line[i] - '0'), 999999);
    return int(number);
}

bool continues(std::string_view line)
{
    // A fourth character of '-' marks a line that is followed by more lines of the same reply, as
    // in "250-first" against "250 last"; lines shorter than four never continue.
    return line.size() >= 4 && line[3] == '-';
}

} // namespace

bool protocol_url_parse(std::string_view text, ProtocolUrl& url)
{
    size_t mark = text.find("://");
    // "://" must sit at positions 1 to 15, so the scheme is never empty and never longer than
    // SCHEME_MAX.
    if (mark == std::string_view::npos || mark >= 16 || mark == 0)
        return false;
    url = ProtocolUrl {};
    for (char c : text.substr(0, std::min(mark, SCHEME_MAX)))
        url.scheme += char(std::tolower(static_cast<unsigned char>(c)));
    std::string_view rest = text.substr(mark + 3);
    size_t slash = rest.find('/');
    // The authority runs to the first '/'; the path keeps that slash, and it stays empty when
    // there is no slash.
    std::string_view authority = rest.substr(0, slash);
    if (slash != std::string_view::npos)
        url.path = percent_decoded(rest.substr(slash), PATH_MAX_LENGTH);
    size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
        std::string_view user_part = authority.substr(0, at);
        size_t colon = user_part.find(':');
        url.user = percent_decoded(user_part.substr(0, colon), FIELD_MAX);
        if (colon != std::string_view::npos)
            url.pass = percent_decoded(user_part.substr(colon + 1), FIELD_MAX);
        url.has_user_info = true;
        authority = authority.substr(at + 1);
    }
    std::string_view after;
    // A bracketed host such as "[::1]:21" gives host "::1" and leaves ":21" for the port; a
    // missing ']' fails the parse.
    if (!authority.empty() && authority[0] == '[') {
        size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return false;
        url.host = std::string(authority.substr(1, std::min(close - 1, FIELD_MAX)));
        after = authority.substr(close + 1);
    } else {
        size_t colon = authority.find(':');
        url.host = std::string(authority.substr(0, std::min(colon, FIELD_MAX)));
        after = colon == std::string_view::npos ? std::string_view {} : authority.substr(colon);
    }
    // Non-digits after the colon give port 0, the same as no port.
    if (!after.empty() && after[0] == ':')
        url.port = leading_number(after.substr(1));
    return !url.host.empty();
}

bool protocol_connect(const std::string& host, int port, NetStream& stream)
{
    stream = NetStream {};
    stream.limit_ms = PROTOCOL_LIMIT_MS;
    stream.fd = net_connect(host, port, false, NET_CONNECT_MS);
    return stream.fd >= 0;
}

Reply reply_read(NetStream& stream)
{
    Reply reply;
    if (!stream.read_line(reply.text))
        return reply;
    reply.code = leading_number(reply.text);
    if (!continues(reply.text))
        return reply;
    // Lines in between are discarded: "220-hi", "220-more", "220 ready" give code 220 and text
    // "220-hi".
    std::string code = reply.text.substr(0, 3);
    std::string line;
    while (stream.read_line(line))
        if (line.size() >= 4 && line.compare(0, 3, code) == 0 && line[3] == ' ')
            return reply;
    reply.code = 0; // the connection ended inside the reply
    return reply;
}

Reply reply_read_all(NetStream& stream)
{
    Reply reply;
    std::string line;
    bool first = true;
    while (stream.read_line(line)) {
        if (first) {
            reply.text = line;
            reply.code = leading_number(line);
            first = false;
        }
        // Each line needs one more byte for its LF; a line that does not fit is skipped, though a
        // shorter one after it may still be kept.
        if (reply.all.size() + line.size() + 1 <= REPLY_ALL_MAX)
            reply.all.append(line).append("\n");
        if (!continues(line))
            return reply;
    }
    // The stream ended before a final line, or before any line; the first line may still be in
    // text.
    reply.code = 0;
    return reply;
}

Reply command(NetStream& stream, std::string_view text)
{
    if (!stream.send(std::string(text) + "\r\n"))
        return Reply {};
    return reply_read(stream);
}

Reply command_all(NetStream& stream, std::string_view text)
{
    if (!stream.send(std::string(text) + "\r\n"))
        return Reply {};
    return reply_read_all(stream);
}

std::string protocol_bytes_of(const Value& value)
{
    if (value.type == TypeId::Binary && value.series) {
        // A binary is sent from its head whatever its index, by reading a copy whose index is 0.
        Value whole = value;
        whole.index = 0;
        return text_of(whole);
    }
    if (is_any_string(value))
        return text_of(value);
    return port_bytes_of(value);
}

} // namespace kelpo
