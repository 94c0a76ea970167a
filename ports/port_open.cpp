// ports/port_open.cpp: open, and the ports it builds.

#include "ports/port_open.h"

#include "core/common_words.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/series.h"
#include "core/symbol.h"
#include "natives/native_row.h"
#include "ports/files.h"
#include "ports/ports.h"
#include "text/script_files.h"

namespace kelpo {

namespace {

// system/<name>/<field> when every step is an object, or null.
Value* system_field(const char* name, const char* field)
{
    // When field is null, or the named value is not an object, the looked-up value is returned as
    // it is, so callers that pass no field must check its type themselves, as scheme_field and
    // scheme_known do.
    Value* system = context_find(global_context, words::system);
    if (!system || system->type != TypeId::Object)
        return nullptr;
    Value* object = context_find(system->context, name);
    if (!object || object->type != TypeId::Object || !field)
        return object;
    return context_find(object->context, field);
}

// Walks system/schemes/<scheme>/<field> and gives null as soon as any step is missing or is not an
// object.
Value* scheme_field(const char* scheme, const char* field)
{
    Value* schemes = system_field("schemes", nullptr);
    if (!schemes || schemes->type != TypeId::Object)
        return nullptr;
    Value* object = context_find(schemes->context, scheme);
    if (!object || object->type != TypeId::Object)
        return nullptr;
    return context_find(object->context, field);
}

// Natively handled schemes are accepted first. Otherwise the scheme counts only if system/schemes
// holds an entry for it that is neither none nor unset.
bool scheme_known(const std::string& scheme)
{
    if (port_scheme_is_native(scheme))
        return true;
    Value* schemes = system_field("schemes", nullptr);
    if (!schemes || schemes->type != TypeId::Object)
        return false;
    const Value* value = context_find(schemes->context, scheme);
    return value && !is_none(*value) && !is_unset(*value);
}

bool starts_folded(std::string_view text, std::string_view prefix)
{
    // Text shorter than the prefix never matches. Otherwise only the leading prefix.size()
    // characters are compared, ignoring case.
    return text.size() >= prefix.size() && text_equal_folded(text.substr(0, prefix.size()), prefix);
}

bool logic_field(const Value& value, const char* name)
{
    // A missing field, or a field that is not a logic, reads as false. Only a logic true passes.
    if (value.type != TypeId::Object || !value.context)
        return false;
    const Value* field = context_find(value.context, name);
    return field && field->type == TypeId::Logic && field->logic;
}

// The value written after the set-word [name] in [block], not evaluated.
const Value* written_after(const Value& block, const char* name)
{
    const Series* series = block.series;
    // The scan starts at the block's index, clamped to 0. The i + 1 bound guarantees that a value
    // follows the match, so a set-word in the last cell yields null. The first case-folded match
    // wins. For example, in [host: "a" host: "b"], "host" gives "a".
    for (int32_t i = std::max(block.index, 0); i + 1 < series->length; ++i) {
        const Value& cell = series->cells[i];
        if (cell.type == TypeId::SetWord && cell.word.symbol
            && text_equal_folded(cell.word.symbol->view(), name))
            return &series->cells[i + 1];
    }
    return nullptr;
}

bool names_mail(const Value& block)
{
    // Only a word or lit-word naming smtp or esmtp, in any case, marks a block as a mail spec.
    // Values of other types after scheme: are ignored.
    const Value* scheme = written_after(block, "scheme");
    if (!scheme || (scheme->type != TypeId::Word && scheme->type != TypeId::LitWord)
        || !scheme->word.symbol)
        return false;
    std::string_view name = scheme->word.symbol->view();
    return text_equal_folded(name, "smtp") || text_equal_folded(name, "esmtp");
}

Value plain_value(const Value* cell)
{
    // The copy has its flags cleared, so markers carried by the written cell do not carry over
    // into the port field.
    if (!cell)
        return make_none();
    Value value = *cell;
    value.flags = 0;
    return value;
}

Value make_mail_port(const Value& block)
{
    // Fields are appended in a fixed order. Each value comes from the written block first, then
    // from system defaults, then from a built-in fallback.
    Context* port = context_new(current_context);
    const Value* scheme = written_after(block, "scheme");
    // names_mail has already checked that this cell is a word with a symbol. The esmtp fallback
    // only applies when the block is not a mail spec.
    Value scheme_word = make_word(
        TypeId::Word, scheme && scheme->word.symbol ? scheme->word.symbol : intern_symbol("esmtp"));
    context_append(port, "scheme", scheme_word);

    // Host precedence: a written string of any string type, then system/schemes/default/host, then
    // system/network/smtp, else none.
    Value host = make_none();
    const Value* given_host = written_after(block, "host");
    if (given_host && is_any_string(*given_host))
        host = plain_value(given_host);
    else if (Value* fallback = scheme_field("default", "host");
             fallback && is_any_string(*fallback))
        host = *fallback;
    else if (Value* smtp = system_field("network", "smtp"); smtp && is_any_string(*smtp))
        host = *smtp;
    context_append(port, "host", host);

    // Port precedence: a written integer, then system/schemes/esmtp/port-id, else 25.
    Value port_id = make_integer(25);
    const Value* given_port = written_after(block, "port-id");
    if (given_port && given_port->type == TypeId::Integer)
        port_id = plain_value(given_port);
    else if (Value* fallback = scheme_field("esmtp", "port-id");
             fallback && fallback->type == TypeId::Integer)
        port_id = *fallback;
    context_append(port, "port-id", port_id);

    // User and pass accept only a written String. The esmtp scheme default is taken whatever its
    // type, and none is used when neither exists.
    for (const char* name : { "user", "pass" }) {
        const Value* given = written_after(block, name);
        Value value = make_none();
        if (given && given->type == TypeId::String)
            value = plain_value(given);
        else if (Value* fallback = scheme_field("esmtp", name))
            value = *fallback;
        context_append(port, name, value);
    }
    context_append(port, "data", make_none());
    context_append(port, "state", make_none());
    context_append(port, words::port_flag, make_logic(true));
    // port_is_mail recognises mail ports by this marker.
    context_append(port, "__smtp", make_logic(true));
    // A socket of -1 means no connection is open yet.
    context_append(port, words::port_socket, make_integer(-1));
    return make_object(port);
}

Value make_sound_port(const Value& url)
{
    // The port keeps the whole URL and leaves every other field none. Its scheme word is what
    // port_is_sound tests. Because it has no __smtp field, it never passes port_is_mail.
    Context* port = context_new(current_context);
    context_append(port, "scheme", make_word(TypeId::Word, "sound"));
    for (const char* name : { "host", "port-id", "user", "pass", "target", "path" })
        context_append(port, name, make_none());
    context_append(port, "url", url);
    for (const char* name : { "data", "state", "size", "status" })
        context_append(port, name, make_none());
    context_append(port, words::port_flag, make_logic(true));
    context_append(port, "locals", make_none());
    return make_object(port);
}

Value make_generic_port()
{
    // The four fields are all none and no port flag is set. native_open uses this as its last
    // result.
    Context* port = context_new(current_context);
    for (const char* name : { "feel", "spec", "state", "data" })
        context_append(port, name, make_none());
    return make_object(port);
}

bool native_kind_scheme(const std::string& scheme)
{
    // Only these schemes reach an opener. Any other known scheme makes open_port_from_spec return
    // none.
    for (const char* name : { "tcp", "udp", "file", "console" })
        if (text_equal_folded(scheme, name))
            return true;
    return false;
}

} // namespace

bool port_is_mail(const Value& value)
{
    return value_is_port(value) && logic_field(value, "__smtp");
}

bool port_is_sound(const Value& value)
{
    // Native ports are ruled out before any field is read. After that, only a scheme word spelled
    // sound, in any case, qualifies.
    if (!value_is_port(value) || port_is_native(value))
        return false;
    const Value* scheme = port_field(value, words::scheme);
    return scheme && is_word(*scheme) && scheme->word.symbol
        && text_equal_folded(scheme->word.symbol->view(), "sound");
}

void port_spec_settle_scheme(PortSpec& spec)
{
    // A spec with no scheme becomes tcp when it has a host or an explicit port, and file
    // otherwise. For example, a spec giving only a port becomes "tcp". file is accepted even when
    // it is not listed in system/schemes.
    if (spec.scheme.empty())
        spec.scheme = (!spec.host.empty() || spec.port_given) ? "tcp" : "file";
    if (!scheme_known(spec.scheme) && !text_equal_folded(spec.scheme, "file"))
        error_raise("invalid-spec", spec.scheme);
}

Value open_port(const Value& spec_value, const PortOpenFlags& flags)
{
    // A port that is already native is returned unchanged. File and string values are treated as
    // paths and bypass scheme handling.
    if (port_is_native(spec_value))
        return spec_value;
    if (spec_value.type == TypeId::File || spec_value.type == TypeId::String)
        return file_port_open(text_of(spec_value), flags);
    PortSpec spec = port_spec_from(spec_value);
    // A block that sets no target, path, host or port raises invalid-spec instead of defaulting to
    // file.
    if (spec_value.type == TypeId::Block && spec.target.empty() && spec.path.empty()
        && spec.host.empty() && !spec.port_given)
        error_raise("invalid-spec", "block");
    return open_port_from_spec(spec, flags);
}

Value open_port_from_spec(PortSpec& spec, const PortOpenFlags& flags)
{
    // Settling can raise invalid-spec, so unknown schemes never reach the trace or an opener.
    port_spec_settle_scheme(spec);
    port_spec_trace(spec);
    if (!native_kind_scheme(spec.scheme))
        return make_none();
    PortOpener opener = port_scheme_opener(spec.scheme);
    if (!opener)
        error_raise("cannot-open", spec.scheme + "://" + spec.host);
    return opener(spec, flags);
}

namespace {

// open spec /binary /string /direct /seek /new /read /write /no-wait /lines
void native_open(Value& result, Args args)
{
    const Value& spec = args[0];
    // Sound URLs and mail blocks are handled before the general path. This means a mail block
    // never goes through port_spec_from.
    if (spec.type == TypeId::Url && starts_folded(text_of(spec), "sound://")) {
        result = make_sound_port(spec);
        return;
    }
    if (spec.type == TypeId::Block && names_mail(spec)) {
        result = make_mail_port(spec);
        return;
    }
    switch (spec.type) {
    case TypeId::String:
    case TypeId::Block:
    case TypeId::File:
    case TypeId::Url:
    case TypeId::Object: {
        PortOpenFlags flags;
        // Argument indexes 1 to 9 follow the refinement order in the spec text below. Reordering
        // either one breaks the mapping.
        flags.binary = args.given(1);
        flags.string = args.given(2);
        flags.direct = args.given(3);
        flags.seek = args.given(4);
        flags.new_file = args.given(5);
        flags.read = args.given(6);
        flags.write = args.given(7);
        flags.no_wait = args.given(8);
        flags.lines = args.given(9);
        Value port = open_port(spec, flags);
        // Any result that is not an object, such as the none returned for a non-native scheme,
        // falls through to a generic port. The same happens for spec types not listed here.
        if (port.type == TypeId::Object) {
            result = port;
            return;
        }
        break;
    }
    default:
        break;
    }
    result = make_generic_port();
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 302, "open", native_open, R"(
        "Opens a port on a file, URL or port spec and returns it."
        spec [file! url! string! block! object!] "What to open"
        /binary "Reads give binaries"
        /string "Reads give strings"
        /direct "Reads from the source as needed instead of a buffer"
        /seek "Reads move a position through the data"
        /new "Creates the file or empties it"
        /read "Opens for reading only"
        /write "Opens for writing only"
        /no-wait "Reads return at once with what is available"
        /lines "Reads give a block of lines"
    )" },
};
// clang-format on

} // namespace

// The table is exported under this name so the rows can be registered elsewhere.
extern const NativeRows port_open_natives = rows;

} // namespace kelpo
