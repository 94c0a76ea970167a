// ports/port_model.cpp: port objects, their native records, specs and the plug-in tables.
//
// `__sys` is a 1-based index into a table of records rather than an address: a script
// can write any integer there, and an index is checked before it is used.

#include "ports/port_model.h"

#include "core/common_words.h"
#include "core/errors.h"
#include "core/memory.h"
#include "core/series.h"
#include "core/state.h"
#include "core/symbol.h"
#include "eval/eval.h"
#include "text/mold.h"
#include "text/script_files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#include <vector>

namespace kelpo {

namespace {

// Indexed by a PortKind's integer value, so entries 1 to 4 give the `__kind` and `scheme` words of
// the four native kinds; port_kind_of matches only those four.
const char* const kind_names[] = { "", "tcp", "udp", "file", "console" };

// The registry behind `__sys`: a port's id is its position here plus one. Records are only ever
// appended and never removed, so an id once handed out keeps naming the same record, even after
// its port closes.
std::vector<PortSys*>& port_records()
{
    static std::vector<PortSys*> records;
    return records;
}

// One driver per PortKind, indexed by the kind's value; entry 0 (None) is never set, because
// port_driver_set ignores None, so port_driver_of(None) answers null.
const PortDriver* drivers[5] = {};

// A native scheme name and the opener installed for it; the opener stays null until
// port_scheme_set_opener names the scheme.
struct SchemeEntry {
    const char* name;
    PortOpener opener;
};

// The fixed set of native schemes: port_scheme_is_native answers true for these names whether or
// not an opener has been installed.
SchemeEntry native_schemes[] = {
    { "tcp", nullptr },
    { "udp", nullptr },
    { "file", nullptr },
    { "console", nullptr },
    { "event", nullptr },
    { "sound", nullptr },
    { "clipboard", nullptr },
    { "dns", nullptr },
};

// A scheme registered at run time with its handlers; names are compared case-folded.
struct UrlEntry {
    std::string name;
    UrlScheme handlers;
};

// Grows through port_url_scheme_set and is searched in order by port_url_scheme_of.
std::vector<UrlEntry>& url_schemes()
{
    static std::vector<UrlEntry> entries;
    return entries;
}

// Without windows a timed pump is a sleep; the other modes have nothing to handle.
void sleep_pump(int mode)
{
    // Mode 0 (pending events once) and -1 (until no window) return at once: with no window system
    // there are no events and no windows.
    if (mode <= 0)
        return;
    // Splits milliseconds into a timespec: 1500 ms gives 1 s and 500000000 ns.
    timespec delay { mode / 1000, long(mode % 1000) * 1000000L };
    // When a signal cuts the sleep short, nanosleep writes the time still left back into delay, so
    // the loop sleeps only the remainder; check_interrupt runs between the pieces so a user break
    // can end the wait.
    while (nanosleep(&delay, &delay) != 0)
        check_interrupt();
}

// Only pump is set by default; port_wait_for_popup and port_window_open treat their null entries
// as false.
WaitHooks wait_hooks { sleep_pump, nullptr, nullptr };
// Zero-initialised: each hook is null until a subsystem fills it through port_object_hooks.
ObjectPortHooks object_hooks {};

// Cuts by bytes, not characters; text at or under the limit comes back unchanged. With limit 15 a
// 20-byte scheme keeps its first 15 bytes.
std::string cut(std::string text, size_t limit)
{
    if (text.size() > limit)
        text.resize(limit);
    return text;
}

// The text a spec field gives: strings and files by their text, words by their name.
bool spec_text(const Value& value, std::string& out, bool words_too)
{
    if (is_any_string(value)) {
        out = text_of(value);
        return true;
    }
    // Words count only when words_too is set; spec_store passes from_block for the host, so a
    // block spec's host may be a word while an object's may not.
    if (words_too && is_word(value) && value.word.symbol) {
        out = std::string(value.word.symbol->view());
        return true;
    }
    return false;
}

// Stores one named field into the spec. Unknown names, and values of a type the field does not
// take, are ignored and leave the field as it was; from_block widens the types accepted for scheme
// and host.
void spec_store(PortSpec& spec, std::string_view name, const Value& value, bool from_block)
{
    std::string text;
    if (text_equal_folded(name, "scheme")) {
        // A block's values arrive already evaluated, and a lit-word is accepted there as well as a
        // word; an object field holding a lit-word is not taken as a scheme.
        bool word = value.type == TypeId::Word || (from_block && value.type == TypeId::LitWord);
        if (word && value.word.symbol)
            spec.scheme = cut(std::string(value.word.symbol->view()), SPEC_SCHEME_MAX);
    } else if (text_equal_folded(name, "host")) {
        if (spec_text(value, text, from_block))
            spec.host = cut(text, SPEC_HOST_MAX);
    } else if (text_equal_folded(name, "port-id")) {
        // Zero and negative numbers are ignored, so port_given stays false and the spec counts as
        // naming no port.
        if (value.type == TypeId::Integer && value.integer > 0) {
            spec.port_id = value.integer;
            spec.port_given = true;
        }
    } else if (text_equal_folded(name, "user")) {
        // user, pass, path and target take only strings and files, never words, in either kind of
        // spec.
        if (spec_text(value, text, false)) {
            spec.user = cut(text, SPEC_USER_MAX);
            spec.user_given = true;
        }
    } else if (text_equal_folded(name, "pass")) {
        if (spec_text(value, text, false)) {
            // The password shares the user limit, SPEC_USER_MAX bytes.
            spec.pass = cut(text, SPEC_USER_MAX);
            spec.pass_given = true;
        }
    } else if (text_equal_folded(name, "path")) {
        if (spec_text(value, text, false))
            spec.path = cut(text, SPEC_PATH_MAX);
    } else if (text_equal_folded(name, "target")) {
        if (spec_text(value, text, false))
            spec.target = cut(text, SPEC_TARGET_MAX);
    }
}

PortSpec spec_from_url(const Value& url)
{
    PortSpec spec;
    std::string text = text_of(url);
    spec.url = text;
    std::string rest = text;
    size_t mark = text.find("://");
    // A "://" counts as the scheme's end only within the first 16 characters; further in, the text
    // has no scheme and is parsed whole as authority and path.
    if (mark != std::string::npos && mark < 16) {
        spec.scheme = cut(text.substr(0, mark), SPEC_SCHEME_MAX);
        rest = text.substr(mark + 3);
    }
    // The first slash after the scheme starts the path, which keeps that slash; with no slash the
    // whole rest is the authority, since substr with npos takes everything.
    size_t slash = rest.find('/');
    std::string authority = rest.substr(0, slash);
    if (slash != std::string::npos)
        spec.path = cut(rest.substr(slash), SPEC_PATH_MAX);
    // rfind, so an '@' inside the user part does not end it: in "a@b@host" the user is "a@b" and
    // the host is "host".
    size_t at = authority.rfind('@');
    if (at != std::string::npos) {
        std::string user_part = authority.substr(0, at);
        // Only the first colon splits user from password, so a password may itself contain colons.
        size_t colon = user_part.find(':');
        spec.user = cut(user_part.substr(0, colon), SPEC_USER_MAX);
        spec.user_given = true;
        if (colon != std::string::npos) {
            spec.pass = cut(user_part.substr(colon + 1), SPEC_USER_MAX);
            spec.pass_given = true;
        }
        authority = authority.substr(at + 1);
    }
    // An IPv6 address is written in brackets, [::1]:80; bare, its colons are no port.
    size_t colon = authority.find(':');
    // For "[::1]:80", close is 4, so the host is the 3 characters inside the brackets, "::1", and
    // the port's colon is searched from the ']'. With no closing bracket the host is everything
    // after '[' and no port is read.
    if (!authority.empty() && authority[0] == '[') {
        size_t close = authority.find(']');
        spec.host = cut(
            authority.substr(1, close == std::string::npos ? close : close - 1), SPEC_HOST_MAX);
        colon = close == std::string::npos ? close : authority.find(':', close);
    } else if (colon != std::string::npos && authority.find(':', colon + 1) != std::string::npos) {
        spec.host = cut(authority, SPEC_HOST_MAX);
        colon = std::string::npos;
    } else {
        // With one colon, "host:8080" gives host "host" and a port read after the colon; with
        // none, substr(0, npos) keeps the whole authority.
        spec.host = cut(authority.substr(0, colon), SPEC_HOST_MAX);
    }
    if (colon != std::string::npos) {
        int64_t number = 0;
        // Reads only the leading digits after the colon and stops at the first other character.
        // Each step clamps at INT32_MAX, so "99999999999" ends at 2147483647 with no overflow; no
        // digits give 0, which leaves port_given false.
        for (size_t i = colon + 1;
             i < authority.size() && authority[i] >= '0' && authority[i] <= '9'; ++i)
            number = std::min<int64_t>(number * 10 + (authority[i] - '0'), INT32_MAX);
        spec.port_id = number;
        spec.port_given = number > 0;
    }
    return spec;
}

// Walks the block from its index; each set-word takes the value of the expression after it,
// evaluated by eval_expression, and every cell that is not a set-word with a symbol is skipped.
PortSpec spec_from_block(const Value& block)
{
    PortSpec spec;
    // A negative index is read from the block's head.
    int32_t index = std::max(block.index, 0);
    while (index < block.series->length) {
        const Value& cell = block.series->cells[index];
        ++index;
        if (cell.type != TypeId::SetWord || !cell.word.symbol)
            continue;
        std::string name(cell.word.symbol->view());
        Value value = eval_expression(block, index);
        spec_store(spec, name, value, true);
    }
    return spec;
}

// Looks up only the seven known field names and ignores any other word of the object; from_block
// is false, so the block-only allowances do not apply.
PortSpec spec_from_object(const Value& object)
{
    PortSpec spec;
    for (const char* name : { "scheme", "host", "port-id", "user", "pass", "path", "target" })
        if (const Value* value = context_find(object.context, name))
            spec_store(spec, name, *value, false);
    return spec;
}

} // namespace

// ---- port objects ----------------------------------------------------------------

void port_release_handles(PortSys& sys)
{
    // A descriptor below 0 counts as already closed, and both are set to -1 afterwards, so a
    // second call closes nothing again.
    if (sys.file >= 0)
        close(sys.file);
    if (sys.socket >= 0)
        close(sys.socket);
    sys.file = sys.socket = -1;
    sys.tcp_connected = 0;
    sys.at_end = 1;
    // The buffer is only forgotten here, with no free called: it lives in collector memory.
    sys.buffer = nullptr;
    sys.buffer_length = sys.buffer_capacity = 0;
}

namespace {

// The port object is gone: nothing can read or close it any more. A copy made of its
// words by hand shares the record and finds the port closed.
void release_unreachable_port(void*, void* sys)
{
    // The finaliser registered by port_object_new; its first argument is unused and the second is
    // the port's PortSys.
    port_release_handles(*static_cast<PortSys*>(sys));
}

} // namespace

// Fills the context in a fixed order: the PORT_FIELD_COUNT standard words as none, then scheme and
// rts-cts, then `__port`, `__kind` and `__sys`. The record is pushed before `__sys` is written, so
// the id is the registry's new size, 1 for the first port.
Value port_object_new(PortKind kind)
{
    Context* context = context_new(current_context);
    for (int i = 0; i < PORT_FIELD_COUNT; ++i)
        context_append(context, port_field_word(i), make_none());
    // kind indexes kind_names directly, which holds entries only for PortKind values 0 to 4.
    const char* kind_name = kind_names[int(kind)];
    context_set(context, words::scheme, make_word(TypeId::Word, kind_name));
    context_set(context, words::rts_cts, make_logic(true));
    auto* sys = memory_new_record<PortSys>();
    sys->kind = int32_t(kind);
    sys->socket = -1;
    sys->file = -1;
    // The first read and accept limit; port_timeout_refresh replaces it from the `timeout` word
    // before reads, accepts and waits.
    sys->timeout_ms = 3000;
    port_records().push_back(sys);
    context_append(context, words::port_flag, make_logic(true));
    context_append(context, words::port_kind, make_word(TypeId::Word, kind_name));
    context_append(context, words::port_sys, make_integer(int64_t(port_records().size())));
    // Ties the record's descriptors to the context's lifetime; the record itself stays in the
    // registry after the port object is gone.
    memory_set_finaliser(context, release_unreachable_port, sys);
    return make_object(context);
}

// Builds a new context each call; flags, func, with and num come from the caller, the other words
// start at zero, an empty block or none, and the result replaces the port's `state` word.
void port_state_new(
    const Value& port, int64_t flags, int64_t func, std::string_view with, int64_t num)
{
    Context* state = context_new(current_context);
    context_append(state, "flags", make_integer(flags));
    Value misc = make_block_of(TypeId::Block, 3);
    // interp.port_states_made counts every state made by the interpreter, so each new state's
    // first misc entry is 4 more than the one before.
    series_append_cell(misc.series, make_integer(172 + 4 * interp.port_states_made++));
    series_append_cell(misc.series, make_block());
    series_append_cell(misc.series, make_integer(0));
    context_append(state, words::misc, misc);
    context_append(state, "tail", make_integer(0));
    context_append(state, "num", make_integer(num));
    context_append(state, "with", make_string(with));
    context_append(state, "custom", make_none());
    context_append(state, "index", make_integer(0));
    context_append(state, "func", make_integer(func));
    context_append(state, "fpos", make_integer(0));
    context_append(state, "inBuffer", make_none());
    context_append(state, "outBuffer", make_none());
    port_set_field(port, words::state, make_object(state));
}

// The id is checked against the registry before use: a script can store any integer in `__sys`,
// and 0, negatives and numbers past the last port all answer null.
PortSys* port_sys_of(const Value& value)
{
    if (value.type != TypeId::Object || !value.context)
        return nullptr;
    const Value* id = context_find(value.context, words::port_sys);
    if (!id || id->type != TypeId::Integer)
        return nullptr;
    const std::vector<PortSys*>& records = port_records();
    if (id->integer < 1 || id->integer > int64_t(records.size()))
        return nullptr;
    return records[size_t(id->integer - 1)];
}

// Decides by the name of the `__kind` word alone; a missing word, a non-word or an unknown name
// gives None.
PortKind port_kind_of(const Value& value)
{
    if (value.type != TypeId::Object || !value.context)
        return PortKind::None;
    const Value* kind = context_find(value.context, words::port_kind);
    if (!kind || !is_word(*kind) || !kind->word.symbol)
        return PortKind::None;
    for (int i = 1; i <= 4; ++i)
        if (kind->word.symbol->view() == kind_names[i])
            return PortKind(i);
    return PortKind::None;
}

// The `__kind` word and the record's own kind must agree, so an object whose `__sys` was set to a
// port of another kind is not native.
bool port_is_native(const Value& value)
{
    PortKind kind = port_kind_of(value);
    PortSys* sys = kind == PortKind::None ? nullptr : port_sys_of(value);
    return sys && sys->kind == int32_t(kind);
}

Value* port_field(const Value& port, const Symbol* name)
{
    if (port.type != TypeId::Object || !port.context)
        return nullptr;
    return context_find(port.context, name);
}

void port_set_field(const Value& port, Symbol* name, const Value& value)
{
    if (port.type == TypeId::Object && port.context)
        context_set(port.context, name, value);
}

// Scales the `timeout` word to milliseconds: a decimal is truncated after scaling, an integer
// counts whole seconds, a time gives its seconds plus its milliseconds. 2.5 gives 2500 and a time
// of 0:01:30 gives 90000.
void port_timeout_refresh(const Value& port, PortSys& sys)
{
    const Value* timeout = port_field(port, words::timeout);
    if (!timeout)
        return;
    double ms;
    switch (timeout->type) {
    case TypeId::Decimal:
        ms = std::trunc(timeout->decimal * 1000.0);
        break;
    case TypeId::Integer:
        ms = double(timeout->integer) * 1000.0;
        break;
    case TypeId::Time:
        // Nanoseconds are divided before being added, so a time's part below a millisecond is
        // dropped.
        ms = double(timeout->time.seconds) * 1000.0 + double(timeout->time.nanoseconds / 1000000);
        break;
    default:
        return;
    }
    // A NaN leaves the limit as it was; infinities and huge values, negative ones included, are
    // clamped into the int32 range before conversion.
    if (std::isnan(ms))
        return;
    sys.timeout_ms = int32_t(std::clamp(ms, double(INT32_MIN), double(INT32_MAX)));
}

// ---- bytes in and out ------------------------------------------------------------

std::string port_bytes_of(const Value& value)
{
    if (value.type == TypeId::Char)
        return std::string(1, char(value.character));
    if (is_any_string(value) || value.type == TypeId::Binary)
        return text_of(value);
    // Anything that is not a char, string or binary is sent as its molded text.
    return form_to_text(value, MoldMode::Mold);
}

// "ab\r\ncd\n" gives ["ab" "cd"], and so does "ab\ncd"; empty input gives an empty block, "\n\n"
// two empty lines, and a CR not directly before an LF stays in its line.
Value port_split_lines(std::string_view bytes)
{
    Value block = make_block();
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) {
            series_append_cell(block.series, make_string(bytes.substr(start)));
            break;
        }
        size_t stop = end;
        // stop > start keeps an empty line from looking at the last byte of the line before it.
        if (stop > start && bytes[stop - 1] == '\r')
            --stop;
        series_append_cell(block.series, make_string(bytes.substr(start, stop - start)));
        start = end + 1;
    }
    return block;
}

