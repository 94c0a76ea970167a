// Faces painted for the screen, which no script reaches without a window: each layer
// checked at chosen pixels, and against the faces rendered into images where the two
// renderers share their rules (colour, gradients, images and their effects, draw
// commands). The faces are made by the language itself after a full boot.
// Set KELPO_PAINT_PNG to a folder to keep the renders as PNG files to look at.

#include "core/context.h"
#include "core/image.h"
#include "core/series.h"
#include "core/state.h"
#include "eval/call.h"
#include "eval/eval.h"
#include "graphics/face_image.h"
#include "graphics/image_codec.h"
#include "host/boot.h"
#include "host/registry.h"
#include "host/script_runner.h"
#include "view/face_font.h"
#include "view/face_paint.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

using namespace kelpo;

namespace {

class FacePaint : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        static bool booted = false;
        if (booted)
            return;
        booted = true;
        state_reset();
        eval_init();
        set_native_resolver(find_native, native_binding);
        boot_core();
        boot_scripts();
    }

    // The value [code] evaluates to.
    static Value value_of(const std::string& code)
    {
        run_code("paint-test-value: do [" + code + "]");
        Value* cell = context_find(global_context, "paint-test-value");
        return cell ? *cell : make_none();
    }

    // A face made from the object body [body].
    static Value face(const std::string& body) { return value_of("make object! [" + body + "]"); }

    // [face] painted into a new [width] x [height] image.
    static ImageRecord* paint(const Value& face, int width, int height)
    {
        ImageRecord* image = image_new(width, height);
        paint_face(face, FaceKind::Canvas, *image);
        save_png(image);
        return image;
    }

    static void save_png(const ImageRecord* image)
    {
        const char* folder = std::getenv("KELPO_PAINT_PNG");
        if (!folder)
            return;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        static int count = 0;
        std::string bytes;
        if (encode_png(image, bytes))
            std::ofstream(
                std::string(folder) + "/" + info->name() + "-" + std::to_string(++count) + ".png")
                << bytes;
    }

    // Pixel ([x], [y]) as "R.G.B", or "R.G.B.T" when not opaque.
    static std::string at(const ImageRecord* image, int x, int y)
    {
        const uint8_t* p = image->pixels + (int64_t(y) * image->width + x) * 4;
        std::string text
            = std::to_string(p[0]) + "." + std::to_string(p[1]) + "." + std::to_string(p[2]);
        return p[3] ? text + "." + std::to_string(p[3]) : text;
    }

    // Every pixel of [painted] has the colour of the same pixel of [rendered].
    static void expect_same_colours(const ImageRecord* painted, const ImageRecord* rendered)
    {
        ASSERT_EQ(painted->width, rendered->width);
        ASSERT_EQ(painted->height, rendered->height);
        int differing = 0;
        for (int y = 0; y < painted->height; ++y)
            for (int x = 0; x < painted->width; ++x) {
                const uint8_t* a = painted->pixels + (int64_t(y) * painted->width + x) * 4;
                const uint8_t* b = rendered->pixels + (int64_t(y) * rendered->width + x) * 4;
                if (std::memcmp(a, b, 3) != 0 && differing++ < 3)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": painted " << at(painted, x, y)
                                  << ", rendered " << at(rendered, x, y);
            }
        EXPECT_EQ(differing, 0);
    }

    static void expect_as_rendered(const std::string& body, int width, int height)
    {
        SCOPED_TRACE(body);
        Value f
            = face("size: " + std::to_string(width) + "x" + std::to_string(height) + " " + body);
        Value rendered = render_face_to_image(f);
        ASSERT_EQ(rendered.type, TypeId::Image);
        expect_same_colours(paint(f, width, height), rendered.image);
    }

    // The number of pixels in the box whose colour is not [rgb].
    static int count_other(
        const ImageRecord* image, int left, int top, int right, int bottom, const std::string& rgb)
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += at(image, x, y) != rgb;
        return n;
    }
};

