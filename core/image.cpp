#include "core/image.h"

#include "core/errors.h"
#include "core/memory.h"

#include <cstring>

namespace kelpo {

constexpr int64_t IMAGE_MAX_PIXELS = int64_t(1) << 28;

ImageRecord* image_new(int width, int height)
{
    width = width < 1 ? 1 : width;
    height = height < 1 ? 1 : height;
    int64_t pixels = int64_t(width) * height;
    if (pixels > IMAGE_MAX_PIXELS)
        error_raise("no-memory", "image too large");
    auto* image = memory_new_record<ImageRecord>();
    image->width = width;
    image->height = height;
    size_t bytes = size_t(pixels) * 4;
    image->pixels = static_cast<uint8_t*>(memory_alloc_atomic(bytes));
    std::memset(image->pixels, 0, bytes);
    return image;
}

} // namespace kelpo
