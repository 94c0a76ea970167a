// ports/ftp_client.cpp: read, write and dir? of ftp:// URLs: log in, one passive data
// connection per transfer, close.
//
// A URL whose user, password or path holds CR, LF or NUL is refused before anything is
// sent: decoded, such bytes would end the command and start another. The data
// connection goes to the address the control connection reached, whatever address the
// server names, so a server cannot point the client at another host.

#include "ports/ftp_client.h"

#include "core/series.h"
#include "ports/files.h"
#include "ports/port_model.h"
#include "ports/protocol_clients.h"
#include "text/script_files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kelpo {

namespace {

constexpr int FTP_PORT = 21;
constexpr size_t LISTING_LINE_MAX = 2047;

bool fields_safe(const ProtocolUrl& url)
{
    return !net_text_unsafe(url.user) && !net_text_unsafe(url.pass) && !net_text_unsafe(url.path);
}

// Parses the URL and logs in; false (nothing sent) for a URL that cannot be used.
bool ftp_login(const Value& url_value, ProtocolUrl& url, NetStream& control)
{
    if (!protocol_url_parse(text_of(url_value), url) || !fields_safe(url))
        return false;
    if (!protocol_connect(url.host, url.port > 0 ? url.port : FTP_PORT, control))
        return false;
    bool named = url.has_user_info && !url.user.empty();
    bool keyed = url.has_user_info && !url.pass.empty();
    Reply reply = reply_read(control);
    if (reply.code == 220) {
        reply = command(control, "USER " + (named ? url.user : std::string("anonymous")));
        if (reply.code == 331)
            reply = command(control, "PASS " + (keyed ? url.pass : std::string("ftpclient@")));
        if (reply.code == 200 || reply.code == 202 || reply.code == 230)
            return true;
    }
    control.close();
    return false;
}

// A data connection to the control connection's peer on [port].
bool data_connect(NetStream& control, int port, NetStream& data)
{
    std::string host;
    int ignored = 0;
    if (port < 1 || port > 65535 || !net_remote_end(control.fd, host, ignored))
        return false;
    data = NetStream {};
    data.limit_ms = PROTOCOL_LIMIT_MS;
    data.fd = net_connect(host, port, false, NET_CONNECT_MS);
    return data.fd >= 0;
}

// The port of a 227 reply "(h1,h2,h3,h4,p1,p2)"; the address part is not used.
int passive_port(const std::string& text)
{
    size_t open = text.find('(');
    int h[4], p1 = -1, p2 = -1;
    if (open == std::string::npos
        || std::sscanf(
               text.c_str() + open, "(%d,%d,%d,%d,%d,%d)", &h[0], &h[1], &h[2], &h[3], &p1, &p2)
            != 6
        || p1 < 0 || p1 > 255 || p2 < 0 || p2 > 255)
        return -1;
    return p1 * 256 + p2;
}

// The port of a 229 reply: the number between the third and fourth delimiter after "(".
int extended_passive_port(const std::string& text)
{
    size_t open = text.find('(');
    if (open == std::string::npos || open + 1 >= text.size())
        return -1;
    char delimiter = text[open + 1];
    size_t at = open + 1;
    for (int i = 0; i < 2 && at != std::string::npos; ++i)
        at = text.find(delimiter, at + 1);
    if (at == std::string::npos)
        return -1;
    size_t end = text.find(delimiter, at + 1);
    if (end == std::string::npos)
        return -1;
    int port = 0;
    for (size_t i = at + 1; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        port = std::min(port * 10 + (text[i] - '0'), 70000);
    }
    return port > 0 ? port : -1;
}

bool ftp_data_open(NetStream& control, NetStream& data)
{
    Reply reply = command(control, "PASV");
    if (reply.code == 227 && data_connect(control, passive_port(reply.text), data))
        return true;
    reply = command(control, "EPSV");
    return reply.code == 229 && data_connect(control, extended_passive_port(reply.text), data);
}

// Runs [request] and reads its data connection to the end.
bool ftp_transfer_in(NetStream& control, const std::string& request, std::string& bytes)
{
    NetStream data;
    if (!ftp_data_open(control, data))
        return false;
    Reply reply = command(control, request);
    if (reply.code != 125 && reply.code != 150) {
        data.close();
        return false;
    }
    bool whole = data.read_to_end(bytes, PROTOCOL_BODY_MAX);
    data.close();
    reply = reply_read(control);
    return whole && (reply.code == 226 || reply.code == 250);
}

bool is_dot_name(std::string_view name)
{
    return name == "." || name == "..";
}

enum class ListingKind { Machine, Long };

// One line of a listing as a name and whether it is a directory; false to skip it. A
// long listing's name is the rest of the line from its ninth field, as the server wrote
// it (names may hold runs of blanks, tabs and semicolons), up to a link's target.
bool listing_entry(const std::string& line, ListingKind kind, std::string& name, bool& directory)
{
    if (line.rfind("total ", 0) == 0)
        return false;
    if (kind == ListingKind::Machine) {
        size_t mark = line.find("; ");
        if (mark == std::string::npos)
            return false;
        name = line.substr(mark + 2);
        std::string lower(line);
        std::transform(lower.begin(), lower.end(), lower.begin(),
            [](unsigned char c) { return char(std::tolower(c)); });
        directory = lower.find("type=dir") != std::string::npos;
        return !is_dot_name(name);
    }
    if (line[0] != 'd' && line[0] != 'l' && line[0] != '-')
        return false;
    size_t at = 0;
    for (int field = 0; field < 9; ++field) {
        if (field > 0)
            at = line.find_first_of(" \t", at);
        at = at == std::string::npos ? at : line.find_first_not_of(" \t", at);
        if (at == std::string::npos)
            return false;
    }
    name = line.substr(at, LISTING_LINE_MAX);
    // A link's line names its target after " -> ": the name is what comes before.
    if (size_t arrow = name.find(" -> "); line[0] == 'l' && arrow != std::string::npos)
        name.resize(arrow);
    directory = line[0] == 'd';
    return !is_dot_name(name);
}

Value listing_block(const std::string& bytes, ListingKind kind)
{
    Value block = make_block();
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string name;
        bool directory = false;
        if (line.empty() || line.size() > LISTING_LINE_MAX
            || !listing_entry(line, kind, name, directory))
            continue;
        if (directory && (name.empty() || name.back() != '/'))
            name += '/';
        series_append_cell(block.series, make_string_of(TypeId::File, name));
    }
    return block;
}