TEST_F(FacePaint, BackgroundAndColour)
{
    expect_as_rendered("color: 10.20.30", 5, 3);
    // A face with no colour shows what its window shows behind it: the window's colour,
    // or 224.224.224 for a window with none.
    ImageRecord* image = image_new(3, 3);
    paint_parent_background(face("color: 1.2.3"), *image, 10, 100);
    paint_face(face("size: 3x3"), FaceKind::Canvas, *image);
    EXPECT_EQ(count_other(image, 0, 0, 3, 3, "1.2.3"), 0);
    paint_parent_background(face("color: none"), *image, 0, 3);
    paint_face(face("size: 3x3"), FaceKind::Canvas, *image);
    EXPECT_EQ(count_other(image, 0, 0, 3, 3, "224.224.224"), 0);
}

TEST_F(FacePaint, GradientsAsRendered)
{
    for (const char* direction :
        { "1x0", "-1x0", "0x1", "0x-1", "2x1", "1x3", "-1x1", "1x-2", "-2x-1", "0x0", "" }) {
        expect_as_rendered(
            std::string("effect: [gradient ") + direction + " 255.0.0 0.0.255]", 37, 23);
    }
    run_code("paint-test-red: 255.0.0 paint-test-blue: 0.0.255");
    expect_as_rendered(
        "color: 9.9.9 effect: [gradient 1x0 paint-test-red :paint-test-blue]", 30, 4);
    // The divisor is the width: column 255 of 256 is not quite the second colour.
    ImageRecord* wide = paint(face("size: 256x2 effect: [gradient 1x0 255.0.0 0.0.255]"), 256, 2);
    EXPECT_EQ(at(wide, 0, 0), "255.0.0");
    EXPECT_EQ(at(wide, 255, 1), "1.0.254");
}

TEST_F(FacePaint, GradientItemsOfTheWrongKind)
{
    // Colours missing at the end are black; an integer where a colour should be switches
    // the gradient off.
    EXPECT_EQ(
        count_other(paint(face("size: 4x4 effect: [gradient]"), 4, 4), 0, 0, 4, 4, "0.0.0"), 0);
    ImageRecord* off = paint(face("size: 4x4 color: 5.5.5 effect: [gradient 0x1 255.0.0 7]"), 4, 4);
    EXPECT_EQ(count_other(off, 0, 0, 4, 4, "5.5.5"), 0);
}

TEST_F(FacePaint, ImagesAndEffectsAsRendered)
{
    run_code("paint-test-picture: make image! 8x6 repeat i 48 [poke paint-test-picture i "
             "to tuple! reduce [i * 5 255 - (i * 3) i]]");
    expect_as_rendered("color: 0.0.0 image: paint-test-picture", 12, 9);
    expect_as_rendered("color: 0.0.0 image: paint-test-picture effect: [invert]", 12, 9);
    expect_as_rendered(
        "color: 0.0.0 image: paint-test-picture effect: [flip 1x1 grayscale]", 12, 9);
    expect_as_rendered("color: 0.0.0 image: paint-test-picture effect: [fit]", 20, 13);
    expect_as_rendered(
        "color: 0.0.0 image: paint-test-picture effect: [crop 2x1 colorize 255.0.0 100]", 12, 9);
}

