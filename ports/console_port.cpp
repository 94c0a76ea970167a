// ports/console_port.cpp: the console port: lines from standard input, bytes to
// standard output.
//
// Standard input is one stream however many console ports are open, so the part of a
// line that a short read-io did not take waits here, process-wide, for the next read.
// Reads use the same C stream as the console loop, so neither loses the other's bytes.

#include "core/series.h"
#include "ports/files.h"
#include "ports/port_model.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace kelpo {

namespace {

constexpr size_t CONSOLE_LINE_MAX = 4095;

std::string& pending()
{
    static std::string rest;
    return rest;
}

// One line of at most [limit] bytes, its line feed kept; false at the end of input.
bool console_line(std::string& line, size_t limit)
{
    line.clear();
    std::string& rest = pending();
    if (!rest.empty()) {
        size_t end = std::min(rest.find('\n'), rest.size() - 1) + 1;
        end = std::min(end, limit);
        line = rest.substr(0, end);
        rest.erase(0, end);
        return true;
    }
    int c;
    while (line.size() < limit && (c = std::getc(stdin)) != EOF) {
        line.push_back(char(c));
        if (c == '\n')
            break;
    }
    if (line.empty())
        std::clearerr(stdin); // a terminal may give more after an end of input
    return !line.empty();
}

Value console_read(const Value&, PortSys& sys, bool has_part, int64_t part)
{
    std::string line;
    size_t limit = CONSOLE_LINE_MAX;
    if (has_part)
        limit = size_t(std::clamp<int64_t>(part, 0, int64_t(CONSOLE_LINE_MAX)));
    if (limit == 0)
        return make_string("");
    if (!console_line(line, limit))
        return make_none();
    return port_shape_bytes(line, sys.binary, sys.lines);
}

void console_write(const Value&, PortSys&, std::string_view bytes)
{
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

int64_t console_read_io(const Value&, PortSys&, Series* buffer, int64_t length)
{
    std::string line;
    if (!console_line(line, CONSOLE_LINE_MAX))
        return 0;
    size_t taken = size_t(std::min<int64_t>(length, int64_t(line.size())));
    pending().insert(0, line, taken, std::string::npos);
    series_append_bytes(buffer, line.data(), taken);
    return int64_t(taken);
}

int64_t console_write_io(const Value& port, PortSys& sys, std::string_view bytes)
{
    console_write(port, sys, bytes);
    return int64_t(bytes.size());
}

const PortDriver console_driver = {
    console_read,
    console_write,
    console_read_io,
    console_write_io,
    nullptr, // standard input and output stay open
    nullptr,
    [](const PortSys&) { return -1; },
    nullptr,
};

Value open_console(const PortSpec&, const PortOpenFlags& flags)
{
    Value port = port_object_new(PortKind::Console);
    PortSys& sys = *port_sys_of(port);
    sys.binary = flags.binary;
    sys.lines = flags.lines;
    port_state_new(port, 4719107, 1, "\r\n", 0);
    return port;
}

} // namespace

void console_port_install()
{
    port_driver_set(PortKind::Console, &console_driver);
    port_scheme_set_opener("console", open_console);
}

} // namespace kelpo