// lines wins over binary: with both set the answer is a block of strings.
Value port_shape_bytes(std::string_view bytes, bool binary, bool lines)
{
    if (lines)
        return port_split_lines(bytes);
    if (binary)
        return make_binary(bytes.data(), bytes.size());
    return make_string(bytes);
}

// When the series already has the wanted kind it is wrapped as the answer without copying; for
// lines, or a kind that does not match, its bytes are copied through port_shape_bytes.
Value port_shape_series(Series* series, bool binary, bool lines)
{
    if (!lines && binary && series->kind == SeriesKind::Bytes)
        return make_series_value(TypeId::Binary, series);
    if (!lines && !binary && series->kind == SeriesKind::Chars)
        return make_series_value(TypeId::String, series);
    return port_shape_bytes({ series->chars, size_t(series->length) }, binary, lines);
}

// ---- specs -----------------------------------------------------------------------

PortSpec port_spec_from(const Value& value)
{
    // Any other type, and an object without a context, give an empty spec, which route_of refuses
    // as naming no place.
    switch (value.type) {
    case TypeId::Url:
        return spec_from_url(value);
    case TypeId::Block:
        return spec_from_block(value);
    case TypeId::Object:
        return value.context ? spec_from_object(value) : PortSpec {};
    default:
        return PortSpec {};
    }
}

