// Check boxes and radio buttons: clicks and the space bar toggle or set them, a click
// dragged away does nothing, disabled ones are grey and deaf, and what they paint.

#include "control_fixture.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::testing;

namespace {

// Clicks land at y 12, the middle row that marked() samples, so they hit the box's row.
constexpr int WIDTH = 120, HEIGHT = 24;

std::unique_ptr<Control> make_check(FaceKind kind, const Value& face, TestClipboard& clipboard)
{
    // Passes the kind, face and clipboard straight to make_control, so the check and radio tests
    // build their controls the way every other control is built.
    return make_control(kind, face, clipboard);
}

ControlAnswer click(Control& control, int x, int y)
{
    // A full click is a Down and then an Up at the same point, and only the Up's answer is
    // returned. That Up answer is the one the tests expect to be Activated or Ignored.
    control.mouse(pointer(MouseKind::Down, x, y));
    return control.mouse(pointer(MouseKind::Up, x, y));
}

// Whether the box or circle at the left shows its mark: dark pixels at its middle.
bool marked(const Canvas& canvas)
{
    // Reads the pixel at x 6 on the middle row, and any colour with all three channels below 100
    // counts as marked. The Canvas fill (1, 2, 3) would pass too, so the result only means
    // something once paint has covered that pixel.
    Colour middle = canvas.at(6, HEIGHT / 2);
    return middle.rgb[0] < 100 && middle.rgb[1] < 100 && middle.rgb[2] < 100;
}

} // namespace

TEST(CheckControl, ClicksToggleACheckBoxAndSetARadioButton)
{
    TestClipboard clipboard;
    // Each case gives checked() after one click and after the space bar that follows. A check box
    // flips back to false, while a radio button stays true once set.
    struct Case {
        FaceKind kind;
        bool after_one, after_two;
    } cases[] = { { FaceKind::Check, true, false }, { FaceKind::Radio, true, true } };
    for (const Case& c : cases) {
        auto control
            = make_check(c.kind, make_face({ { "text", make_string("Choice") } }), clipboard);
        Canvas canvas(WIDTH, HEIGHT);
        control->paint(*canvas.image, false);
        EXPECT_FALSE(control->checked());
        EXPECT_FALSE(marked(canvas));
        EXPECT_EQ(click(*control, 60, 12), ControlAnswer::Activated); // on the caption too
        EXPECT_EQ(control->checked(), c.after_one);
        control->paint(*canvas.image, false);
        EXPECT_TRUE(marked(canvas));
        canvas.save(c.kind == FaceKind::Check ? "check_on" : "radio_on");
        EXPECT_EQ(control->key(typed(" ")), ControlAnswer::Activated);
        EXPECT_EQ(control->checked(), c.after_two);
        // Enter is not one of the keys that set the control: it answers Ignored and leaves
        // checked() as the space bar left it.
        EXPECT_EQ(control->key(press(ControlKey::Enter)), ControlAnswer::Ignored);
        EXPECT_EQ(control->checked(), c.after_two);
    }
}

TEST(CheckControl, AClickReleasedOutsideChangesNothing)
{
    TestClipboard clipboard;
    auto control = make_check(FaceKind::Check, make_face({}), clipboard);
    Canvas canvas(WIDTH, HEIGHT);
    control->paint(*canvas.image, false);
    // Pressing on the box only asks for a repaint: nothing is activated or checked until the
    // button is released.
    EXPECT_EQ(control->mouse(pointer(MouseKind::Down, 5, 12)), ControlAnswer::Repaint);
    control->paint(*canvas.image, false);
    EXPECT_TRUE(colour_is(canvas.at(6, 8), 212, 208, 200)); // held down: the box greys
    // x 500 lies far outside the 120-pixel control, and leaving it still asks for a repaint.
    EXPECT_EQ(control->mouse(pointer(MouseKind::Move, 500, 12)), ControlAnswer::Repaint);
    // Releasing outside the control gives Repaint rather than Activated, so the press is dropped.
    EXPECT_EQ(control->mouse(pointer(MouseKind::Up, 500, 12)), ControlAnswer::Repaint);
    EXPECT_FALSE(control->checked());
    control->paint(*canvas.image, false);
    // Once the press is dropped, the box is painted white again, where it was grey while held.
    EXPECT_TRUE(colour_is(canvas.at(6, 8), 255, 255, 255));
}

