// graphics/graphics_natives.cpp: the natives draw, rgb-to-hsv and hsv-to-rgb, and the
// start-up that lets the lower layers reach the image codec and the face renderer.

#include "graphics/graphics_natives.h"

#include "core/image.h"
#include "graphics/color_space.h"
#include "graphics/draw_dialect.h"
#include "graphics/face_image.h"
#include "graphics/image_codec.h"
#include "natives/convert.h"
#include "natives/loading.h"

namespace kelpo {

namespace {

// draw spec commands: into an image, or into a new opaque black image of a pair's size
// (none when that size is not makeable); any other spec comes back unchanged.
void native_draw(Value& result, Args args)
{
    const Value& spec = args[0];
    result = spec;
    if (spec.type == TypeId::Pair) {
        ImageRecord* image = image_try_new(spec.pair.x, spec.pair.y);
        result = image ? make_image_of(image) : make_none();
    }
    if (result.type == TypeId::Image && result.image)
        draw_block(result.image, args[1]);
}

// A colour tuple converted by [convert]; any other value is its own answer.
void convert_colour(Value& result, const Value& colour, void (*convert)(const uint8_t*, uint8_t*))
{
    result = colour;
    if (colour.type != TypeId::Tuple)
        return;
    uint8_t converted[3];
    convert(colour.tuple, converted);
    result = make_tuple_bytes(converted, 3);
}

void native_rgb_to_hsv(Value& result, Args args)
{
    convert_colour(result, args[0], rgb_to_hsv);
}

void native_hsv_to_rgb(Value& result, Args args)
{
    convert_colour(result, args[0], hsv_to_rgb);
}

bool load_image(const std::string& bytes, Value& result)
{
    Value image = decode_image_bytes(bytes);
    if (image.type != TypeId::Image)
        return false;
    result = image;
    return true;
}

bool encode_image(const Value& image, std::string& bytes)
{
    return image.type == TypeId::Image && encode_png(image.image, bytes);
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 96, "draw", native_draw, R"(
        "Paints a block of draw commands into an image and returns the image."
        spec [image! pair!] "The image, or the size of a new one"
        commands [block!] "The draw commands"
    )" },
    { 324, "rgb-to-hsv", native_rgb_to_hsv, R"(
        "Converts a colour from red, green and blue to hue, saturation and value."
        rgb [tuple!]
    )" },
    { 325, "hsv-to-rgb", native_hsv_to_rgb, R"(
        "Converts a colour from hue, saturation and value to red, green and blue."
        hsv [tuple!]
    )" },
};
// clang-format on

} // namespace

extern const NativeRows graphics_natives = rows;

void graphics_init()
{
    load_image_hook = load_image;
    encode_image_hook = encode_image;
    set_face_image_renderer(render_face_to_image);
}

} // namespace kelpo