TEST_F(FacePaint, ImagePlacement)
{
    run_code("paint-test-tile: make image! [2x2 #{FF0000FF00000000FF0000FF}]");
    // Crop wins over fit and tile: the picture is put at minus the offset, unscaled.
    ImageRecord* crop = paint(face("size: 4x4 color: 0.255.0 image: paint-test-tile effect: "
                                   "[crop 0x1 fit tile]"),
        4, 4);
    EXPECT_EQ(at(crop, 0, 0), "0.0.255");
    EXPECT_EQ(at(crop, 1, 0), "0.0.255");
    EXPECT_EQ(at(crop, 0, 1), "0.255.0");
    ImageRecord* tiled = paint(face("size: 5x5 image: paint-test-tile effect: [tile]"), 5, 5);
    EXPECT_EQ(at(tiled, 4, 0), "255.0.0");
    EXPECT_EQ(at(tiled, 3, 3), "0.0.255");
    EXPECT_EQ(at(tiled, 4, 4), "255.0.0");
    // Emboss works on a copy before the other effects: a flat picture embossed is 127
    // grey, inverted 128.
    ImageRecord* embossed
        = paint(face("size: 2x2 image: make image! 2x2 effect: [emboss invert]"), 2, 2);
    EXPECT_EQ(at(embossed, 0, 0), "128.128.128");
}

TEST_F(FacePaint, DrawCommandsAsRendered)
{
    expect_as_rendered("color: 200.200.200 effect: [draw [pen 255.0.0 fill-pen 0.0.255 "
                       "circle 15x10 8 line 0x0 29x19]]",
        30, 20);
    run_code("paint-test-commands: [pen 0.128.0 line-width 3 box 3x3 20x12]");
    expect_as_rendered("color: 255.255.255 effect: [draw paint-test-commands]", 24, 16);
    expect_as_rendered(
        "color: 255.255.255 effect: make object! [draw: paint-test-commands]", 24, 16);
}

TEST_F(FacePaint, Edge)
{
    // One line one pixel in, whatever the edge's size; none for a size of 0x0.
    ImageRecord* edged = paint(face("size: 10x8 color: 255.255.255 edge: make object! "
                                    "[size: 5x5 color: 255.0.0]"),
        10, 8);
    EXPECT_EQ(at(edged, 0, 0), "255.255.255");
    EXPECT_EQ(at(edged, 1, 1), "255.0.0");
    EXPECT_EQ(at(edged, 8, 6), "255.0.0");
    EXPECT_EQ(at(edged, 5, 1), "255.0.0");
    EXPECT_EQ(at(edged, 2, 2), "255.255.255");
    EXPECT_EQ(at(edged, 9, 7), "255.255.255");
    EXPECT_EQ(count_other(edged, 1, 1, 9, 7, "255.0.0"), 8 * 6 - 24); // inside the line
    ImageRecord* grey = paint(face("size: 6x6 color: 0.0.0 edge: make object! [size: 1x0]"), 6, 6);
    EXPECT_EQ(at(grey, 1, 3), "110.120.130");
    ImageRecord* none
        = paint(face("size: 6x6 color: 0.0.0 edge: make object! [size: 0x0 color: 255.0.0]"), 6, 6);
    EXPECT_EQ(count_other(none, 0, 0, 6, 6, "0.0.0"), 0);
}

TEST_F(FacePaint, Arrow)
{
    // Black, pointing up, its tip 0.315 x min(W, H) above the centre; red, of size 0.5,
    // pointing right when turned by 90.
    ImageRecord* up = paint(face("size: 100x100 color: 255.255.255 effect: [arrow]"), 100, 100);
    EXPECT_EQ(at(up, 50, 50), "0.0.0");
    EXPECT_EQ(at(up, 50, 20), "0.0.0");
    EXPECT_EQ(at(up, 50, 16), "255.255.255");
    EXPECT_EQ(at(up, 20, 50), "255.255.255");
    ImageRecord* right = paint(
        face("size: 100x100 color: 255.255.255 effect: [arrow 255.0.0 50 rotate 90]"), 100, 100);
    EXPECT_EQ(at(right, 70, 50), "255.0.0");
    EXPECT_EQ(at(right, 30, 50), "255.0.0");
    EXPECT_EQ(at(right, 50, 30), "255.255.255");
    EXPECT_EQ(at(right, 76, 50), "255.255.255");
}

