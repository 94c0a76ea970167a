// view/control_kinds.h: the kinds of control behind make_control.
// Owns: the constructor of each kind, and draw_owner_button, which the tests call alone.
// Uses: view/controls.h.
#pragma once

#include "view/controls.h"

namespace kelpo {

// How a button shows: raised, held down by the mouse, or greyed.
enum class ButtonState { Normal, Pressed, Disabled };

// Paints the button of [face] over the whole of [target]: the face's colour (or
// 212.208.200) darkened to 3/4 when pressed or to 2/3 when disabled, the two bevel rings
// in the edge colour and its light and dark shades, and the caption centred on one line
// in the font's colour (grey when disabled).
void draw_owner_button(ImageRecord& target, const Value& face, ButtonState state);

std::unique_ptr<Control> make_button_control(const Value& face);

// A field holds one line, scrolled sideways; an area wraps its lines at its width and
// scrolls up and down with a scroll bar.
enum class TextBoxKind { Field, Area };

std::unique_ptr<Control> make_text_control(
    const Value& face, TextBoxKind kind, Clipboard& clipboard);

// Check boxes, or radio buttons when [radio].
std::unique_ptr<Control> make_check_control(const Value& face, bool radio);

} // namespace kelpo
