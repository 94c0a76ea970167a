// host/boot_image.h: the boot scripts and the natives' typed specs as the build scanned
// them (host/freeze/freeze_boot.cpp), so that no start scans them again.
// Owns: BootScript, the image's order of parts, and reading a part.
// Uses: text/frozen_values.h.
#pragma once

#include "core/value.h"

#include <cstddef>

namespace kelpo {

// The boot scripts in the image's order, which is the order they run in.
enum class BootScript : int {
    MainOperators,
    MainLibrary,
    MainSystem,
    MezzanineExtensions,
    InternetProtocols,
    Graphics,
    DrawSystem,
    VadoVld,
    VadoDesktop,
    Count,
};

// The image: a count of parts, their offsets, then the frozen parts: the boot scripts in
// BootScript order, then the typed spec of every native row in table order.
extern const unsigned char boot_image[];
extern const size_t boot_image_size;

// The block [script] scans to, in new series each time.
Value boot_script_block(BootScript script);

// The typed spec block of the native row at [index], in new series each time.
Value native_spec_block(int index);

} // namespace kelpo
