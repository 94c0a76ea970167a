// graphics/face_image.h: faces rendered into images, with no window.
// Owns: render_face_to_image, which `to image!` of a face calls.
// Uses: core/, graphics/ (image operations, effects, draw dialect, bitmap font).
#pragma once

#include "core/value.h"

namespace kelpo {

// [face] with its panes painted into a new image!, or none! for a non-object or a face
// whose size is not makeable.
Value render_face_to_image(const Value& face);

} // namespace kelpo
