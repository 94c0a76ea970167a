// tests/x11/kelpo_x11_driver.cpp: drives the windows of a running interpreter as a user
// would, with real pointer and key events (XTest), for the window tests.
//
// It reads steps from standard input, one a line, and runs them in order against the
// display named by DISPLAY; the first step that fails ends it with status 1 and a line
// on standard error. Coordinates are relative to the client area of the window the last
// `window` step found.
//
//   window TITLE        wait for a mapped window with that title, and for its picture to
//                       settle; it becomes the current window
//   settle              wait until the current window's picture stops changing
//   move X Y            move the pointer
//   click X Y [MOD]     move, press and release the left button; MOD ctrl or shift is
//                       held meanwhile
//   right X Y           press and release the other (right) button
//   double X Y          two clicks in quick succession
//   press X Y / release X Y
//   wheel up|down X Y   one turn of the wheel
//   type TEXT           type the rest of the line (ASCII)
//   key NAME            one key by its X name, with ctrl+, shift+ and alt+ prefixes:
//                       Return, Tab, shift+Tab, ctrl+c, F5, Left, BackSpace, eacute, ...
//                       (a key the keyboard lacks is given to a free keycode first)
//   close               ask the window to close, as a window manager does
//   resize W H          resize the window, as a window manager does
//   gone                wait until the current window is closed
//   grab FILE           save the window's picture as a PNG file
//   size W H            the window's client area has that size
//   place X Y           the window's client area starts there on the screen
//   pixel X Y R.G.B     the window comes to show that colour there (settled, within the wait)
//   sleep MS            wait that long (keep it short)
//   clipboard TEXT      the clipboard's owner gives the rest of the line as UTF8_STRING
//   offer TEXT          the driver owns the clipboard with the rest of the line, and
//                       answers requests for it while later steps wait

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include <zlib.h>

namespace {

Display* display = nullptr;
Window current = 0;
Window own = 0; // the driver's hidden window: it owns and requests selections
std::string offered; // the text the driver's clipboard holds
int line_number = 0;
constexpr int WAIT_MS = 10000;

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "driver, step %d: %s\n", line_number, message.c_str());
    std::exit(1);
}

int64_t now_ms()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Atom atom(const char* name)
{
    return XInternAtom(display, name, False);
}

// Hands the offered text to a client that asks for the clipboard.
void answer_selection(const XSelectionRequestEvent& request)
{
    XEvent reply {};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    reply.xselection.property = None;
    if (request.target == atom("UTF8_STRING") || request.target == XA_STRING) {
        XChangeProperty(display, request.requestor, request.property, request.target, 8,
            PropModeReplace, reinterpret_cast<const unsigned char*>(offered.data()),
            int(offered.size()));
        reply.xselection.property = request.property;
    }
    XSendEvent(display, request.requestor, False, NoEventMask, &reply);
    XFlush(display);
}

// Waits [ms], answering clipboard requests meanwhile.
void pause_ms(int ms)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == SelectionRequest)
                answer_selection(event.xselectionrequest);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, 5)));
    } while (std::chrono::steady_clock::now() < end);
}

std::string read_clipboard()
{
    Atom property = atom("KELPO_DRIVER_CLIP");
    XConvertSelection(display, atom("CLIPBOARD"), atom("UTF8_STRING"), property, own, CurrentTime);
    XFlush(display);
    int64_t end = now_ms() + WAIT_MS;
    XEvent event;
    while (!XCheckTypedWindowEvent(display, own, SelectionNotify, &event)) {
        if (now_ms() > end)
            fail("the clipboard's owner does not answer");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        XSync(display, False);
    }
    if (event.xselection.property == None)
        fail("the clipboard's owner refused to give UTF8_STRING");
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(display, own, property, 0, 1 << 24, True, AnyPropertyType, &type,
            &format, &count, &after, &data)
            == Success
        && data) {
        text.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return text;
}

int ignore_errors(Display*, XErrorEvent*)
{
    return 0;
}

std::string title_of(Window window)
{
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom net_name = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(
            display, window, net_name, 0, 1024, False, utf8, &type, &format, &count, &after, &data)
            == Success
        && data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
        return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        title = name;
        XFree(name);
    }
    return title;
}