bool ftp_list(NetStream& control, const std::string& path, Value& block)
{
    command(control, "TYPE A");
    std::string bytes;
    ListingKind kind = ListingKind::Machine;
    if (!ftp_transfer_in(control, "MLSD " + path, bytes)) {
        bytes.clear();
        kind = ListingKind::Long;
        if (!ftp_transfer_in(control, "LIST " + path, bytes))
            return false;
    }
    block = listing_block(bytes, kind);
    return true;
}

Value ftp_read(const Value& url_value, const UrlRequest& request)
{
    ProtocolUrl url;
    NetStream control;
    if (!ftp_login(url_value, url, control))
        return make_none();
    Value result = make_none();
    if (url.path.empty() || url.path.back() == '/') {
        command(control, "TYPE A");
        if (!ftp_list(control, url.path.empty() ? "." : url.path, result))
            result = make_none();
    } else {
        command(control, "TYPE I");
        std::string bytes;
        if (ftp_transfer_in(control, "RETR " + url.path, bytes))
            result = port_shape_bytes(bytes, request.binary, request.lines);
        else if (command(control, "CWD " + url.path).code != 250 || !ftp_list(control, ".", result))
            result = make_none();
    }
    control.close();
    return result;
}

// The bytes a write stores: with /lines the same lines a file would get, each value
// formed on a line of its own.
std::string ftp_bytes_of(const Value& value, const UrlRequest& request)
{
    if (!request.lines)
        return protocol_bytes_of(value);
    FileWriteOptions options;
    options.lines = true;
    return std::string(file_bytes_of(value, options).bytes);
}

Value ftp_write(const Value& url_value, const Value& data_value, const UrlRequest& request)
{
    ProtocolUrl url;
    NetStream control;
    // Checked before logging in: a URL without a path never connects.
    if (!protocol_url_parse(text_of(url_value), url) || url.path.empty())
        return make_none();
    if (!ftp_login(url_value, url, control))
        return make_none();
    bool stored = false;
    NetStream data;
    if (command(control, "TYPE I").code == 200 && ftp_data_open(control, data)) {
        Reply reply = command(control, (request.append ? "APPE " : "STOR ") + url.path);
        if (reply.code == 125 || reply.code == 150) {
            bool sent = data.send(ftp_bytes_of(data_value, request));
            data.close();
            reply = reply_read(control);
            stored = sent && (reply.code == 226 || reply.code == 250);
        }
        data.close();
    }
    control.close();
    return stored ? url_value : make_none();
}

// SIZE (RFC 3659) names a file and its size; a folder answers CWD instead. The root is
// there when the server lets us in.
UrlStat ftp_stat(const Value& url_value)
{
    UrlStat entry;
    ProtocolUrl url;
    NetStream control;
    if (!ftp_login(url_value, url, control))
        return entry;
    if (url.path.empty() || url.path == "/") {
        entry.exists = true;
        control.close();
        return entry;
    }
    command(control, "TYPE I");
    Reply reply = command(control, "SIZE " + url.path);
    if (reply.code == 213) {
        entry.exists = true;
        entry.size = std::strtoll(
            reply.text.c_str() + std::min<size_t>(reply.text.size(), 4), nullptr, 10);
    } else {
        entry.exists = command(control, "CWD " + url.path).code == 250;
    }
    control.close();
    return entry;
}

// DELE for a file, RMD for an empty folder.
bool ftp_remove(const Value& url_value)
{
    ProtocolUrl url;
    NetStream control;
    if (!protocol_url_parse(text_of(url_value), url) || url.path.empty() || url.path == "/")
        return false;
    if (!ftp_login(url_value, url, control))
        return false;
    bool removed = command(control, "DELE " + url.path).code == 250
        || command(control, "RMD " + url.path).code == 250;
    control.close();
    return removed;
}

bool ftp_is_directory(const Value& url_value)
{
    ProtocolUrl url;
    if (protocol_url_parse(text_of(url_value), url) && (url.path.empty() || url.path == "/"))
        return true;
    NetStream control;
    if (!ftp_login(url_value, url, control))
        return false;
    bool directory = command(control, "CWD " + url.path).code == 250;
    control.close();
    return directory;
}

} // namespace

void ftp_client_install()
{
    port_url_scheme_set(
        "ftp", UrlScheme { ftp_read, ftp_write, ftp_is_directory, ftp_stat, ftp_remove });
}

} // namespace kelpo
