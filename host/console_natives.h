// host/console_natives.h: natives of the console and the housekeeping natives that
// answer fixed values on this host.
#pragma once

#include "core/args.h"
#include "core/value.h"

namespace kelpo {

void native_quit(Value& result, Args args);
void native_halt(Value& result, Args args);
void native_help(Value& result, Args args);
void native_trace(Value& result, Args args);
void native_secure(Value& result, Args args);
void native_path(Value& result, Args args);
void native_script_q(Value& result, Args args);
void native_input_q(Value& result, Args args);
void native_connected_q(Value& result, Args args);

} // namespace kelpo