Window find_window(Window parent, const std::string& title, int depth)
{
    Window root_return, parent_return, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root_return, &parent_return, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = count; i-- > 0 && !found;) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes)
            || attributes.map_state != IsViewable)
            continue;
        if (title_of(children[i]) == title)
            found = children[i];
        else if (depth < 3)
            found = find_window(children[i], title, depth + 1);
    }
    if (children)
        XFree(children);
    return found;
}

bool alive(Window window)
{
    XWindowAttributes attributes;
    XSync(display, False);
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
};

Picture grab_picture()
{
    Picture picture;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, current, &attributes))
        fail("the window is gone");
    XImage* image = XGetImage(display, current, 0, 0, unsigned(attributes.width),
        unsigned(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        fail("cannot read the window's picture");
    picture.width = attributes.width;
    picture.height = attributes.height;
    picture.rgb.resize(size_t(picture.width) * size_t(picture.height) * 3);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            unsigned long pixel = XGetPixel(image, x, y);
            uint8_t* to = &picture.rgb[(size_t(y) * size_t(picture.width) + size_t(x)) * 3];
            to[0] = uint8_t((pixel & image->red_mask) >> __builtin_ctzl(image->red_mask));
            to[1] = uint8_t((pixel & image->green_mask) >> __builtin_ctzl(image->green_mask));
            to[2] = uint8_t((pixel & image->blue_mask) >> __builtin_ctzl(image->blue_mask));
        }
    XDestroyImage(image);
    return picture;
}

// The picture once two grabs 60 ms apart agree.
Picture settle()
{
    int64_t end = now_ms() + WAIT_MS;
    Picture last = grab_picture();
    for (;;) {
        pause_ms(60);
        Picture next = grab_picture();
        if (next.width == last.width && next.height == last.height && next.rgb == last.rgb)
            return next;
        if (now_ms() > end)
            fail("the window's picture does not settle");
        last = std::move(next);
    }
}

void put_big_endian(std::string& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((value >> shift) & 0xFF);
}

