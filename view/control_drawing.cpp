// view/control_drawing.cpp: the pixel work the controls share.

#include "view/control_drawing.h"

#include <algorithm>

namespace kelpo {

namespace {

// Each pixel takes four bytes, row after row. The offset is computed in size_t so that row times
// width cannot wrap as an int would on a large image. Nothing is bounds-checked here, so callers
// clip first.
uint8_t* pixel(ImageRecord& target, int x, int y)
{
    return target.pixels + (size_t(y) * size_t(target.width) + size_t(x)) * 4;
}

// The sunken edge of a text box: shadow and highlight outside, dark shadow and light inside.
constexpr Colour EDGE_SHADOW { { 128, 128, 128 } };
constexpr Colour EDGE_HIGHLIGHT { { 255, 255, 255 } };
constexpr Colour EDGE_DARK_SHADOW { { 64, 64, 64 } };
constexpr Colour EDGE_LIGHT { { 212, 208, 200 } };

} // namespace

// The result can be empty (left >= right or top >= bottom) when [rect] lies wholly outside the
// image; the loops of fill_rect then run zero times.
ClipRect clip_to_image(const ImageRecord& target, ClipRect rect)
{
    rect.left = std::max(rect.left, 0);
    rect.top = std::max(rect.top, 0);
    rect.right = std::min(rect.right, int(target.width));
    rect.bottom = std::min(rect.bottom, int(target.height));
    return rect;
}

// Insets larger than the rectangle give an inverted one, which fill_rect draws as nothing.
ClipRect inset_rect(ClipRect rect, int left, int top, int right, int bottom)
{
    return { rect.left + left, rect.top + top, rect.right - right, rect.bottom - bottom };
}

void fill_rect(ImageRecord& target, ClipRect rect, Colour colour)
{
    rect = clip_to_image(target, rect);
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) {
            uint8_t* p = pixel(target, x, y);
            p[0] = colour.rgb[0];
            p[1] = colour.rgb[1];
            p[2] = colour.rgb[2];
            // The fourth byte is cleared for every pixel written, as blend_pixel does too.
            p[3] = 0;
        }
}

void blend_pixel(ImageRecord& target, int x, int y, Colour colour, int coverage)
{
    if (x < 0 || y < 0 || x >= target.width || y >= target.height || coverage <= 0)
        return;
    coverage = std::min(coverage, 255);
    uint8_t* p = pixel(target, x, y);
    for (int c = 0; c < 3; ++c)
        p[c] = uint8_t((p[c] * (255 - coverage) + colour.rgb[c] * coverage + 127) / 255);
    p[3] = 0;
}

Colour pixel_at(const ImageRecord& target, int x, int y)
{
    const uint8_t* p = target.pixels + (size_t(y) * size_t(target.width) + size_t(x)) * 4;
    return { { p[0], p[1], p[2] } };
}

void draw_ring(ImageRecord& target, ClipRect rect, int r, Colour top_left, Colour bottom_right)
{
    // Each side moves in by [r]. For {0,0,10,10} and r 1, the ring spans x and y 1..8. Once the
    // sides meet, nothing is drawn.
    int left = rect.left + r, top = rect.top + r, right = rect.right - r, bottom = rect.bottom - r;
    if (left >= right || top >= bottom)
        return;
    // Laid in this order, each line over the one before: the top-right and bottom-left
    // corners take the bottom-right colour.
    fill_rect(target, { left, top, right, top + 1 }, top_left);
    fill_rect(target, { left, top, left + 1, bottom }, top_left);
    fill_rect(target, { left, bottom - 1, right, bottom }, bottom_right);
    fill_rect(target, { right - 1, top, right, bottom }, bottom_right);
}

void draw_bevel(ImageRecord& target, ClipRect rect, Colour edge, Colour light, Colour dark)
{
    // The outer ring at inset 0 is one colour on all four sides; the lit and shaded ring sits just
    // inside it.
    draw_ring(target, rect, 0, edge, edge);
    draw_ring(target, rect, 1, light, dark);
}

void draw_client_edge(ImageRecord& target, ClipRect rect)
{
    draw_ring(target, rect, 0, EDGE_SHADOW, EDGE_HIGHLIGHT);
    draw_ring(target, rect, 1, EDGE_DARK_SHADOW, EDGE_LIGHT);
}

void draw_focus_rect(ImageRecord& target, ClipRect rect, Colour colour)
{
    // Steps of two from the left and top: a rect from x 0 to 5 dots x 0, 2 and 4. A corner hit
    // twice is simply overwritten at full coverage.
    for (int x = rect.left; x < rect.right; x += 2) {
        blend_pixel(target, x, rect.top, colour, 255);
        blend_pixel(target, x, rect.bottom - 1, colour, 255);
    }
    for (int y = rect.top; y < rect.bottom; y += 2) {
        blend_pixel(target, rect.left, y, colour, 255);
        blend_pixel(target, rect.right - 1, y, colour, 255);
    }
}

} // namespace kelpo
