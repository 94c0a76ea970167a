// view/windows.cpp: window faces in X windows, their children, painting and focus.
//
// Painting is retained: each child keeps the image it was last painted as, and a window
// keeps its client area composed in a buffer. A change marks a child (or the whole
// window) dirty; the pump paints what is marked once the events queued have been
// handled, composes it over the children below and under the ones above it, and puts
// the changed rectangle on screen. Expose only puts the buffer again. Language code run
// while painting (pane functions, redraw feels) may show or unview faces, which rebuilds
// or drops children: loops over children work on copies and skip nodes no longer alive.

#include "view/windows.h"

#include "core/common_words.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/series.h"
#include "natives/compare.h"
#include "text/mold.h"
#include "view/events.h"
#include "view/face_words.h"
#include "view/screen.h"
#include "view/view_calls.h"
#include "view/x11_display.h"

#include <X11/Xatom.h>
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kelpo {

namespace {

// How deep the panes of a window's children are searched for faces that need a control.
constexpr int NESTING_DEPTH_MAX = 12;

bool running = false;
WindowNode* head = nullptr;

constexpr int DEFAULT_WINDOW_WIDTH = 400;
constexpr int DEFAULT_WINDOW_HEIGHT = 300;
constexpr int MIN_WINDOW_SIDE = 20;
constexpr int PARENT_CHAIN_MAX = 9;

void* handle_of(Window window)
{
    return reinterpret_cast<void*>(window);
}

Value system_view()
{
    Value* system = context_find(global_context, words::system);
    if (!system)
        return make_none();
    Value* view = face_field(*system, face_words::view);
    return view && view->type == TypeId::Object ? *view : make_none();
}

// The screen face's pane block, or null.
Value* screen_pane()
{
    Value screen = screen_face();
    Value* pane = face_field(screen, face_words::pane);
    return pane && pane->type == TypeId::Block ? pane : nullptr;
}

bool in_screen_pane(const Value& face)
{
    Value* pane = screen_pane();
    if (!pane)
        return false;
    for (int32_t i = pane->index; i < pane->series->length; ++i)
        if (same_face(pane->series->cells[i], face))
            return true;
    return false;
}

std::string window_title(const Value& face)
{
    std::string text = face_text_of(face);
    return text.empty() ? std::string("KELPO") : "KELPO - " + text;
}

// The screen face takes the screen's size once the display is open.
void take_screen_size()
{
    Value screen = screen_face();
    if (screen.type != TypeId::Object)
        return;
    int width, height;
    screen_size(width, height);
    context_set(screen.context, face_words::size, make_pair(width, height));
}

void set_title(WindowNode& node, const std::string& title)
{
    X11Display* x = x11_display_if_open();
    if (!x || !node.window)
        return;
    XStoreName(x->display, node.window, title.c_str());
    XChangeProperty(x->display, node.window, x->atoms.net_wm_name, x->atoms.utf8_string, 8,
        PropModeReplace, reinterpret_cast<const unsigned char*>(title.data()), int(title.size()));
}

// WM_NORMAL_HINTS: the position we chose, and a fixed size unless the face may resize.
void set_size_hints(WindowNode& node, int x, int y, bool resizable)
{
    X11Display* display = x11_display_if_open();
    if (!display || !node.window)
        return;
    XSizeHints* hints = XAllocSizeHints();
    hints->flags = PPosition | USPosition | PSize | PMinSize;
    hints->x = x;
    hints->y = y;
    hints->width = node.width;
    hints->height = node.height;
    hints->min_width = resizable ? MIN_WINDOW_SIDE : node.width;
    hints->min_height = resizable ? MIN_WINDOW_SIDE : node.height;
    if (!resizable) {
        hints->flags |= PMaxSize;
        hints->max_width = node.width;
        hints->max_height = node.height;
    }
    XSetWMNormalHints(display->display, node.window, hints);
    XFree(hints);
}

void client_size_of(const Value& face, int& width, int& height)
{
    face_pair(face, face_words::size, DEFAULT_WINDOW_WIDTH, DEFAULT_WINDOW_HEIGHT, width, height);
    if (!face_field_of(face, face_words::size, TypeId::Pair)) {
        width = DEFAULT_WINDOW_WIDTH;
        height = DEFAULT_WINDOW_HEIGHT;
    }
    width = std::clamp(width, MIN_WINDOW_SIDE, 32767);
    height = std::clamp(height, MIN_WINDOW_SIDE, 32767);
}

// Creates the X window of [node] at ([x], [y]) with the client size already in the node.
bool create_window(WindowNode& node, int x, int y, const std::string& title, bool dialog)
{
    X11Display* display = x11_display_if_open();
    if (!display)
        return false;
    Display* d = display->display;
    X11ErrorTrap trap;
    XSetWindowAttributes attributes {};
    attributes.background_pixmap = None;
    attributes.bit_gravity = NorthWestGravity;
    attributes.event_mask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask
        | ButtonReleaseMask | PointerMotionMask | LeaveWindowMask | EnterWindowMask
        | StructureNotifyMask | FocusChangeMask;
    Window window = XCreateWindow(d, display->root, x, y, unsigned(node.width),
        unsigned(node.height), 0, CopyFromParent, InputOutput, CopyFromParent,
        CWBackPixmap | CWBitGravity | CWEventMask, &attributes);
    if (!window)
        return false;
    node.window = window;
    set_title(node, title);
    XClassHint class_hint { const_cast<char*>("kelpo-view"), const_cast<char*>("KelpoViewWindow") };
    XSetClassHint(d, window, &class_hint);
    XWMHints wm_hints {};
    wm_hints.flags = InputHint | StateHint;
    wm_hints.input = True;
    wm_hints.initial_state = NormalState;
    XSetWMHints(d, window, &wm_hints);
    Atom protocols[] = { display->atoms.wm_delete_window };
    XSetWMProtocols(d, window, protocols, 1);
    if (dialog)
        XChangeProperty(d, window, display->atoms.net_wm_window_type, XA_ATOM, 32, PropModeReplace,
            reinterpret_cast<const unsigned char*>(&display->atoms.net_wm_window_type_dialog), 1);
    set_size_hints(node, x, y, !dialog && face_resizable(node.face));
    node.gc = XCreateGC(d, window, 0, nullptr);
    if (display->input_method) {
        node.input_context
            = XCreateIC(display->input_method, XNInputStyle, XIMPreeditNothing | XIMStatusNothing,
                XNClientWindow, window, XNFocusWindow, window, nullptr);
        long filtered = 0;
        if (node.input_context
            && !XGetICValues(node.input_context, XNFilterEvents, &filtered, nullptr) && filtered)
            XSelectInput(d, window, attributes.event_mask | filtered);
    }
    XMapWindow(d, window);
    if (trap.failed()) {
        // Nothing was made that the user sees; the node keeps no window.
        if (node.input_context)
            XDestroyIC(node.input_context);
        node.input_context = nullptr;
        XDestroyWindow(d, window);
        node.window = 0;
        return false;
    }
    node.mapped = false;
    node.background_dirty = true;
    return true;
}

FaceKind kind_of(const Value& face)
{
    std::string style = face_style(face);
    auto is = [&](const char* name) { return text_equal_folded(style, name); };
    if (is("area") || is("field")) {
        const Value* effect = face_field(face, face_words::effect);
        const Value* feel = face_field(face, face_words::feel);
        bool effected = effect && !is_none(*effect);
        // A feel of its own makes it a canvas: the editing feel of text faces is none,
        // and neither is the standard feel every face starts with, whose words are none.
        bool own_feel = false;
        if (feel && feel->type == TypeId::Object) {
            Value* ctx_text = context_find(global_context, face_words::ctx_text);
            Value* edit = ctx_text ? face_field(*ctx_text, face_words::edit) : nullptr;
            Value* standard = context_find(global_context, face_words::feel);
            own_feel
                = !(edit && same_face(*edit, *feel)) && !(standard && same_face(*standard, *feel));
        }
        if (effected || own_feel)
            return FaceKind::Canvas;
        return is("area") ? FaceKind::Area : FaceKind::Field;
    }
    for (const char* name : { "button", "btn", "btn-enter", "btn-cancel", "btn-help" })
        if (is(name))
            return FaceKind::Button;
    for (const char* name : { "check", "check-line", "check-mark", "toggle", "tog" })
        if (is(name))
            return FaceKind::Check;
    for (const char* name : { "radio", "radio-line", "rotary" })
        if (is(name))
            return FaceKind::Radio;
    if (is("slider") || is("scroller"))
        return FaceKind::Slider;
    if (is("progress"))
        return FaceKind::Progress;
    return FaceKind::Canvas;
}

// Every face down the pane tree of [face] learns its parent.
void set_parent_faces(const Value& face, int depth)
{
    if (depth >= PARENT_CHAIN_MAX)
        return;
    const Value* pane = face_field(face, face_words::pane);
    if (!pane)
        return;
    auto adopt = [&](const Value& child) {
        if (child.type != TypeId::Object)
            return;
        context_set(child.context, face_words::parent_face, face);
        set_parent_faces(child, depth + 1);
    };
    if (pane->type == TypeId::Object) {
        adopt(*pane);
    } else if (pane->type == TypeId::Block) {
        Value block = *pane;
        for (int32_t i = block.index; i < block.series->length; ++i)
            adopt(block.series->cells[i]);
    }
}

// Whether a check box or radio button starts checked: `data` when it says, else
// `state`. A block in `state` (every face starts with an empty one) is a list of flags,
// not a check state.
bool face_checked(const Value& face)
{
    const Value* data = face_field(face, face_words::data);
    if (data && is_truthy(*data))
        return true;
    if (data && data->type == TypeId::Logic)
        return false;
    const Value* state = face_field(face, face_words::state);
    if (!state || !is_truthy(*state))
        return false;
    return !is_any_block(*state);
}

// Calls [visit] with each face [face] lies in, innermost first, up to the window face.
template <typename Visit> void each_holder(const Value& window_face, const Value& face, Visit visit)
{
    Value holder = face;
    for (int depth = 0; depth < NESTING_DEPTH_MAX; ++depth) {
        const Value* parent = face_field(holder, face_words::parent_face);
        if (!parent || parent->type != TypeId::Object || same_face(*parent, window_face))
            return;
        holder = *parent;
        visit(holder);
    }
}

// The part of the client area the faces [face] lies in leave it, up to the window face.
PixelRect clip_of_holders(const Value& window_face, const Value& face)
{
    PixelRect clip = FaceNode {}.clip;
    each_holder(window_face, face, [&](const Value& holder) {
        int x, y, width, height;
        window_position(window_face, holder, x, y);
        face_pair(holder, face_words::size, 0, 0, width, height);
        clip.x0 = std::max(clip.x0, x);
        clip.y0 = std::max(clip.y0, y);
        clip.x1 = std::min(clip.x1, x + width);
        clip.y1 = std::min(clip.y1, y + height);
    });
    return clip;
}

// The client size faces are placed in: the window's, or its face's before it has one.
void window_client_size(const WindowNode& window, int& width, int& height)
{
    width = window.width;
    height = window.height;
    if (width <= 10 || height <= 10)
        client_size_of(window.face, width, height);
}

void node_rect_from_face(FaceNode& node, int client_width, int client_height)
{
    node.clip = clip_of_holders(node.owner->face, node.face);
    window_position(node.owner->face, node.face, node.x, node.y);
    int width, height;
    face_pair(node.face, face_words::size, 100, 24, width, height);
    node.width = std::clamp(width, 2, std::max(client_width, 2));
    node.height = std::clamp(height, 2, std::max(client_height, 2));
}

PixelRect node_rect(const FaceNode& node, const WindowNode& window)
{
    PixelRect rect { node.x, node.y, node.x + node.width, node.y + node.height };
    rect.x0 = std::max({ rect.x0, 0, node.clip.x0 });
    rect.y0 = std::max({ rect.y0, 0, node.clip.y0 });
    rect.x1 = std::min({ rect.x1, window.width, node.clip.x1 });
    rect.y1 = std::min({ rect.y1, window.height, node.clip.y1 });
    return rect;
}

// Paints one child into its own image: the window's background behind it, then the
// face or the control over it.
void render_node(FaceNode& node)
{
    WindowNode& window = *node.owner;
    if (!node.image || node.image->width != node.width || node.image->height != node.height)
        node.image = image_try_new(node.width, node.height);
    node.dirty = false;
    if (!node.image)
        return;
    ErrorCatchPoint catch_point;
    try {
        paint_parent_background(window.face, *node.image, node.y, window.height);
        if (node.control) {
            node.control->paint(*node.image, window.focus.get() == &node);
        } else {
            // A window's own children hear redraw too, as the faces of their panes do.
            call_redraw_feel(node.face);
            paint_face(node.face, node.kind, *node.image);
        }
    } catch (const ErrorSignal&) {
        catch_point.restore_context();
        unwind_clear();
        report_view_error(ViewCallKind::Event);
    }
}

void copy_node_image(const FaceNode& node, ImageRecord& buffer)
{
    if (!node.image)
        return;
    int x0 = std::max({ node.x, 0, node.clip.x0 }), y0 = std::max({ node.y, 0, node.clip.y0 });
    int x1 = std::min({ node.x + node.image->width, buffer.width, node.clip.x1 });
    int y1 = std::min({ node.y + node.image->height, buffer.height, node.clip.y1 });
    if (x1 <= x0 || y1 <= y0)
        return;
    for (int y = y0; y < y1; ++y)
        std::memcpy(buffer.pixels + (int64_t(y) * buffer.width + x0) * 4,
            node.image->pixels + (int64_t(y - node.y) * node.image->width + (x0 - node.x)) * 4,
            size_t(x1 - x0) * 4);
}

// Composes what changed into the window's buffer; answers the changed rectangle.
PixelRect compose_window(WindowNode& window)
{
    PixelRect changed;
    if (window.width <= 0 || window.height <= 0)
        return changed;
    if (!window.buffer || window.buffer->width != window.width
        || window.buffer->height != window.height) {
        window.buffer = image_try_new(window.width, window.height);
        window.background_dirty = true;
    }
    if (!window.buffer)
        return changed;
    if (window.background_dirty) {
        window.background_dirty = false;
        ErrorCatchPoint catch_point;
        try {
            paint_parent_background(window.face, *window.buffer, 0, window.height);
        } catch (const ErrorSignal&) {
            catch_point.restore_context();
            unwind_clear();
            report_view_error(ViewCallKind::Event);
        }
        changed = { 0, 0, window.width, window.height };
    }
    PixelRect covered = changed; // what children above must be copied over again
    std::vector<FaceNodeRef> children = window.children;
    for (const FaceNodeRef& node : children) {
        if (!node->alive || &window != node->owner)
            continue;
        PixelRect rect = node_rect(*node, window);
        if (!node->dirty && !rect.meets(covered))
            continue;
        if (node->dirty)
            render_node(*node);
        if (!node->alive || !window.buffer || window.background_dirty)
            continue; // painting ran code that rebuilt the window: the next pass paints it
        copy_node_image(*node, *window.buffer);
        covered.add(rect);
        changed.add(rect);
    }
    return changed;
}

void drop_children(WindowNode& window)
{
    for (const FaceNodeRef& node : window.children)
        node->alive = false;
    window.children.clear();
    window.focus.reset();
    window.hover.reset();
    window.pressed.reset();
}

void set_focal_words(const Value& face)
{
    Value view = system_view();
    if (view.type == TypeId::Object)
        context_set(view.context, face_words::focal_face, face);
    Value screen = screen_face();
    if (screen.type == TypeId::Object)
        context_set(screen.context, face_words::focal_face, face);
    context_set(global_context, face_words::focal_face, face);
}

bool takes_typing(const FaceNode& node)
{
    return node.control && (node.kind == FaceKind::Field || node.kind == FaceKind::Area);
}

void raise_and_focus(WindowNode& window)
{
    X11Display* x = x11_display_if_open();
    if (!x || !window.window)
        return;
    XRaiseWindow(x->display, window.window);
    XSetInputFocus(x->display, window.window, RevertToParent, CurrentTime);
    // A window manager that keeps the focus to itself is asked as a pager asks.
    XEvent message {};
    message.xclient.type = ClientMessage;
    message.xclient.window = window.window;
    message.xclient.message_type = x->atoms.net_active_window;
    message.xclient.format = 32;
    message.xclient.data.l[0] = 1;
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(
        x->display, x->root, False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
    if (view_debug()) {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(x->display, &focus, &revert);
        view_trace("[activate] hwnd=%p fg=%p act=%p\n", handle_of(window.window), handle_of(focus),
            handle_of(focus));
    }
}

// The value a control keeps in sync with its face: the text, or the data of a mark.
Value face_synced_field(const FaceNode& node)
{
    const Value* held = face_field(node.face,
        node.kind == FaceKind::Check || node.kind == FaceKind::Radio ? face_words::data
                                                                     : face_words::text);
    return held ? *held : make_none();
}

// The control and its face agree now: see FaceNode::synced_text.
void note_synced(FaceNode& node)
{
    if (node.kind == FaceKind::Field || node.kind == FaceKind::Area)
        node.synced_text = node.control->text();
    else if (node.kind == FaceKind::Check || node.kind == FaceKind::Radio)
        node.synced_checked = node.control->checked();
    node.synced_value = face_synced_field(node);
}

enum class Nesting { TopLevel, Nested };

void realize_one(WindowNode& window, const Value& face, int client_width, int client_height,
    std::vector<FaceNodeRef>& old_children, Nesting nesting = Nesting::TopLevel)
{
    if (nesting == Nesting::TopLevel) {
        context_set(face.context, face_words::parent_face, window.face);
        set_parent_faces(face, 1);
    }
    auto node = std::make_shared<FaceNode>();
    node->face = face;
    node->owner = &window;
    node->kind = kind_of(face);
    node_rect_from_face(*node, client_width, client_height);
    // The same face with the same kind keeps its control, with its caret and scrolling.
    for (FaceNodeRef& old : old_children) {
        if (old && same_face(old->face, face) && old->kind == node->kind && old->control) {
            node->control = std::move(old->control);
            if (window.focus == old)
                window.focus = node;
            old.reset();
            break;
        }
    }
    bool fresh = !node->control;
    if (fresh && node->kind >= FaceKind::Button && node->kind <= FaceKind::Radio)
        node->control = make_control(node->kind, face, view_clipboard());
    if (node->control) {
        if (node->kind == FaceKind::Field || node->kind == FaceKind::Area) {
            std::string text = face_text_of(face);
            if (!fresh && node->control->text() != text)
                node->control->set_text(text);
        } else if (node->kind == FaceKind::Check || node->kind == FaceKind::Radio) {
            node->control->set_checked(face_checked(face));
        }
        note_synced(*node);
    }
    window.children.push_back(node);
}

} // namespace

void window_position(const Value& window_face, const Value& face, int& x, int& y)
{
    face_pair(face, face_words::offset, 0, 0, x, y);
    each_holder(window_face, face, [&](const Value& holder) {
        int dx, dy;
        face_pair(holder, face_words::offset, 0, 0, dx, dy);
        x += dx;
        y += dy;
    });
}

void PixelRect::add(const PixelRect& other)
{
    if (other.empty())
        return;
    if (empty()) {
        *this = other;
        return;
    }
    x0 = std::min(x0, other.x0);
    y0 = std::min(y0, other.y0);
    x1 = std::max(x1, other.x1);
    y1 = std::max(y1, other.y1);
}

bool PixelRect::meets(const PixelRect& other) const
{
    return !empty() && !other.empty() && x0 < other.x1 && other.x0 < x1 && y0 < other.y1
        && other.y0 < y1;
}

bool face_resizable(const Value& face)
{
    const Value* options = face_field(face, face_words::options);
    if (!options)
        return false;
    if (options->type == TypeId::Word)
        return symbol_same_name(options->word.symbol, face_words::resize);
    if (options->type != TypeId::Block)
        return false;
    for (int32_t i = options->index; i < options->series->length; ++i) {
        const Value& item = options->series->cells[i];
        if ((item.type == TypeId::Word || item.type == TypeId::LitWord)
            && symbol_same_name(item.word.symbol, face_words::resize))
            return true;
    }
    return false;
}

void view_trace(const char* format, ...)
{
    if (!view_debug())
        return;
    va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
    std::fflush(stdout);
}

bool view_running()
{
    return running;
}

void set_view_running(bool on)
{
    running = on;
}

WindowNode* window_nodes()
{
    return head;
}

Value screen_face()
{
    Value view = system_view();
    Value* screen = face_field(view, face_words::screen_face);
    return screen ? *screen : make_none();
}

WindowNode* find_window_node(Window window)
{
    if (!window)
        return nullptr;
    for (WindowNode* node = head; node; node = node->next)
        if (node->window == window)
            return node;
    return nullptr;
}

bool any_window_open()
{
    for (WindowNode* node = head; node; node = node->next)
        if (node->window)
            return true;
    return false;
}

WindowNode* shown_window_of(const Value& face);

namespace {

// A face shown inside a window may have gained or lost a rate: the window's timer follows
// its faces, starting, stopping or changing pace only when the fastest rate changed.
void follow_rates(WindowNode& window)
{
    if (!window.window)
        return;
    int interval = window_rate_interval(window.face);
    int timer = interval > 0 ? std::clamp(interval, 10, 60000) : 0;
    if (timer == window.timer_ms)
        return;
    window.timer_ms = timer;
    window.next_tick = monotonic_ms() + timer;
}

// A face shown inside a window may have moved or changed its size (an animation moves a
// box by its offset): its child, and those of the faces in its panes, go where their faces
// say now, and the window is composed again where they were.
void follow_places(WindowNode& window)
{
    int client_width, client_height;
    window_client_size(window, client_width, client_height);
    bool moved = false;
    for (const FaceNodeRef& node : window.children) {
        int x = node->x, y = node->y, width = node->width, height = node->height;
        node_rect_from_face(*node, client_width, client_height);
        moved = moved || x != node->x || y != node->y || width != node->width
            || height != node->height;
    }
    if (moved)
        invalidate_window(window);
}

// The shown window [face] lies in, through its parent faces; null when none. [visible] is
// false when the face or one it lies in is hidden.
WindowNode* window_holding(const Value& face, bool& visible)
{
    visible = !face_hidden(face);
    Value holder = face;
    for (int depth = 0; depth < NESTING_DEPTH_MAX; ++depth) {
        const Value* parent = face_field(holder, face_words::parent_face);
        if (!parent || parent->type != TypeId::Object)
            return nullptr;
        if (WindowNode* window = shown_window_of(*parent))
            return window;
        holder = *parent;
        visible = visible && !face_hidden(holder);
    }
    return nullptr;
}

bool lies_in(const Value& face, const Value& holder)
{
    Value inner = face;
    for (int depth = 0; depth < NESTING_DEPTH_MAX; ++depth) {
        if (same_face(inner, holder))
            return true;
        const Value* parent = face_field(inner, face_words::parent_face);
        if (!parent || parent->type != TypeId::Object)
            return false;
        inner = *parent;
    }
    return false;
}

// [face] is a field, area or button that has no child node yet.
bool unplaced_control(const Value& face)
{
    FaceKind kind = kind_of(face);
    bool control = kind == FaceKind::Field || kind == FaceKind::Area || kind == FaceKind::Button;
    return control && !find_face_node(face);
}

// A field, area or button shown in the panes of [face] that has no child node yet.
bool holds_unplaced_control(const Value& face, int depth)
{
    const Value* pane = face_field(face, face_words::pane);
    if (depth >= NESTING_DEPTH_MAX || !pane || pane->type != TypeId::Block)
        return false;
    Value block = *pane;
    for (int32_t i = block.index; i < block.series->length; ++i) {
        Value child = block.series->cells[i];
        if (child.type != TypeId::Object || face_hidden(child))
            continue;
        if (unplaced_control(child) || holds_unplaced_control(child, depth + 1))
            return true;
    }
    return false;
}

// A face inside a window's child, hidden or shown again, takes the fields and buttons it
// holds with it: they are placed anew when their nodes no longer match what shows.
void follow_nested_visibility(const Value& face)
{
    bool visible = false;
    WindowNode* window = window_holding(face, visible);
    if (!window)
        return;
    bool stale = false;
    if (visible) {
        stale = unplaced_control(face) || holds_unplaced_control(face, 1);
    } else {
        for (const FaceNodeRef& node : window->children)
            stale = stale || (node->control && lies_in(node->face, face));
    }
    if (stale)
        realize_children(*window);
}

} // namespace

void show_value(const Value& value)
{
    if (value.type == TypeId::Block) {
        Value block = value;
        for (int32_t i = block.index; i < block.series->length; ++i)
            show_value(block.series->cells[i]);
        return;
    }
    if (value.type != TypeId::Object)
        return;
    Value screen = screen_face();
    if (same_face(value, screen)) {
        bool closed = false;
        for (WindowNode* node = head; node; node = node->next) {
            if (node->window && !node->dialog && !in_screen_pane(node->face)) {
                if (view_debug()) {
                    std::fflush(stdout);
                    std::fputs("[view] destroy stale window\n", stderr);
                }
                destroy_window(*node);
                closed = true;
            }
        }
        if (!any_window_open())
            running = false;
        if (Value* pane = screen_pane()) {
            Value block = *pane;
            for (int32_t i = block.index; i < block.series->length; ++i)
                if (block.series->cells[i].type == TypeId::Object)
                    show_one_window(block.series->cells[i]);
        }
        if (closed)
            activate_newest_window();
        return;
    }
    if (in_screen_pane(value)) {
        show_one_window(value);
        return;
    }
    // A face inside a window.
    FaceNodeRef node = find_face_node(value);
    Value focal = focal_face_lookup();
    bool match = same_face(focal, value);
    // A child of a window hidden or shown again by its visible? gets or loses its window.
    const Value* holder = face_field(value, face_words::parent_face);
    WindowNode* owner
        = holder && holder->type == TypeId::Object ? shown_window_of(*holder) : nullptr;
    if (owner && bool(node) == face_hidden(value)) {
        realize_children(*owner);
        node = find_face_node(value);
    } else if (!owner) {
        follow_nested_visibility(value);
        node = find_face_node(value);
    }
    if (node) {
        if (node->control) {
            // The control shows what the face holds now; the caret stays when that is
            // what it showed already.
            std::string text = face_text_of(value);
            if ((node->kind == FaceKind::Field || node->kind == FaceKind::Area)
                && node->control->text() != text)
                node->control->set_text(text);
            else if (node->kind == FaceKind::Check || node->kind == FaceKind::Radio)
                node->control->set_checked(face_checked(value));
            note_synced(*node);
        }
        invalidate_node(*node);
        WindowNode& window = *node->owner;
        follow_places(window);
        follow_rates(window);
        if (match && takes_typing(*node)) {
            activate_window(window);
            set_window_focus(window, node);
            view_trace("[focus] hwnd=%p top=%p focus=%p active=%p\n",
                static_cast<void*>(node.get()), handle_of(window.window),
                static_cast<void*>(node.get()), handle_of(window.window));
        } else if (match) {
            // The focus went to a face that types nothing: the field that had the keys
            // lets them go, to a control that answers keys or to the window's feel.
            set_window_focus(window, node->control ? node : nullptr);
        } else if (is_none(focal) && window.focus == node) {
            set_window_focus(window, nullptr); // unfocused
        }
    } else {
        // Faces drawn inside a canvas are painted again with it; the focus given to one
        // leaves the canvas's window, as above.
        Value face = value;
        for (int depth = 0; depth < 12; ++depth) {
            const Value* parent = face_field(face, face_words::parent_face);
            if (!parent || parent->type != TypeId::Object)
                break;
            face = *parent;
            if (FaceNodeRef canvas = find_face_node(face)) {
                invalidate_node(*canvas);
                follow_places(*canvas->owner); // the fields and buttons it holds
                follow_rates(*canvas->owner);
                if (match)
                    set_window_focus(*canvas->owner, nullptr);
                break;
            }
        }
    }
    if (view_debug()) {
        std::string style = face_style(focal);
        view_trace("[show] entry=%p owner=%p hwnd=%p kind=%d focal-style=%s match=%d\n",
            static_cast<void*>(node.get()), static_cast<void*>(node ? node->owner : nullptr),
            handle_of(node && node->owner ? node->owner->window : 0), node ? int(node->kind) : -1,
            style.empty() ? "?" : style.c_str(), int(match));
    }
}

// A field or area focused before its window opened has the keyboard once it opens.
void focus_focal_field(WindowNode& window)
{
    Value focal = focal_face_lookup();
    if (focal.type != TypeId::Object || window.focus)
        return;
    for (const FaceNodeRef& node : window.children)
        if (takes_typing(*node) && same_face(node->face, focal))
            set_window_focus(window, node);
}

WindowNode* show_one_window(const Value& face)
{
    bool opened = false, opened_now = false;
    X11Display* display = x11_display(&opened);
    if (opened)
        take_screen_size();
    int width, height;
    client_size_of(face, width, height);
    WindowNode* node = nullptr;
    for (WindowNode* each = head; each; each = each->next)
        if (!each->dialog && same_face(each->face, face)) {
            node = each;
            break;
        }
    if (!node) {
        node = new WindowNode;
        node->face = face;
        node->next = head;
        head = node;
    }
    if (view_debug()) {
        const Value* text = face_field(face, face_words::text);
        std::string shown = text && is_any_string(*text) ? face_text_of(face) : "(none)";
        view_trace("[view] Show_One_Window text=%s size=%dx%d hwnd=%p\n", shown.c_str(), width,
            height, handle_of(node->window));
    }
    if (!display)
        return node;
    if (!node->window) {
        int x, y;
        face_pair(face, face_words::offset, 60, 60, x, y);
        node->width = width;
        node->height = height;
        if (!create_window(*node, x, y, window_title(face), false))
            return node;
        running = true;
        activate_window(*node);
        opened_now = true;
    } else if (node->width != width || node->height != height) {
        node->width = width;
        node->height = height;
        int x, y;
        face_pair(face, face_words::offset, 60, 60, x, y);
        set_size_hints(*node, x, y, face_resizable(face));
        XResizeWindow(display->display, node->window, unsigned(width), unsigned(height));
        node->background_dirty = true;
    }
    realize_children(*node);
    if (opened_now)
        focus_focal_field(*node);
    int interval = window_rate_interval(face);
    view_trace("[rate] ms=%d\n", interval);
    if (interval > 0) {
        node->timer_ms = std::clamp(interval, 10, 60000);
        node->next_tick = monotonic_ms() + node->timer_ms;
    } else {
        node->timer_ms = 0;
    }
    return node;
}

// A face whose visible? is false gets no child window: it neither shows nor hears.
bool face_hidden(const Value& face)
{
    const Value* visible = face_field_of(face, face_words::visible_q, TypeId::Logic);
    return visible && !visible->logic;
}

// The node of a shown window face, or null.
WindowNode* shown_window_of(const Value& face)
{
    for (WindowNode* node = head; node; node = node->next)
        if (node->window && same_face(node->face, face))
            return node;
    return nullptr;
}

// Fields, areas and buttons inside the panes of a window's children get controls of
// their own over their canvas, placed where the face lies in the window, so they are
// typed into and pressed like the window's own.
void realize_nested_text(WindowNode& window, const Value& face, int client_width, int client_height,
    std::vector<FaceNodeRef>& old_children, int depth)
{
    const Value* pane = face_field(face, face_words::pane);
    if (depth >= NESTING_DEPTH_MAX || !pane || pane->type != TypeId::Block)
        return;
    Value block = *pane;
    for (int32_t i = block.index; i < block.series->length; ++i) {
        Value child = block.series->cells[i];
        if (child.type != TypeId::Object || face_hidden(child))
            continue;
        FaceKind kind = kind_of(child);
        if (kind == FaceKind::Field || kind == FaceKind::Area || kind == FaceKind::Button)
            realize_one(window, child, client_width, client_height, old_children, Nesting::Nested);
        realize_nested_text(window, child, client_width, client_height, old_children, depth + 1);
    }
}

void realize_children(WindowNode& window)
{
    if (!window.dialog)
        set_title(window, window_title(window.face));
    std::vector<FaceNodeRef> old_children = window.children;
    FaceNodeRef old_focus = window.focus;
    for (const FaceNodeRef& node : old_children)
        node->alive = false;
    window.children.clear();
    window.hover.reset();
    window.pressed.reset();
    int client_width, client_height;
    window_client_size(window, client_width, client_height);
    const Value* pane = face_field(window.face, face_words::pane);
    if (pane && pane->type == TypeId::Block) {
        Value block = *pane;
        for (int32_t i = block.index; i < block.series->length; ++i) {
            Value face = block.series->cells[i];
            if (face.type == TypeId::Object && !face_hidden(face)) {
                realize_one(window, face, client_width, client_height, old_children);
                realize_nested_text(window, face, client_width, client_height, old_children, 1);
            }
        }
    }
    if (window.focus == old_focus)
        window.focus.reset(); // its face left the pane
    invalidate_window(window);
}

void reposition_controls(WindowNode& window)
{
    int client_width, client_height;
    window_client_size(window, client_width, client_height);
    for (const FaceNodeRef& node : window.children) {
        node_rect_from_face(*node, client_width, client_height);
        node->dirty = true;
        if (view_debug()) {
            const Value* text = face_field(node->face, face_words::text);
            std::string shown = text && is_any_string(*text) ? face_text_of(node->face) : "?";
            view_trace("[repos] %s %d,%d %dx%d\n", shown.c_str(), node->x, node->y, node->width,
                node->height);
        }
    }
    invalidate_window(window);
}

// True when the user left [node]'s control alone and its face holds a value the script
// gave it since, or the one it held then if of the kind it should be (a text, a mark):
// the face keeps it. One still holding a value of another kind (none) takes the control's.
bool face_keeps_value(const FaceNode& node, bool control_unchanged, TypeId kind)
{
    if (!control_unchanged)
        return false;
    Value held = face_synced_field(node);
    return held.type == kind || !values_equal(held, node.synced_value, Equality::Same);
}

void sync_control_values(WindowNode& window)
{
    for (const FaceNodeRef& node : window.children) {
        if (!node->control || node->face.type != TypeId::Object)
            continue;
        if (node->kind == FaceKind::Field || node->kind == FaceKind::Area) {
            // The whole text, however long; a text the face already holds stays as it is.
            std::string text = node->control->text();
            if (face_keeps_value(*node, text == node->synced_text, TypeId::String))
                continue;
            node->synced_text = text;
            const Value* current = face_field(node->face, face_words::text);
            if (current && current->type == TypeId::String) {
                const Series* series = current->series;
                int32_t from = std::min(current->index, series->length);
                if (std::string_view(series->chars + from, size_t(series->length - from)) == text) {
                    node->synced_value = *current;
                    continue;
                }
            }
            node->synced_value = make_string(text);
            context_set(node->face.context, face_words::text, node->synced_value);
        } else if (node->kind == FaceKind::Check || node->kind == FaceKind::Radio) {
            bool checked = node->control->checked();
            if (face_keeps_value(*node, checked == node->synced_checked, TypeId::Logic))
                continue;
            node->synced_checked = checked;
            node->synced_value = make_logic(checked);
            context_set(node->face.context, face_words::data, node->synced_value);
        }
    }
}

Value focal_face_lookup()
{
    Value view = system_view();
    const Value* candidates[] = {
        face_field(view, face_words::focal_face),
        face_field(screen_face(), face_words::focal_face),
        context_find(global_context, face_words::focal_face),
    };
    if (view_debug()) {
        const Value* first = candidates[0];
        std::string style = !first          ? "(noword)"
            : first->type != TypeId::Object ? "(nonobj)"
                                            : face_style(*first);
        view_trace("[focusdbg] focal type=%d style=%s\n", first ? type_number(first->type) : -1,
            style.c_str());
    }
    for (const Value* candidate : candidates)
        if (candidate && candidate->type == TypeId::Object)
            return *candidate;
    return make_none();
}

void destroy_window(WindowNode& window)
{
    drop_children(window);
    window.exposed = {};
    window.timer_ms = 0;
    X11Display* x = x11_display_if_open();
    if (x && window.window) {
        if (window.input_context)
            XDestroyIC(window.input_context);
        if (window.gc)
            XFreeGC(x->display, window.gc);
        XDestroyWindow(x->display, window.window);
        XFlush(x->display);
    }
    window.input_context = nullptr;
    window.gc = nullptr;
    x11_free_image(window.staging);
    window.buffer = nullptr;
    window.window = 0;
    window.mapped = false;
    if (!any_window_open())
        running = false;
}

// A closed window leaves the keyboard with the root window; the newest window left open
// takes it, as the window a pop-up came from does once the pop-up is gone.
void activate_newest_window()
{
    Value* pane = screen_pane();
    if (!pane)
        return;
    for (int32_t i = pane->series->length - 1; i >= pane->index; --i) {
        const Value& face = pane->series->cells[i];
        for (WindowNode* node = head; node; node = node->next) {
            if (node->window && !node->dialog && same_face(node->face, face)) {
                activate_window(*node);
                return;
            }
        }
    }
}

void destroy_windows_out_of_pane()
{
    bool pane_is_block = screen_pane() != nullptr;
    for (WindowNode* node = head; node; node = node->next)
        if (node->window && !node->dialog && (!pane_is_block || !in_screen_pane(node->face)))
            destroy_window(*node);
}

bool remove_from_screen_pane(const Value& face)
{
    Value* pane = screen_pane();
    if (!pane)
        return false;
    for (int32_t i = pane->index; i < pane->series->length; ++i) {
        if (same_face(pane->series->cells[i], face)) {
            series_remove(pane->series, i, 1);
            return true;
        }
    }
    return false;
}

FaceNodeRef child_at(WindowNode& window, int x, int y)
{
    for (auto it = window.children.rbegin(); it != window.children.rend(); ++it) {
        const FaceNode& node = **it;
        if (x >= node.x && x < node.x + node.width && y >= node.y && y < node.y + node.height
            && x >= node.clip.x0 && x < node.clip.x1 && y >= node.clip.y0 && y < node.clip.y1)
            return *it;
    }
    return nullptr;
}

FaceNodeRef find_face_node(const Value& face)
{
    for (WindowNode* window = head; window; window = window->next)
        for (const FaceNodeRef& node : window->children)
            if (same_face(node->face, face))
                return node;
    return nullptr;
}

void set_window_focus(WindowNode& window, const FaceNodeRef& node)
{
    if (window.focus == node)
        return;
    if (window.focus)
        invalidate_node(*window.focus);
    window.focus = node;
    if (!node)
        return;
    invalidate_node(*node);
    if (takes_typing(*node))
        set_focal_words(node->face);
}

void move_window_focus(WindowNode& window, bool backwards)
{
    std::vector<FaceNodeRef> typing;
    for (const FaceNodeRef& node : window.children)
        if (takes_typing(*node))
            typing.push_back(node);
    if (typing.empty())
        return;
    auto at = std::find(typing.begin(), typing.end(), window.focus);
    size_t count = typing.size();
    size_t next;
    if (at == typing.end())
        next = backwards ? count - 1 : 0;
    else
        next = (size_t(at - typing.begin()) + (backwards ? count - 1 : 1)) % count;
    set_window_focus(window, typing[next]);
}

void activate_window(WindowNode& window)
{
    if (window.mapped)
        raise_and_focus(window);
    else
        window.activate_on_map = true;
}

void invalidate_node(FaceNode& node)
{
    node.dirty = true;
}

void invalidate_window(WindowNode& window)
{
    window.background_dirty = true;
    for (const FaceNodeRef& node : window.children)
        node->dirty = true;
}

void paint_pending_windows()
{
    X11Display* x = x11_display_if_open();
    if (!x)
        return;
    for (WindowNode* window = head; window; window = window->next) {
        if (!window->window || !window->mapped)
            continue;
        // Painting runs language code, which may mark more to paint: a few passes take it.
        PixelRect changed = window->exposed;
        window->exposed = {};
        for (int pass = 0; pass < 3 && window->window; ++pass) {
            changed.add(compose_window(*window));
            if (!window->background_dirty)
                break;
        }
        if (!changed.empty() && window->window && window->buffer)
            x11_put_image(window->window, window->gc, window->staging, *window->buffer, changed.x0,
                changed.y0, changed.x1 - changed.x0, changed.y1 - changed.y0);
    }
    XFlush(x->display);
}

void put_window_area(WindowNode& window, int x, int y, int width, int height)
{
    window.exposed.add(PixelRect { x, y, x + width, y + height });
}

void window_resized(WindowNode& window, int width, int height)
{
    if (width == window.width && height == window.height)
        return;
    window.width = width;
    window.height = height;
    window.background_dirty = true;
    invalidate_window(window);
}

void window_mapped(WindowNode& window)
{
    window.mapped = true;
    invalidate_window(window);
    if (window.activate_on_map) {
        window.activate_on_map = false;
        raise_and_focus(window);
    }
}

void forget_all_windows()
{
    for (WindowNode* node = head; node; node = node->next) {
        drop_children(*node);
        node->window = 0;
        node->gc = nullptr;
        node->input_context = nullptr;
        node->staging = nullptr;
        node->mapped = false;
        node->timer_ms = 0;
        node->exposed = {};
    }
    running = false;
}

WindowNode* open_dialog_window(const Value& face, ModalDialog& dialog, const char* title)
{
    bool opened = false;
    X11Display* display = x11_display(&opened);
    if (opened)
        take_screen_size();
    if (!display)
        return nullptr;
    auto* node = new WindowNode;
    node->face = face;
    node->dialog = &dialog;
    client_size_of(face, node->width, node->height);
    int x = (display->width - node->width) / 2, y = (display->height - node->height) / 3;
    if (face_field_of(face, face_words::offset, TypeId::Pair))
        face_pair(face, face_words::offset, x, y, x, y);
    if (!create_window(*node, std::max(x, 0), std::max(y, 0), title, true))
        return nullptr;
    node->next = head;
    head = node;
    realize_children(*node);
    set_title(*node, title);
    activate_window(*node);
    return node;
}

} // namespace kelpo
