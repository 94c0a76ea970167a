// view/face_paint.h: faces painted for the screen, as windows show them.
// Owns: FaceKind, paint_face (a face and its panes into the image of a child window),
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

// What a child window shows behind its face: the background of [window_face], the
// window's face, from [top] pixels down a client area [parent_height] pixels high.
struct WindowBackdrop {
    Value window_face {};
    int top = 0;
    int parent_height = 0;
};

// Paints [face] and its panes into [target], which holds the face's client area with the
// face's top-left corner at 0x0. Canvases of slider and progress faces show no text.
// Behind the face goes [backdrop] when given (a child window of a shown window), else
// plain 224.224.224.
void paint_face(const Value& face, FaceKind kind, ImageRecord& target,
    const WindowBackdrop* backdrop = nullptr);

// Fills [target] with the background that [window_face] shows from vertical offset [top]
// down, the window's client height being [parent_height].
void paint_parent_background(
    const Value& window_face, ImageRecord& target, int top, int parent_height);

} // namespace kelpo
