// graphics/graphics_natives.h: the image and draw natives (graphics/graphics_natives.cpp)
// and the start-up that hands the image codec and the face renderer to the layers below.
// Uses: natives/native_row.h.
#pragma once

#include "natives/native_row.h"

namespace kelpo {

// The rows of draw, rgb-to-hsv and hsv-to-rgb.
extern const NativeRows graphics_natives;

// Lets load decode pictures, save write PNG and `to image!` render faces.
void graphics_init();

} // namespace kelpo
