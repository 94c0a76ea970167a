// view/view_natives.cpp: the rows of the Vado natives of windows, faces and requesters.
// Their handlers come with the window layer; until then a call raises
// native-not-implemented.

#include "view/view_natives.h"

namespace kelpo {

namespace {

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 97, "local-request-file", nullptr, R"(
        "Shows a file requester described by a block and fills in the chosen files; returns true when the user confirms."
        parms [block!] "Title, button text, folder, files, filter names, filter patterns, single flag, save flag"
    )" },
    { 98, "request-file", nullptr, R"(
        "Asks the user to choose files and returns them, or none when cancelled."
        /title "Sets the requester's title"
        title-line [string!]
        /file "Starts with a file chosen"
        name [file! block!]
        /filter "Shows only the files matching a pattern"
        filt [string! block!]
        /keep "Kept for compatibility; has no effect"
        /only "Returns a single file instead of a block"
        /path "Kept for compatibility; has no effect"
        /save "Asks for a file to save to"
    )" },
    { 229, "view", nullptr, R"(
        "Shows a window face and handles its events."
        spec [object! block!]
        /no-wait "Returns at once without handling events"
    )" },
    { 230, "unview", nullptr, R"(
        "Closes windows."
        /all "Closes every window"
        /only "Closes only the given window"
        face [object!]
    )" },
    { 231, "do-events", nullptr, R"(
        "Handles window events until no window is open."
    )" },
    { 232, "get-face", nullptr, R"(
        "Returns the value that a face shows."
        face [object!]
    )" },
    { 233, "set-face", nullptr, R"(
        "Sets the value that a face shows and returns the value."
        face [object!]
        value [any-type!]
    )" },
    { 234, "alert", nullptr, R"(
        "Shows a message in a box and waits until the user closes it."
        message [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
            "What to show, formed to text"
    )" },
    { 236, "layout", nullptr, R"(
        "Makes a window face from a block written in the layout dialect."
        spec [block!]
    )" },
    { 237, "stylize", nullptr, R"(
        "Makes a set of face styles from a block written in the layout dialect."
        spec [block!]
    )" },
    { 318, "init-view-system", nullptr, R"(
        "Prepares the window system's part of the system object."
    )" },
    { 319, "show", nullptr, R"(
        "Shows a face or a block of faces, or redraws them, and returns it."
        face [object! block!]
    )" },
    { 320, "hide", nullptr, R"(
        "Returns the face unchanged."
        face [object! block!]
        /show "Kept for compatibility; has no effect"
    )" },
};
// clang-format on

} // namespace

extern const NativeRows view_natives = rows;

} // namespace kelpo
