// view/control_button.cpp: push buttons, painted as owner-drawn buttons are, with the
// face's colours and edge.
//
// A button is pressed while the mouse button that went down on it is held and the pointer
// is over it; it answers Activated when the mouse button comes up over it, or when the
// space bar or Enter reaches it while it has the focus.

#include "view/control_drawing.h"
#include "view/control_kinds.h"

namespace kelpo {

namespace {

constexpr Colour BUTTON_FACE { { 212, 208, 200 } };
constexpr Colour BUTTON_TEXT { { 0, 0, 0 } };
constexpr Colour DISABLED_TEXT { { 120, 120, 120 } };
constexpr Colour DEFAULT_EDGE { { 110, 120, 130 } };
constexpr Colour DEFAULT_LIGHT { { 218, 220, 223 } };
constexpr Colour DEFAULT_DARK { { 55, 60, 65 } };

struct ButtonLook {
    Colour face, text, edge, light, dark;
};

ButtonLook button_look(const Value& face, ButtonState state)
{
    // The black every face inherits is no colour chosen: it would hide the black caption.
    ButtonLook look { BUTTON_FACE, font_colour(face, BUTTON_TEXT), DEFAULT_EDGE, DEFAULT_LIGHT,
        DEFAULT_DARK };
    chosen_face_colour(face, look.face);
    if (edge_colour(face, look.edge))
        for (int c = 0; c < 3; ++c) {
            look.light.rgb[c] = uint8_t((look.edge.rgb[c] + 765) / 4);
            look.dark.rgb[c] = uint8_t(look.edge.rgb[c] / 2);
        }
    if (state == ButtonState::Disabled) {
        look.text = DISABLED_TEXT;
        for (uint8_t& channel : look.face.rgb)
            channel = uint8_t(2 * channel / 3);
    } else if (state == ButtonState::Pressed) {
        for (uint8_t& channel : look.face.rgb)
            channel = uint8_t(3 * channel / 4);
    }
    return look;
}

// The caption on one line, centred both ways in [rect] and cut to it.
void draw_centred_caption(ImageRecord& target, const Value& face, const std::string& caption,
    ClipRect rect, Colour colour)
{
    FaceFont font = make_face_font(face);
    FontMetrics metrics = font_metrics(font);
    int x = rect.left + (rect.right - rect.left - measure_text(font, caption)) / 2;
    int y = rect.top + (rect.bottom - rect.top - (metrics.ascent + metrics.descent)) / 2;
    draw_text(target, font, caption, x, y, colour.rgb, clip_to_image(target, rect));
}

class ButtonControl final : public Control {
public:
    explicit ButtonControl(const Value& face)
        : m_face(face)
    {
        face_size(face, m_width, m_height);
    }

    void paint(ImageRecord& target, bool) override
    {
        m_width = target.width;
        m_height = target.height;
        ButtonState state = m_disabled ? ButtonState::Disabled
            : m_press.pressed()        ? ButtonState::Pressed
                                       : ButtonState::Normal;
        draw_owner_button(target, m_face, state);
    }

    ControlAnswer key(const KeyInput& input) override
    {
        if (m_disabled)
            return ControlAnswer::Ignored;
        bool space = input.key == ControlKey::Text && input.text == " ";
        if (space || input.key == ControlKey::Enter)
            return ControlAnswer::Activated;
        return ControlAnswer::Ignored;
    }

    ControlAnswer mouse(const MouseInput& input) override
    {
        return m_disabled ? ControlAnswer::Ignored : m_press.track(input, m_width, m_height);
    }

    void set_disabled(bool off) override
    {
        m_disabled = off;
        if (off)
            m_press.release();
    }

private:
    Value m_face;
    int m_width = 100, m_height = 24; // as last painted, for telling inside from out
    PressTracking m_press;
    bool m_disabled = false;
};

} // namespace

void draw_owner_button(ImageRecord& target, const Value& face, ButtonState state)
{
    ButtonLook look = button_look(face, state);
    ClipRect whole { 0, 0, int(target.width), int(target.height) };
    fill_rect(target, whole, look.face);
    draw_bevel(target, whole, look.edge, look.light, look.dark);
    std::string caption = face_text(face);
    if (!caption.empty())
        draw_centred_caption(target, face, caption, inset_rect(whole, 3, 1, 3, 1), look.text);
}

std::unique_ptr<Control> make_button_control(const Value& face)
{
    return std::make_unique<ButtonControl>(face);
}

} // namespace kelpo
