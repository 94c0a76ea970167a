// graphics/image_ops.cpp: whole-image pixel operations.
//
// Pixels are R, G, B, T with T the transparency (0 opaque). Every loop here first cuts its
// range to the image (and, for clipped writes, to the draw clip), so no coordinate that a
// script gives can reach outside the pixels; products are taken in 64 bits.

#include "graphics/image_ops.h"

#include "core/memory.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace kelpo {

DrawClip draw_clip;

ImageRecord* copy_image_record(const ImageRecord* image)
{
    ImageRecord* copy = image_try_new(image->width, image->height);
    if (copy)
        std::memcpy(copy->pixels, image->pixels, size_t(image->width) * size_t(image->height) * 4);
    return copy;
}

void image_set_transparency(ImageRecord* image, uint8_t t)
{
    size_t pixels = size_t(image->width) * size_t(image->height);
    for (size_t p = 0; p < pixels; ++p)
        image->pixels[p * 4 + 3] = t;
}

PixelSpan clipped_span(const ImageRecord* image)
{
    PixelSpan span { 0, image->width, 0, image->height };
    if (draw_clip.on) {
        span.x_from = std::max(span.x_from, draw_clip.x0);
        span.y_from = std::max(span.y_from, draw_clip.y0);
        span.x_to = int(std::min<int64_t>(span.x_to, int64_t(draw_clip.x1) + 1));
        span.y_to = int(std::min<int64_t>(span.y_to, int64_t(draw_clip.y1) + 1));
    }
    return span;
}

void fill_row_clipped(
    ImageRecord* image, int64_t y, int64_t x_from, int64_t x_to, const uint8_t rgb[3])
{
    PixelSpan span = clipped_span(image);
    if (y < span.y_from || y >= span.y_to)
        return;
    int64_t from = std::max<int64_t>(x_from, span.x_from);
    int64_t to = std::min<int64_t>(x_to, int64_t(span.x_to) - 1);
    uint8_t* row = image->pixels + size_t(y) * size_t(image->width) * 4;
    for (int64_t x = from; x <= to; ++x) {
        uint8_t* p = row + x * 4;
        p[0] = rgb[0];
        p[1] = rgb[1];
        p[2] = rgb[2];
        p[3] = 0;
    }
}

void blend_image(
    ImageRecord* destination, const ImageRecord* source, int64_t x, int64_t y, int64_t w, int64_t h)
{
    if (source->height < 1 || source->width < 1)
        return;
    if (w < 1)
        w = source->width;
    if (h < 1)
        h = source->height;
    // Only the rows and columns that land inside the destination are visited.
    int64_t i_from = std::max<int64_t>(0, -y);
    int64_t i_to = std::min<int64_t>(h, int64_t(destination->height) - y);
    int64_t j_from = std::max<int64_t>(0, -x);
    int64_t j_to = std::min<int64_t>(w, int64_t(destination->width) - x);
    for (int64_t i = i_from; i < i_to; ++i) {
        const uint8_t* source_row
            = source->pixels + size_t(i * source->height / h) * size_t(source->width) * 4;
        uint8_t* target_row = destination->pixels + size_t(y + i) * size_t(destination->width) * 4;
        for (int64_t j = j_from; j < j_to; ++j) {
            const uint8_t* s = source_row + size_t(j * source->width / w) * 4;
            if (s[3] == 255)
                continue;
            uint8_t* t = target_row + size_t(x + j) * 4;
            if (s[3] == 0) {
                std::memcpy(t, s, 4);
                continue;
            }
            double a = 1.0 - s[3] / 255.0;
            for (int c = 0; c < 4; ++c)
                t[c] = uint8_t(std::floor(a * s[c] + (1.0 - a) * t[c] + 0.5));
        }
    }
}

