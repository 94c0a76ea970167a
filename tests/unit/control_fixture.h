// Faces, images and a clipboard for the tests of the self-drawn controls.
#pragma once

#include "core/context.h"
#include "core/image.h"
#include "core/memory.h"
#include "graphics/image_codec.h"
#include "view/control_face.h"
#include "view/controls.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>

namespace kelpo::testing {

// An object with the given fields, as a face.
inline Value make_face(std::initializer_list<std::pair<const char*, Value>> fields)
{
    // A fresh context gets each field appended in list order, and the context is wrapped as an
    // object value.
    Context* context = context_new(nullptr);
    for (const auto& [name, value] : fields)
        context_append(context, name, value);
    return make_object(context);
}

inline Value colour_tuple(uint8_t r, uint8_t g, uint8_t b)
{
    // The three bytes become a tuple in r, g, b order, the form the tests pass as a face or font
    // "color".
    uint8_t bytes[3] = { r, g, b };
    return make_tuple_bytes(bytes, 3);
}

// An image the control paints into, filled with a colour no control uses.
struct Canvas {
    // Pixels are four bytes each, row by row, with the alpha byte last.
    ImageRecord* image;
    Canvas(int width, int height)
        : image(image_new(width, height))
    {
        // Every pixel starts as 1, 2, 3 with alpha 77, so a test can tell a pixel the control
        // painted from one it left alone.
        for (int i = 0; i < width * height; ++i) {
            image->pixels[i * 4 + 0] = 1;
            image->pixels[i * 4 + 1] = 2;
            image->pixels[i * 4 + 2] = 3;
            image->pixels[i * 4 + 3] = 77;
        }
    }
    // Returns only the three colour bytes; the alpha byte is read through transparency.
    Colour at(int x, int y) const { return pixel_at_image(x, y); }
    uint8_t transparency(int x, int y) const
    {
        // The offset is (y × width + x) × 4 + 3, computed in size_t. There is no bounds check, so
        // x and y must lie inside the image.
        return image->pixels[(size_t(y) * size_t(image->width) + size_t(x)) * 4 + 3];
    }
    // Writes the image as a PNG under /tmp, three times its size, for looking at by eye.
    void save(const char* name) const
    {
        constexpr int scale = 3;
        // Each output pixel copies the source pixel at (x / 3, y / 3): output pixel (7, 4) takes
        // source (2, 1).
        ImageRecord* large
            = image_new(int64_t(image->width) * scale, int64_t(image->height) * scale);
        for (int y = 0; y < large->height; ++y)
            for (int x = 0; x < large->width; ++x)
                for (int c = 0; c < 4; ++c)
                    large->pixels[(size_t(y) * size_t(large->width) + size_t(x)) * 4 + c]
                        = image->pixels[(size_t(y / scale) * size_t(image->width)
                                            + size_t(x / scale))
                                * 4
                            + c];
        std::string bytes;
        // If encoding fails, nothing is written and nothing is reported.
        if (!encode_png(large, bytes))
            return;
        std::string path = std::string("/tmp/") + name + ".png";
        // If the file cannot be opened, the image is simply not saved.
        if (FILE* file = std::fopen(path.c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
    }

private:
    Colour pixel_at_image(int x, int y) const
    {
        // Uses the same offset as transparency, keeping channels 0 to 2.
        const uint8_t* p = image->pixels + (size_t(y) * size_t(image->width) + size_t(x)) * 4;
        return { { p[0], p[1], p[2] } };
    }
};

inline ::testing::AssertionResult colour_is(Colour colour, int r, int g, int b)
{
    // Returns an AssertionResult, so a failed EXPECT prints the actual pixel as r.g.b.
    if (colour.rgb[0] == r && colour.rgb[1] == g && colour.rgb[2] == b)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the pixel is " << int(colour.rgb[0]) << "."
                                         << int(colour.rgb[1]) << "." << int(colour.rgb[2]);
}

inline KeyInput press(ControlKey key, bool shift = false, bool control = false)
{
    // A pressed key carries empty text, while typed below sends the Text key with its string and
    // no modifiers.
    return KeyInput { key, std::string(), shift, control };
}

inline KeyInput typed(std::string text)
{
    return KeyInput { ControlKey::Text, std::move(text), false, false };
}

inline MouseInput pointer(MouseKind kind, int x, int y, bool shift = false)
{
    return MouseInput { kind, x, y, shift };
}

// The system's selection as the window layer would hold it.
class TestClipboard final : public Clipboard {
public:
    // held is public, so tests seed and read it directly; get returns a copy and set replaces it.
    std::string get() override { return held; }
    void set(std::string text) override { held = std::move(text); }
    std::string held;
};

} // namespace kelpo::testing