TEST(CheckControl, SetCheckedShowsAndDisabledIgnoresInput)
{
    TestClipboard clipboard;
    auto control
        = make_check(FaceKind::Check, make_face({ { "text", make_string("x") } }), clipboard);
    // set_checked changes the state directly, with no click and no answer.
    control->set_checked(true);
    EXPECT_TRUE(control->checked());
    control->set_disabled(true);
    // Once disabled, neither a click nor the space bar gets anything but Ignored, and the state
    // set above survives both.
    EXPECT_EQ(click(*control, 5, 12), ControlAnswer::Ignored);
    EXPECT_EQ(control->key(typed(" ")), ControlAnswer::Ignored);
    EXPECT_TRUE(control->checked());
    Canvas canvas(WIDTH, HEIGHT);
    control->paint(*canvas.image, false);
    // The disabled box takes the same grey as a box held down, where an idle enabled box is white.
    EXPECT_TRUE(colour_is(canvas.at(6, 8), 212, 208, 200));
    EXPECT_TRUE(colour_is(canvas.at(6, 12), 120, 120, 120)); // the mark, greyed
}

TEST(CheckControl, PaintsTheFaceColourOrTheWindowBehindAndTheCaptionInTheFontColour)
{
    TestClipboard clipboard;
    // The font object has its own colour, which the caption uses, while the face's colour fills
    // the background.
    Value font = make_face({ { "color", colour_tuple(200, 0, 0) } });
    Value face = make_face({ { "text", make_string("Red caption") }, { "font", font },
        { "color", colour_tuple(0, 90, 0) } });
    auto control = make_check(FaceKind::Radio, face, clipboard);
    Canvas canvas(WIDTH, HEIGHT);
    control->paint(*canvas.image, true);
    canvas.save("radio_caption");
    // The top-right corner is far from the box and the caption, so it shows only the background.
    EXPECT_TRUE(colour_is(canvas.at(WIDTH - 1, 0), 0, 90, 0));
    // Counts pixels in the font colour to the right of x 17, past the box, so only caption pixels
    // are counted. More than 10 must be found.
    int red = 0;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 17; x < WIDTH; ++x)
            red += colour_is(canvas.at(x, y), 200, 0, 0) ? 1 : 0;
    EXPECT_GT(red, 10);
    // Canvas starts every alpha byte at 77, so 0 everywhere proves that painting covered the whole
    // image.
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            ASSERT_EQ(canvas.transparency(x, y), 0);

    Value window
        = make_face({ { "color", colour_tuple(10, 20, 30) }, { "size", make_pair(300, 200) } });
    // Because this face's own colour is the inherited black, the control paints its parent
    // window's colour behind itself, as the check below expects.
    Value inside = make_face({ { "parent-face", window }, { "offset", make_pair(5, 40) },
        { "color", colour_tuple(0, 0, 0) } }); // the colour every face inherits
    auto plain = make_check(FaceKind::Check, inside, clipboard);
    plain->paint(*canvas.image, false);
    EXPECT_TRUE(colour_is(canvas.at(WIDTH - 1, 0), 10, 20, 30));
}

TEST(Controls, CanvasKindsGetNoControl)
{
    TestClipboard clipboard;
    Value face = make_face({});
    // These three kinds give nullptr, while the five below each get a control.
    for (FaceKind kind : { FaceKind::Canvas, FaceKind::Slider, FaceKind::Progress })
        EXPECT_EQ(make_control(kind, face, clipboard), nullptr);
    for (FaceKind kind :
        { FaceKind::Button, FaceKind::Field, FaceKind::Area, FaceKind::Check, FaceKind::Radio })
        EXPECT_NE(make_control(kind, face, clipboard), nullptr);
}

TEST(Controls, AnySizeIsPaintedAndTakesInputWithoutFault)
{
    TestClipboard clipboard;
    // The clipboard holds text with a line feed, so Paste inserts something in both a field and an
    // area.
    clipboard.held = "pasted\ntext";
    Value face = make_face({ { "text", make_string("Caption text") } });
    // Sizes go down to one pixel and include very thin and very flat shapes.
    const std::pair<int, int> sizes[] = { { 1, 1 }, { 2, 2 }, { 3, 50 }, { 50, 3 }, { 33, 9 } };
    for (FaceKind kind :
        { FaceKind::Button, FaceKind::Field, FaceKind::Area, FaceKind::Check, FaceKind::Radio }) {
        // One control per kind is kept across all sizes, so the keys and clicks from one size
        // carry over into the next.
        auto control = make_control(kind, face, clipboard);
        for (auto [width, height] : sizes) {
            Canvas canvas(width, height);
            control->paint(*canvas.image, true);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    ASSERT_EQ(canvas.transparency(x, y), 0) << int(kind);
            // Answers are ignored here: the test asks only that input at any size runs through and
            // that painting still covers every pixel.
            for (ControlKey key : { ControlKey::End, ControlKey::Paste, ControlKey::Up,
                     ControlKey::PageDown, ControlKey::Backspace, ControlKey::Home })
                control->key(press(key));
            for (MouseKind mouse : { MouseKind::Down, MouseKind::Move, MouseKind::Up,
                     MouseKind::DoubleClick, MouseKind::WheelDown })
                control->mouse(pointer(mouse, width - 1, height - 1));
            control->paint(*canvas.image, false);
        }
    }
}
