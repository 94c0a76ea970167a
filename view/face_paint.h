// view/face_paint.h: faces painted for the screen, as windows show them.
// Owns: FaceKind, paint_face (a face and its panes into the image of a child window),
// call_redraw_feel,
// paint_parent_background (what a window shows behind its children).
// Uses: core/, graphics/ (effects, draw dialect), view/face_font.h.
#pragma once

#include "core/image.h"
#include "core/value.h"

namespace kelpo {

// What a child window of a window face is: a canvas painted from the face tree, or one
// of the controls of view/controls.h.
enum class FaceKind : int {
    Canvas = 0,
    Button = 1,
    Field = 2,
    Area = 3,
    Check = 4,
    Radio = 5,
    Slider = 6,
    Progress = 7,
};

// Paints [face] and its panes into [target], which holds the face's client area with the
// face's top-left corner at 0x0. What shows behind the face is the caller's to paint
// first: paint_parent_background of its window's face. Canvases of slider and progress
// faces show no text.
void paint_face(const Value& face, FaceKind kind, ImageRecord& target);

// The height paint_face gives [face]'s text in a face [width] wide: its lines, wrapped
// as painted, at the line height of its font, with the paragraph's origin and margin.
int64_t face_text_height(const Value& face, int64_t width);

// Calls the redraw function of [face]'s feel, if it has one, with the face, the word
// draw and 0, as before the face is painted; errors are reported, not raised.
void call_redraw_feel(const Value& face);

// Fills [target] with the background that [window_face] shows from vertical offset [top]
// down, the window's client height being [parent_height].
void paint_parent_background(
    const Value& window_face, ImageRecord& target, int top, int parent_height);

} // namespace kelpo
