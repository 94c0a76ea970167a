// host/console_natives.h: natives of the console and the housekeeping natives that
// answer fixed values on this host.
#pragma once

#include "core/value.h"

namespace kelpo {

void native_quit(Value& result, Value* args, int count);
void native_halt(Value& result, Value* args, int count);
void native_help(Value& result, Value* args, int count);
void native_trace(Value& result, Value* args, int count);
void native_secure(Value& result, Value* args, int count);
void native_path(Value& result, Value* args, int count);
void native_script_q(Value& result, Value* args, int count);
void native_input_q(Value& result, Value* args, int count);
void native_connected_q(Value& result, Value* args, int count);

} // namespace kelpo
