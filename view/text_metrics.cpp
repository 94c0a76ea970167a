// view/text_metrics.cpp: text measured by the built-in metrics tables, as layouts and
// carets need it: no font is asked. The handlers are still to come.

#include "view/view_natives.h"

namespace kelpo {

namespace {

// clang-format off
const NativeRow rows[] = {
    { 95, "size-text", nullptr, R"(
        "Returns the size in pixels that a face's text takes with the face's font and paragraph."
        face [object!]
    )" },
    { 321, "textinfo", nullptr, R"(
        "Fills an object with the start, length, offset and size of a line of a face's text."
        face [object!]
        line-info [object!] "The object to fill"
        line [integer! string!] "The line number, from 0"
    )" },
    { 322, "caret-to-offset", nullptr, R"(
        "Returns the pixel offset of a caret position in a face's text."
        face [object!]
        offset [integer! string!] "The caret: a character count from 1, or the text at the caret"
    )" },
    { 323, "offset-to-caret", nullptr, R"(
        "Returns a face's text at the caret position nearest a pixel offset."
        face [object!]
        offset [pair!]
    )" },
};
// clang-format on

} // namespace

extern const NativeRows text_metrics_natives = rows;

} // namespace kelpo
