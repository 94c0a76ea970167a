// ports/sound_port.h: sound ports on ALSA: `insert` plays a sound in the background from
// the player's own copy of the samples, `close` stops it (ports/sound_port.cpp).
// Uses: ports/port_model.h, ports/wave.h.
#pragma once

namespace kelpo {

// Installs the player behind sound ports and the WAVE loader; once, before the boot
// scripts.
void sound_install();

} // namespace kelpo
