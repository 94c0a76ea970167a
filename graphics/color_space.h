// graphics/color_space.h: colours between red-green-blue and hue-saturation-value.
// Owns: the byte arithmetic of rgb-to-hsv and hsv-to-rgb (hue in 0..255 for 0..360).
// Uses: nothing.
#pragma once

#include <cstdint>

namespace kelpo {

void rgb_to_hsv(const uint8_t rgb[3], uint8_t hsv[3]);
void hsv_to_rgb(const uint8_t hsv[3], uint8_t rgb[3]);

} // namespace kelpo
