// view/windows.h: the windows that mirror the screen face's pane.
//
// Every face in the pane of system/view/screen-face gets a top-level X window
// (a WindowNode); every face in such a window face's own pane gets a child (a FaceNode):
// a control of view/controls.h for the button, field, area, check and radio styles, a
// canvas painted by paint_face otherwise. Children are rectangles of the window, not X
// windows: the window keeps one buffer of its client size, into which the background and
// each child's own image are composed in pane order (the last on top), and which is put
// on screen on Expose and after every change.
// Owns: WindowNode, FaceNode, window creation and destruction, the realisation of
// children, painting, keyboard focus inside a window, the view_running flag, the
// K2_VIEW_DEBUG switch and its traces of windows.
// Uses: view/x11_display.h, view/face_paint.h, view/controls.h, view/face_words.h, core/.
// Xlib is included by the .cpp files only, after every other header.
#pragma once

#include "core/image.h"
#include "core/value.h"
#include "view/controls.h"
#include "view/face_paint.h"
#include "view/view_debug.h"

#include <cstdint>
#include <memory>
#include <vector>

// Xlib's handles, declared as Xlib declares them so that this header need not include
// Xlib, whose macros (None, Status, Bool) would break the headers of the core.
struct _XGC;
struct _XIC;
struct _XImage;
union _XEvent;

namespace kelpo {

using XWindow = unsigned long; // Xlib's Window

struct WindowNode;
class ModalDialog;

// A rectangle of a window's client area, right and bottom exclusive.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    // Grows to the smallest rectangle holding both.
    void add(const PixelRect& other);
    bool meets(const PixelRect& other) const;
};

// One child of a window face: a canvas or a control.
struct FaceNode {
    FaceKind kind = FaceKind::Canvas;
    Value face {};
    WindowNode* owner = nullptr;
    int x = 0, y = 0; // the face's offset in the window's client area
    int width = 2, height = 2; // its size, each at least 2 and at most the client size
    // The part of the client area it shows in: a field inside a panel shows only within
    // the panel, as the faces drawn there do. Everywhere for the window's own children.
    PixelRect clip { INT32_MIN / 2, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2 };
    std::unique_ptr<Control> control; // null for canvases
    ImageRecord* image = nullptr; // the child as last painted, width x height
    bool dirty = true; // the image must be painted again
    bool alive = true; // false once the node was dropped: holders must let it go
    // What the control held when it last agreed with its face. A control that still holds
    // it was not changed by the user, so its face keeps what the script gave it since.
    std::string synced_text;
    bool synced_checked = false;
    // What the face held then (its text, or its data for a mark): a face holding another
    // value was given it by the script since.
    Value synced_value {};
};
using FaceNodeRef = std::shared_ptr<FaceNode>;

// One window face that has been shown. Kept for the run, newest first; its window may be
// gone (window 0), and showing the same face again makes a new one.
struct WindowNode {
    Value face {};
    XWindow window = 0; // 0 when there is no window
    std::vector<FaceNodeRef> children;
    bool resizing = false; // a resize is being handled
    WindowNode* next = nullptr;

    // The X side.
    _XGC* gc = nullptr;
    _XIC* input_context = nullptr;
    _XImage* staging = nullptr; // the buffer in the screen's pixel format
    ImageRecord* buffer = nullptr; // the client area, composed
    int width = 0, height = 0; // the client size the server last told (or was asked for)
    bool mapped = false;
    bool activate_on_map = false; // raise and focus it once it is visible
    bool background_dirty = true; // the whole buffer must be composed again
    PixelRect exposed; // what the server asked to see again
    int timer_ms = 0; // 0: no timer
    int64_t next_tick = 0; // monotonic_ms of the next timer tick
    FaceNodeRef focus; // the control that has the keyboard
    FaceNodeRef hover; // the canvas whose leave tracking is armed
    FaceNodeRef pressed; // the control that has the pointer between press and release
    // Between a press on a canvas and its release: the face pressed and the canvas it
    // lies in (none otherwise). Moves away from that canvas and the release there go to
    // the face pressed, so a drag that leaves it goes on and ends where it started.
    Value dragged {};
    Value dragged_canvas {};
    bool clicked = false; // a first click was made: the next press may be its double
    unsigned long last_click_time = 0; // the server's time of that press, in ms
    int last_click_x = 0, last_click_y = 0;
    bool double_pressed = false; // the button went down as the second of a double click
    ModalDialog* dialog = nullptr; // a dialog of our own runs this window
};