TEST_F(FacePaint, PanesClippedToTheirSize)
{
    Value f = face("size: 40x40 color: 0.0.0 pane: reduce ["
                   "make object! [offset: 30x30 size: 20x20 color: 255.0.0 pane: make object! ["
                   "    offset: 5x-5 size: 50x50 color: 0.255.0]]"
                   "make object! [offset: 40x0 size: 5x5 color: 0.0.255]"
                   "make object! [offset: 0x0 size: 5x5 color: 0.0.255 visible?: false]"
                   "make object! [offset: 0x0 size: 0x5 color: 0.0.255]"
                   "make object! [offset: 2x2 size: 3x3]"
                   "]");
    ImageRecord* image = paint(f, 50, 50);
    EXPECT_EQ(at(image, 30, 30), "255.0.0");
    EXPECT_EQ(at(image, 34, 39), "255.0.0");
    EXPECT_EQ(at(image, 35, 30), "0.255.0");
    EXPECT_EQ(at(image, 49, 49), "0.255.0");
    EXPECT_EQ(at(image, 29, 29), "0.0.0");
    // The root face fills the image, but a pane at or beyond its size is not drawn; nor
    // is a hidden one, nor one with no area. A pane with no colour shows its parent.
    EXPECT_EQ(at(image, 42, 2), "0.0.0");
    EXPECT_EQ(count_other(image, 0, 0, 30, 30, "0.0.0"), 0);
}

// Sizes, offsets and amounts far beyond any screen paint what shows of them.
TEST_F(FacePaint, ExtremeValues)
{
    run_code("paint-test-picture: make image! 3x3");
    const char* bodies[] = {
        "pane: make object! [offset: -9223372036854775807x-9223372036854775807 "
        "size: 9223372036854775807x9223372036854775807 color: 255.0.0 text: \"far\" "
        "effect: [gradient 9223372036854775807x-9223372036854775807 0.0.0 255.255.255 arrow "
        "1e300]]",
        "pane: make object! [offset: 9223372036854775807x0 size: 5x5 color: 255.0.0]",
        "image: paint-test-picture effect: [crop -9223372036854775807x9223372036854775807 tile]",
        "image: paint-test-picture effect: [tile]",
        "text: \"x\" font: make object! [size: 9223372036854775807 shadow: "
        "9223372036854775807x-9223372036854775807] para: make object! "
        "[origin: -9223372036854775807x9223372036854775807 tabs: 9223372036854775807]",
        "text: \"a^-b^-c\" para: make object! [tabs: 1 margin: 9223372036854775807x0]",
        "edge: make object! [size: 9223372036854775807x9223372036854775807]",
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        ImageRecord* image = paint(face(std::string("size: 8x8 color: 1.1.1 ") + body), 8, 8);
        EXPECT_EQ(image->width, 8);
    }
    // A pane reaching far beyond its parent is clipped to it, and covers it.
    ImageRecord* huge = paint(face("size: 8x8 pane: make object! [offset: -5x-5 "
                                   "size: 9223372036854775807x9223372036854775807 color: 255.0.0]"),
        8, 8);
    EXPECT_EQ(count_other(huge, 0, 0, 8, 8, "255.0.0"), 0);
}

TEST_F(FacePaint, PanesToTheirDepthLimit)
{
    // Ten levels of panes are drawn, the eleventh is not.
    auto nested = [&](int levels) {
        std::string body = "size: 1x1 color: 0.0.0";
        for (int level = 1; level <= levels; ++level)
            body = "size: 1x1 color: " + std::to_string(level) + ".0.0 pane: make object! [" + body
                + "]";
        return at(paint(face(body), 1, 1), 0, 0);
    };
    EXPECT_EQ(nested(10), "0.0.0");
    EXPECT_EQ(nested(11), "1.0.0");
}

