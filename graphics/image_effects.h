// graphics/image_effects.h: the pixel effects of a face's effect block.
// Owns: the eleven effect words (flip, rotate, invert, grayscale, key, colorize, blur,
// sharpen, luma, contrast, multiply), applied in block order to a copy of an image, and
// the crop offset the renderers read from the same block.
// Uses: core/image.h, core/value.h, graphics/image_ops.h.
#pragma once

#include "core/image.h"
#include "core/value.h"

#include <cstdint>

namespace kelpo {

// True when [effect] is a block holding at least one of the eleven effect words.
bool has_pixel_effect(const Value& effect);

// A new image: [image] with the effects of the block [effect] applied in order; null when
// [image] is no image!, [effect] no block! or holds no effect word, or memory runs out.
ImageRecord* apply_image_effects(const Value& image, const Value& effect);

// The first `crop` word followed by a pair gives the offset ([x], [y]); false when none.
bool find_crop_offset(const Value& effect, int64_t& x, int64_t& y);

// An integer!, or a decimal! truncated toward zero, as [out]; false for other values.
bool number_argument(const Value& value, int64_t& out);

} // namespace kelpo
