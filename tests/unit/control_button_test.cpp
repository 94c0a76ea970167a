// Buttons: their colours at chosen pixels in each state, and their answers to the mouse
// and the keys.

#include "control_fixture.h"
#include "view/control_kinds.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::testing;

namespace {

// A face with a pure red fill and a short caption, used where only the fill colour matters.
Value red_button()
{
    return make_face({ { "color", colour_tuple(255, 0, 0) }, { "text", make_string("OK") } });
}

// Pixels of a 60 x 24 button: the outer ring, the inner ring's four sides, the fill.
struct RingPixels {
    // outer is the corner pixel (0,0). The inner ring is sampled mid-side on row 1, column 1, row
    // 22 and column 58, and fill at (4,3) lies inside both rings, clear of the caption.
    Colour outer, inner_top, inner_left, inner_bottom, inner_right, fill;
};

RingPixels ring_pixels(const Canvas& canvas)
{
    return { canvas.at(0, 0), canvas.at(10, 1), canvas.at(1, 10), canvas.at(10, 22),
        canvas.at(58, 10), canvas.at(4, 3) };
}

} // namespace

// The red channel of 255 comes out as 191 when pressed and 170 when disabled, that is 255 * 3 / 4
// and 255 * 2 / 3 rounded down. Two distant interior pixels show that the whole fill changes, and
// the centre pixel stays fully opaque.
TEST(Button, FillsWithTheFaceColourDarkenedWhenPressedAndDisabled)
{
    struct Case {
        ButtonState state;
        int red;
    } cases[] = { { ButtonState::Normal, 255 }, { ButtonState::Pressed, 191 },
        { ButtonState::Disabled, 170 } };
    for (const Case& c : cases) {
        Canvas canvas(60, 24);
        draw_owner_button(*canvas.image, red_button(), c.state);
        EXPECT_TRUE(colour_is(canvas.at(4, 3), c.red, 0, 0)) << int(c.state);
        EXPECT_TRUE(colour_is(canvas.at(55, 20), c.red, 0, 0)) << int(c.state);
        EXPECT_EQ(canvas.transparency(30, 12), 0);
    }
}

// With no usable colour the fill is the stock 212, 208, 200. The outer ring is 110, 120, 130 at
// opposite corners, the top and left inner sides are lit, and the bottom and right are shaded.
TEST(Button, WithoutColourOrEdgeUsesTheStockColours)
{
    // The black a face inherits counts as no colour, so the black caption shows.
    Canvas inherited(60, 24);
    draw_owner_button(
        *inherited.image, make_face({ { "color", colour_tuple(0, 0, 0) } }), ButtonState::Normal);
    EXPECT_TRUE(colour_is(ring_pixels(inherited).fill, 212, 208, 200));
    Canvas canvas(60, 24);
    draw_owner_button(*canvas.image, make_face({}), ButtonState::Normal);
    RingPixels ring = ring_pixels(canvas);
    EXPECT_TRUE(colour_is(ring.fill, 212, 208, 200));
    EXPECT_TRUE(colour_is(ring.outer, 110, 120, 130));
    EXPECT_TRUE(colour_is(canvas.at(59, 23), 110, 120, 130));
    EXPECT_TRUE(colour_is(ring.inner_top, 218, 220, 223));
    EXPECT_TRUE(colour_is(ring.inner_left, 218, 220, 223));
    EXPECT_TRUE(colour_is(ring.inner_bottom, 55, 60, 65));
    EXPECT_TRUE(colour_is(ring.inner_right, 55, 60, 65));
    // The corners where lit and shaded lines meet: the shaded ones are laid last.
    EXPECT_TRUE(colour_is(canvas.at(1, 1), 218, 220, 223));
    EXPECT_TRUE(colour_is(canvas.at(58, 1), 55, 60, 65));
    EXPECT_TRUE(colour_is(canvas.at(1, 22), 55, 60, 65));
}

// For the edge colour 100, 0, 255 the light shade is 865/4, 765/4, 1020/4, giving 216, 191, 255,
// and the dark shade is 50, 0, 127.
TEST(Button, AnEdgeColourGivesItsLightAndDarkShades)
{
    Value edge = make_face({ { "color", colour_tuple(100, 0, 255) }, { "size", make_pair(2, 2) } });
    Canvas canvas(60, 24);
    draw_owner_button(*canvas.image, make_face({ { "edge", edge } }), ButtonState::Normal);
    RingPixels ring = ring_pixels(canvas);
    EXPECT_TRUE(colour_is(ring.outer, 100, 0, 255));
    EXPECT_TRUE(colour_is(ring.inner_top, 216, 191, 255)); // (c + 765) / 4
    EXPECT_TRUE(colour_is(ring.inner_right, 50, 0, 127)); // c / 2
}