TEST_F(FacePaint, PaneFunctions)
{
    // Each face the function answers is painted, until the first answer that is not one.
    Value f
        = face("size: 30x10 color: 0.0.0 pane: func [face index] ["
               "if index <= 3 [make object! [offset: to pair! reduce [index - 1 * 10 0] size: 5x5 "
               "color: 255.0.0]]]");
    ImageRecord* image = paint(f, 30, 10);
    EXPECT_EQ(at(image, 0, 0), "255.0.0");
    EXPECT_EQ(at(image, 24, 4), "255.0.0");
    EXPECT_EQ(at(image, 25, 0), "0.0.0");
    // One that never stops is asked 600 times; one that fails ends at once.
    run_code("paint-test-calls: 0");
    paint(face("size: 5x5 pane: func [face index] [paint-test-calls: paint-test-calls + 1 "
               "make object! [size: 1x1]]"),
        5, 5);
    EXPECT_EQ(value_of("paint-test-calls").integer, 600);
    run_code("paint-test-calls: 0");
    testing::internal::CaptureStderr();
    paint(face("size: 5x5 pane: func [face index] [paint-test-calls: paint-test-calls + 1 "
               "1 / 0]"),
        5, 5);
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(value_of("paint-test-calls").integer, 1);
    EXPECT_NE(errors.find("** Vado event error: "), std::string::npos) << errors;
}

TEST_F(FacePaint, RedrawFeelRunsBeforeThePane)
{
    Value f = face("size: 10x10 color: 0.0.0 pane: make object! [size: 4x4 color: 0.0.255 "
                   "feel: make object! [redraw: func [face act pos] [face/color: 0.255.0 "
                   "paint-test-act: reduce [act pos]]]]");
    ImageRecord* image = paint(f, 10, 10);
    EXPECT_EQ(at(image, 1, 1), "0.255.0");
    Value act = value_of("mold paint-test-act");
    EXPECT_EQ(std::string(act.series->chars, size_t(act.series->length)), "[draw 0]");
}

// With K2_VIEW_DEBUG set, each pane and each pane function's answer is traced. The
// switch is read once a process, so this runs in a process of its own.
bool traces_panes()
{
    setenv("K2_VIEW_DEBUG", "1", 1);
    testing::internal::CaptureStdout();
    Value f = FacePaint::face("size: 20x20 pane: reduce [make object! [size: 5x5 text: \"a\"] "
                              "make object! [offset: 1x1 size: 0x5 pane: []] "
                              "make object! [size: 3x3 pane: func [face index] [if index = 1 "
                              "[make object! [text: \"in\" size: 1x1 offset: 2x0]]]]]");
    ImageRecord* image = image_new(20, 20);
    paint_face(f, FaceKind::Canvas, *image);
    std::string out = testing::internal::GetCapturedStdout();
    const char* expected = "[child-draw] depth=0 text=a pane=0 size=5x5 off=?\n"
                           "[child-draw] depth=0 text=? pane=10 size=0x5 off=1x1\n"
                           "[child-draw] depth=0 text=? pane=24 size=3x3 off=?\n"
                           "[pane-draw] id=1 ok=1 type=23 text=in size=1x1 off=2x0\n"
                           "[child-draw] depth=1 text=in pane=0 size=1x1 off=2x0\n"
                           "[pane-draw] id=2 ok=1 type=0 text=? size=? off=?\n";
    if (out != expected)
        std::fprintf(stderr, "traced:\n%s", out.c_str());
    return out == expected;
}

TEST_F(FacePaint, DebugTraces)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(traces_panes() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// The box of the pixels a text darkened (not the background's colour).
struct InkBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int grey_levels = 0;
};

InkBox ink(const ImageRecord* image, const uint8_t background[3])
{
    InkBox box;
    bool seen[256] = {};
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const uint8_t* p = image->pixels + (int64_t(y) * image->width + x) * 4;
            if (std::memcmp(p, background, 3) == 0)
                continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
            if (!seen[p[0]])
                seen[p[0]] = true, ++box.grey_levels;
        }
    return box;
}

