/*
 * Makes image records: sizes are first raised to at least 1 and checked against the side and
 * series limits, then pixels get zeroed pointer-free storage; image_new turns a refused size into
 * a no-memory error, image_try_new into null.
 */
#include "core/image.h"

#include "core/errors.h"
#include "core/memory.h"
#include "core/series.h"

#include <algorithm>
#include <cstring>

namespace kelpo {

bool image_size_makeable(int64_t width, int64_t height)
{
    width = std::max<int64_t>(width, 1);
    height = std::max<int64_t>(height, 1);
    if (width > IMAGE_SIDE_MAX || height > IMAGE_SIDE_MAX)
        return false;
    // With each side at most 2^24, width * height * 4 is at most 2^50, so the 64-bit product
    // cannot overflow.
    return width * height * 4 <= SERIES_MAX_LENGTH;
}

ImageRecord* image_try_new(int64_t width, int64_t height)
{
    if (!image_size_makeable(width, height))
        return nullptr;
    width = std::max<int64_t>(width, 1);
    height = std::max<int64_t>(height, 1);
    auto* image = memory_new_record<ImageRecord>();
    image->width = int32_t(width);
    image->height = int32_t(height);
    size_t bytes = size_t(width) * size_t(height) * 4;
    image->pixels = static_cast<uint8_t*>(memory_alloc_atomic(bytes));
    // Needed because atomic allocation leaves contents unzeroed.
    std::memset(image->pixels, 0, bytes);
    return image;
}

ImageRecord* image_new(int64_t width, int64_t height)
{
    ImageRecord* image = image_try_new(width, height);
    if (!image)
        error_raise("no-memory", "image too large");
    return image;
}

} // namespace kelpo
