// graphics/graphics_natives.h: the image and draw natives: their rows only, in
// graphics/graphics_natives.cpp; the handlers come with the image and draw code.
// Uses: natives/native_row.h.
#pragma once

#include "natives/native_row.h"

namespace kelpo {

// The rows of draw, rgb-to-hsv and hsv-to-rgb.
extern const NativeRows graphics_natives;

} // namespace kelpo