const uint8_t WHITE[3] = { 255, 255, 255 };

TEST_F(FacePaint, TextAntiAliasedAtTheOrigin)
{
    // Without a para the text starts at 0x0; "H" at size 12 is 9 pixels high (cap
    // height), its top about 2 pixels below the line's top, its stem at the origin.
    ImageRecord* image = paint(face("size: 60x20 color: 255.255.255 text: \"H\""), 60, 20);
    InkBox box = ink(image, WHITE);
    EXPECT_LE(box.left, 1);
    EXPECT_GE(box.top, 1);
    EXPECT_LE(box.top, 3);
    EXPECT_EQ(box.bottom - box.top + 1, 9);
    EXPECT_GT(box.grey_levels, 2); // anti-aliased: greys besides the black
    // A para moves it to its origin, 2x2 by default.
    InkBox moved = ink(
        paint(face("size: 60x20 color: 255.255.255 text: \"H\" para: make object! []"), 60, 20),
        WHITE);
    EXPECT_EQ(moved.left, box.left + 2);
    EXPECT_EQ(moved.top, box.top + 2);
}

TEST_F(FacePaint, TextAlignment)
{
    auto placed = [&](const std::string& font) {
        return ink(paint(face("size: 100x40 color: 255.255.255 text: \"Hi\" font: make object! ["
                             + font + "]"),
                       100, 40),
            WHITE);
    };
    InkBox left = placed("");
    InkBox right = placed("align: 'right");
    InkBox center = placed("align: 'center");
    InkBox bottom = placed("valign: 'bottom");
    InkBox middle = placed("valign: 'middle");
    int width = left.right - left.left;
    EXPECT_GE(right.right, 95);
    EXPECT_NEAR(center.left + width / 2, 50, 4);
    EXPECT_GE(bottom.bottom, 34);
    EXPECT_NEAR((middle.top + middle.bottom) / 2, 20, 3);
    EXPECT_EQ(right.right - right.left, width);
}

TEST_F(FacePaint, TextWrapsAndShadows)
{
    // "aaa bbb" does not fit 40 pixels: it breaks at the space into two lines; without
    // wrapping it runs out to the right.
    std::string body = "size: 40x60 color: 255.255.255 text: \"aaa bbb\" para: make object! [";
    InkBox wrapped = ink(paint(face(body + "]"), 40, 60), WHITE);
    InkBox one_line = ink(paint(face(body + "wrap?: false]"), 40, 60), WHITE);
    EXPECT_GT(wrapped.bottom - wrapped.top, 14);
    EXPECT_LT(one_line.bottom - one_line.top, 14);
    EXPECT_EQ(one_line.right, 39);
    // A single long word breaks between characters.
    InkBox long_word
        = ink(paint(face("size: 20x60 color: 255.255.255 text: \"mmmmmm\" para: make object! []"),
                  20, 60),
            WHITE);
    EXPECT_GT(long_word.bottom - long_word.top, 14);
    // The shadow goes first, offset, in the font's colour divided by four.
    ImageRecord* shadowed
        = paint(face("size: 40x20 color: 255.255.255 text: \"I\" font: make object! "
                     "[color: 200.100.40 shadow: 3x0 size: 20]"),
            40, 20);
    InkBox box = ink(shadowed, WHITE);
    bool shadow_seen = false;
    for (int x = box.left; x <= box.right; ++x)
        shadow_seen |= at(shadowed, x, 10) == "50.25.10";
    EXPECT_TRUE(shadow_seen);
}

TEST_F(FacePaint, TextOnlyOnCanvases)
{
    Value f = face("size: 40x20 color: 255.255.255 text: \"Slide\"");
    ImageRecord* image = image_new(40, 20);
    paint_face(f, FaceKind::Slider, *image);
    EXPECT_EQ(count_other(image, 0, 0, 40, 20, "255.255.255"), 0);
}