void port_spec_trace(const PortSpec& spec)
{
    if (!port_debug("K2_SPEC_DEBUG"))
        return;
    // stdout is flushed first so the trace on stderr follows the output already written.
    std::fflush(stdout);
    std::fprintf(stderr, "[port] scheme=%s host=%s port=%d path='%s' target='%s'\n",
        spec.scheme.c_str(), spec.host.c_str(), int(spec.port_id), spec.path.c_str(),
        spec.target.c_str());
}

// ---- drivers and schemes ---------------------------------------------------------

void port_driver_set(PortKind kind, const PortDriver* driver)
{
    // None is ignored, so entry 0 of the driver table stays null.
    if (kind != PortKind::None)
        drivers[int(kind)] = driver;
}

const PortDriver* port_driver_of(PortKind kind)
{
    return drivers[int(kind)];
}

// Matching is case-folded, so "TCP" counts as native.
bool port_scheme_is_native(std::string_view scheme)
{
    for (const SchemeEntry& entry : native_schemes)
        if (text_equal_folded(scheme, entry.name))
            return true;
    return false;
}

// An unknown scheme changes nothing; installing again replaces the earlier opener.
void port_scheme_set_opener(std::string_view scheme, PortOpener opener)
{
    for (SchemeEntry& entry : native_schemes)
        if (text_equal_folded(scheme, entry.name))
            entry.opener = opener;
}