// A modal dialog built of faces (alert, the file requester): its window's input goes to
// these hooks instead of the faces' feels and actions.
class ModalDialog {
public:
    virtual ~ModalDialog() = default;
    // A click on a canvas (released over it; the face is the one hit) or a control
    // activated; [modifiers] are the X key states of the click.
    virtual void activated(
        WindowNode& window, const Value& face, bool double_click, unsigned modifiers)
        = 0;
    // A key with its key value (char! or word!); true when taken.
    virtual bool key(WindowNode& window, const Value& key, bool shift) = 0;
    // The window manager asks to close the window.
    virtual void close(WindowNode& window) = 0;
    // A wheel turn over the window: -1 up, 1 down.
    virtual void wheel(WindowNode&, int) { }
};

// Prints a trace line to standard output (flushed) when K2_VIEW_DEBUG is set.
void view_trace(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Whether the Vado event loop runs: set with the first window and by do-events, cleared
// with the last window and by unview/all.
bool view_running();
void set_view_running(bool running);

// The window nodes, newest first.
WindowNode* window_nodes();

// system/view/screen-face, or none when system or system/view is not an object.
Value screen_face();

// The node whose window is [window]; null when none.
WindowNode* find_window_node(XWindow window);

// True when any window is open.
bool any_window_open();

// The `show` native: a block, the screen face, a window face or any other face. A face
// inside a window is painted again, and the window's timer follows the rates of its faces.
void show_value(const Value& value);

// Opens (or updates) the window of the window face [face]; answers its node, or null
// without a display.
WindowNode* show_one_window(const Value& face);

// Builds the window's children again from its face's pane; keeps the control of a face
// that stays with the same kind, so typing state, caret and focus survive.
void realize_children(WindowNode& window);

// Moves every child to its face's offset and size, and repaints the window.
void reposition_controls(WindowNode& window);

// Copies what the user changed in the controls into their faces: the whole text of
// fields and areas, the check state of check boxes and radio buttons.
void sync_control_values(WindowNode& window);

// Whether the window face asks to be resizable: `options` is the word resize or a block
// holding it.
bool face_resizable(const Value& face);

// The face that has the keyboard by the focal-face words, or none.
Value focal_face_lookup();

// Destroys the window of [window]; its node stays. Clears view_running with the last.
void destroy_window(WindowNode& window);

// Destroys every window whose face is no longer in the screen face's pane (all of them
// when that pane is not a block).
void destroy_windows_out_of_pane();

// Gives the keyboard to the newest open window of the screen face's pane, if any.
void activate_newest_window();

// Removes the first occurrence of [face] from the screen face's pane; true when found.
bool remove_from_screen_pane(const Value& face);

// The child of [window] under the point, the last in pane order on top; null when none.
FaceNodeRef child_at(WindowNode& window, int x, int y);

// The child node showing [face] in any window; null when none.
FaceNodeRef find_face_node(const Value& face);

// Whether [face] has visible? false: it is neither drawn nor hears the mouse.
bool face_hidden(const Value& face);

// Where [face] lies in the client area of the window of [window_face]: its offset plus
// those of the faces it lies in.
void window_position(const Value& window_face, const Value& face, int& x, int& y);

// Gives [node] the keyboard of its window (null: no control has it); a field or area
// becomes the focal face. Repaints the controls that gained and lost it.
void set_window_focus(WindowNode& window, const FaceNodeRef& node);

// Moves the keyboard to the next (or previous) field or area of the window.
void move_window_focus(WindowNode& window, bool backwards);

// Raises the window and gives it the keyboard once it is visible.
void activate_window(WindowNode& window);

// Marks a child or a whole window for painting; the pump paints what is marked.
void invalidate_node(FaceNode& node);
void invalidate_window(WindowNode& window);

// Paints what is marked in every window and puts it on screen.
void paint_pending_windows();

// Puts the rectangle of the window's buffer on screen (Expose).
void put_window_area(WindowNode& window, int x, int y, int width, int height);

// The client size changed to [width] x [height] (ConfigureNotify).
void window_resized(WindowNode& window, int width, int height);

// The window became visible (MapNotify).
void window_mapped(WindowNode& window);

// The display connection broke: every window is gone.
void forget_all_windows();

// The clipboard the controls copy to and paste from: the X selections CLIPBOARD and
// PRIMARY (view/x11_selection.cpp).
Clipboard& view_clipboard();

// Answers the selection events of the X server: requests for what we own, the loss of
// ownership. True when [event] was one of them.
bool handle_selection_event(const _XEvent& event);

// Opens a window for a dialog's face: not in the screen face's pane, at [offset] or
// centred, with its own title; its input goes to [dialog]. Null without a display.
WindowNode* open_dialog_window(const Value& face, ModalDialog& dialog, const char* title);

} // namespace kelpo