void put_chunk(std::string& out, const char* type, const std::string& data)
{
    put_big_endian(out, uint32_t(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    put_big_endian(
        out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

void save_png(const Picture& picture, const std::string& path)
{
    std::string raw;
    for (int y = 0; y < picture.height; ++y) {
        raw += char(0);
        raw.append(
            reinterpret_cast<const char*>(&picture.rgb[size_t(y) * size_t(picture.width) * 3]),
            size_t(picture.width) * 3);
    }
    uLongf size = compressBound(uLong(raw.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
        reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()), 6);
    packed.resize(size);
    std::string header;
    put_big_endian(header, uint32_t(picture.width));
    put_big_endian(header, uint32_t(picture.height));
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8-bit RGB
    std::string file = "\x89PNG\r\n\x1a\n";
    put_chunk(file, "IHDR", header);
    put_chunk(file, "IDAT", packed);
    put_chunk(file, "IEND", "");
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out || std::fwrite(file.data(), 1, file.size(), out) != file.size())
        fail("cannot write " + path);
    std::fclose(out);
}

void need_window()
{
    if (!current)
        fail("no window: a `window` step comes first");
}

void move_to(int x, int y)
{
    need_window();
    Window child;
    int root_x, root_y;
    XTranslateCoordinates(
        display, current, DefaultRootWindow(display), x, y, &root_x, &root_y, &child);
    XTestFakeMotionEvent(display, -1, root_x, root_y, CurrentTime);
    XSync(display, False);
    pause_ms(20);
}

void button(unsigned number, bool down)
{
    XTestFakeButtonEvent(display, number, down, CurrentTime);
    XSync(display, False);
    pause_ms(20);
}

void key_event(KeySym keysym, bool down)
{
    KeyCode code = XKeysymToKeycode(display, keysym);
    if (!code)
        fail("no key on the keyboard gives "
            + std::string(XKeysymToString(keysym) ? XKeysymToString(keysym) : "?"));
    XTestFakeKeyEvent(display, code, down, CurrentTime);
}

// A key for [keysym]: the keyboard's own, else a key that gives nothing, given it.
KeyCode keycode_for(KeySym keysym)
{
    KeyCode code = XKeysymToKeycode(display, keysym);
    if (code)
        return code;
    int first, last, per;
    XDisplayKeycodes(display, &first, &last);
    KeySym* map = XGetKeyboardMapping(display, KeyCode(first), last - first + 1, &per);
    for (int k = last; k >= first && !code; --k) {
        bool empty = true;
        for (int level = 0; level < per; ++level)
            empty = empty && map[(k - first) * per + level] == NoSymbol;
        if (empty)
            code = KeyCode(k);
    }
    XFree(map);
    if (!code)
        fail("no key gives that character");
    KeySym both[2] = { keysym, keysym };
    XChangeKeyboardMapping(display, code, 2, both, 1);
    XSync(display, False);
    pause_ms(50); // clients take the new map from the MappingNotify it sends
    return code;
}

// Presses [keysym] with the modifiers, shift added when the key's first level lacks it.
void stroke(KeySym keysym, bool control, bool shift, bool alt)
{
    KeyCode code = keycode_for(keysym);
    if (XkbKeycodeToKeysym(display, code, 0, 0) != keysym
        && XkbKeycodeToKeysym(display, code, 0, 1) == keysym)
        shift = true;
    if (control)
        key_event(XK_Control_L, true);
    if (shift)
        key_event(XK_Shift_L, true);
    if (alt)
        key_event(XK_Alt_L, true);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    if (alt)
        key_event(XK_Alt_L, false);
    if (shift)
        key_event(XK_Shift_L, false);
    if (control)
        key_event(XK_Control_L, false);
    XSync(display, False);
    pause_ms(10);
}

void key_step(std::string name)
{
    bool control = false, shift = false, alt = false;
    for (;;) {
        if (name.rfind("ctrl+", 0) == 0) {
            control = true;
            name.erase(0, 5);
        } else if (name.rfind("shift+", 0) == 0) {
            shift = true;
            name.erase(0, 6);
        } else if (name.rfind("alt+", 0) == 0) {
            alt = true;
            name.erase(0, 4);
        } else {
            break;
        }
    }
    KeySym keysym = XStringToKeysym(name.c_str());
    if (keysym == NoSymbol)
        fail("unknown key " + name);
    stroke(keysym, control, shift, alt);
}

void type_step(const std::string& text)
{
    for (char c : text) {
        KeySym keysym = c == ' ' ? XK_space : c == '\n' ? XK_Return : KeySym(uint8_t(c));
        stroke(keysym, false, false, false);
    }
}

void close_step()
{
    need_window();
    XEvent message {};
    message.xclient.type = ClientMessage;
    message.xclient.window = current;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, current, False, NoEventMask, &message);
    XSync(display, False);
}

bool parse_colour(const std::string& text, int rgb[3])
{
    return std::sscanf(text.c_str(), "%d.%d.%d", &rgb[0], &rgb[1], &rgb[2]) == 3;
}

void run_step(const std::string& line)
{
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    std::string rest;
    std::getline(in, rest);
    if (!rest.empty() && rest[0] == ' ')
        rest.erase(0, 1);
    std::istringstream args(rest);
    int x = 0, y = 0;
    if (verb == "window") {
        int64_t end = now_ms() + WAIT_MS;
        while (!(current = find_window(DefaultRootWindow(display), rest, 0))) {
            if (now_ms() > end)
                fail("no window titled \"" + rest + "\" appeared");
            pause_ms(20);
        }
        settle();
    } else if (verb == "settle") {
        need_window();
        settle();
    } else if (verb == "move" && (args >> x >> y)) {
        move_to(x, y);
    } else if (verb == "click" && (args >> x >> y)) {
        std::string modifier;
        args >> modifier;
        KeySym held = modifier == "ctrl" ? XK_Control_L
            : modifier == "shift"        ? XK_Shift_L
                                         : NoSymbol;
        if (!modifier.empty() && held == NoSymbol)
            fail("click X Y [ctrl|shift]");
        move_to(x, y);
        if (held)
            key_event(held, true);
        button(1, true);
        button(1, false);
        if (held) {
            key_event(held, false);
            XSync(display, False);
        }
    } else if (verb == "right" && (args >> x >> y)) {
        move_to(x, y);
        button(3, true);
        button(3, false);
    } else if (verb == "double" && (args >> x >> y)) {
        move_to(x, y);
        for (int i = 0; i < 2; ++i) {
            button(1, true);
            button(1, false);
        }
    } else if (verb == "press" && (args >> x >> y)) {
        move_to(x, y);
        button(1, true);
    } else if (verb == "release" && (args >> x >> y)) {
        move_to(x, y);
        button(1, false);
    } else if (verb == "wheel") {
        std::string direction;
        if (!(args >> direction >> x >> y))
            fail("wheel up|down X Y");
        move_to(x, y);
        unsigned number = direction == "up" ? 4 : 5;
        button(number, true);
        button(number, false);
    } else if (verb == "type") {
        type_step(rest);
    } else if (verb == "key") {
        key_step(rest);
    } else if (verb == "close") {
        close_step();
    } else if (verb == "resize" && (args >> x >> y)) {
        need_window();
        XResizeWindow(display, current, unsigned(x), unsigned(y));
        XSync(display, False);
    } else if (verb == "gone") {
        need_window();
        int64_t end = now_ms() + WAIT_MS;
        while (alive(current)) {
            if (now_ms() > end)
                fail("the window is still open");
            pause_ms(20);
        }
        current = 0;
    } else if ((verb == "size" || verb == "place") && (args >> x >> y)) {
        need_window();
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, current, &attributes))
            fail("the window is gone");
        Window child;
        int left = 0, top = 0;
        XTranslateCoordinates(
            display, current, DefaultRootWindow(display), 0, 0, &left, &top, &child);
        int got_x = verb == "size" ? attributes.width : left;
        int got_y = verb == "size" ? attributes.height : top;
        if (got_x != x || got_y != y)
            fail(verb + " is " + std::to_string(got_x) + "x" + std::to_string(got_y) + ", expected "
                + std::to_string(x) + "x" + std::to_string(y));
    } else if (verb == "grab") {
        need_window();
        save_png(settle(), rest);
    } else if (verb == "pixel") {
        std::string colour;
        int want[3];
        if (!(args >> x >> y >> colour) || !parse_colour(colour, want))
            fail("pixel X Y R.G.B");
        need_window();
        // The window may still be on its way there (a download, a timer): it has the time
        // a settle has to come to show the colour.
        int64_t end = now_ms() + WAIT_MS;
        Picture picture;
        const uint8_t* got;
        for (;;) {
            picture = settle();
            if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
                fail("the point lies outside the window");
            got = &picture.rgb[(size_t(y) * size_t(picture.width) + size_t(x)) * 3];
            bool same = got[0] == want[0] && got[1] == want[1] && got[2] == want[2];
            if (same || now_ms() > end)
                break;
            pause_ms(60);
        }
        if (got[0] != want[0] || got[1] != want[1] || got[2] != want[2]) {
            char message[128];
            std::snprintf(message, sizeof message, "pixel %d,%d is %d.%d.%d, expected %s", x, y,
                got[0], got[1], got[2], colour.c_str());
            fail(message);
        }
    } else if (verb == "sleep" && (args >> x)) {
        pause_ms(x);
    } else if (verb == "clipboard") {
        std::string text = read_clipboard();
        if (text != rest)
            fail("the clipboard holds \"" + text + "\", expected \"" + rest + "\"");
    } else if (verb == "offer") {
        offered = rest;
        XSetSelectionOwner(display, atom("CLIPBOARD"), own, CurrentTime);
        if (XGetSelectionOwner(display, atom("CLIPBOARD")) != own)
            fail("cannot own the clipboard");
    } else {
        fail("cannot read the step: " + line);
    }
}

} // namespace

int main()
{
    display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "driver: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignore_errors);
    int event_base, error_base, major, minor;
    if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
        std::fprintf(stderr, "driver: the display has no XTest\n");
        return 1;
    }
    own = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    std::string line;
    while (std::getline(std::cin, line)) {
        ++line_number;
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#')
            continue;
        run_step(line.substr(start));
    }
    XCloseDisplay(display);
    return 0;
}
