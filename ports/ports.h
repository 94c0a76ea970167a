// ports/ports.h: the port natives as the native table sees them, and the start-up call
// that installs the file, directory and console layers.
// Handler shape: (result, argument slots, slot count).
#pragma once

#include "core/args.h"
#include "core/value.h"

namespace kelpo {

// Installs the drivers, openers and load's directory hook; once, before the boot scripts.
void ports_init();

// ports/port_open.cpp
void native_open(Value& result, Args args);

// ports/port_natives.cpp
void native_close(Value& result, Args args);
void native_read(Value& result, Args args);
void native_write(Value& result, Args args);
void native_query(Value& result, Args args);
void native_wait(Value& result, Args args);
void native_read_io(Value& result, Args args);
void native_write_io(Value& result, Args args);
void native_get_modes(Value& result, Args args);
void native_set_modes(Value& result, Args args);

// The series actions that ports answer too: a native port (and a mail or sound port for
// insert) is handled here, anything else goes on to the series native.
void native_port_first(Value& result, Args args);
void native_port_copy(Value& result, Args args);
void native_port_insert(Value& result, Args args);
void native_port_length_q(Value& result, Args args);

} // namespace kelpo
