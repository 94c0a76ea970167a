// host/registry_natives.cpp: handlers owned by the registry.

#include "host/registry_natives.h"

#include "core/memory.h"
#include "eval/call.h"

namespace kelpo {

void native_spec(Value& result, Value* args, int count)
{
    // `do` may call a native with no slots at all; an absent spec parses as empty.
    Value spec = count > 0 ? args[0] : make_none();
    result = make_native(make_spec_native_record(spec));
}

void native_pass_through(Value& result, Value* args, int count)
{
    if (count > 0)
        result = args[0];
}

void native_do_nothing(Value&, Value*, int)
{
}

void native_stats(Value&, Value*, int)
{
}

void native_recycle(Value&, Value*, int)
{
    memory_collect();
}

} // namespace kelpo
