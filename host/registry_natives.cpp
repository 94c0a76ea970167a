// host/registry_natives.cpp: handlers owned by the registry.

#include "host/registry_natives.h"

#include "core/memory.h"
#include "eval/call.h"

namespace kelpo {

void native_spec(Value& result, Args args)
{
    // `do` may call a native with no slots at all; an absent spec parses as empty.
    Value spec = args[0];
    result = make_native(make_spec_native_record(spec));
}

void native_pass_through(Value& result, Args args)
{
    if (args.count() > 0)
        result = args[0];
}

void native_do_nothing(Value&, Args)
{
}

void native_stats(Value&, Args)
{
}

void native_recycle(Value&, Args)
{
    memory_collect();
}

} // namespace kelpo
