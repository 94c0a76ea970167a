// host/registry_natives.cpp: `native`, `action`, `op` and `routine`, which make natives
// from spec blocks, `recycle`, and the natives with nothing to do on this host.

#include "host/registry_natives.h"

#include "core/memory.h"
#include "eval/call.h"
#include "host/foreign_calls.h"
#include "natives/native_row.h"

namespace kelpo {

namespace {

// `native`, `action`, `op`, `routine`: a native! over a new record made from the spec
// block in slot 0, unnamed and with native index -1 until a set-word names it.
void native_spec(Value& result, Args args)
{
    // `do` may call a native with no slots at all; an absent spec parses as empty.
    Value spec = args[0];
    result = make_native(make_spec_native_record(spec));
}

// `recycle`: runs a full collection and answers none.
void native_recycle(Value&, Args)
{
    memory_collect();
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 194, "native", native_spec, R"(
        "Makes a native from a spec block; the set-word it is assigned to chooses the native."
        spec [block!]
    )" },
    { 195, "action", native_spec, R"(
        "Makes a native action from a spec block; the set-word it is assigned to chooses the action."
        spec [block!]
    )" },
    { 196, "op", native_spec, R"(
        "Makes a native from a spec block; the set-word it is assigned to chooses the native."
        spec [block!]
    )" },
    { 197, "routine", native_spec, R"(
        "Makes a native from a spec block; the set-word it is assigned to chooses the native."
        spec [block!]
    )" },
    { 226, "stats", native_do_nothing, R"(
        "Reports memory use; here it does nothing and returns none."
    )" },
    { 227, "recycle", native_recycle, R"(
        "Runs a memory collection and returns none."
    )" },
    { 295, "protect", native_pass_through, R"(
        "Returns its argument unchanged; words are not protected."
        value [any-word! block!]
    )" },
    { 296, "unprotect", native_pass_through, R"(
        "Returns its argument unchanged."
        value [any-word! block!]
    )" },
    { 297, "free", native_free, R"(
        "Unloads a library and returns none."
        value [library!]
    )" },
    { 303, "update", native_do_nothing, R"(
        "Does nothing and returns none."
        port [object!]
    )" },
    { 305, "access-os", native_do_nothing, R"(
        "Does nothing and returns none."
        field [word!]
        /set "Kept for compatibility; has no effect"
        value [any-type!]
    )" },
    { 306, "browse", native_do_nothing, R"(
        "Does nothing and returns none."
        value [url! file! string! none!]
    )" },
    { 309, "set-browser-path", native_do_nothing, R"(
        "Does nothing and returns none."
        path [file! string! none!]
    )" },
    { 310, "do-browser", native_do_nothing, R"(
        "Does nothing and returns none."
        code [any-type!]
    )" },
    { 313, "create-link", native_do_nothing, R"(
        "Does nothing and returns none."
        source [file! string!]
        target [file! string!]
    )" },
    { 314, "encloak", native_pass_through, R"(
        "Returns the data unchanged."
        data [string! binary!]
        key [string! binary!]
    )" },
    { 315, "decloak", native_pass_through, R"(
        "Returns the data unchanged."
        data [string! binary!]
        key [string! binary!]
    )" },
};
// clang-format on

} // namespace

extern const NativeRows registry_natives = rows;

} // namespace kelpo
