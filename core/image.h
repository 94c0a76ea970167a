// core/image.h: the record behind image! values.
// Owns: ImageRecord and its allocation; effects, decoding and drawing live in graphics/.
// Uses: core/memory.h.
#pragma once

#include <cstdint>

namespace kelpo {

// Row-major pixels of four bytes each: R, G, B, T (T 0 opaque .. 255 fully transparent).
struct ImageRecord {
    int32_t width; // >= 1
    int32_t height; // >= 1
    uint8_t* pixels; // width * height * 4 bytes, pointer-free storage
};

// A new image of [width] x [height] (each at least 1) with all pixel bytes zero.
ImageRecord* image_new(int width, int height);

} // namespace kelpo
