// host/boot.h: the boot sequence after the native registry: the embedded boot scripts
// in their fixed order, the natives put back after them, the system object's run-time
// fields, and the optional extra module.
// Uses: host/registry.h, host/native_table.h (the boot sections made from the rows),
// host/console.h, ports/ports.h, view/screen.h, text/, eval/, core/.
#pragma once

namespace kelpo {

// Runs the boot scripts in their fixed order, binds back the natives they replaced and
// runs the extra module; boot_core has run. Errors before "Vado Desktop" end the process.
void boot_scripts();

} // namespace kelpo
