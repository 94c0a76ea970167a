// ports/mail_clients.cpp: read of pop:// and imap:// mailboxes, and SMTP sending through
// mail ports.
//
// Users, passwords, mailboxes, senders and recipients holding CR, LF or NUL are refused
// before anything is sent, so no text of a script can add a command. A message body
// goes out with every line ended by CR LF (a lone CR ends a line too) and dot-stuffed.

#include "ports/mail_clients.h"

#include "core/common_words.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/series.h"
#include "core/symbol.h"
#include "ports/port_model.h"
#include "ports/protocol_clients.h"
#include "text/script_files.h"

#include <algorithm>
#include <map>
#include <openssl/evp.h>
#include <unistd.h>
#include <vector>

namespace kelpo {

namespace {

constexpr int POP3_PORT = 110;
constexpr int IMAP_PORT = 143;
constexpr int SMTP_PORT = 25;
constexpr int POP3_MESSAGES_MAX = 2000;
constexpr int64_t IMAP_LITERAL_MAX = 33554431;
constexpr size_t IMAP_QUOTED_MAX = 600;
constexpr size_t IMAP_MAILBOX_MAX = 1200;
constexpr size_t BASE64_INPUT_MAX = 1533;

// True when [text] begins with [prefix]; substr clamps, so a text shorter than the prefix compares
// unequal and gives false.
bool starts_with(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// A client URL with a user, whose fields are safe to send.
bool mail_url(const Value& url_value, ProtocolUrl& url)
{
    // Refuses a URL without user info or with an empty user, so a POP or IMAP read never connects
    // without naming someone.
    return protocol_url_parse(text_of(url_value), url) && url.has_user_info && !url.user.empty()
        && !net_text_unsafe(url.user) && !net_text_unsafe(url.pass) && !net_text_unsafe(url.path);
}

// ---- POP3 --------------------------------------------------------------------------

bool pop_ok(NetStream& stream, std::string_view request)
{
    // An empty request sends nothing and only reads, which is how the greeting is checked; only
    // the first line counts, and it must begin with "+OK" exactly.
    if (!request.empty() && !stream.send(std::string(request) + "\r\n"))
        return false;
    std::string line;
    return stream.read_line(line) && starts_with(line, "+OK");
}

// One message after a +OK to RETR: lines up to ".", a leading dot taken off each.
bool pop_message(NetStream& stream, std::string& text, uint64_t& total)
{
    // [total] runs across every message of the mailbox, each line adding its length plus one for
    // its newline, so the limit bounds the whole read. Example: lines "a", "..b", "." give
    // "a\n.b", with no newline after the last line.
    std::string line;
    bool first = true;
    while (stream.read_line(line)) {
        if (line == ".")
            return true;
        if (!line.empty() && line[0] == '.')
            line.erase(0, 1);
        total += line.size() + 1;
        if (total > PROTOCOL_BODY_MAX)
            return false;
        if (!first)
            text += '\n';
        text += line;
        first = false;
    }
    // The stream ended before the "." line.
    return false;
}

Value pop_read(const Value& url_value, const UrlRequest&)
{
    ProtocolUrl url;
    NetStream stream;
    if (!mail_url(url_value, url)
        || !protocol_connect(url.host, url.port > 0 ? url.port : POP3_PORT, stream))
        return make_none();
    if (!pop_ok(stream, "") || !pop_ok(stream, "USER " + url.user)
        || !pop_ok(stream, "PASS " + url.pass)) {
        stream.close();
        return make_none();
    }
    // STAT's count is read after "+OK" (" 3 1200" gives 3) and clamped to 0..POP3_MESSAGES_MAX; a
    // refused or unreadable STAT leaves 0 and an empty block.
    int count = 0;
    std::string line;
    if (stream.send("STAT\r\n") && stream.read_line(line) && starts_with(line, "+OK"))
        count = std::clamp(
            std::atoi(line.c_str() + std::min<size_t>(3, line.size())), 0, POP3_MESSAGES_MAX);
    Value block = make_block();
    uint64_t total = 0;
    // A refused RETR skips that message only; a failed stream stops the loop with the messages
    // read so far.
    for (int n = 1; n <= count && !stream.failed; ++n) {
        if (!pop_ok(stream, "RETR " + std::to_string(n)))
            continue;
        std::string text;
        // A message cut short, or one that takes the total past the limit, makes the whole read
        // none.
        if (!pop_message(stream, text, total)) {
            stream.close();
            return make_none();
        }
        series_append_cell(block.series, make_string(text));
    }
    // QUIT's answer is not waited for.
    stream.send("QUIT\r\n");
    stream.close();
    return block;
}

// ---- IMAP --------------------------------------------------------------------------

std::string imap_quoted(std::string_view text, size_t limit)
{
    // Backslash-escapes quotes and backslashes, and stops adding characters once the next one,
    // with the closing quote, would pass [limit]. Example: limit 6 and ab"c give "ab\"" (six
    // bytes); the c is dropped.
    std::string quoted = "\"";
    for (char c : text) {
        size_t width = (c == '"' || c == '\\') ? 2 : 1;
        if (quoted.size() + width + 1 > limit)
            break;
        if (width == 2)
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

bool tagged(std::string_view line, std::string_view tag)
{
    // The tag is matched without regard to case and must be followed by a blank or the line's end,
    // so "a1" does not match "a10 OK".
    if (line.size() < tag.size() || !text_equal_folded(line.substr(0, tag.size()), tag))
        return false;
    return line.size() == tag.size() || line[tag.size()] == ' ';
}

// Sends a tagged command and reads to its tagged answer, which must say OK.
bool imap_ok(NetStream& stream, std::string_view tag, const std::string& request)
{
    if (!stream.send(std::string(tag) + " " + request + "\r\n"))
        return false;
    std::string line;
    // Untagged lines are read past; the tagged line counts as success when it holds " OK"
    // anywhere.
    while (stream.read_line(line))
        if (tagged(line, tag))
            return line.find(" OK") != std::string::npos;
    return false;
}

// The size of a literal announced at the end of a FETCH line, or -1.
int64_t literal_size(const std::string& line)
{
    // Takes the digits after the last '{' of a line naming FETCH, capped at 2^40; "* 1 FETCH
    // (BODY[] {342}" gives 342, and a brace with no digits gives 0.
    size_t open = line.rfind('{');
    if (line.find("FETCH") == std::string::npos || open == std::string::npos)
        return -1;
    int64_t size = 0;
    for (size_t i = open + 1; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
        size = std::min<int64_t>(size * 10 + (line[i] - '0'), INT64_C(1) << 40);
    return size;
}

Value imap_read(const Value& url_value, const UrlRequest&)
{
    ProtocolUrl url;
    NetStream stream;
    if (!mail_url(url_value, url)
        || !protocol_connect(url.host, url.port > 0 ? url.port : IMAP_PORT, stream))
        return make_none();
    // Leading slashes are taken off the path: "/Sent" selects "Sent", and an empty path selects
    // INBOX.
    std::string mailbox
        = url.path.substr(std::min(url.path.find_first_not_of('/'), url.path.size()));
    if (mailbox.empty())
        mailbox = "INBOX";
    std::string line;
    // The greeting must hold "OK"; then login, select, and one FETCH of every message. BODY.PEEK[]
    // fetches without setting the \Seen flag.
    bool ready = stream.read_line(line) && line.find("OK") != std::string::npos
        && imap_ok(stream, "a1",
            "LOGIN " + imap_quoted(url.user, IMAP_QUOTED_MAX) + " "
                + imap_quoted(url.pass, IMAP_QUOTED_MAX))
        && imap_ok(stream, "a2", "SELECT " + imap_quoted(mailbox, IMAP_MAILBOX_MAX))
        && stream.send("a3 FETCH 1:* BODY.PEEK[]\r\n");
    if (!ready) {
        stream.close();
        return make_none();
    }
    Value block = make_block();
    uint64_t total = 0;
    // Lines up to the a3 answer are scanned; those announcing no literal, or an empty one, are
    // skipped.
    while (stream.read_line(line) && !tagged(line, "a3")) {
        int64_t size = literal_size(line);
        if (size < 1)
            continue;
        // The limit is counted over every literal, those left out for size included.
        total += uint64_t(size);
        std::string text;
        if (total > PROTOCOL_BODY_MAX || !stream.read_exact(text, size_t(size))) {
            stream.close();
            return make_none();
        }
        // A message past the literal limit is left out, its bytes read past all the same
        // so that no line of it is taken for an answer of the server.
        if (size <= IMAP_LITERAL_MAX)
            series_append_cell(block.series, make_string(text));
        // Reads past the rest of the FETCH line after the literal, such as its closing
        // parenthesis.
        stream.read_line(line);
    }
    stream.send("a4 LOGOUT\r\n");
    stream.close();
    return block;
}

// ---- SMTP --------------------------------------------------------------------------

// The open SMTP connections by descriptor: `__sock` of a mail port names one.
std::map<int, NetStream>& smtp_connections()
{
    // A session stays open here across inserts into the same port until mail_close removes it.
    static std::map<int, NetStream> connections;
    return connections;
}

std::string base64(std::string_view bytes)
{
    bytes = bytes.substr(0, BASE64_INPUT_MAX);
    // EVP_EncodeBlock also writes a NUL after its output, hence the extra byte; its return value
    // excludes it, so the string is cut to that length. Example: 5 bytes need 4*((5+2)/3) = 8
    // characters plus one.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
        reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    out.resize(size_t(std::max(length, 0)));
    return out;
}

std::string client_name()
{
    char name[256] = "";
    // Passes one byte less than the buffer so the name always ends in the NUL already there;
    // "localhost" stands in when the call fails or the name is empty or holds CR, LF or NUL.
    if (gethostname(name, sizeof name - 1) != 0 || !name[0] || net_text_unsafe(name))
        return "localhost";
    return name;
}

bool smtp_authenticate(NetStream& stream, const std::string& user, const std::string& pass)
{
    // SASL PLAIN: an empty authorisation identity, then user and password, each preceded by NUL. A
    // refusal falls back to AUTH LOGIN, which answers each prompt with 334.
    std::string plain = std::string(1, '\0') + user + std::string(1, '\0') + pass;
    if (command_all(stream, "AUTH PLAIN " + base64(plain)).code == 235)
        return true;
    return command_all(stream, "AUTH LOGIN").code == 334
        && command_all(stream, base64(user)).code == 334
        && command_all(stream, base64(pass)).code == 235;
}

bool smtp_open(const std::string& host, int port, const std::string& user, const std::string& pass,
    bool has_pass, NetStream& stream)
{
    // Port 0 is refused before connecting. EHLO is tried first and HELO only when EHLO is refused.
    if (host.empty() || port == 0 || !protocol_connect(host, port, stream))
        return false;
    bool open = reply_read_all(stream).code == 220;
    if (open) {
        std::string name = client_name();
        open = command_all(stream, "EHLO " + name).code == 250
            || command_all(stream, "HELO " + name).code == 250;
    }
    // Authentication needs a non-empty user and a pass field holding a string; an empty string
    // password still authenticates.
    if (open && !user.empty() && has_pass)
        open = smtp_authenticate(stream, user, pass);
    if (!open)
        stream.close();
    return open;
}

// The message as DATA sends it: lines ended by CR LF, leading dots doubled, the end mark.
std::string smtp_body(std::string_view message)
{
    // CR LF, a lone CR and a lone LF each end one line. Example: "a\r\n.b" becomes
    // "a\r\n..b\r\n.\r\n"; "a\n" gives no extra empty line, and an empty message gives
    // "\r\n.\r\n".
    std::string body;
    size_t start = 0;
    while (start < message.size()) {
        size_t end = message.find_first_of("\r\n", start);
        std::string_view line = message.substr(start, end - start);
        if (!line.empty() && line[0] == '.')
            body += '.';
        body.append(line).append("\r\n");
        if (end == std::string_view::npos)
            break;
        start = end + 1;
        if (message[end] == '\r' && start < message.size() && message[start] == '\n')
            ++start;
    }
    if (body.empty())
        body = "\r\n";
    return body + ".\r\n";
}

// One message in as many transactions as the server asks for: a 452 to a recipient
// (too many for one transaction, RFC 5321) sends to those it took so far, and the rest
// go in the next.
bool smtp_send(NetStream& stream, const std::string& sender,
    const std::vector<std::string>& recipients, const std::string& message)
{
    // Example: recipients x, y, z with a 452 at z: DATA goes to x and y, next stays 2, and a
    // second transaction sends to z. A 452 to a transaction's first recipient fails the send, so
    // the loop always advances.
    size_t next = 0;
    do {
        int code = command_all(stream, "MAIL FROM:<" + sender + ">").code;
        if (code != 250 && code != 251)
            return false;
        size_t taken = 0;
        for (; next < recipients.size(); ++next, ++taken) {
            code = command_all(stream, "RCPT TO:<" + recipients[next] + ">").code;
            if (code == 452 && taken > 0)
                break;
            if (code != 250 && code != 251)
                return false;
        }
        if (command_all(stream, "DATA").code != 354 || !stream.send(smtp_body(message)))
            return false;
        if (reply_read_all(stream).code != 250)
            return false;
    } while (next < recipients.size());
    return true;
}

// ---- mail ports ----------------------------------------------------------------------

std::string text_field(const Value& port, const char* name)
{
    // Empty when the port lacks the field or holds a non-string there.
    const Value* field = port_field(port, intern_symbol(name));
    return field && is_any_string(*field) ? text_of(*field) : std::string {};
}

bool text_or_word(const Value& value, std::string& out)
{
    if (is_any_string(value)) {
        out = text_of(value);
        return true;
    }
    // A word gives its spelling.
    if (is_word(value) && value.word.symbol) {
        out = std::string(value.word.symbol->view());
        return true;
    }
    return false;
}

bool is_address_value(const Value& value)
{
    return value.type == TypeId::String || value.type == TypeId::File || value.type == TypeId::Url
        || value.type == TypeId::Email;
}

// Sender, recipients and message of an inserted block; raises for anything else.
void message_parts(const Value& message, std::string& sender, std::vector<std::string>& recipients,
    std::string& text)
{
    // The block needs at least three cells from its index (sender, recipients, message); a
    // negative index counts as 0 and further cells are ignored.
    bool shaped = message.type == TypeId::Block && message.series
        && message.series->length - std::max(message.index, 0) >= 3;
    const Value* parts = shaped ? message.series->cells + std::max(message.index, 0) : nullptr;
    if (!shaped || !text_or_word(parts[0], sender) || !text_or_word(parts[2], text))
        error_raise("invalid-arg", "smtp message");
    const Value& to = parts[1];
    // Cells of other types in a recipient block are skipped.
    if (to.type == TypeId::Block) {
        // Every recipient is named to the server: one left out would silently never get
        // the message, where a server that takes no more refuses it and insert fails.
        for (int32_t i = std::max(to.index, 0); i < to.series->length; ++i)
            if (is_address_value(to.series->cells[i]))
                recipients.push_back(text_of(to.series->cells[i]));
    } else if (to.type == TypeId::String || to.type == TypeId::Email) {
        recipients.push_back(text_of(to));
    } else {
        error_raise("invalid-arg", "smtp message");
    }
    // Empty recipients are dropped, so the list may end up empty.
    recipients.erase(
        std::remove(recipients.begin(), recipients.end(), std::string {}), recipients.end());
}

int port_socket_of(const Value& port)
{
    const Value* sock = port_field(port, words::port_socket);
    // -1 when the port has no integer socket.
    return sock && sock->type == TypeId::Integer ? int(sock->integer) : -1;
}

void mail_close(const Value& port)
{
    auto& connections = smtp_connections();
    // The socket field is set to -1 even when no session was found, so the next send opens a new
    // one.
    auto found = connections.find(port_socket_of(port));
    if (found != connections.end()) {
        command_all(found->second, "QUIT");
        found->second.close();
        connections.erase(found);
    }
    port_set_field(port, words::port_socket, make_integer(-1));
}

void mail_send(const Value& port, const Value& message)
{
    std::string sender, text;
    std::vector<std::string> recipients;
    message_parts(message, sender, recipients, text);
    std::string host = text_field(port, "host");
    // Checked before any connection is made; a refusal raises with the host's name like a failed
    // connection.
    bool unsafe = net_text_unsafe(sender)
        || std::any_of(recipients.begin(), recipients.end(),
            [](const std::string& recipient) { return net_text_unsafe(recipient); });
    if (unsafe)
        error_raise("cannot-open", host);
    auto& connections = smtp_connections();
    auto found = connections.find(port_socket_of(port));
    if (found == connections.end()) {
        const Value* port_id = port_field(port, words::port_id);
        // An integer port-id is clamped to 0..65535 (0 is then refused by smtp_open); without one,
        // the SMTP default is used.
        int number = port_id && port_id->type == TypeId::Integer
            ? int(std::clamp<int64_t>(port_id->integer, 0, 65535))
            : SMTP_PORT;
        const Value* pass = port_field(port, words::pass);
        NetStream stream;
        if (!smtp_open(host, number, text_field(port, "user"), text_field(port, "pass"),
                pass && is_any_string(*pass), stream))
            error_raise("cannot-open", host);
        // The session is kept under its descriptor, and that descriptor goes into the port's
        // socket field so later sends reuse it.
        found = connections.emplace(stream.fd, stream).first;
        port_set_field(port, words::port_socket, make_integer(stream.fd));
    }
    // A failed send closes the session, so the next insert reconnects and logs in again.
    if (!smtp_send(found->second, sender, recipients, text)) {
        mail_close(port);
        error_raise("cannot-open", host);
    }
}

} // namespace

void mail_clients_install()
{
    // POP and IMAP give read only; writing, dir?, exists? and delete have no handler for them.
    port_url_scheme_set("pop", UrlScheme { pop_read, nullptr, nullptr, nullptr, nullptr });
    port_url_scheme_set("imap", UrlScheme { imap_read, nullptr, nullptr, nullptr, nullptr });
    // Inserting into and closing a mail port go through these hooks.
    port_object_hooks().mail_send = mail_send;
    port_object_hooks().mail_close = mail_close;
}

} // namespace kelpo
