// view/controls.cpp: the controls Vado draws itself: what every control answers by
// default, and the kind made for each kind of child window.

#include "view/controls.h"

#include "view/control_kinds.h"

namespace kelpo {

ControlAnswer Control::key(const KeyInput&)
{
    return ControlAnswer::Ignored;
}

ControlAnswer Control::mouse(const MouseInput&)
{
    return ControlAnswer::Ignored;
}

std::string Control::text() const
{
    return {};
}

void Control::set_text(std::string)
{
}

bool Control::checked() const
{
    return false;
}

void Control::set_checked(bool)
{
}

void Control::set_disabled(bool)
{
}

std::unique_ptr<Control> make_control(FaceKind kind, const Value& face, Clipboard& clipboard)
{
    switch (kind) {
    case FaceKind::Button:
        return make_button_control(face);
    case FaceKind::Field:
        return make_text_control(face, TextBoxKind::Field, clipboard);
    case FaceKind::Area:
        return make_text_control(face, TextBoxKind::Area, clipboard);
    case FaceKind::Check:
        return make_check_control(face, false);
    case FaceKind::Radio:
        return make_check_control(face, true);
    case FaceKind::Canvas:
    case FaceKind::Slider:
    case FaceKind::Progress:
        break;
    }
    return nullptr;
}

} // namespace kelpo
