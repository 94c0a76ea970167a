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

// A control pressed by holding the mouse button on it, as buttons, check boxes and radio
// buttons are: it shows pressed while the button is held and the pointer is inside, and
// is clicked when the button comes up inside.
class PressTracking {
public:
    // Answers Activated for a release inside (the click), Repaint when the pressed look
    // changes, Ignored otherwise; [width] x [height] is the control as last painted.
    ControlAnswer track(const MouseInput& input, int width, int height)
    {
        bool inside = input.x >= 0 && input.y >= 0 && input.x < width && input.y < height;
        switch (input.kind) {
        case MouseKind::Down:
        case MouseKind::DoubleClick:
            if (!inside)
                return ControlAnswer::Ignored;
            m_held = true;
            return show_pressed(true);
        case MouseKind::Move:
            return m_held ? show_pressed(inside) : ControlAnswer::Ignored;
        case MouseKind::Leave:
            return m_held ? show_pressed(false) : ControlAnswer::Ignored;
        case MouseKind::Up:
            if (!m_held)
                return ControlAnswer::Ignored;
            release();
            return inside ? ControlAnswer::Activated : ControlAnswer::Repaint;
        case MouseKind::WheelUp:
        case MouseKind::WheelDown:
            break;
        }
        return ControlAnswer::Ignored;
    }

    bool pressed() const { return m_pressed; }
    void release() { m_held = m_pressed = false; }

private:
    ControlAnswer show_pressed(bool pressed)
    {
        if (m_pressed == pressed)
            return ControlAnswer::Ignored;
        m_pressed = pressed;
        return ControlAnswer::Repaint;
    }

    bool m_held = false; // the mouse button went down here and is still down
    bool m_pressed = false;
};

// A field holds one line, scrolled sideways; an area wraps its lines at its width and
// scrolls up and down with a scroll bar.
enum class TextBoxKind { Field, Area };

std::unique_ptr<Control> make_text_control(
    const Value& face, TextBoxKind kind, Clipboard& clipboard);

// Check boxes, or radio buttons when [radio].
std::unique_ptr<Control> make_check_control(const Value& face, bool radio);

} // namespace kelpo
