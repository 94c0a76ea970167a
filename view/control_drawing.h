// view/control_drawing.h: the pixel work the controls share.
// Owns: filling rectangles, the two bevel rings of buttons, the sunken client edge of
// fields and areas, blending a colour at partial coverage, the focus rectangle. Every
// write is clipped to the image; every pixel written is opaque.
// Uses: core/image.h, view/control_face.h, view/face_font.h (ClipRect).
#pragma once

#include "core/image.h"
#include "view/control_face.h"
#include "view/face_font.h"

namespace kelpo {

// [rect] cut to [target]'s bounds.
ClipRect clip_to_image(const ImageRecord& target, ClipRect rect);

// [rect] moved inwards by [left], [top], [right] and [bottom] pixels.
ClipRect inset_rect(ClipRect rect, int left, int top, int right, int bottom);

void fill_rect(ImageRecord& target, ClipRect rect, Colour colour);

// The colour at ([x], [y]) mixed with [colour] at [coverage] (0 .. 255).
void blend_pixel(ImageRecord& target, int x, int y, Colour colour, int coverage);

// The colour of the pixel at ([x], [y]), which must lie inside the image.
Colour pixel_at(const ImageRecord& target, int x, int y);

// A one-pixel ring at inset [inset] of [rect]: its top and left lines in [top_left], its
// bottom and right lines in [bottom_right].
void draw_ring(ImageRecord& target, ClipRect rect, int inset, Colour top_left, Colour bottom_right);

// The two rings of a raised bevel: the outer in [edge], the inner lit at top and left by
// [light] and shaded at bottom and right by [dark].
void draw_bevel(ImageRecord& target, ClipRect rect, Colour edge, Colour light, Colour dark);

// The two-pixel sunken edge around a field's or area's client area.
void draw_client_edge(ImageRecord& target, ClipRect rect);

// A dotted one-pixel rectangle around [rect], every other pixel in [colour].
void draw_focus_rect(ImageRecord& target, ClipRect rect, Colour colour);

} // namespace kelpo
