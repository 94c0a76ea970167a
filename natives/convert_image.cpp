// natives/convert_image.cpp: `make image!` and `to image!`.
//
// make image! takes a size (a pair, or an integer for a square), optionally followed
// in a block by the pixels: a colour tuple (R.G.B, a fourth component being the
// transparency) and a transparency integer, or the R, G, B bytes and the transparency
// bytes as binaries, which is how mold writes an image, so a molded image makes an
// equal one. to image! of a face is the face renderer's, installed when it exists.

#include "core/errors.h"
#include "core/image.h"
#include "natives/convert.h"
#include "natives/convert_detail.h"

#include <algorithm>
#include <cstring>

namespace kelpo {

namespace {

FaceImageRenderer face_renderer = nullptr;

} // namespace

void set_face_image_renderer(FaceImageRenderer renderer)
{
    face_renderer = renderer;
}

namespace convert {

namespace {

bool read_size(const Value& value, int64_t& width, int64_t& height)
{
    if (value.type == TypeId::Pair) {
        width = value.pair.x;
        height = value.pair.y;
        return true;
    }
    if (value.type == TypeId::Integer) {
        width = height = value.integer;
        return true;
    }
    return false;
}

Value new_image(int64_t width, int64_t height)
{
    // Sizes below 1 become 1, as for every image the system creates; a size past the
    // limits raises no-memory.
    return make_image_of(image_new(width, height));
}

// Sets byte [channel] of every pixel from [data]: one byte per pixel per channel.
void fill_channels(ImageRecord* image, std::string_view data, int first, int channels)
{
    size_t pixels = size_t(image->width) * size_t(image->height);
    for (size_t p = 0; p < pixels; ++p)
        for (int c = 0; c < channels; ++c)
            image->pixels[p * 4 + size_t(first + c)]
                = uint8_t(data[p * size_t(channels) + size_t(c)]);
}

} // namespace

Value make_image_from(const Value& spec)
{
    int64_t width = 1;
    int64_t height = 1;
    if (spec.type == TypeId::Image)
        return spec;
    if (read_size(spec, width, height))
        return new_image(width, height);
    if (spec.type != TypeId::Block)
        raise_invalid_spec(TypeId::Image, spec);
    const Series* series = spec.series;
    int32_t from = std::clamp(spec.index, 0, series->length);
    int32_t count = series->length - from;
    const Value* parts = series->cells + from;
    if (count == 0)
        return new_image(1, 1);
    if (count > 3 || !read_size(parts[0], width, height))
        raise_invalid_spec(TypeId::Image, spec);
    Value image = new_image(width, height);
    ImageRecord* record = image.image;
    size_t pixels = size_t(record->width) * size_t(record->height);
    for (int32_t i = 1; i < count; ++i) {
        const Value& part = parts[i];
        if (i == 1 && part.type == TypeId::Tuple) {
            uint8_t colour[4] = { part.tuple[0], part.tuple[1], part.tuple[2],
                uint8_t(part.count > 3 ? part.tuple[3] : 0) };
            for (size_t p = 0; p < pixels; ++p)
                std::memcpy(record->pixels + p * 4, colour, 4);
        } else if (i == 1 && part.type == TypeId::Binary) {
            std::string_view rgb = text_at(part);
            if (rgb.size() != pixels * 3)
                raise_invalid_spec(TypeId::Image, spec);
            fill_channels(record, rgb, 0, 3);
        } else if (i == 2 && part.type == TypeId::Integer) {
            if (part.integer < 0 || part.integer > 255)
                raise_out_of_range(TypeId::Image, part);
            for (size_t p = 0; p < pixels; ++p)
                record->pixels[p * 4 + 3] = uint8_t(part.integer);
        } else if (i == 2 && part.type == TypeId::Binary) {
            std::string_view alpha = text_at(part);
            if (alpha.size() != pixels)
                raise_invalid_spec(TypeId::Image, spec);
            fill_channels(record, alpha, 3, 1);
        } else {
            raise_invalid_spec(TypeId::Image, spec);
        }
    }
    return image;
}

Value to_image(const Value& value)
{
    if (value.type == TypeId::Image)
        return value;
    if (value.type != TypeId::Object)
        raise_invalid(TypeId::Image, value);
    if (!face_renderer)
        error_raise("native-not-implemented", "to image!");
    return face_renderer(value);
}

} // namespace convert

} // namespace kelpo
