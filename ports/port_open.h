// ports/port_open.h: from a spec to a port: native ports through the scheme table,
// and the ports that are plain objects (sound, mail, generic); the open native
// (ports/port_open.cpp). Internal to ports/.
// Uses: ports/port_model.h, ports/files.h, text/script_files.h, core/.
#pragma once

#include "core/value.h"
#include "natives/native_row.h"
#include "ports/port_model.h"

namespace kelpo {

// open_port: a native port from a file!, string!, url!, block! or object! spec, or none
// for an accepted scheme that has no native port. Raises "invalid-spec" for a scheme
// nobody knows.
Value open_port(const Value& spec, const PortOpenFlags& flags);

// The same from a spec already taken apart: the scheme settled, then the scheme's opener.
Value open_port_from_spec(PortSpec& spec, const PortOpenFlags& flags);

// The scheme rule shared with read and write of specs: no scheme means tcp when a host
// or port was given, else file; a scheme must be native or in system/schemes.
void port_spec_settle_scheme(PortSpec& spec);

// A mail port (a block spec whose scheme is smtp or esmtp) and a sound port (a
// "sound://" URL) are objects without a native record.
bool port_is_mail(const Value& value);
bool port_is_sound(const Value& value);

// The row of open.
extern const NativeRows port_open_natives;

} // namespace kelpo
