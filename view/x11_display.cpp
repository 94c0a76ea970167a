// view/x11_display.cpp: the one X connection.
//
// Opening a display costs a round trip or more (tens of milliseconds on a busy server), so
// start-up never opens it: the first window operation does, once, and a failure is
// remembered, so a run without a display pays for one attempt at most. X reports a bad
// request through its error handler, which by default ends the process; ours counts it,
// so the request that failed is a failed operation (X11ErrorTrap). A lost connection ends
// the process too unless the exit handler returns: ours marks the display lost, and from
// then on every window operation fails quietly, as without a display.

#include "view/x11_display.h"

#include <X11/Xresource.h>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace kelpo {

namespace {

enum class DisplayState { Untried, Open, Absent, Lost };

DisplayState state = DisplayState::Untried;
X11Display connection {};
unsigned long error_count = 0;

int count_error(Display*, XErrorEvent*)
{
    ++error_count;
    return 0;
}

// Called by Xlib after the connection broke; returning keeps the process alive.
void connection_lost(Display*, void*)
{
    state = DisplayState::Lost;
}

int ignore_io_error(Display*)
{
    return 0;
}

void intern_atoms(X11Display& x)
{
    const char* names[] = {
#define KELPO_X11_ATOM_NAME(field, name) name,
        KELPO_X11_ATOMS(KELPO_X11_ATOM_NAME)
#undef KELPO_X11_ATOM_NAME
    };
    constexpr int count = sizeof(names) / sizeof(names[0]);
    Atom atoms[count];
    XInternAtoms(x.display, const_cast<char**>(names), count, False, atoms);
    std::memcpy(&x.atoms, atoms, sizeof(atoms));
}

// The input method of the C locale (Xlib's own, with compose sequences); null when
// there is none. The process locale is left alone: the language ignores it.
XIM open_input_method(Display* display)
{
    if (!XSupportsLocale())
        return nullptr;
    XSetLocaleModifiers("");
    XIM method = XOpenIM(display, nullptr, nullptr, nullptr);
    if (!method) {
        XSetLocaleModifiers("@im=none");
        method = XOpenIM(display, nullptr, nullptr, nullptr);
    }
    return method;
}

bool open_display()
{
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name)
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XSetErrorHandler(count_error);
    XSetIOErrorHandler(ignore_io_error);
    XSetIOErrorExitHandler(display, connection_lost, nullptr);
    X11Display& x = connection;
    x.display = display;
    x.screen = DefaultScreen(display);
    x.root = RootWindow(display, x.screen);
    x.visual = DefaultVisual(display, x.screen);
    x.depth = DefaultDepth(display, x.screen);
    x.width = DisplayWidth(display, x.screen);
    x.height = DisplayHeight(display, x.screen);
    intern_atoms(x);
    x.input_method = open_input_method(display);
    XSetWindowAttributes attributes {};
    attributes.event_mask = PropertyChangeMask;
    x.selection_owner = XCreateWindow(display, x.root, -10, -10, 1, 1, 0, CopyFromParent, InputOnly,
        CopyFromParent, CWEventMask, &attributes);
    return true;
}

// How the visual lays a channel out: where its mask starts and how many bits it has.
struct Channel {
    int shift;
    int bits;
};

Channel channel_of(unsigned long mask)
{
    if (!mask)
        return { 0, 0 };
    return { std::countr_zero(mask), std::popcount(mask) };
}

unsigned long channel_value(uint8_t byte, Channel channel)
{
    if (channel.bits >= 8)
        return (unsigned long)byte << (channel.shift + channel.bits - 8);
    return (unsigned long)(byte >> (8 - channel.bits)) << channel.shift;
}

void convert_rows(XImage* image, const ImageRecord& buffer, int x, int y, int width, int height)
{
    const Visual* visual = connection.visual;
    bool fast = image->bits_per_pixel == 32 && visual->red_mask == 0xFF0000
        && visual->green_mask == 0xFF00 && visual->blue_mask == 0xFF;
    bool swap
        = image->byte_order != (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
    Channel red = channel_of(visual->red_mask);
    Channel green = channel_of(visual->green_mask);
    Channel blue = channel_of(visual->blue_mask);
    for (int row = y; row < y + height; ++row) {
        const uint8_t* from = buffer.pixels + (int64_t(row) * buffer.width + x) * 4;
        if (fast) {
            auto* to
                = reinterpret_cast<uint32_t*>(image->data + int64_t(row) * image->bytes_per_line)
                + x;
            for (int column = 0; column < width; ++column, from += 4) {
                uint32_t pixel = uint32_t(from[0]) << 16 | uint32_t(from[1]) << 8 | from[2];
                to[column] = swap ? __builtin_bswap32(pixel) : pixel;
            }
            continue;
        }
        for (int column = x; column < x + width; ++column, from += 4)
            XPutPixel(image, column, row,
                channel_value(from[0], red) | channel_value(from[1], green)
                    | channel_value(from[2], blue));
    }
}

XImage* make_staging_image(int width, int height)
{
    Display* display = connection.display;
    XImage* image = XCreateImage(display, connection.visual, unsigned(connection.depth), ZPixmap, 0,
        nullptr, unsigned(width), unsigned(height), 32, 0);
    if (!image)
        return nullptr;
    image->data = static_cast<char*>(std::malloc(size_t(image->bytes_per_line) * size_t(height)));
    if (!image->data) {
        XDestroyImage(image);
        return nullptr;
    }
    return image;
}

} // namespace

X11Display* x11_display(bool* opened)
{
    if (opened)
        *opened = false;
    if (state == DisplayState::Untried) {
        state = open_display() ? DisplayState::Open : DisplayState::Absent;
        if (opened)
            *opened = state == DisplayState::Open;
    }
    return state == DisplayState::Open ? &connection : nullptr;
}

X11Display* x11_display_if_open()
{
    return state == DisplayState::Open ? &connection : nullptr;
}

bool x11_display_lost()
{
    return state == DisplayState::Lost;
}

X11ErrorTrap::X11ErrorTrap()
    : errors_before_(error_count)
{
}

X11ErrorTrap::~X11ErrorTrap() = default;

bool X11ErrorTrap::failed()
{
    if (state != DisplayState::Open)
        return true;
    XSync(connection.display, False);
    return state != DisplayState::Open || error_count != errors_before_;
}

void x11_put_image(Window window, GC gc, XImage*& image, const ImageRecord& buffer, int x, int y,
    int width, int height)
{
    if (state != DisplayState::Open)
        return;
    if (x < 0) {
        width += x;
        x = 0;
    }
    if (y < 0) {
        height += y;
        y = 0;
    }
    width = std::min(width, buffer.width - x);
    height = std::min(height, buffer.height - y);
    if (width <= 0 || height <= 0)
        return;
    if (image && (image->width != buffer.width || image->height != buffer.height))
        x11_free_image(image);
    if (!image)
        image = make_staging_image(buffer.width, buffer.height);
    if (!image)
        return;
    convert_rows(image, buffer, x, y, width, height);
    XPutImage(connection.display, window, gc, image, x, y, x, y, unsigned(width), unsigned(height));
}

void x11_free_image(XImage*& image)
{
    if (image)
        XDestroyImage(image);
    image = nullptr;
}

int64_t monotonic_ms()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

} // namespace kelpo