// Null both for a scheme that is not native and for a native one whose opener is not installed
// yet.
PortOpener port_scheme_opener(std::string_view scheme)
{
    for (const SchemeEntry& entry : native_schemes)
        if (text_equal_folded(scheme, entry.name))
            return entry.opener;
    return nullptr;
}

// Names match case-folded; registering a scheme again replaces its handlers rather than adding a
// second entry.
void port_url_scheme_set(std::string_view scheme, const UrlScheme& handlers)
{
    for (UrlEntry& entry : url_schemes())
        if (text_equal_folded(entry.name, scheme)) {
            entry.handlers = handlers;
            return;
        }
    url_schemes().push_back({ std::string(scheme), handlers });
}

const UrlScheme* port_url_scheme_of(std::string_view url)
{
    // The scheme is everything before the first "://", with no length limit, unlike spec_from_url;
    // text with no "://" has no handlers.
    size_t mark = url.find("://");
    if (mark == std::string_view::npos)
        return nullptr;
    std::string_view scheme = url.substr(0, mark);
    for (const UrlEntry& entry : url_schemes())
        if (text_equal_folded(entry.name, scheme))
            return &entry.handlers;
    return nullptr;
}

// ---- hooks -----------------------------------------------------------------------

void port_wait_hooks_set(const WaitHooks& hooks)
{
    // The hooks are copied whole; a null pump falls back to sleep_pump so port_pump always has one
    // to call, while the other two may stay null.
    wait_hooks = hooks;
    if (!wait_hooks.pump)
        wait_hooks.pump = sleep_pump;
}

void port_pump(int mode)
{
    wait_hooks.pump(mode);
}

// A null hook answers false, as if there were no pop-up.
bool port_wait_for_popup()
{
    return wait_hooks.wait_for_popup && wait_hooks.wait_for_popup();
}

bool port_window_open()
{
    return wait_hooks.window_open && wait_hooks.window_open();
}

ObjectPortHooks& port_object_hooks()
{
    return object_hooks;
}

bool port_debug(const char* name)
{
    return std::getenv(name) != nullptr;
}

} // namespace kelpo
