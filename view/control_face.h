// view/control_face.h: what the controls read from their faces.
// Owns: a face's fields as the controls take them (colours, the caption, the font colour,
// the edge colour, the size), a field of an unexpected type counting as absent.
// Uses: core/, text/mold.h.
#pragma once

#include "core/value.h"

#include <cstdint>
#include <string>

namespace kelpo {

// An opaque colour, as draw_text takes it.
struct Colour {
    uint8_t rgb[3];
    bool operator==(const Colour&) const = default;
};

// The field [name] of [object], or null when [object] is not an object or has no such field.
const Value* face_field(const Value& object, const char* name);

// The tuple in [field] as a colour, or [fallback] when it holds none.
Colour tuple_colour(const Value* field, Colour fallback);

// The face's `color`, or [fallback].
Colour face_colour(const Value& face, Colour fallback);

// The face's `color` into [colour] when it is one the face chose: black, which every face
// inherits from the standard face, counts as none, so that a text box, check box or
// button made from a plain face shows as the window system's would. False without one.
bool chosen_face_colour(const Value& face, Colour& colour);

// `font/color`, or [fallback].
Colour font_colour(const Value& face, Colour fallback);

// `edge/color` into [colour]; false when the face has no edge colour.
bool edge_colour(const Value& face, Colour& colour);

// The caption: none or unset give "", strings, files, urls, emails, issues and tags their
// characters from their position, anything else its formed text cut at 511 characters.
std::string face_text(const Value& face);

// The face's `size` with each side at least 1, or [width] x [height] without one.
void face_size(const Value& face, int& width, int& height);

} // namespace kelpo
