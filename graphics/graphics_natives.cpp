// graphics/graphics_natives.cpp: the rows of the image and draw natives. Their handlers
// come with the image and draw code; until then a call raises native-not-implemented.

#include "graphics/graphics_natives.h"

namespace kelpo {

namespace {

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 96, "draw", nullptr, R"(
        "Paints a block of draw commands into an image and returns the image."
        spec [image! pair!] "The image, or the size of a new one"
        commands [block!] "The draw commands"
    )" },
    { 324, "rgb-to-hsv", nullptr, R"(
        "Converts a colour from red, green and blue to hue, saturation and value."
        rgb [tuple!]
    )" },
    { 325, "hsv-to-rgb", nullptr, R"(
        "Converts a colour from hue, saturation and value to red, green and blue."
        hsv [tuple!]
    )" },
};
// clang-format on

} // namespace

extern const NativeRows graphics_natives = rows;

} // namespace kelpo
