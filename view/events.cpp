// view/events.cpp: X input to language events, the pump and the timers.
//
// One thread runs everything: the pump takes X events, hands each to the window it
// belongs to, fires the timers that are due, and paints what the handlers changed. The
// handlers run language code, which may show, unview or re-layout anything, open a
// modal dialog or run a nested pump; so every handler holds the nodes it works on by
// shared reference and asks again whether they are alive after each call into the
// language. Timers are deadlines kept per window on a monotonic clock and become the
// pump's poll timeout; a tick that comes late is delivered once, never caught up.

#include "view/events.h"

#include "core/common_words.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/series.h"
#include "natives/compare.h"
#include "ports/port_model.h"
#include "text/mold.h"
#include "view/face_words.h"
#include "view/view_calls.h"
#include "view/x11_display.h"

#include <X11/keysym.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <poll.h>
#include <string>
#include <vector>

namespace kelpo {

namespace {

// Deepest face nesting that the tree walks visit (timer delivery, keycode search, the rate scan).
// Faces nested this deep or deeper are skipped, so a pane that leads back to an ancestor cannot
// recurse without end.
constexpr int TREE_DEPTH_MAX = 13;
// hit_test answers none once it has descended this many levels.
constexpr int HIT_DEPTH_MAX = 9;
// Largest gap, in server milliseconds, between two presses that is_double_click still counts as a
// double click.
constexpr int DOUBLE_CLICK_MS = 400;
// wait_for_activity never sleeps longer than this, so the pump loops reach check_interrupt at
// least this often even with no events and no timers.
constexpr int POLL_SLICE_MS = 200; // Ctrl-C is noticed at least this often

// Count of run_modal calls in progress that were made with alert true. While it is above zero,
// run_due_timers moves each deadline on but delivers no tick.
int alert_depth = 0;
// Stack kept by run_modal's guard. takes_input lets only its last window receive keys, buttons,
// motion, leaves and close requests; input for every other window is dropped while the stack is
// not empty.
std::vector<WindowNode*> modal_windows; // innermost last

// A symbol as a plain word value: the event's type field and the action argument that engage
// receives.
Value word_value(Symbol* symbol)
{
    return make_word(TypeId::Word, symbol);
}

// The face's text for trace lines. It is "?" when the text field is missing or not a string, so
// face_text_of is only asked for string texts.
std::string text_or_question(const Value& face)
{
    const Value* text = face_field(face, face_words::text);
    return text && text->type == TypeId::String ? face_text_of(face) : std::string("?");
}

// The molded form of [value] for traces; "?" when the field was not found, e.g. a face with no
// pair size.
std::string molded_or_question(const Value* value)
{
    return value ? form_to_text(*value, MoldMode::Mold) : std::string("?");
}

// ---- keys ----------------------------------------------------------------------------

// The key value of [keysym] by the key table; none when the key is no event.
Value key_value(KeySym keysym, bool control)
{
    // Keys with a fixed character give it: BackSpace 8, Tab 9, Return 13, Escape 27. Keypad keys
    // map like their main-block twins. Shift+Tab arrives as ISO_Left_Tab and is still character 9
    // here; only key_to_control and key_to_focus look at shift for it.
    switch (keysym) {
    case XK_BackSpace:
        return make_char(8);
    case XK_Tab:
    case XK_ISO_Left_Tab:
    case XK_KP_Tab:
        return make_char(9);
    case XK_Return:
    case XK_KP_Enter:
        return make_char(13);
    case XK_Escape:
        return make_char(27);
    case XK_Prior:
    case XK_KP_Prior:
        return make_word(TypeId::Word, "page-up");
    case XK_Next:
    case XK_KP_Next:
        return make_word(TypeId::Word, "page-down");
    case XK_End:
    case XK_KP_End:
        return make_word(TypeId::Word, "end");
    case XK_Home:
    case XK_KP_Home:
        return make_word(TypeId::Word, "home");
    case XK_Left:
    case XK_KP_Left:
        return make_word(TypeId::Word, "left");
    case XK_Up:
    case XK_KP_Up:
        return make_word(TypeId::Word, "up");
    case XK_Right:
    case XK_KP_Right:
        return make_word(TypeId::Word, "right");
    case XK_Down:
    case XK_KP_Down:
        return make_word(TypeId::Word, "down");
    case XK_Insert:
    case XK_KP_Insert:
        return make_word(TypeId::Word, "insert");
    case XK_Delete:
    case XK_KP_Delete:
        return make_word(TypeId::Word, "delete");
    default:
        break;
    }
    // F1 to F12 become the words "f1" to "f12"; e.g. XK_F7 gives 7 and so "f7". The longest name,
    // "f12", needs 3 bytes plus the terminator, which is why the buffer holds 4.
    if (keysym >= XK_F1 && keysym <= XK_F12) {
        char name[4];
        std::snprintf(name, sizeof name, "f%d", int(keysym - XK_F1 + 1));
        return make_word(TypeId::Word, name);
    }
    // With Control held, a letter of either case becomes its control character: Ctrl+A gives 1 and
    // Ctrl+Z gives 26. Any other key, including a plain letter, is none and key_press hands it
    // straight to the focused control.
    if (control && keysym >= XK_a && keysym <= XK_z)
        return make_char(int(keysym - XK_a + 1));
    if (control && keysym >= XK_A && keysym <= XK_Z)
        return make_char(int(keysym - XK_A + 1));
    return make_none();
}

// The short name of a key value for the trace: "char" for any character, the word's spelling for a
// word, otherwise "none".
std::string key_trace_text(const Value& key)
{
    if (key.type == TypeId::Char)
        return "char";
    if (key.type == TypeId::Word)
        return std::string(key.word.symbol->view());
    return "none";
}

// What the focused control makes of a key that was no event, or that no one took.
bool control_key_of(
    KeySym keysym, bool control, bool shift, const std::string& text, KeyInput& input)
{
    // The modifiers are stored before anything else, so every input this returns carries them. On
    // a false return the input is only partly filled, and key_to_control drops it.
    input.shift = shift;
    input.control = control;
    switch (keysym) {
    case XK_BackSpace:
        input.key = ControlKey::Backspace;
        return true;
    case XK_Delete:
    case XK_KP_Delete:
        // Shift+Delete means cut, Shift+Insert paste and Ctrl+Insert copy. Insert with neither
        // modifier is no control key at all and returns false.
        input.key = shift ? ControlKey::Cut : ControlKey::Delete;
        return true;
    case XK_Insert:
    case XK_KP_Insert:
        if (!shift && !control)
            return false;
        input.key = shift ? ControlKey::Paste : ControlKey::Copy;
        return true;
    case XK_Left:
    case XK_KP_Left:
        input.key = ControlKey::Left;
        return true;
    case XK_Right:
    case XK_KP_Right:
        input.key = ControlKey::Right;
        return true;
    case XK_Up:
    case XK_KP_Up:
        input.key = ControlKey::Up;
        return true;
    case XK_Down:
    case XK_KP_Down:
        input.key = ControlKey::Down;
        return true;
    case XK_Home:
    case XK_KP_Home:
        input.key = ControlKey::Home;
        return true;
    case XK_End:
    case XK_KP_End:
        input.key = ControlKey::End;
        return true;
    case XK_Prior:
    case XK_KP_Prior:
        input.key = ControlKey::PageUp;
        return true;
    case XK_Next:
    case XK_KP_Next:
        input.key = ControlKey::PageDown;
        return true;
    case XK_Return:
    case XK_KP_Enter:
        input.key = ControlKey::Enter;
        return true;
    case XK_Tab:
    case XK_ISO_Left_Tab:
    case XK_KP_Tab:
        input.key = ControlKey::Tab;
        return true;
    case XK_Escape:
        input.key = ControlKey::Escape;
        return true;
    default:
        break;
    }
    // With Control held, only A, C, X and V mean anything to a control. Any other Control chord
    // returns false here instead of being typed as text.
    if (control) {
        switch (keysym) {
        case XK_a:
        case XK_A:
            input.key = ControlKey::SelectAll;
            return true;
        case XK_c:
        case XK_C:
            input.key = ControlKey::Copy;
            return true;
        case XK_x:
        case XK_X:
            input.key = ControlKey::Cut;
            return true;
        case XK_v:
        case XK_V:
            input.key = ControlKey::Paste;
            return true;
        default:
            return false;
        }
    }
    // Typed text must start with a printable byte. Empty text (from modifier keys and the like),
    // C0 control bytes and DEL are refused. Bytes from 0x80 up pass, so UTF-8 multi-byte
    // characters can be typed.
    if (text.empty() || uint8_t(text[0]) < 0x20 || text[0] == 0x7F)
        return false;
    input.key = ControlKey::Text;
    input.text = text;
    return true;
}

// ---- actions -------------------------------------------------------------------------

// Radio buttons clear one another within a group: those whose `related` words are equal
// (none for every radio button not given one, so a window is one group by default).
bool same_radio_group(const Value& face, const Value& other)
{
    // Each face's `related` field is read; a missing field and a none field both count as no
    // group.
    const Value* group = face_field(face, face_words::related);
    const Value* other_group = face_field(other, face_words::related);
    bool grouped = group && !is_none(*group);
    bool other_grouped = other_group && !is_none(*other_group);
    // When exactly one of the two faces has a group they differ. When neither has one, both belong
    // to the default group and the answer is true.
    if (!grouped || !other_grouped)
        return grouped == other_grouped;
    // Both grouped: the groups are compared with values_equal, e.g. both `related` set to the same
    // word.
    return values_equal(*group, *other_group);
}

// A control was used (a click, Enter in a field, a check toggled): its action runs, then
// windows whose faces left the screen face's pane go, and the window is laid out again.
void run_control_action(WindowNode& window, const FaceNodeRef& node)
{
    // A dialog window takes the activation itself. The radio clearing, the value sync, the face
    // action and the re-layout below are all skipped.
    if (window.dialog) {
        window.dialog->activated(window, node->face, false, 0);
        return;
    }
    // Only a radio that is checked after its use clears the others. Each other checked radio among
    // the window's children in the same group is unchecked and repainted. After this, [node] is
    // the only checked radio of its group among those children.
    if (node->kind == FaceKind::Radio && node->control && node->control->checked()) {
        for (const FaceNodeRef& other : window.children) {
            if (other != node && other->kind == FaceKind::Radio && other->control
                && other->control->checked() && same_radio_group(node->face, other->face)) {
                other->control->set_checked(false);
                invalidate_node(*other);
            }
        }
    }
    // Control state is copied into the faces first, so the action sees the current texts and
    // checks.
    sync_control_values(window);
    run_face_action(node->face);
    // The action may have changed the screen face's pane, so windows whose faces left it are
    // destroyed before any re-layout. window.window is tested afterwards because the action, or
    // that destruction, may have closed this very window.
    destroy_windows_out_of_pane();
    if (window.window) {
        reposition_controls(window);
        view_trace("[action] reposition\n");
    }
}

// An Ignored answer needs nothing. A node that is no longer alive is not touched, since an earlier
// handler may have removed it. Activated both repaints and runs the action.
void control_answered(WindowNode& window, const FaceNodeRef& node, ControlAnswer answer)
{
    if (answer == ControlAnswer::Ignored || !node->alive)
        return;
    invalidate_node(*node);
    if (answer == ControlAnswer::Activated)
        run_control_action(window, node);
}

// ---- mouse ---------------------------------------------------------------------------

bool has_engage(const Value& face)
{
    // The same test that call_engage makes: the face's feel has an engage that is a function or a
    // native. A missing feel counts as no engage.
    const Value* feel = face_field(face, face_words::feel);
    const Value* engage = feel ? face_field(*feel, face_words::engage) : nullptr;
    return engage && (engage->type == TypeId::Function || engage->type == TypeId::Native);
}

void deliver_canvas_mouse(WindowNode& window, const FaceNodeRef& node, Symbol* action, int x, int y,
    unsigned modifiers, bool double_click)
{
    // The faces get the controls' state before any language code runs.
    sync_control_values(window);
    // The point relative to the canvas: its offset and its parents' up to the window.
    int64_t local_x = x, local_y = y;
    Value face = node->face;
    for (int depth = 0; depth < 12 && face.type == TypeId::Object; ++depth) {
        if (same_face(face, window.face))
            break;
        int offset_x, offset_y;
        face_pair(face, face_words::offset, 0, 0, offset_x, offset_y);
        local_x -= offset_x;
        local_y -= offset_y;
        const Value* parent = face_field(face, face_words::parent_face);
        if (!parent)
            break;
        face = *parent;
    }
    // hit_test finds the deepest face of the canvas's pane under the point and rewrites local_x
    // and local_y relative to it. When nothing in the pane is hit, the canvas itself is the target
    // and the point stays relative to it.
    Value target = hit_test(node->face, local_x, local_y);
    if (target.type != TypeId::Object)
        target = node->face;
    if (view_debug()) {
        const Value* pane = face_field(target, face_words::pane);
        view_trace("[hit-target] text=%s pane=%d size=%s off=%s xy=%d,%d\n",
            text_or_question(target).c_str(), pane ? type_number(pane->type) : 0,
            molded_or_question(face_field_of(target, face_words::size, TypeId::Pair)).c_str(),
            molded_or_question(face_field_of(target, face_words::offset, TypeId::Pair)).c_str(),
            int(local_x), int(local_y));
        view_trace("[mouse] act=%s target=%s local=%d,%d\n", action->text,
            text_or_question(target).c_str(), int(local_x), int(local_y));
    }
    // In a dialog only a release counts, as an activation of the face hit. Every other action only
    // repaints, and nothing is sent to engage.
    if (window.dialog) {
        if (action == face_words::up)
            window.dialog->activated(window, target, double_click, modifiers);
        if (node->alive)
            invalidate_node(*node);
        return;
    }
    // A press remembers the face hit and its canvas, which drag_away and deliver_to_dragged use.
    // mouse_button clears both on each press of the first button and when that button is released.
    if (action == face_words::down) {
        window.dragged = target;
        window.dragged_canvas = node->face;
    }
    // Button actions always go on, since they may run the face's action. Over, away and other
    // moves are dropped early when the target has no engage.
    bool button = action == face_words::up || action == face_words::down
        || action == face_words::alt_up || action == face_words::alt_down;
    if (!button && !has_engage(target))
        return; // nothing hears the move, so nothing changed
    Value event = make_event(
        action, local_x, local_y, make_none(), target, window.face, modifiers, double_click);
    // call_engage is false when there is no engage or the call failed. In that case a release runs
    // the face's action and an alternate release runs its alt-action, the default click.
    bool engaged = call_engage(target, action, event);
    if (!engaged && action == face_words::up)
        run_face_action(target);
    else if (!engaged && action == face_words::alt_up)
        run_face_action(target, face_words::alt_action);
    // Only button actions lay the window out again. The node's liveness is tested again because
    // the language code may have removed it.
    if (button && window.window)
        reposition_controls(window);
    if (node->alive)
        invalidate_node(*node);
}

// The face pressed hears [action] with the point relative to it, wherever the pointer
// is; with no engage it hears nothing (a release away from it is no click).
void deliver_to_dragged(WindowNode& window, const Value& dragged, const Value& canvas,
    Symbol* action, int x, int y, unsigned modifiers)
{
    sync_control_values(window);
    if (!has_engage(dragged))
        return;
    int face_x, face_y;
    // window_position gives the dragged face's place in the client area. The event's offset is the
    // point minus that place, so it may be negative or lie beyond the face's size while the
    // pointer is off it.
    window_position(window.face, dragged, face_x, face_y);
    Value event = make_event(
        action, x - face_x, y - face_y, make_none(), dragged, window.face, modifiers, false);
    call_engage(dragged, action, event);
    if (action == face_words::up && window.window)
        reposition_controls(window);
    // The canvas is looked up again by its face and not held, because the handler may have
    // unviewed it. Nothing is repainted when its node is gone.
    if (FaceNodeRef node = find_face_node(canvas))
        invalidate_node(*node);
}

// Whether the point of the client area lies on [face], by its place in the window.
bool point_in_face(WindowNode& window, const Value& face, int x, int y)
{
    // The face's box is half-open. With a face at 10,10 of size 5x5, x 14 is on it and x 15 is off
    // it.
    int face_x, face_y, width, height;
    window_position(window.face, face, face_x, face_y);
    face_pair(face, face_words::size, 0, 0, width, height);
    return x >= face_x && x < face_x + width && y >= face_y && y < face_y + height;
}

// While the button pressed on a canvas is held, moves off the face pressed go to it as
// `away`, each of them, so a drag goes on outside it. True when the move was taken so.
bool drag_away(WindowNode& window, int x, int y, unsigned modifiers)
{
    // With no drag in progress, or in a dialog, the move is not taken. While the pointer is still
    // on the pressed face, it is not taken either and goes on to the normal hover and over
    // handling.
    if (window.dragged.type != TypeId::Object || window.dialog)
        return false;
    if (point_in_face(window, window.dragged, x, y))
        return false;
    deliver_to_dragged(
        window, window.dragged, window.dragged_canvas, face_words::away, x, y, modifiers);
    return true;
}

// The pointer is over [node] now (null: over no child, or outside): the canvas it left
// hears `away`, a control it left a leave.
void track_hover(WindowNode& window, const FaceNodeRef& node, unsigned modifiers, int x, int y)
{
    // Nothing changes while the pointer stays over the same node. Hover is updated before the old
    // node hears anything, so a handler that pumps again already finds the new hover.
    if (window.hover == node)
        return;
    FaceNodeRef left = window.hover;
    window.hover = node;
    // A node left behind that is no longer alive is forgotten without a leave or away.
    if (!left || !left->alive)
        return;
    if (left->control) {
        MouseInput input { MouseKind::Leave, x - left->x, y - left->y,
            bool(modifiers & ShiftMask) };
        control_answered(window, left, left->control->mouse(input));
    } else {
        deliver_canvas_mouse(window, left, face_words::away, x, y, modifiers, false);
    }
}

// A second press soon after the first, at nearly the same place. The presses are timed
// by the server's clock, so a slow handler between them neither makes nor breaks one; a
// third press starts afresh.
bool is_double_click(WindowNode& window, Time time, int x, int y)
{
    // The unsigned difference of the server timestamps stays right across the wrap of X's 32-bit
    // time. A double needs at most 400 ms and at most 4 pixels on each axis. Setting clicked to
    // the opposite of the answer unpairs the next press: with presses at 1000, 1300 and 1500 ms,
    // the second is a double and the third is a single click, though only 200 ms after the second.
    bool twice = window.clicked && uint32_t(time - window.last_click_time) <= DOUBLE_CLICK_MS
        && std::abs(x - window.last_click_x) <= 4 && std::abs(y - window.last_click_y) <= 4;
    window.clicked = !twice;
    window.last_click_time = time;
    window.last_click_x = x;
    window.last_click_y = y;
    return twice;
}

void mouse_button(WindowNode& window, const XButtonEvent& event, bool press)
{
    // The point is relative to the window's client area, the space child_at and the node positions
    // use.
    int x = event.x, y = event.y;
    unsigned modifiers = event.state;
    bool shift = modifiers & ShiftMask;
    // X reports the wheel as buttons 4 (up) and 5 (down), a press and a release for each notch;
    // only the press counts. direction is -1 for up and +1 for down.
    if (event.button == Button4 || event.button == Button5) {
        if (!press)
            return;
        int direction = event.button == Button4 ? -1 : 1;
        if (window.dialog) {
            window.dialog->wheel(window, direction);
            return;
        }
        // The wheel goes to the control under the pointer, not to the one with the focus. Canvases
        // get no wheel events.
        FaceNodeRef node = child_at(window, x, y);
        if (node && node->control) {
            MouseInput input { direction < 0 ? MouseKind::WheelUp : MouseKind::WheelDown,
                x - node->x, y - node->y, shift };
            control_answered(window, node, node->control->mouse(input));
        }
        return;
    }
    if (event.button == Button3) {
        // The other button: alt-down and alt-up for the canvas under the pointer; the
        // controls and the dialogs take no notice of it.
        FaceNodeRef node = child_at(window, x, y);
        // The third button is ignored while a control holds the first, and for controls and
        // dialogs; canvases hear it as alt-down and alt-up.
        if (!window.dialog && !window.pressed && node && !node->control)
            deliver_canvas_mouse(window, node, press ? face_words::alt_down : face_words::alt_up, x,
                y, modifiers, false);
        return;
    }
    // Any other button, such as the middle one, is ignored.
    if (event.button != Button1)
        return;
    if (press) {
        // Each press of the first button clears any drag left over, e.g. from a release that went
        // to another window.
        window.dragged = window.dragged_canvas = make_none();
        // The double-click test runs for every press, even one over no child, so a press on empty
        // space still breaks up a pair.
        window.double_pressed = is_double_click(window, event.time, x, y);
        FaceNodeRef node = child_at(window, x, y);
        if (!node)
            return;
        // A press on a control gives it the focus and captures the mouse: until the release,
        // motion and the release itself go to that control wherever the pointer is.
        if (node->control) {
            set_window_focus(window, node);
            window.pressed = node;
            MouseInput input { window.double_pressed ? MouseKind::DoubleClick : MouseKind::Down,
                x - node->x, y - node->y, shift };
            control_answered(window, node, node->control->mouse(input));
        } else {
            deliver_canvas_mouse(
                window, node, face_words::down, x, y, modifiers, window.double_pressed);
        }
        return;
    }
    // A release while a control is pressed goes only to that control, whatever lies under the
    // pointer. The capture is cleared before delivery, so a nested pump inside the handler sees
    // none.
    if (FaceNodeRef held = window.pressed) {
        window.pressed.reset();
        if (held->alive && held->control) {
            MouseInput input { MouseKind::Up, x - held->x, y - held->y, shift };
            control_answered(window, held, held->control->mouse(input));
        }
        return;
    }
    // The drag state is taken and cleared before delivery, so a nested pump starts clean.
    Value dragged = window.dragged, canvas = window.dragged_canvas;
    window.dragged = window.dragged_canvas = make_none();
    FaceNodeRef node = child_at(window, x, y);
    // A release off the pressed face ends the drag there. hover moves to the node under the
    // pointer without track_hover, so the node it left gets no leave or away for this change.
    if (dragged.type == TypeId::Object && !window.dialog && !point_in_face(window, dragged, x, y)) {
        // Released off the face pressed: it hears the drag end; the face under the
        // pointer was not clicked.
        window.hover = node;
        deliver_to_dragged(window, dragged, canvas, face_words::up, x, y, modifiers);
        return;
    }
    // A release on a canvas is delivered as up, with the double-click flag of its press. A release
    // on a control that was not pressed is dropped.
    if (node && !node->control)
        deliver_canvas_mouse(window, node, face_words::up, x, y, modifiers, window.double_pressed);
}

void mouse_motion(WindowNode& window, int x, int y, unsigned modifiers)
{
    // While a control is pressed, every move goes to it and no hover tracking or canvas delivery
    // happens.
    if (FaceNodeRef held = window.pressed) {
        if (held->alive && held->control) {
            MouseInput input { MouseKind::Move, x - held->x, y - held->y,
                bool(modifiers & ShiftMask) };
            control_answered(window, held, held->control->mouse(input));
        }
        return;
    }
    FaceNodeRef node = child_at(window, x, y);
    // Without the first button held, any remembered drag is stale and is cleared.
    if (!(modifiers & Button1Mask))
        window.dragged = window.dragged_canvas = make_none(); // its release went elsewhere
    // A drag that moved off the pressed face takes the move before hover and over are handled.
    if (drag_away(window, x, y, modifiers))
        return;
    // Hover is tracked first, so a leave or away for the node left comes before the move on the
    // new one.
    track_hover(window, node, modifiers, x, y);
    if (!node || !node->alive)
        return;
    if (node->control) {
        MouseInput input { MouseKind::Move, x - node->x, y - node->y, bool(modifiers & ShiftMask) };
        control_answered(window, node, node->control->mouse(input));
    } else {
        deliver_canvas_mouse(window, node, face_words::over, x, y, modifiers, false);
    }
}

// ---- keys ----------------------------------------------------------------------------

void key_to_control(
    WindowNode& window, KeySym keysym, bool control, bool shift, const std::string& text)
{
    KeyInput input;
    if (!control_key_of(keysym, control, shift, text, input))
        return;
    FaceNodeRef focus = window.focus;
    ControlAnswer answer = ControlAnswer::Ignored;
    if (focus && focus->alive && focus->control)
        answer = focus->control->key(input);
    // A Tab that the focused control did not use moves the focus on, backwards with Shift. A Tab
    // the control used is not passed on.
    if (answer == ControlAnswer::Ignored && input.key == ControlKey::Tab) {
        move_window_focus(window, shift);
        return;
    }
    // Focus may be null, and then nothing more happens. control_answered itself skips an Ignored
    // answer and a dead node.
    if (focus)
        control_answered(window, focus, answer);
}

// Trace only: the length of each field's and area's control text next to the text its face holds.
void trace_field_sync(WindowNode& window)
{
    if (!view_debug())
        return;
    for (const FaceNodeRef& node : window.children) {
        if (!node->control || (node->kind != FaceKind::Field && node->kind != FaceKind::Area))
            continue;
        const Value* text = face_field(node->face, face_words::text);
        std::string shown = text && text->type == TypeId::String ? face_text_of(node->face)
                                                                 : std::string("(non-string)");
        view_trace("[key] sync %s hwnd=%p focus=%p len=%d text=%s\n",
            node->kind == FaceKind::Area ? "area" : "field", static_cast<void*>(node.get()),
            static_cast<void*>(window.focus.get()), int(node->control->text().size()),
            shown.c_str());
    }
}

// The focal face when it lies in [window] and is drawn by Vado rather than a control
// of the window; none otherwise.
Value focal_canvas_face(WindowNode& window)
{
    // The focal face as the language sees it; anything that is not an object gives none.
    Value focal = focal_face_lookup();
    if (focal.type != TypeId::Object)
        return make_none();
    Value face = focal;
    // The walk goes up from the focal face. Reaching the window face means the focal face lies in
    // this window. Otherwise the nearest face that has a node decides: it must belong to this
    // window, and it must not be the focal face itself as a control, since controls get keys
    // through key_to_control.
    for (int depth = 0; depth < 12 && face.type == TypeId::Object; ++depth) {
        if (same_face(face, window.face))
            return focal;
        if (FaceNodeRef node = find_face_node(face))
            return node->owner == &window && !(depth == 0 && node->control) ? focal : make_none();
        const Value* parent = face_field(face, face_words::parent_face);
        if (!parent)
            break;
        face = *parent;
    }
    return make_none();
}

// A key no keycode face took goes to the control with the focus or, when none has it,
// to the focal face's engage as a `key` event: a face that draws itself, such as a text
// list, can be used from the keyboard too. Tab still moves the focus to the controls.
void key_to_focus(WindowNode& window, const XKeyEvent& event, const Value& key, KeySym keysym,
    bool control, bool shift, const std::string& text)
{
    // Tab always goes to the controls for focus moves. When a live control has the focus, no focal
    // face is looked for either.
    bool tab = key.type == TypeId::Char && key.character == 9;
    Value focal
        = tab || (window.focus && window.focus->alive) ? make_none() : focal_canvas_face(window);
    // With no focal canvas face, or one without an engage, the key goes to the focused control.
    if (focal.type != TypeId::Object || !has_engage(focal)) {
        key_to_control(window, keysym, control, shift, text);
        return;
    }
    // The event's offset is the pointer's place in the window at the time of the key.
    Value event_value
        = make_event(face_words::key, event.x, event.y, key, focal, window.face, event.state);
    call_engage(focal, face_words::key, event_value);
    if (window.window)
        reposition_controls(window);
}

void key_press(WindowNode& window, XKeyEvent& event)
{
    // The fixed buffer takes texts up to 255 bytes; a longer text is read again into a bigger one.
    char buffer[256];
    KeySym keysym = NoSymbol;
    std::string text;
    // With an input method, Xutf8LookupString gives UTF-8. On XBufferOverflow its length is the
    // size needed, so it is called again with a buffer of that size. The keysym is kept only when
    // the status says one came back; otherwise it becomes NoSymbol.
    if (window.input_context) {
        Status status = 0;
        int length = Xutf8LookupString(
            window.input_context, &event, buffer, sizeof buffer - 1, &keysym, &status);
        if (status == XBufferOverflow) {
            std::string bigger(size_t(length) + 1, '\0');
            length = Xutf8LookupString(
                window.input_context, &event, bigger.data(), length, &keysym, &status);
            text.assign(bigger.data(), size_t(std::max(length, 0)));
        } else if (status == XLookupChars || status == XLookupBoth) {
            text.assign(buffer, size_t(std::max(length, 0)));
        }
        if (status != XLookupKeySym && status != XLookupBoth)
            keysym = NoSymbol;
    } else {
        // Without an input context, XLookupString gives Latin-1 bytes. Each byte from 0x80 up
        // becomes two UTF-8 bytes: e.g. 0xE9 becomes 0xC3 0xA9, while ASCII bytes are kept as they
        // are.
        int length = XLookupString(&event, buffer, sizeof buffer - 1, &keysym, nullptr);
        // Latin-1 bytes to UTF-8.
        for (int i = 0; i < length; ++i) {
            auto byte = uint8_t(buffer[i]);
            if (byte < 0x80) {
                text += char(byte);
            } else {
                text += char(0xC0 | (byte >> 6));
                text += char(0x80 | (byte & 0x3F));
            }
        }
    }
    bool control = event.state & ControlMask;
    bool shift = event.state & ShiftMask;
    // A none key value is no language event, so it goes straight to the focused control, skipping
    // detect and keycodes.
    Value key = key_value(keysym, control);
    view_trace("[key] vk=%u ctrl=%d key=%s\n", unsigned(keysym), int(control),
        key_trace_text(key).c_str());
    if (is_none(key)) {
        key_to_control(window, keysym, control, shift, text);
        return;
    }
    // A dialog gets the key first; only a key it did not take goes to the focused control.
    if (window.dialog) {
        if (!window.dialog->key(window, key, shift))
            key_to_control(window, keysym, control, shift, text);
        return;
    }
    sync_control_values(window);
    FaceNodeRef focus = window.focus;
    // Enter (character 13) in a focused field runs the field's action at once. Neither the
    // window's detect nor any keycode face sees that key.
    if (key.type == TypeId::Char && key.character == 13 && focus && focus->alive
        && focus->kind == FaceKind::Field && focus->control) {
        run_control_action(window, focus);
        return;
    }
    trace_field_sync(window);
    // The window's detect gets the first look at the key. A true answer from call_detect means it
    // took the key.
    Value event_value
        = make_event(face_words::key, event.x, event.y, key, window.face, window.face, event.state);
    if (call_detect(window, event_value)) {
        view_trace("[key] handled by window detect\n");
        return;
    }
    view_trace("[key] not handled\n");
    // The detect handler may have closed the window; then the key goes no further.
    if (!window.window)
        return;
    // The first face, depth-first in pane order, whose keycode matches takes the key and runs its
    // action as if clicked.
    Value target = find_keycode_face(window.face, key);
    if (target.type != TypeId::Object) {
        key_to_focus(window, event, key, keysym, control, shift, text);
        return;
    }
    run_face_action(target);
    if (window.window)
        reposition_controls(window);
}

// ---- resize and close -----------------------------------------------------------------

void configure(WindowNode& window, int width, int height)
{
    // ConfigureNotify also comes for moves and restacks; an unchanged size is ignored.
    if (width == window.width && height == window.height)
        return;
    window_resized(window, width, height);
    // window_resized always runs. The language resize is skipped while one is already running, for
    // dialogs, for faces that are not resizable, and for sizes below 2. The resizing flag stops a
    // nested pump inside the handler from starting a second resize.
    if (window.resizing || window.dialog || !face_resizable(window.face) || width < 2 || height < 2)
        return;
    window.resizing = true;
    // The face's size is set before detect is called, so the handler reads the new size.
    context_set(window.face.context, face_words::size, make_pair(width, height));
    Value event
        = make_event(face_words::resize, width, height, make_none(), window.face, window.face, 0);
    call_detect(window, event);
    // The children are realized again after the handler, unless the handler closed the window.
    if (window.window)
        realize_children(window);
    window.resizing = false;
}

void close_request(WindowNode& window)
{
    // A dialog handles its own close request.
    if (window.dialog) {
        window.dialog->close(window);
        return;
    }
    sync_control_values(window);
    Value event = make_event(face_words::close, 0, 0, make_none(), window.face, window.face, 0);
    // A detect that takes the close event keeps the window open.
    if (call_detect(window, event))
        return;
    if (!window.window)
        return;
    // When the face was in the screen face's pane, the screen is shown again without it. The
    // window is then destroyed unless that already closed it.
    if (remove_from_screen_pane(window.face))
        show_value(screen_face());
    if (window.window)
        destroy_window(window);
}

// ---- timers --------------------------------------------------------------------------

// Delivers a tick to every rated face of the tree; stops when a handler closed the window.
void dispatch_timer_tree(WindowNode& window, const Value& face, int depth)
{
    // window.window is tested on each call, so a tick handler that closes the window stops the
    // rest of the walk.
    if (depth >= TREE_DEPTH_MAX || face.type != TypeId::Object || !window.window)
        return;
    // A positive interval marks a rated face; its engage hears a time event with the face as both
    // face and window.
    int interval = rate_interval(face);
    if (interval > 0) {
        if (view_debug()) {
            const Value* feel = face_field(face, face_words::feel);
            const Value* engage = feel ? face_field(*feel, face_words::engage) : nullptr;
            view_trace("[time] depth=%d rate=%d feel=%s\n", depth, interval,
                engage ? std::string(type_name(engage->type)).c_str() : "none!");
        }
        Value event = make_event(face_words::time, 0, 0, make_none(), face, face, 0);
        call_engage(face, face_words::time, event);
    }
    // Panes that are an object or a block are walked. A function pane is not, so rows made by a
    // function get no ticks.
    const Value* pane = face_field(face, face_words::pane);
    if (!pane)
        return;
    if (pane->type == TypeId::Object) {
        dispatch_timer_tree(window, *pane, depth + 1);
    } else if (pane->type == TypeId::Block) {
        Value block = *pane;
        // The block's length is read again on each step, so a handler that shortens the pane does
        // not make the loop read past its end.
        for (int32_t i = block.index; i < block.series->length; ++i) {
            Value child = block.series->cells[i];
            dispatch_timer_tree(window, child, depth + 1);
        }
    }
}

void run_due_timers()
{
    // A due window's next deadline counts from now, not from the old one, so a late tick is
    // delivered once and not caught up. E.g. with a 100 ms timer due at 1000 and a pump at 1350,
    // one tick goes out and the next is due at 1450.
    int64_t now = monotonic_ms();
    for (WindowNode* window = window_nodes(); window; window = window->next) {
        if (!window->window || window->timer_ms <= 0 || window->next_tick > now)
            continue;
        window->next_tick = now + window->timer_ms;
        // During an alert the deadline still moves on, so ticks are skipped, not queued up for
        // later.
        if (alert_depth > 0)
            continue;
        view_trace("[timer] wp=%u\n", 1u);
        sync_control_values(*window);
        dispatch_timer_tree(*window, window->face, 0);
    }
}

// Milliseconds until the next timer tick; -1 when no timer runs.
int next_timer_delay()
{
    // An overdue window counts as 0 ms, so the poll returns at once. Windows without an X window
    // or without a timer do not count.
    int64_t now = monotonic_ms();
    int64_t delay = -1;
    for (WindowNode* window = window_nodes(); window; window = window->next) {
        if (!window->window || window->timer_ms <= 0)
            continue;
        int64_t left = std::max<int64_t>(window->next_tick - now, 0);
        if (delay < 0 || left < delay)
            delay = left;
    }
    return int(delay);
}

// ---- the pump ------------------------------------------------------------------------

bool takes_input(const WindowNode& window)
{
    // True for every window while no modal runs; otherwise only for the innermost modal window.
    return modal_windows.empty() || modal_windows.back() == &window;
}

void handle_event(XEvent& event)
{
    // XFilterEvent goes first, so the input method takes the events it needs, such as the keys of
    // a compose sequence.
    if (XFilterEvent(&event, None))
        return;
    if (handle_selection_event(event))
        return;
    // Events for a window with no node are dropped.
    WindowNode* window = find_window_node(event.xany.window);
    if (!window)
        return;
    switch (event.type) {
    case Expose:
        put_window_area(
            *window, event.xexpose.x, event.xexpose.y, event.xexpose.width, event.xexpose.height);
        break;
    case ConfigureNotify:
        configure(*window, event.xconfigure.width, event.xconfigure.height);
        break;
    case MapNotify:
        window_mapped(*window);
        break;
    case UnmapNotify:
        window->mapped = false;
        break;
    case DestroyNotify:
        // Only a destruction naming the node's own window is acted on. The window is zeroed first,
        // so the node no longer refers to it while destroy_window runs.
        if (event.xdestroywindow.window == window->window) {
            // Destroyed from outside: the node lets the window go.
            window->window = 0;
            destroy_window(*window);
        }
        break;
    case FocusIn:
        if (window->input_context)
            XSetICFocus(window->input_context);
        break;
    case FocusOut:
        if (window->input_context)
            XUnsetICFocus(window->input_context);
        break;
    case ClientMessage: {
        X11Display* x = x11_display_if_open();
        // A WM_DELETE_WINDOW request from the window manager is handled as a close request, unless
        // a modal window blocks input to this one.
        if (x && event.xclient.message_type == x->atoms.wm_protocols
            && Atom(event.xclient.data.l[0]) == x->atoms.wm_delete_window && takes_input(*window))
            close_request(*window);
        break;
    }
    case KeyPress:
        if (takes_input(*window))
            key_press(*window, event.xkey);
        break;
    case ButtonPress:
    case ButtonRelease:
        if (takes_input(*window))
            mouse_button(*window, event.xbutton, event.type == ButtonPress);
        break;
    case MotionNotify: {
        if (!takes_input(*window))
            break;
        // Only the latest position of a run of moves matters.
        X11Display* x = x11_display_if_open();
        XEvent next;
        // Motion compression: motion events already queued for the same window replace [event] one
        // by one. The loop stops at the first other event, so moves never pass a press or release.
        // Only events already queued count; nothing is read from the connection here.
        while (x && XEventsQueued(x->display, QueuedAlready) > 0) {
            XPeekEvent(x->display, &next);
            if (next.type != MotionNotify || next.xmotion.window != event.xmotion.window)
                break;
            XNextEvent(x->display, &event);
        }
        mouse_motion(*window, event.xmotion.x, event.xmotion.y, event.xmotion.state);
        break;
    }
    case LeaveNotify:
        // Only normal crossings clear the hover; crossings from grabs and ungrabs are ignored.
        if (takes_input(*window) && event.xcrossing.mode == NotifyNormal)
            track_hover(
                *window, nullptr, event.xcrossing.state, event.xcrossing.x, event.xcrossing.y);
        break;
    default:
        break;
    }
}

// Handles every event queued, the timers that are due, and paints.
void pump_once()
{
    X11Display* x = x11_display_if_open();
    if (x) {
        // Every event queued is handled. The loop stops if a handler closed the display, since x
        // would no longer be open.
        while (XPending(x->display)) {
            XEvent event;
            XNextEvent(x->display, &event);
            handle_event(event);
            if (!x11_display_if_open())
                break;
        }
    }
    // With the display lost, all windows are forgotten and no timers run and nothing is painted.
    if (x11_display_lost()) {
        forget_all_windows();
        return;
    }
    // Timers run after the events, and painting happens once at the end, so many changes from one
    // pass are painted together.
    run_due_timers();
    paint_pending_windows();
}

// Sleeps until an X event comes, a timer is due or [limit_ms] passed (-1: no limit).
void wait_for_activity(int limit_ms)
{
    // The timeout is the smaller of the timer delay and [limit_ms]. When both are -1, or the
    // result is above 200 ms, it becomes POLL_SLICE_MS.
    int timeout = next_timer_delay();
    if (limit_ms >= 0 && (timeout < 0 || limit_ms < timeout))
        timeout = limit_ms;
    if (timeout < 0 || timeout > POLL_SLICE_MS)
        timeout = POLL_SLICE_MS;
    X11Display* x = x11_display_if_open();
    // QueuedAfterFlush sends the pending requests and returns when events are already buffered in
    // Xlib. Polling the socket would not see those and would sleep needlessly.
    if (x && XEventsQueued(x->display, QueuedAfterFlush) > 0)
        return;
    // With no display, poll is given no descriptors and only sleeps for the timeout.
    pollfd descriptor { x ? ConnectionNumber(x->display) : -1, POLLIN, 0 };
    poll(&descriptor, x ? 1 : 0, timeout);
}

void pump_for(int milliseconds)
{
    // The end is fixed once, and at least one pass runs even when [milliseconds] is 0 or negative.
    // The last wait is cut to the time left.
    int64_t end = monotonic_ms() + milliseconds;
    for (;;) {
        pump_once();
        check_interrupt();
        int64_t left = end - monotonic_ms();
        if (left <= 0)
            return;
        wait_for_activity(int(left));
    }
}

void pump_until_closed()
{
    // With no window open, nothing is pumped and the running flag stays false.
    if (!any_window_open()) {
        set_view_running(false);
        return;
    }
    set_view_running(true);
    for (;;) {
        pump_once();
        check_interrupt();
        // Language code can stop the loop by clearing the running flag; the loop also ends when
        // the last window closes.
        if (!view_running())
            return;
        if (!any_window_open()) {
            set_view_running(false);
            return;
        }
        wait_for_activity(-1);
    }
}

// Answers the port layer's question of whether any window is open.
bool window_open_hook()
{
    return any_window_open();
}

} // namespace

// A fresh context under the global context, with its fields in a fixed order. time and value are
// none; shift, control and alt come from the Shift, Control and Mod1 bits of [modifiers].
Value make_event(Symbol* type, int64_t x, int64_t y, const Value& key, const Value& face,
    const Value& window, unsigned modifiers, bool double_click)
{
    Context* event = context_new(global_context);
    context_append(event, face_words::type, word_value(type));
    context_append(event, face_words::time, make_none());
    context_append(event, face_words::offset, make_pair(x, y));
    context_append(event, face_words::key, key);
    context_append(event, face_words::face, face);
    context_append(event, face_words::window, window);
    context_append(event, face_words::value, make_none());
    context_append(event, face_words::shift, make_logic(modifiers & ShiftMask));
    context_append(event, face_words::control, make_logic(modifiers & ControlMask));
    context_append(event, face_words::alt, make_logic(modifiers & Mod1Mask));
    context_append(event, face_words::double_click, make_logic(double_click));
    return make_object(event);
}

bool run_face_action(const Value& face, Symbol* which)
{
    // With no [which], the face's `action` runs. A function or native gets the face and none; a
    // block is run as it is. The answer is whether the call succeeded, and false when there is no
    // action or it is of another type.
    const Value* action = face_field(face, which ? which : face_words::action);
    if (!action)
        return false;
    Value callable = *action;
    if (callable.type == TypeId::Function || callable.type == TypeId::Native) {
        Value args[2] = { face, make_none() };
        Value result;
        return call_view_function(result, callable, args, 2, ViewCallKind::Action);
    }
    if (callable.type == TypeId::Block)
        return run_view_block(callable, ViewCallKind::Action);
    return false;
}

// Only a detect function is called; a native detect is not. The answer is true, meaning taken,
// when the call failed or its result is not an object. A detect that returns the event object
// passes it on, while one that returns none takes it.
bool call_detect(WindowNode& window, const Value& event)
{
    const Value* feel = face_field(window.face, face_words::feel);
    if (!feel || feel->type != TypeId::Object)
        return false;
    const Value* detect = face_field(*feel, face_words::detect);
    if (!detect || detect->type != TypeId::Function)
        return false;
    Value function = *detect;
    Value args[2] = { window.face, event };
    Value result;
    bool done = call_view_function(result, function, args, 2);
    return !done || result.type != TypeId::Object;
}

// The answer is whether the call succeeded; the result value itself is not looked at.
bool call_engage(const Value& face, Symbol* action, const Value& event)
{
    const Value* feel = face_field(face, face_words::feel);
    if (!feel || feel->type != TypeId::Object)
        return false;
    const Value* engage = face_field(*feel, face_words::engage);
    if (!engage || (engage->type != TypeId::Function && engage->type != TypeId::Native))
        return false;
    Value function = *engage;
    Value args[3] = { face, word_value(action), event };
    Value result;
    return call_view_function(result, function, args, 3);
}

// [x] and [y] come in relative to [face]. On return they are relative to the face found, as each
// descend subtracts that child's offset.
Value hit_test(const Value& face, int64_t& x, int64_t& y, int depth)
{
    if (depth >= HIT_DEPTH_MAX)
        return make_none();
    const Value* pane_cell = face_field(face, face_words::pane);
    if (!pane_cell)
        return make_none();
    Value pane = *pane_cell;
    // A face without a pair size, or a hidden one, is never hit. A missing offset counts as 0,0.
    auto under = [&](const Value& child) {
        // A hidden face is not drawn, so the point goes to what is drawn under it.
        const Value* size = face_field_of(child, face_words::size, TypeId::Pair);
        if (!size || face_hidden(child))
            return false;
        int64_t offset_x = 0, offset_y = 0;
        if (const Value* offset = face_field_of(child, face_words::offset, TypeId::Pair)) {
            offset_x = offset->pair.x;
            offset_y = offset->pair.y;
        }
        return offset_x <= x && x < offset_x + size->pair.x && offset_y <= y
            && y < offset_y + size->pair.y;
    };
    auto descend = [&](const Value& child) {
        if (const Value* offset = face_field_of(child, face_words::offset, TypeId::Pair)) {
            x -= offset->pair.x;
            y -= offset->pair.y;
        }
        Value deeper = hit_test(child, x, y, depth + 1);
        return deeper.type == TypeId::Object ? deeper : child;
    };
    if (pane.type == TypeId::Block) {
        // Children are tried from last to first, since later ones are drawn over earlier ones, so
        // the topmost face under the point wins.
        for (int32_t i = pane.series->length - 1; i >= pane.index; --i) {
            if (i >= pane.series->length)
                continue;
            Value child = pane.series->cells[i];
            if (child.type == TypeId::Object && under(child))
                return descend(child);
        }
        return make_none();
    }
    if (pane.type == TypeId::Object) {
        // A pane that is a single face is hit only when it has a pair offset.
        if (face_field_of(pane, face_words::offset, TypeId::Pair) && under(pane))
            return descend(pane);
        return make_none();
    }
    // A function pane is asked twice: with the face and the point, for a row id, then with the
    // face and that id, for the row face. An id that is not an integer or is not positive means no
    // hit.
    if (pane.type != TypeId::Function)
        return make_none();
    Value args[2] = { face, make_pair(x, y) };
    Value id;
    bool found = call_view_function(id, pane, args, 2);
    if (!found || id.type != TypeId::Integer || id.integer <= 0) {
        view_trace("[pane-hit] face=%s xy=%d,%d id=%s\n", text_or_question(face).c_str(), int(x),
            int(y), found ? form_to_text(id, MoldMode::Mold).c_str() : "ERR");
        return make_none();
    }
    Value row_args[2] = { face, id };
    Value row;
    bool ok = call_view_function(row, pane, row_args, 2);
    if (view_debug()) {
        view_trace("[pane-hit] face=%s xy=%d,%d id=%s\n", text_or_question(face).c_str(), int(x),
            int(y), form_to_text(id, MoldMode::Mold).c_str());
        view_trace("[pane-row] id=%lld ok=%d text=%s\n", static_cast<long long>(id.integer),
            int(ok), text_or_question(row).c_str());
    }
    if (!ok || row.type != TypeId::Object)
        return make_none();
    return descend(row);
}

Value find_keycode_face(const Value& face, const Value& key, int depth)
{
    if (depth >= TREE_DEPTH_MAX || face.type != TypeId::Object)
        return make_none();
    // A keycode may be a character or a word, or a block of them. Other types, at the top or
    // inside the block, never match.
    if (const Value* keycode = face_field(face, face_words::keycode)) {
        auto matches = [&](const Value& code) {
            return (code.type == TypeId::Char || code.type == TypeId::Word)
                && values_equal(code, key);
        };
        if (matches(*keycode))
            return face;
        if (keycode->type == TypeId::Block)
            for (int32_t i = keycode->index; i < keycode->series->length; ++i)
                if (matches(keycode->series->cells[i]))
                    return face;
    }
    const Value* pane = face_field(face, face_words::pane);
    if (!pane)
        return make_none();
    // The search is depth-first in pane order and the first match wins.
    if (pane->type == TypeId::Object)
        return find_keycode_face(*pane, key, depth + 1);
    if (pane->type == TypeId::Block) {
        Value block = *pane;
        for (int32_t i = block.index; i < block.series->length; ++i) {
            Value found = find_keycode_face(block.series->cells[i], key, depth + 1);
            if (found.type == TypeId::Object)
                return found;
        }
    }
    return make_none();
}

// A rate is a frequency per second or a time between ticks, turned into milliseconds. Integer 4
// gives 250 and decimal 0.5 gives 2000; time 0:00:00.5 gives 500. Zero or negative rates give 50,
// and !(x > 0) also catches NaN decimals. Other types give 0, meaning not rated.
int rate_interval(const Value& face)
{
    const Value* rate = face_field(face, face_words::rate);
    if (!rate)
        return 0;
    // A positive rate faster than the clock's millisecond asks for the fastest timer.
    switch (rate->type) {
    case TypeId::Integer:
        if (rate->integer <= 0)
            return 50;
        return int(std::max<int64_t>(1000 / rate->integer, 1));
    case TypeId::Decimal:
        if (!(rate->decimal > 0))
            return 50;
        // 1000 divided by the rate is truncated, then kept within 1 ms and INT32_MAX.
        return int(std::clamp(std::trunc(1000.0 / rate->decimal), 1.0, double(INT32_MAX)));
    case TypeId::Time: {
        // Seconds are clamped so that multiplying by 1000 cannot overflow. A negative time then
        // stays below zero and gives 50; a time under a millisecond gives 1.
        int64_t seconds = std::clamp<int64_t>(rate->time.seconds, -1, INT32_MAX / 1000);
        int64_t ms = seconds * 1000 + rate->time.nanoseconds / 1000000;
        if (ms > 0)
            return int(std::min<int64_t>(ms, INT32_MAX));
        return seconds == 0 && rate->time.nanoseconds > 0 ? 1 : 50;
    }
    default:
        return 0;
    }
}

// The smallest positive tick interval in the face tree, using the same depth limit and pane kinds
// as dispatch_timer_tree; 0 when no face is rated.
int window_rate_interval(const Value& face)
{
    struct Walker {
        int smallest = 0;
        void walk(const Value& each, int depth)
        {
            if (depth >= TREE_DEPTH_MAX || each.type != TypeId::Object)
                return;
            int interval = rate_interval(each);
            if (interval > 0 && (smallest == 0 || interval < smallest))
                smallest = interval;
            const Value* pane = face_field(each, face_words::pane);
            if (!pane)
                return;
            if (pane->type == TypeId::Object) {
                walk(*pane, depth + 1);
            } else if (pane->type == TypeId::Block) {
                for (int32_t i = pane->index; i < pane->series->length; ++i)
                    walk(pane->series->cells[i], depth + 1);
            }
        }
    } walker;
    walker.walk(face, 0);
    return walker.smallest;
}

// Mode 0 runs a single pass, a positive mode pumps that many milliseconds, and a negative mode
// pumps until every window closes.
void pump_messages(int mode)
{
    if (mode == 0)
        pump_once();
    else if (mode > 0)
        pump_for(mode);
    else
        pump_until_closed();
}

// The popup is the last face in the screen face's pane whose feel has a truthy pop-detect. Lacking
// one, it is the last face when there are two or more; a lone face gives false. It then pumps in
// 10 ms slices while the popup stays in the pane and a window is open.
bool wait_for_popup()
{
    Value screen = screen_face();
    const Value* pane = face_field_of(screen, face_words::pane, TypeId::Block);
    if (!pane)
        return false;
    Value block = *pane;
    Value popup = make_none();
    int faces = 0;
    Value last = make_none();
    for (int32_t i = block.index; i < block.series->length; ++i) {
        const Value& face = block.series->cells[i];
        if (face.type != TypeId::Object)
            continue;
        ++faces;
        last = face;
        const Value* feel = face_field(face, face_words::feel);
        const Value* pop = feel ? face_field(*feel, face_words::pop_detect) : nullptr;
        if (pop && is_truthy(*pop))
            popup = face;
    }
    if (popup.type != TypeId::Object && faces >= 2)
        popup = last;
    if (popup.type != TypeId::Object)
        return false;
    auto still_there = [&] {
        const Value* now = face_field_of(screen_face(), face_words::pane, TypeId::Block);
        if (!now)
            return false;
        for (int32_t i = now->index; i < now->series->length; ++i)
            if (same_face(now->series->cells[i], popup))
                return true;
        return false;
    };
    while (any_window_open() && still_there())
        pump_messages(10);
    return true;
}

// [done] is a reference, read again on each pass, so handlers run by the pump can set it. The
// guard's destructor pops the stack and restores alert_depth on every exit, including an unwinding
// one; nested modals therefore leave in the reverse order of entry.
void run_modal(WindowNode& window, const bool& done, bool alert)
{
    struct Guard {
        bool alert;
        Guard(WindowNode* window, bool counts)
            : alert(counts)
        {
            modal_windows.push_back(window);
            alert_depth += alert ? 1 : 0;
        }
        ~Guard()
        {
            modal_windows.pop_back();
            alert_depth -= alert ? 1 : 0;
        }
    } guard(&window, alert);
    // The loop also ends when the modal window itself is destroyed.
    while (!done && window.window) {
        pump_once();
        check_interrupt();
        if (done || !window.window)
            break;
        wait_for_activity(-1);
    }
}

// The face words are set up before the pump hooks are handed to the port layer, since the pump
// uses them.
void events_init()
{
    face_words_init();
    port_wait_hooks_set({ pump_messages, wait_for_popup, window_open_hook });
}

} // namespace kelpo
