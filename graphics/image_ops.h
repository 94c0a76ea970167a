// graphics/image_ops.h: whole-image pixel operations shared by the effects, the draw
// dialect and the face renderer.
// Owns: bounded image creation, copying, compositing, the 3x3 filters, the gradient fill
// and the draw clip rectangle that clipped writes honour.
// Uses: core/image.h.
#pragma once

#include "core/image.h"

#include <cstddef>
#include <cstdint>

namespace kelpo {

// A byte-for-byte copy of [image], or null when it cannot be made.
ImageRecord* copy_image_record(const ImageRecord* image);

// Every pixel's transparency byte set to [t].
void image_set_transparency(ImageRecord* image, uint8_t t);

// The draw clip rectangle: inclusive bounds, honoured only while [on].
struct DrawClip {
    bool on = false;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The clip that clipped writes and the draw dialect's composites honour.
extern DrawClip draw_clip;

// The pixel rectangle [x_from, x_to) x [y_from, y_to) of [image] inside the clip.
struct PixelSpan {
    int x_from, x_to, y_from, y_to;
    bool empty() const { return x_from >= x_to || y_from >= y_to; }
};
PixelSpan clipped_span(const ImageRecord* image);

// Writes R, G, B and T = 0 at (x, y) when inside the image and the clip.
inline void set_pixel_clipped(ImageRecord* image, int64_t x, int64_t y, const uint8_t rgb[3])
{
    if (x < 0 || y < 0 || x >= image->width || y >= image->height)
        return;
    if (draw_clip.on
        && (x < draw_clip.x0 || y < draw_clip.y0 || x > draw_clip.x1 || y > draw_clip.y1))
        return;
    uint8_t* p = image->pixels + (size_t(y) * size_t(image->width) + size_t(x)) * 4;
    p[0] = rgb[0];
    p[1] = rgb[1];
    p[2] = rgb[2];
    p[3] = 0;
}

// Sets the pixels [x_from .. x_to] (inclusive) of row [y] opaquely, within image and clip.
void fill_row_clipped(
    ImageRecord* image, int64_t y, int64_t x_from, int64_t x_to, const uint8_t rgb[3]);

// Composites [source] onto [destination] with its top-left corner at ([x], [y]), scaled to
// [w] x [h] by nearest pixel (a size below 1 means the source's own).
void blend_image(ImageRecord* destination, const ImageRecord* source, int64_t x, int64_t y,
    int64_t w, int64_t h);

// Filters R, G and B with a 3x3 [kernel] (rows top to bottom) over an edge-clamped copy,
// dividing by [divisor]; transparency untouched.
void convolve_3x3(ImageRecord* image, const int kernel[9], int divisor);

// The emboss filter: 127 plus the relief kernel, R, G and B only.
void emboss_image(ImageRecord* image);

// A linear gradient over a [width] x [height] rectangle along ([dx], [dy]): the colour at
// each pixel, shared by the image fill and the screen painter so both place it alike.
class LinearGradient {
public:
    LinearGradient(int64_t width, int64_t height, int64_t dx, int64_t dy, const uint8_t first[3],
        const uint8_t second[3]);

    // The colour of pixel ([x], [y]) of the rectangle into [rgb].
    void colour_at(int64_t x, int64_t y, uint8_t rgb[3]) const;

private:
    int64_t width_, height_, dx_, dy_, ax_, ay_, span_;
    uint8_t first_[3], second_[3];
};

// Fills R, G and B with a linear gradient from [first] to [second] along ([dx], [dy]).
void fill_gradient(
    ImageRecord* image, int64_t dx, int64_t dy, const uint8_t first[3], const uint8_t second[3]);

} // namespace kelpo
