// natives/exceptions.h: the natives that raise, catch and unwind.
#pragma once

#include "core/args.h"
#include "core/value.h"

namespace kelpo {

void native_try(Value& result, Args args);
void native_attempt(Value& result, Args args);
void native_disarm(Value& result, Args args);
void native_error(Value& result, Args args);
void native_catch(Value& result, Args args);
void native_throw(Value& result, Args args);
void native_break(Value& result, Args args);
void native_return(Value& result, Args args);
void native_exit(Value& result, Args args);

} // namespace kelpo
