// view/x11_display.h: the X display as Vado uses it: one connection, opened at the first
// window operation and kept for the run, with the atoms, the input method, the pixel
// format of the screen and the trap that turns a failed request into a failed operation.
// Owns: the Display connection, its loss, the X error handlers, RGBT-to-screen pixel
// conversion, the monotonic clock that timers run on.
// Uses: core/image.h, Xlib. Include it after every other header: Xlib's macros (None,
// Status, Bool) would break the headers of the core.
#pragma once

#include "core/image.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdint>

namespace kelpo {

// The atoms the window layer names, interned once when the display opens.
#define KELPO_X11_ATOMS(X)                                                                         \
    X(wm_protocols, "WM_PROTOCOLS")                                                                \
    X(wm_delete_window, "WM_DELETE_WINDOW")                                                        \
    X(net_wm_name, "_NET_WM_NAME")                                                                 \
    X(net_active_window, "_NET_ACTIVE_WINDOW")                                                     \
    X(net_wm_window_type, "_NET_WM_WINDOW_TYPE")                                                   \
    X(net_wm_window_type_dialog, "_NET_WM_WINDOW_TYPE_DIALOG")                                     \
    X(utf8_string, "UTF8_STRING")                                                                  \
    X(clipboard, "CLIPBOARD")                                                                      \
    X(targets, "TARGETS")                                                                          \
    X(text, "TEXT")                                                                                \
    X(incr, "INCR")                                                                                \
    X(selection_property, "KELPO_SELECTION")

struct X11Atoms {
#define KELPO_X11_ATOM_FIELD(field, name) Atom field;
    KELPO_X11_ATOMS(KELPO_X11_ATOM_FIELD)
#undef KELPO_X11_ATOM_FIELD
};

struct X11Display {
    Display* display;
    int screen;
    Window root;
    Visual* visual;
    int depth;
    int width, height; // of the screen, in pixels
    X11Atoms atoms;
    XIM input_method; // null when the locale has none: keys are then read with XLookupString
    Window selection_owner; // an unmapped window that owns and requests selections
};

// The display, opened at the first call. Null when there is none to use: DISPLAY unset or
// unreachable (tried once), or the connection lost since. [opened] is set when this call
// opened it.
X11Display* x11_display(bool* opened = nullptr);

// The display when it is open and usable now; never opens it.
X11Display* x11_display_if_open();

// True once the connection to the server broke: every window is gone with it.
bool x11_display_lost();

// Catches the X errors raised by the requests made during its life. [failed] sends the
// requests and waits for the server's answer, so it costs a round trip: ask it only where
// a failure must be known (window creation).
class X11ErrorTrap {
public:
    X11ErrorTrap();
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;
    bool failed();

private:
    unsigned long errors_before_;
};

// Puts the rectangle ([x], [y], [width], [height]) of [buffer] (RGBT, the transparency
// byte ignored) on [window] at the same place, converted to the screen's pixel format.
// [image] is the window's staging image: recreated here when its size is not the buffer's.
void x11_put_image(Window window, GC gc, XImage*& image, const ImageRecord& buffer, int x, int y,
    int width, int height);

// Frees a staging image made by x11_put_image.
void x11_free_image(XImage*& image);

// Milliseconds of a clock that only moves forward.
int64_t monotonic_ms();

} // namespace kelpo
