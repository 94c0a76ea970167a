// core/image.h: the record behind image! values.
// Owns: ImageRecord, its size limits and its allocation; effects, decoding and drawing
// live in graphics/.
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

// The largest width or height an image may have.
constexpr int64_t IMAGE_SIDE_MAX = int64_t(1) << 24;

// True when a [width] x [height] image (each raised to at least 1) may be made: each side
// at most IMAGE_SIDE_MAX and its bytes within the largest series. Byte counts are 64-bit.
bool image_size_makeable(int64_t width, int64_t height);

// A new image of [width] x [height] (each at least 1) with all pixel bytes zero; raises
// no-memory when the size is not makeable.
ImageRecord* image_new(int64_t width, int64_t height);

// As image_new, but null instead of an error when the size is not makeable.
ImageRecord* image_try_new(int64_t width, int64_t height);

} // namespace kelpo