// The disabled fill is the stock fill at two thirds: 212, 208, 200 become 141, 138, 133. Its ink
// is a fixed grey rather than the font's blue.
TEST(Button, CaptionIsCentredInTheFontColourAndGreyWhenDisabled)
{
    Value font = make_face({ { "color", colour_tuple(0, 0, 255) } });
    Value face = make_face({ { "text", make_string("Wide caption") }, { "font", font } });
    struct Case {
        ButtonState state;
        Colour ink, fill;
        const char* file;
    } cases[] = {
        { ButtonState::Normal, { { 0, 0, 255 } }, { { 212, 208, 200 } }, "button_normal" },
        { ButtonState::Disabled, { { 120, 120, 120 } }, { { 141, 138, 133 } }, "button_disabled" },
    };
    for (const Case& c : cases) {
        Canvas canvas(120, 30);
        draw_owner_button(*canvas.image, face, c.state);
        canvas.save(c.file);
        // Smoothed edges mix the ink with the fill; the strokes' cores are the ink itself.
        int left = 120, right = -1, top = 30, bottom = -1, cores = 0;
        // The scan skips a two-pixel border so that the rings do not count, and records the bounds
        // of every pixel that differs from the fill.
        for (int y = 2; y < 28; ++y)
            for (int x = 2; x < 118; ++x) {
                Colour pixel = canvas.at(x, y);
                if (pixel == c.fill)
                    continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
                cores += pixel == c.ink ? 1 : 0;
                if (c.state == ButtonState::Disabled) {
                    // Grey ink blended into a near-grey fill keeps red and blue within 10 of each
                    // other, so no trace of the font's blue shows.
                    EXPECT_LE(std::abs(pixel.rgb[0] - pixel.rgb[2]), 10) << x << "," << y;
                }
            }
        EXPECT_GT(cores, 0);
        // On a 120 x 30 canvas a centred caption has left + right near 119 and top + bottom near
        // 29.
        EXPECT_LE(std::abs((left + right) - 119), 4) << left << ".." << right;
        EXPECT_LE(std::abs((top + bottom) - 29), 6) << top << ".." << bottom;
    }
}

// Pressing inside shows the pressed fill (191), dragging out restores the normal fill, and
// dragging back in and releasing activates.
TEST(Button, AMouseClickInsideActivatesAndOneDraggedOutDoesNot)
{
    TestClipboard clipboard;
    auto button = make_control(FaceKind::Button, red_button(), clipboard);
    Canvas canvas(60, 24);
    button->paint(*canvas.image, false);

    EXPECT_EQ(button->mouse(pointer(MouseKind::Down, 10, 10)), ControlAnswer::Repaint);
    button->paint(*canvas.image, false);
    EXPECT_TRUE(colour_is(canvas.at(4, 3), 191, 0, 0));
    EXPECT_EQ(button->mouse(pointer(MouseKind::Move, 80, 10)), ControlAnswer::Repaint);
    button->paint(*canvas.image, false);
    EXPECT_TRUE(colour_is(canvas.at(4, 3), 255, 0, 0));
    EXPECT_EQ(button->mouse(pointer(MouseKind::Move, 20, 10)), ControlAnswer::Repaint);
    EXPECT_EQ(button->mouse(pointer(MouseKind::Up, 20, 10)), ControlAnswer::Activated);
    button->paint(*canvas.image, false);
    EXPECT_TRUE(colour_is(canvas.at(4, 3), 255, 0, 0));

    // A press released outside the button only repaints, and a release with no press before it is
    // ignored.
    button->mouse(pointer(MouseKind::Down, 10, 10));
    EXPECT_EQ(button->mouse(pointer(MouseKind::Up, 70, 10)), ControlAnswer::Repaint);
    EXPECT_EQ(button->mouse(pointer(MouseKind::Up, 10, 10)), ControlAnswer::Ignored);
}

// Only a typed space and the Enter key activate the button; any other typed text or key is
// ignored.
TEST(Button, SpaceAndEnterActivateOtherKeysDoNot)
{
    TestClipboard clipboard;
    auto button = make_control(FaceKind::Button, red_button(), clipboard);
    EXPECT_EQ(button->key(typed(" ")), ControlAnswer::Activated);
    EXPECT_EQ(button->key(press(ControlKey::Enter)), ControlAnswer::Activated);
    EXPECT_EQ(button->key(typed("a")), ControlAnswer::Ignored);
    EXPECT_EQ(button->key(press(ControlKey::Tab)), ControlAnswer::Ignored);
}

// While disabled the button paints at two thirds (170) and ignores the mouse and the keys.
// Enabling it again makes Enter activate it once more.
TEST(Button, DisabledIsGreyedAndDeaf)
{
    TestClipboard clipboard;
    auto button = make_control(FaceKind::Button, red_button(), clipboard);
    button->set_disabled(true);
    Canvas canvas(60, 24);
    button->paint(*canvas.image, true);
    EXPECT_TRUE(colour_is(canvas.at(4, 3), 170, 0, 0));
    EXPECT_EQ(button->mouse(pointer(MouseKind::Down, 10, 10)), ControlAnswer::Ignored);
    EXPECT_EQ(button->mouse(pointer(MouseKind::Up, 10, 10)), ControlAnswer::Ignored);
    EXPECT_EQ(button->key(press(ControlKey::Enter)), ControlAnswer::Ignored);
    button->set_disabled(false);
    EXPECT_EQ(button->key(press(ControlKey::Enter)), ControlAnswer::Activated);
}
