// graphics/bitmap_font.h: text in the built-in bitmap font, needing no font files.
// Owns: the 95 glyphs of characters 32..126 and their painting.
// Uses: core/image.h, graphics/image_ops.h (clipped writes).
#pragma once

#include "core/image.h"

#include <cstdint>
#include <string_view>

namespace kelpo {

// Paints [text] with its top-left corner at ([x], [y]), each glyph bit a [k] x [k] block
// (k clamped to 1..8) of opaque [rgb]: every character advances 6k, a line feed moves
// down 9k and back to [x].
void draw_bitmap_text(
    ImageRecord* image, int64_t x, int64_t y, std::string_view text, int k, const uint8_t rgb[3]);

} // namespace kelpo
