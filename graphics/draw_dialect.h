// graphics/draw_dialect.h: the draw dialect, which paints a block of commands into an
// image.
// Owns: the drawing state (pen, fill, line width and style, anti-aliasing, font size, the
// transform, the clip and the state stack) and the walk over a command block. The block is
// never evaluated: arguments are the literal values that follow each command word.
// Uses: core/, graphics/rasterizer.h, graphics/image_ops.h, graphics/bitmap_font.h.
#pragma once

#include "core/image.h"
#include "core/value.h"

namespace kelpo {

// Runs the commands of [block] from its position over [image]; anything but a block draws
// nothing. Every run starts from the default state and leaves no transform or clip behind.
void draw_block(ImageRecord* image, const Value& block);

// Puts back the identity transform, no clip, an empty state stack, anti-aliasing on, butt
// caps and no line pattern.
void reset_draw_state();

} // namespace kelpo
