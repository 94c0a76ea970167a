// ports/wave.h: WAVE files as sound objects: the decoder that `load` and sound ports use.
// Owns: wave_decode and the shape of sound objects.
// Uses: core/.
#pragma once

#include "core/value.h"

#include <cstdint>
#include <string_view>

namespace kelpo {

// What a WAVE image holds: the samples and how to play them.
struct WaveSound {
    int64_t rate = 0;
    int64_t channels = 0;
    int64_t bits = 0;
    std::string_view samples; // inside the bytes decoded
};

// Walks the RIFF chunks of [bytes]. True when they are a WAVE image with a "data" chunk
// and a rate and channel count above 0; [sound] then describes it.
bool wave_parse(std::string_view bytes, WaveSound& sound);

// The sound object of a WAVE image (type, rate, channels, bits, volume, data), or none.
Value wave_decode(std::string_view bytes);

// Makes `load` of WAVE bytes answer their sound object.
void wave_install();

} // namespace kelpo