TEST_F(FacePaint, ParentBackground)
{
    // A window's gradient runs top to bottom whatever its direction, over the client
    // height; a child sees the slice from its top.
    Value window = face("effect: [gradient 1x0 0.0.0 255.255.255]");
    ImageRecord* image = image_new(2, 3);
    paint_parent_background(window, *image, 100, 256);
    EXPECT_EQ(at(image, 0, 0), "100.100.100");
    EXPECT_EQ(at(image, 1, 2), "102.102.102");
    paint_parent_background(face("color: 1.2.3 effect: [gradient 0.0.0]"), *image, 0, 10);
    EXPECT_EQ(at(image, 1, 1), "1.2.3");
}

TEST(FaceFont, ReadFromTheFace)
{
    FaceFont plain = make_face_font(make_none());
    EXPECT_EQ(plain.name, "Arial");
    EXPECT_EQ(plain.size, 12);
    EXPECT_FALSE(plain.bold || plain.italic || plain.underline);
}

TEST(FaceFont, MetricsOfTheDefaultFont)
{
    // "Arial" is found as its metric twin: 11 above the baseline and 3 below at 12, and
    // a line of 14 as the metrics model has it.
    FontMetrics metrics = font_metrics(FaceFont {});
    EXPECT_EQ(metrics.ascent, 11);
    EXPECT_EQ(metrics.descent, 3);
    EXPECT_EQ(metrics.line_height, 14);
    // Bytes that are no UTF-8 are Latin-1: both spellings of e-acute measure alike.
    EXPECT_EQ(measure_text(FaceFont {}, "\xC3\xA9"), measure_text(FaceFont {}, "\xE9"));
    EXPECT_GT(measure_text(FaceFont {}, "\xE9"), 0);
    EXPECT_EQ(measure_text(FaceFont {}, "ab"),
        measure_text(FaceFont {}, "a") + measure_text(FaceFont {}, "b"));
    FaceFont bold;
    bold.bold = true;
    EXPECT_GT(measure_text(bold, "mmmm"), measure_text(FaceFont {}, "mmmm"));
}

TEST(FaceFont, DrawnWithinTheClipAndUnderlined)
{
    ImageRecord* image = image_new(40, 20);
    std::memset(image->pixels, 255, size_t(40 * 20 * 4));
    for (int i = 0; i < 40 * 20; ++i)
        image->pixels[i * 4 + 3] = 0;
    FaceFont font;
    font.underline = true;
    const uint8_t black[3] = {};
    int advance = draw_text(*image, font, "HHHH", 0, 0, black, { 0, 0, 10, 20 });
    EXPECT_EQ(advance, measure_text(font, "HHHH"));
    InkBox box = ink(image, WHITE);
    EXPECT_LE(box.right, 9);
    // The underline runs below the baseline (11), under the whole visible run.
    const uint8_t* p = image->pixels + (int64_t(12) * 40 + 5) * 4;
    EXPECT_LT(p[0], 128);
}

// Draws with fontconfig started from an empty configuration: no font is found, and the
// bitmap font stands in.
bool draws_without_fonts()
{
    std::string config = ::testing::TempDir() + "kelpo-empty-fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    setenv("FONTCONFIG_FILE", config.c_str(), 1);
    ImageRecord* image = image_new(40, 12);
    const uint8_t white[3] = { 255, 255, 255 }, black[3] = {};
    int advance = draw_text(*image, FaceFont {}, "Hi", 0, 0, white, { 0, 0, 40, 12 });
    InkBox box = ink(image, black);
    return advance == 12 && box.right >= 0 && font_metrics(FaceFont {}).line_height == 9;
}

// With no font to be found, text still shows. Run in a process of its own, started
// afresh, as fontconfig is started once per process.
TEST(FaceFont, BitmapFontWhenNoFontIsFound)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(draws_without_fonts() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

} // namespace
