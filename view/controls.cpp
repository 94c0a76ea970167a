// view/controls.cpp: the controls Vado draws itself. For now no kind is built: every
// child window is a canvas.

#include "view/controls.h"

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

std::unique_ptr<Control> make_control(FaceKind, const Value&, Clipboard&)
{
    return nullptr;
}

} // namespace kelpo
