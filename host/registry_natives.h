// host/registry_natives.h: the handlers the registry itself provides.
// Owns: the spec handler of `native`, `action`, `op` and `routine`, the handlers shared by
// natives that have nothing to do on this host, `stats` and `recycle`.
// Uses: eval/call.h, core/memory.h.
#pragma once

#include "core/args.h"
#include "core/value.h"

namespace kelpo {

// `native`, `action`, `op`, `routine`: a native! over a new record made from the spec
// block in slot 0, unnamed and with native index -1 until a set-word names it.
void native_spec(Value& result, Args args);

// `protect`, `unprotect`, `encloak`, `decloak`: answers slot 0 unchanged.
void native_pass_through(Value& result, Args args);

// `update`, `access-os`, `browse`, `set-browser-path`, `do-browser`, `create-link`:
// answers none.
void native_do_nothing(Value& result, Args args);

// `stats`: answers none; there is nothing the language reports about memory.
void native_stats(Value& result, Args args);

// `recycle`: runs a full collection and answers none.
void native_recycle(Value& result, Args args);

} // namespace kelpo
