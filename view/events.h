// view/events.h: X input turned into the language's events, handed to the faces' feels
// and actions; the event pump that `wait` and do-events run; window timers.
// Owns: event objects, mouse and key dispatch with leave tracking and double clicks, the
// key table, keycode faces, keys for the focal face, hit testing, timers from `rate`,
// resize and close, control actions, the pump and its modes, the wait for pop-up faces,
// modal loops and the open-alert count.
// Uses: view/windows.h, view/view_calls.h, view/face_words.h, core/, eval/.
#pragma once

#include "core/symbol.h"
#include "core/value.h"
#include "view/windows.h"

namespace kelpo {

// A new event object: type, time, offset, key, face, window, value, shift, control, alt,
// double-click, in that order. The key states come from an X event's [modifiers];
// [double_click] is true for the press and release of a double click's second click.
Value make_event(Symbol* type, int64_t x, int64_t y, const Value& key, const Value& face,
    const Value& window, unsigned modifiers, bool double_click = false);

// Runs the face's action: a function with the face and none, or a block. An error, or a
// throw with no catch, is reported as "** Vado action error: <id> <argument>" on
// standard output; a break, return or exit with nothing to leave just ends it. True when
// it completed. [which] names another action word instead (alt-action).
bool run_face_action(const Value& face, Symbol* which = nullptr);

// Calls feel/detect of the window's face with the face and [event]. Consumed (true) when
// the call failed or answered anything but an object; false without a detect function.
bool call_detect(WindowNode& window, const Value& event);

// Calls feel/engage of [face] with the face, the word [action] and [event]; false when
// there is no engage function or the call failed.
bool call_engage(const Value& face, Symbol* action, const Value& event);

// The deepest face in [face]'s panes under ([x], [y]), which become relative to it; none
// when no pane face is there.
Value hit_test(const Value& face, int64_t& x, int64_t& y, int depth = 0);

// The first face in [face]'s tree whose keycode matches [key]; none when none does.
Value find_keycode_face(const Value& face, const Value& key, int depth = 0);

// The timer interval in milliseconds that [face]'s rate asks for; 0 for none.
int rate_interval(const Value& face);

// The smallest interval asked for in [face]'s tree; 0 for none.
int window_rate_interval(const Value& face);

// Handles window events: 0 what is queued, n > 0 for n milliseconds, -1 until no window
// is open or view_running is cleared.
void pump_messages(int mode);

// Waits while the pop-up face (the last in the screen face's pane with a pop-detect feel,
// else the last of two or more) is still there; false when there is none to wait for.
bool wait_for_popup();

// Handles events until [done] is set or [window] is gone; only [window] takes input
// meanwhile. With [alert], timer ticks are dropped while it runs.
void run_modal(WindowNode& window, const bool& done, bool alert);

// Installs the pump as the window system's side of `wait`; once, at start-up.
void events_init();

} // namespace kelpo
