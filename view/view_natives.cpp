// view/view_natives.cpp: the Vado natives of windows and faces. `view`, `layout` and
// `stylize` are placeholders here: the Vado boot scripts define the working ones.

#include "view/view_natives.h"

#include "core/common_words.h"
#include "core/context.h"
#include "core/series.h"
#include "view/events.h"
#include "view/face_words.h"
#include "view/windows.h"
#include "view/x11_display.h"

#include <cstdio>
#include <string>

namespace kelpo {

namespace {

// Turns an X window id into a pointer only so that the traces can print it with %p; the pointer is
// never dereferenced.
void* handle_of(Window window)
{
    return reinterpret_cast<void*>(window);
}

// show face: opens, updates or repaints what the face is.
void native_show(Value& result, Args args)
{
    // The argument is returned as given, a face or a block, even when show_value finds nothing to
    // show in it.
    result = args[0];
    show_value(args[0]);
}

// hide face /show: kept for scripts that call it; it changes nothing.
void native_hide(Value& result, Args args)
{
    // The face is handed back untouched; the /show refinement is never read.
    result = args[0];
}

// Destroys the windows of [face]. A window unviewed from one of its own handlers goes at
// once too: the handler's caller notices, and a loop with no window left ends.
void close_windows_of(const Value& face)
{
    // destroy_window clears a node's fields but leaves the node in the list, so reading node->next
    // after it stays valid. Dialog nodes and nodes with no window are passed over.
    for (WindowNode* node = window_nodes(); node; node = node->next) {
        if (node->window && !node->dialog && same_face(node->face, face)) {
            view_trace("[unview] hiding win %p\n", handle_of(node->window));
            destroy_window(*node);
        }
    }
}

// unview /all /only face
void native_unview(Value&, Args args)
{
    // The debug line gives the argument count and each argument's type number, whatever their
    // slots hold.
    if (view_debug()) {
        std::string line = "[unview] n=" + std::to_string(args.count());
        for (int i = 0; i < args.count(); ++i)
            line += " arg" + std::to_string(i) + "=" + std::to_string(type_number(args[i].type));
        view_trace("%s\n", line.c_str());
    }
    // The pane stays null unless the screen face's pane is a block, so each later step that
    // touches the pane is skipped.
    Value screen = screen_face();
    Value* pane = face_field(screen, face_words::pane);
    if (pane && pane->type != TypeId::Block)
        pane = nullptr;
    // The refinements /all and /only take slots 0 and 1 in spec order, so the face is the third
    // argument.
    const Value& face = args[2];
    if (face.type == TypeId::Object) {
        if (view_debug())
            view_trace("[unview] pane len=%d target=%p\n",
                pane ? int(pane->series->length - pane->index) : 0,
                static_cast<void*>(face.context));
        if (pane) {
            // The search starts at the block's index, not at 0. Only the first matching entry is
            // removed, because of the break.
            for (int32_t i = pane->index; i < pane->series->length; ++i) {
                if (same_face(pane->series->cells[i], face)) {
                    series_remove(pane->series, i, 1);
                    view_trace("[unview] removed child %d\n", int(i - pane->index));
                    break;
                }
            }
        }
        // The trace shows the target's context beside the face context and handle of every window
        // node, so you can see which nodes close_windows_of will match.
        if (view_debug()) {
            char piece[64];
            std::snprintf(
                piece, sizeof piece, "[unview] target=%p", static_cast<void*>(face.context));
            std::string line = piece;
            for (WindowNode* node = window_nodes(); node; node = node->next) {
                std::snprintf(piece, sizeof piece, " win=%p/%p",
                    static_cast<void*>(node->face.context), handle_of(node->window));
                line += piece;
            }
            view_trace("%s\n", line.c_str());
        }
        close_windows_of(face);
        return;
    }
    // With no face object, either refinement empties the pane and destroys every non-dialog
    // window. /only alone therefore acts like /all here.
    if (args.given(0) || args.given(1)) {
        if (pane)
            series_truncate(*pane);
        for (WindowNode* node = window_nodes(); node; node = node->next)
            if (node->window && !node->dialog)
                destroy_window(*node);
        set_view_running(false);
        return;
    }
    // Entries are counted from the pane's index. With index 3 and length 5 there are 2 entries, so
    // cells[4] is removed. A single remaining face is never removed by a bare unview.
    if (pane && pane->series->length - pane->index >= 2) {
        Value last = pane->series->cells[pane->series->length - 1];
        series_remove(pane->series, pane->series->length - 1, 1);
        // Only an object entry can own windows; any other value is just dropped from the pane.
        if (last.type == TypeId::Object)
            close_windows_of(last);
    }
}

// do-events: handles events until no window is open or unview/all stops it.
void native_do_events(Value&, Args)
{
    // The flag is set before pumping. destroy_window clears it when the last window goes, and
    // unview /all clears it directly.
    set_view_running(true);
    pump_messages(-1);
}

void native_get_face(Value& result, Args args)
{
    // When no text field is found, result is not assigned and keeps whatever the caller left in
    // it.
    if (const Value* text = face_field(args[0], face_words::text))
        result = *text;
}

void native_set_face(Value& result, Args args)
{
    // A face that is not an object is left alone, yet the value is still returned.
    if (args[0].type == TypeId::Object)
        context_set(args[0].context, face_words::text, args[1]);
    result = args[1];
}

void native_stylize(Value& result, Args args)
{
    // This placeholder returns the spec block unchanged.
    result = args[0];
}

// init-view-system: system/view exists, with the screen's words the layouts read.
void native_init_view_system(Value&, Args)
{
    Value* system = context_find(global_context, words::system);
    // Without an object in system, nothing is prepared and the call returns quietly.
    if (!system || system->type != TypeId::Object)
        return;
    // A fresh view object is made only when the field is missing or not an object. context_set
    // returns the stored value, whose context the following steps fill.
    Value* view = face_field(*system, face_words::view);
    if (!view || view->type != TypeId::Object)
        view = context_set(
            system->context, face_words::view, make_object(context_new(global_context)));
    Context* context = view->context;
    // Each screen word is set only when absent, so values already there survive repeated calls.
    // The defaults are 1024x768 at 0x0.
    if (!context_find(context, face_words::screen_gob))
        context_set(context, face_words::screen_gob, make_none());
    if (!context_find(context, face_words::screen_size))
        context_set(context, face_words::screen_size, make_pair(1024, 768));
    if (!context_find(context, face_words::screen_offset))
        context_set(context, face_words::screen_offset, make_pair(0, 0));
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 229, "view", native_do_nothing, R"(
        "Shows a window face and handles its events."
        spec [object! block!]
        /no-wait "Returns at once without handling events"
    )" },
    { 230, "unview", native_unview, R"(
        "Closes windows: the last one opened, all of them, or the one given."
        /all "Closes every window"
        /only "Closes only the given window"
        face [object!]
    )" },
    { 231, "do-events", native_do_events, R"(
        "Handles window events until no window is open."
    )" },
    { 232, "get-face", native_get_face, R"(
        "Returns the value that a face shows."
        face [object!]
    )" },
    { 233, "set-face", native_set_face, R"(
        "Sets the value that a face shows and returns the value."
        face [object!]
        value [any-type!]
    )" },
    { 236, "layout", native_do_nothing, R"(
        "Makes a window face from a block written in the layout dialect."
        spec [block!]
    )" },
    { 237, "stylize", native_stylize, R"(
        "Makes a set of face styles from a block written in the layout dialect."
        spec [block!]
    )" },
    { 318, "init-view-system", native_init_view_system, R"(
        "Prepares the window system's part of the system object."
    )" },
    { 319, "show", native_show, R"(
        "Shows a face or a block of faces, or redraws them, and returns it."
        face [object! block!]
    )" },
    { 320, "hide", native_hide, R"(
        "Returns the face unchanged."
        face [object! block!]
        /show "Kept for compatibility; has no effect"
    )" },
};
// clang-format on

} // namespace

// Gives the row table, private to this file, the name the header declares.
extern const NativeRows view_natives = rows;

void view_init()
{
    // Only the event layer is set up here; x11_display opens the display later, when a window is
    // first shown.
    events_init();
}

} // namespace kelpo
