// view/control_check.cpp: check boxes and radio buttons.
//
// The box (or circle) stands at the left, centred vertically, the caption beside it. The
// control shows what lies behind it in the window (the window face's background) unless
// its face has a colour of its own. A click anywhere on it, released where it went down,
// toggles a check box or sets a radio button and answers Activated; the window layer
// clears the other radio buttons of the group.

#include "view/control_drawing.h"
#include "view/control_kinds.h"

#include <algorithm>
#include <cmath>

namespace kelpo {

namespace {

constexpr Colour WINDOW_BACKGROUND { { 224, 224, 224 } };
constexpr Colour BOX_INSIDE { { 255, 255, 255 } };
constexpr Colour BOX_PRESSED { { 212, 208, 200 } };
constexpr Colour CIRCLE_EDGE { { 110, 120, 130 } };
constexpr Colour MARK { { 0, 0, 0 } };
constexpr Colour TEXT_COLOUR { { 0, 0, 0 } };
constexpr Colour GREYED { { 120, 120, 120 } };

// The box's side, as the window system's stock check box has it.
constexpr int BOX_SIZE = 13;
constexpr int CIRCLE_SIZE = 12;
constexpr int CAPTION_GAP = 4;

// The check mark, seven pixels square, inside the box's two-pixel edge plus one.
constexpr const char* CHECK_MARK[7] = {
    "......X",
    ".....XX",
    "X...XXX",
    "XX.XXX.",
    "XXXXX..",
    ".XXX...",
    "..X....",
};

// The parent window's background at the control's place, or the colour the face chose.
void paint_background(ImageRecord& target, const Value& face)
{
    ClipRect whole { 0, 0, int(target.width), int(target.height) };
    Colour colour {};
    if (chosen_face_colour(face, colour)) {
        fill_rect(target, whole, colour);
        return;
    }
    const Value* parent = face_field(face, "parent-face");
    if (!parent || parent->type != TypeId::Object) {
        fill_rect(target, whole, WINDOW_BACKGROUND);
        return;
    }
    const Value* offset = face_field(face, "offset");
    int top = offset && offset->type == TypeId::Pair ? int(offset->pair.y) : 0;
    int parent_width = 400, parent_height = 300;
    face_size(*parent, parent_width, parent_height);
    paint_parent_background(*parent, target, top, parent_height);
}

// A disc of [diameter] pixels with its bounding square's corner at ([left], [top]),
// its rim smoothed.
void fill_disc(ImageRecord& target, double left, double top, double diameter, Colour colour)
{
    double radius = diameter / 2, centre_x = left + radius, centre_y = top + radius;
    for (int y = int(std::floor(top)); y < int(std::ceil(top + diameter)); ++y)
        for (int x = int(std::floor(left)); x < int(std::ceil(left + diameter)); ++x) {
            double distance = std::hypot(x + 0.5 - centre_x, y + 0.5 - centre_y);
            double coverage = std::clamp(radius - distance + 0.5, 0.0, 1.0);
            blend_pixel(target, x, y, colour, int(coverage * 255 + 0.5));
        }
}

class CheckControl final : public Control {
public:
    CheckControl(const Value& face, bool radio)
        : m_face(face)
        , m_radio(radio)
    {
        face_size(face, m_width, m_height);
    }

    void paint(ImageRecord& target, bool focused) override
    {
        m_width = target.width;
        m_height = target.height;
        paint_background(target, m_face);
        int top = (m_height - BOX_SIZE) / 2;
        if (m_radio)
            paint_circle(target, top);
        else
            paint_box(target, top);
        paint_caption(target, focused);
    }

    ControlAnswer key(const KeyInput& input) override
    {
        if (m_disabled || input.key != ControlKey::Text || input.text != " ")
            return ControlAnswer::Ignored;
        return click();
    }

    ControlAnswer mouse(const MouseInput& input) override
    {
        if (m_disabled)
            return ControlAnswer::Ignored;
        ControlAnswer answer = m_press.track(input, m_width, m_height);
        return answer == ControlAnswer::Activated ? click() : answer;
    }

    bool checked() const override { return m_checked; }
    void set_checked(bool on) override { m_checked = on; }
    void set_disabled(bool off) override
    {
        m_disabled = off;
        if (off)
            m_press.release();
    }

private:
    ControlAnswer click()
    {
        m_checked = m_radio || !m_checked;
        return ControlAnswer::Activated;
    }

    Colour inside_colour() const
    {
        return m_press.pressed() || m_disabled ? BOX_PRESSED : BOX_INSIDE;
    }
    Colour mark_colour() const { return m_disabled ? GREYED : MARK; }

    void paint_box(ImageRecord& target, int top)
    {
        ClipRect box { 0, top, BOX_SIZE, top + BOX_SIZE };
        fill_rect(target, inset_rect(box, 2, 2, 2, 2), inside_colour());
        draw_client_edge(target, box);
        if (!m_checked)
            return;
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 7; ++column)
                if (CHECK_MARK[row][column] == 'X')
                    blend_pixel(target, 3 + column, top + 3 + row, mark_colour(), 255);
    }

    void paint_circle(ImageRecord& target, int top)
    {
        double circle_top = top + (BOX_SIZE - CIRCLE_SIZE) / 2.0;
        fill_disc(target, 0, circle_top, CIRCLE_SIZE, CIRCLE_EDGE);
        fill_disc(target, 1, circle_top + 1, CIRCLE_SIZE - 2, inside_colour());
        if (m_checked)
            fill_disc(target, 4, circle_top + 4, CIRCLE_SIZE - 8, mark_colour());
    }

    void paint_caption(ImageRecord& target, bool focused)
    {
        std::string caption = face_text(m_face);
        if (caption.empty())
            return;
        FaceFont font = make_face_font(m_face);
        FontMetrics metrics = font_metrics(font);
        int x = BOX_SIZE + CAPTION_GAP;
        int height = metrics.ascent + metrics.descent;
        int y = (m_height - height) / 2;
        Colour colour = m_disabled ? GREYED : font_colour(m_face, TEXT_COLOUR);
        ClipRect clip { x, 0, m_width, m_height };
        int width = draw_text(target, font, caption, x, y, colour.rgb, clip_to_image(target, clip));
        if (focused)
            draw_focus_rect(target,
                { x - 2, y - 1, std::min(x + width + 2, m_width), y + height + 1 }, TEXT_COLOUR);
    }

    Value m_face;
    bool m_radio;
    int m_width = 100, m_height = 24; // as last painted, for telling inside from out
    bool m_checked = false;
    PressTracking m_press;
    bool m_disabled = false;
};

} // namespace

std::unique_ptr<Control> make_check_control(const Value& face, bool radio)
{
    return std::make_unique<CheckControl>(face, radio);
}

} // namespace kelpo