namespace {

uint8_t clamp_byte(int64_t v)
{
    return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

// A kernel of integers run over an edge-clamped copy of R, G and B: each channel becomes
// (bias + sum) / divisor, truncated toward zero and clamped.
void filter_3x3(ImageRecord* image, const int kernel[9], int divisor, int bias)
{
    ImageRecord* source = copy_image_record(image);
    if (!source)
        return;
    int width = image->width;
    int height = image->height;
    for (int y = 0; y < height; ++y) {
        const uint8_t* rows[3];
        for (int dy = -1; dy <= 1; ++dy)
            rows[dy + 1] = source->pixels + size_t(std::clamp(y + dy, 0, height - 1)) * width * 4;
        uint8_t* out = image->pixels + size_t(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            int columns[3] = { std::max(x - 1, 0) * 4, x * 4, std::min(x + 1, width - 1) * 4 };
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int k = 0; k < 9; ++k)
                    sum += kernel[k] * rows[k / 3][columns[k % 3] + c];
                out[x * 4 + c] = clamp_byte(bias + sum / divisor);
            }
        }
    }
    memory_free(source->pixels);
    memory_free(source);
}

} // namespace

void convolve_3x3(ImageRecord* image, const int kernel[9], int divisor)
{
    filter_3x3(image, kernel, divisor, 0);
}

void emboss_image(ImageRecord* image)
{
    static const int relief[9] = { -1, -1, 0, -1, 0, 1, 0, 1, 1 };
    filter_3x3(image, relief, 1, 127);
}

LinearGradient::LinearGradient(int64_t width, int64_t height, int64_t dx, int64_t dy,
    const uint8_t first[3], const uint8_t second[3])
    : width_(width)
    , height_(height)
{
    std::memcpy(first_, first, 3);
    std::memcpy(second_, second, 3);
    // Only the direction counts: huge components are scaled down together, so that no
    // product below can overflow (9223372036854775807x1 runs as 1048575x0 does).
    constexpr uint64_t COMPONENT_LIMIT = uint64_t(1) << 20;
    uint64_t size_x = dx < 0 ? 0 - uint64_t(dx) : uint64_t(dx);
    uint64_t size_y = dy < 0 ? 0 - uint64_t(dy) : uint64_t(dy);
    if (uint64_t largest = std::max(size_x, size_y); largest > COMPONENT_LIMIT) {
        uint64_t divisor = largest / COMPONENT_LIMIT + 1;
        dx = (dx < 0 ? -1 : 1) * int64_t(size_x / divisor);
        dy = (dy < 0 ? -1 : 1) * int64_t(size_y / divisor);
    }
    // No direction at all runs top to bottom, as a gradient without a pair does.
    if (dx == 0 && dy == 0)
        dy = 1;
    // A single axis spans the whole side; a diagonal spans from one corner to the other.
    // A negative component runs that axis from the far side, so every direction fills
    // the rectangle from the first colour to the second.
    if (dy == 0)
        span_ = width;
    else if (dx == 0)
        span_ = height;
    else
        span_ = (width - 1) * std::abs(dx) + (height - 1) * std::abs(dy);
    span_ = std::max<int64_t>(span_, 1);
    dx_ = dx;
    dy_ = dy;
    ax_ = dy == 0 ? 1 : std::abs(dx);
    ay_ = dx == 0 ? 1 : std::abs(dy);
}

void LinearGradient::colour_at(int64_t x, int64_t y, uint8_t rgb[3]) const
{
    int64_t column_part = dx_ == 0 ? 0 : (dx_ > 0 ? x : width_ - 1 - x) * ax_;
    int64_t row_part = dy_ == 0 ? 0 : (dy_ > 0 ? y : height_ - 1 - y) * ay_;
    int64_t t = row_part + column_part;
    for (int c = 0; c < 3; ++c)
        rgb[c] = clamp_byte(first_[c] + (int64_t(second_[c]) - first_[c]) * t / span_);
}

void fill_gradient(
    ImageRecord* image, int64_t dx, int64_t dy, const uint8_t first[3], const uint8_t second[3])
{
    LinearGradient gradient(image->width, image->height, dx, dy, first, second);
    for (int64_t y = 0; y < image->height; ++y) {
        uint8_t* row = image->pixels + size_t(y) * size_t(image->width) * 4;
        for (int64_t x = 0; x < image->width; ++x)
            gradient.colour_at(x, y, row + x * 4);
    }
}

} // namespace kelpo
