// natives/exceptions.h: the natives that raise, catch and unwind.
#pragma once

#include "core/value.h"

namespace kelpo {

void native_try(Value& result, Value* args, int count);
void native_attempt(Value& result, Value* args, int count);
void native_disarm(Value& result, Value* args, int count);
void native_error(Value& result, Value* args, int count);
void native_catch(Value& result, Value* args, int count);
void native_throw(Value& result, Value* args, int count);
void native_break(Value& result, Value* args, int count);
void native_return(Value& result, Value* args, int count);
void native_exit(Value& result, Value* args, int count);

} // namespace kelpo
