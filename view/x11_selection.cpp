// view/x11_selection.cpp: the clipboard over the X selections.
//
// Copying makes us the owner of CLIPBOARD and PRIMARY; other clients then ask us for the
// text (SelectionRequest) as UTF8_STRING or STRING, and we answer from the text kept
// here until another client takes the selection over (SelectionClear). Pasting asks the
// owner of CLIPBOARD to convert it onto a property of our hidden window and waits, at
// most a second, for the answer; a large answer comes in pieces (INCR). While we wait,
// requests for what we own are still answered, and every other event stays queued for
// the pump.

#include "view/windows.h"
#include "view/x11_display.h"

#include <X11/Xatom.h>
#include <algorithm>
#include <poll.h>
#include <string>

namespace kelpo {

namespace {

constexpr int PASTE_WAIT_MS = 1000;

std::string owned_text;
bool owns_clipboard = false;
bool owns_primary = false;

std::string latin1_to_utf8(const std::string& text)
{
    std::string out;
    for (char c : text) {
        auto byte = uint8_t(c);
        if (byte < 0x80) {
            out += c;
        } else {
            out += char(0xC0 | (byte >> 6));
            out += char(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

// UTF-8 as Latin-1, for clients that ask for STRING; what Latin-1 lacks becomes '?'.
std::string utf8_to_latin1(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        auto byte = uint8_t(text[i]);
        if (byte < 0x80) {
            out += char(byte);
            continue;
        }
        int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        uint32_t code = byte & (0x3F >> extra);
        bool valid = extra > 0 && i + size_t(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            auto next = uint8_t(text[i + size_t(k)]);
            if ((next & 0xC0) != 0x80)
                valid = false;
            else
                code = code << 6 | (next & 0x3F);
        }
        if (!valid) {
            out += char(byte); // not UTF-8: the byte was Latin-1 already
            continue;
        }
        out += code < 0x100 ? char(code) : '?';
        i += size_t(extra);
    }
    return out;
}

// Whether a text of [size] bytes goes to a requestor in one property change. A larger
// one (past 16 MB with big requests) would need the piecewise INCR transfer, which is not
// served: the request is refused, so the other program sees no text rather than a
// property the server never stored.
bool fits_one_request(X11Display& x, size_t size)
{
    long units = XExtendedMaxRequestSize(x.display);
    if (units == 0)
        units = XMaxRequestSize(x.display);
    constexpr size_t REQUEST_HEADER = 64; // the change-property request's own fields
    return size + REQUEST_HEADER <= size_t(units) * 4;
}

void answer_request(X11Display& x, const XSelectionRequestEvent& request)
{
    XEvent reply {};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    reply.xselection.property = None;
    Atom property = request.property != None ? request.property : request.target;
    bool ours = (request.selection == x.atoms.clipboard && owns_clipboard)
        || (request.selection == XA_PRIMARY && owns_primary);
    if (ours) {
        if (request.target == x.atoms.targets) {
            Atom targets[] = { x.atoms.targets, x.atoms.utf8_string, XA_STRING, x.atoms.text };
            XChangeProperty(x.display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                reinterpret_cast<const unsigned char*>(targets), 4);
            reply.xselection.property = property;
        } else if (request.target == x.atoms.utf8_string || request.target == x.atoms.text) {
            if (fits_one_request(x, owned_text.size())) {
                XChangeProperty(x.display, request.requestor, property, x.atoms.utf8_string, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(owned_text.data()),
                    int(owned_text.size()));
                reply.xselection.property = property;
            }
        } else if (request.target == XA_STRING) {
            std::string latin1 = utf8_to_latin1(owned_text);
            if (fits_one_request(x, latin1.size())) {
                XChangeProperty(x.display, request.requestor, property, XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(latin1.data()),
                    int(latin1.size()));
                reply.xselection.property = property;
            }
        }
    }
    XSendEvent(x.display, request.requestor, False, NoEventMask, &reply);
    XFlush(x.display);
}

// Waits for an event of [type] on our hidden window, answering selection requests
// meanwhile; false after PASTE_WAIT_MS.
bool wait_for(X11Display& x, int type, XEvent& event)
{
    int64_t end = monotonic_ms() + PASTE_WAIT_MS;
    for (;;) {
        if (XCheckTypedWindowEvent(x.display, x.selection_owner, type, &event))
            return true;
        XEvent request;
        while (XCheckTypedEvent(x.display, SelectionRequest, &request))
            answer_request(x, request.xselectionrequest);
        int64_t left = end - monotonic_ms();
        if (left <= 0 || x11_display_lost())
            return false;
        XFlush(x.display);
        pollfd descriptor { ConnectionNumber(x.display), POLLIN, 0 };
        poll(&descriptor, 1, int(std::min<int64_t>(left, 50)));
        XEventsQueued(x.display, QueuedAfterReading);
    }
}

// Reads and deletes the property; [type] is what it held.
std::string take_property(X11Display& x, Atom& type)
{
    std::string bytes;
    long offset = 0;
    for (;;) {
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(x.display, x.selection_owner, x.atoms.selection_property, offset,
                1 << 20, False, AnyPropertyType, &type, &format, &count, &after, &data)
            != Success)
            break;
        if (data) {
            if (format == 8)
                bytes.append(reinterpret_cast<char*>(data), count);
            XFree(data);
        }
        offset += long(count * size_t(format) / 32);
        if (!after || format != 8)
            break;
    }
    XDeleteProperty(x.display, x.selection_owner, x.atoms.selection_property);
    return bytes;
}

std::string convert(X11Display& x, Atom target, bool& answered)
{
    answered = false;
    XDeleteProperty(x.display, x.selection_owner, x.atoms.selection_property);
    XConvertSelection(x.display, x.atoms.clipboard, target, x.atoms.selection_property,
        x.selection_owner, CurrentTime);
    XEvent event;
    if (!wait_for(x, SelectionNotify, event) || event.xselection.property == None)
        return {};
    answered = true;
    Atom type = None;
    std::string bytes = take_property(x, type);
    if (type == x.atoms.incr) {
        // Pieces follow, each announced by a new value of the property; an empty one ends.
        bytes.clear();
        for (;;) {
            XEvent change;
            do {
                if (!wait_for(x, PropertyNotify, change))
                    return bytes;
            } while (change.xproperty.atom != x.atoms.selection_property
                || change.xproperty.state != PropertyNewValue);
            Atom piece_type = None;
            std::string piece = take_property(x, piece_type);
            if (piece.empty())
                break;
            bytes += piece;
        }
    }
    return target == XA_STRING ? latin1_to_utf8(bytes) : bytes;
}

class X11Clipboard final : public Clipboard {
public:
    std::string get() override
    {
        X11Display* x = x11_display_if_open();
        if (!x)
            return owned_text;
        Window owner = XGetSelectionOwner(x->display, x->atoms.clipboard);
        if (owner == None)
            return {};
        if (owner == x->selection_owner)
            return owned_text;
        bool answered = false;
        std::string text = convert(*x, x->atoms.utf8_string, answered);
        if (!answered)
            text = convert(*x, XA_STRING, answered);
        return text;
    }

    void set(std::string text) override
    {
        owned_text = std::move(text);
        X11Display* x = x11_display_if_open();
        if (!x)
            return;
        XSetSelectionOwner(x->display, x->atoms.clipboard, x->selection_owner, CurrentTime);
        XSetSelectionOwner(x->display, XA_PRIMARY, x->selection_owner, CurrentTime);
        owns_clipboard = XGetSelectionOwner(x->display, x->atoms.clipboard) == x->selection_owner;
        owns_primary = XGetSelectionOwner(x->display, XA_PRIMARY) == x->selection_owner;
    }
};

} // namespace

Clipboard& view_clipboard()
{
    static X11Clipboard clipboard;
    return clipboard;
}

bool handle_selection_event(const XEvent& event)
{
    X11Display* x = x11_display_if_open();
    if (!x)
        return false;
    if (event.type == SelectionRequest) {
        answer_request(*x, event.xselectionrequest);
        return true;
    }
    if (event.type == SelectionClear) {
        if (event.xselectionclear.selection == x->atoms.clipboard)
            owns_clipboard = false;
        if (event.xselectionclear.selection == XA_PRIMARY)
            owns_primary = false;
        return true;
    }
    return event.xany.window == x->selection_owner;
}

} // namespace kelpo
