// host/boot.h: the boot sequence after the native registry: the embedded boot scripts
// in their fixed order, the natives put back after them, the system object's run-time
// fields, and the optional extra module.
// Uses: host/registry.h, host/console.h, text/, eval/, core/.
#pragma once

namespace kelpo {

// Boot steps 9 to 20; boot_core has run. Errors before "Vado Desktop" end the process.
void boot_scripts();

// The screen's size in pixels: the X display's, or 1024x768 without a display.
void screen_size(int& width, int& height);

} // namespace kelpo
