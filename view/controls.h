// view/controls.h: the controls Vado draws itself, X having none: buttons, single-line
// fields, multi-line areas, check boxes and radio buttons.
// Owns: Control and its kinds, their state (text, caret, selection, scrolling, checked),
// their painting and their answer to keys and the mouse. No window: the window layer
// hands each control its input and an image of its size to paint, and does what the
// answer asks.
// Uses: core/, view/face_font.h, view/face_paint.h.
#pragma once

#include "core/image.h"
#include "core/value.h"
#include "view/face_paint.h"

#include <memory>
#include <string>

namespace kelpo {

// Keys as a control sees them; typed text comes as Text with its UTF-8 bytes.
enum class ControlKey {
    Text,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Enter,
    Tab,
    Escape,
    SelectAll, // Ctrl+A
    Copy, // Ctrl+C
    Cut, // Ctrl+X
    Paste, // Ctrl+V
};

struct KeyInput {
    ControlKey key;
    std::string text; // for ControlKey::Text
    bool shift = false;
    bool control = false;
};

enum class MouseKind { Down, Up, Move, DoubleClick, WheelUp, WheelDown, Leave };

struct MouseInput {
    MouseKind kind;
    int x, y; // relative to the control's top-left corner
    bool shift = false;
};

// What the window layer does after a control took an input.
enum class ControlAnswer {
    Ignored, // not the control's: the window layer may use it
    Repaint, // the control changed how it looks
    Activated, // repaint, and run the face's action (a click, a check toggled)
};

// The text the selection owners of the host hold; the window layer implements it.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string get() = 0;
    virtual void set(std::string text) = 0;
};

class Control {
public:
    virtual ~Control() = default;

    // Paints the whole control into [target] (the control's size); [focused] when it
    // has the keyboard focus (fields and areas show their caret then).
    virtual void paint(ImageRecord& target, bool focused) = 0;
    virtual ControlAnswer key(const KeyInput& input);
    virtual ControlAnswer mouse(const MouseInput& input);

    // Fields and areas: the whole text, however long.
    virtual std::string text() const;
    virtual void set_text(std::string text);
    // Check boxes and radio buttons.
    virtual bool checked() const;
    virtual void set_checked(bool on);
    // Buttons: drawn greyed and deaf to input.
    virtual void set_disabled(bool off);
};

// The control for a child window of [kind] (Button, Field, Area, Check or Radio) showing
// [face], which it reads its colours, font, edge and text from; null for the kinds
// that are canvases. [clipboard] outlives the control.
std::unique_ptr<Control> make_control(FaceKind kind, const Value& face, Clipboard& clipboard);

} // namespace kelpo
