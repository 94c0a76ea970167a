// Fields and areas: keys, the clipboard and the mouse as their user meets them, scrolling
// and the scroll bar, what they paint, and a long text kept whole.
//
// The state after a run of input is shown as text: the caret as "|", a selection in
// brackets. It is read the way a user could: copying gives the selection, and typing a
// marker replaces it, which tells where it was.

#include "control_fixture.h"
#include "core/series.h"
#include "view/face_font.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace kelpo;
using namespace kelpo::testing;

namespace {

constexpr int WIDTH = 240, HEIGHT = 100;

// The clipboard is declared before the control, so it is built before the control that receives it
// and destroyed after it.
struct TextBox {
    TestClipboard clipboard;
    std::unique_ptr<Control> control;
    // The constructor's initializer for canvas overrides this default, so the canvas always takes
    // the width and height given.
    Canvas canvas { WIDTH, HEIGHT };

    TextBox(FaceKind kind, const std::string& text, int width = WIDTH, int height = HEIGHT)
        : canvas(width, height)
    {
        // The face carries only the size, so the starting text comes from set_text.
        control
            = make_control(kind, make_face({ { "size", make_pair(width, height) } }), clipboard);
        control->set_text(text);
        // A first paint gives the control its real size before any key or click, which matters for
        // scrolling, as the early field in the sideways-scrolling test shows.
        paint();
    }

    void paint(bool focused = true) { control->paint(*canvas.image, focused); }

    void keys(const std::vector<KeyInput>& inputs)
    {
        // Each key's answer is discarded; tests that need answers call control->key themselves.
        for (const KeyInput& input : inputs)
            control->key(input);
    }

    // The text with the caret or the selection marked. The marker stays in the text.
    std::string shown()
    {
        std::string before = control->text();
        std::string held = clipboard.held;
        // The clipboard is saved and seeded with a sentinel before a Ctrl+Copy, so a sentinel
        // still there afterwards means nothing was selected.
        clipboard.held = "\x01";
        control->key(press(ControlKey::Copy, false, true));
        std::string selected = clipboard.held == "\x01" ? "" : clipboard.held;
        // Restoring the clipboard keeps this probe from changing what a test later reads from it.
        clipboard.held = held;
        // The typed marker replaces the selection or lands at the caret, so the first byte where
        // the old and new text differ is where the caret or selection began.
        control->key(typed("|"));
        std::string after = control->text();
        size_t at = 0;
        // For example, "abc" with its caret after "a" becomes "a|bc", so at is 1 and the result is
        // "a|bc". With "bc" selected it becomes "a|", and the result is "a[bc]".
        while (at < before.size() && at < after.size() && before[at] == after[at])
            ++at;
        if (selected.empty())
            return before.substr(0, at) + "|" + before.substr(at);
        return before.substr(0, at) + "[" + selected + "]" + before.substr(at + selected.size());
    }
};

KeyInput shift(ControlKey key)
{
    // Shift alone, for extending a selection.
    return press(key, true, false);
}

KeyInput control_key(ControlKey key)
{
    // Control alone, used for word moves and the clipboard commands.
    return press(key, false, true);
}

// Built once at start-up and copied into each case's key list.
const KeyInput LEFT = press(ControlKey::Left), RIGHT = press(ControlKey::Right),
               UP = press(ControlKey::Up), DOWN = press(ControlKey::Down),
               HOME = press(ControlKey::Home), END = press(ControlKey::End),
               BACKSPACE = press(ControlKey::Backspace), DELETE = press(ControlKey::Delete),
               ENTER = press(ControlKey::Enter);

// "prefix" followed by [n], built without concatenating onto a literal (which trips a
// false -Wrestrict in g++ 12).
std::string numbered(const char* prefix, int n)
{
    std::string text = prefix;
    text += std::to_string(n);
    return text;
}

// The font every face without a font object gets.
FaceFont plain_font()
{
    // Tests measure text with this font to work out where the control puts each character.
    return make_face_font(make_face({}));
}

// Where a field's or area's first line starts: inside the two-pixel edge and a margin.
constexpr int TEXT_LEFT = 4, TEXT_TOP = 3;

} // namespace

TEST(TextControl, KeysEditAndMoveAsInAnyToolkit)
{
    // Each case is a kind, its starting text, the keys sent and the expected text from shown().
    struct Case {
        FaceKind kind;
        const char* text;
        std::vector<KeyInput> keys;
        const char* shown;
    } cases[] = {
        { FaceKind::Field, "", { typed("a"), typed("b"), typed("c") }, "abc|" },
        { FaceKind::Field, "abc", { END, LEFT, BACKSPACE }, "a|c" },
        { FaceKind::Field, "abc", { DELETE }, "|bc" },
        { FaceKind::Field, "abc", { END, shift(ControlKey::Left), shift(ControlKey::Left) },
            "a[bc]" },
        { FaceKind::Field, "abc", { END, shift(ControlKey::Left), typed("X") }, "abX|" },
        { FaceKind::Field, "abc", { END, shift(ControlKey::Home) }, "[abc]" },
        { FaceKind::Field, "abc", { control_key(ControlKey::SelectAll) }, "[abc]" },
        { FaceKind::Field, "abc", { control_key(ControlKey::SelectAll), LEFT }, "|abc" },
        { FaceKind::Field, "abc", { control_key(ControlKey::SelectAll), RIGHT }, "abc|" },
        { FaceKind::Field, "abcd",
            { RIGHT, shift(ControlKey::Right), shift(ControlKey::Right), BACKSPACE }, "a|d" },
        // A character is a whole UTF-8 sequence, or a stray byte alone.
        { FaceKind::Field, "h\xC3\xA9llo", { END, LEFT, LEFT, LEFT }, "h\xC3\xA9|llo" },
        { FaceKind::Field,
            "a\xE2\x82\xAC"
            "b",
            { RIGHT, RIGHT, BACKSPACE }, "a|b" },
        { FaceKind::Field,
            "a\xF0\x9F\x98\x80"
            "b",
            { RIGHT, shift(ControlKey::Right) }, "a[\xF0\x9F\x98\x80]b" },
        { FaceKind::Field,
            "a\xE9"
            "b",
            { RIGHT, RIGHT, BACKSPACE }, "a|b" },
        { FaceKind::Field,
            "a\xE9"
            "b",
            { END, DELETE, BACKSPACE, BACKSPACE }, "a|" },
        // Control with the arrows and the deletions goes by words.
        { FaceKind::Field, "one two three", { control_key(ControlKey::Right) }, "one |two three" },
        { FaceKind::Field, "one two three",
            { control_key(ControlKey::Right), control_key(ControlKey::Right) }, "one two |three" },
        { FaceKind::Field, "one two three", { END, control_key(ControlKey::Left) },
            "one two |three" },
        { FaceKind::Field, "one two three", { END, control_key(ControlKey::Backspace) },
            "one two |" },
        { FaceKind::Field, "one two", { control_key(ControlKey::Delete) }, "|two" },
        { FaceKind::Field, "one two", { press(ControlKey::Right, true, true) }, "[one ]two" },
        // Keys that belong to the window layer change nothing.
        { FaceKind::Field, "ab", { END, ENTER, press(ControlKey::Tab), press(ControlKey::Escape) },
            "ab|" },
        { FaceKind::Field, "ab", { END, UP, press(ControlKey::PageDown) }, "ab|" },
        { FaceKind::Field, "ab", { typed("\x1B"), press(ControlKey::Text, false, true) }, "|ab" },
        { FaceKind::Field, "ab", { control_key(ControlKey::SelectAll), typed("\x1B") }, "[ab]" },
        // Areas: Enter makes a new line, Up and Down keep the column, Home and End the line.
        { FaceKind::Area, "ab", { RIGHT, ENTER }, "a\n|b" },
        { FaceKind::Area, "aaa\naaa\naaa", { RIGHT, DOWN, DOWN }, "aaa\naaa\na|aa" },
        { FaceKind::Area, "aaa\naaa\naaa", { RIGHT, DOWN, DOWN, UP }, "aaa\na|aa\naaa" },
        { FaceKind::Area, "aaa\na\naaa", { END, DOWN, DOWN }, "aaa\na\naaa|" },
        { FaceKind::Area, "aaa\nbbb", { DOWN, END }, "aaa\nbbb|" },
        { FaceKind::Area, "aaa\nbbb", { DOWN, END, HOME }, "aaa\n|bbb" },
        { FaceKind::Area, "ab\ncd", { shift(ControlKey::Down) }, "[ab\n]cd" },
        { FaceKind::Area, "ab\ncd", { control_key(ControlKey::End) }, "ab\ncd|" },
        { FaceKind::Area, "ab\ncd", { END, control_key(ControlKey::Home) }, "|ab\ncd" },
        { FaceKind::Area, "ab\ncd", { DOWN, BACKSPACE }, "ab|cd" },
        { FaceKind::Area, "ab\ncd", { UP, press(ControlKey::PageUp) }, "|ab\ncd" },
        { FaceKind::Area, "ab\ncd", { RIGHT, press(ControlKey::PageDown) }, "ab\nc|d" },
        // Tab is text in an area; Shift+Tab leaves it to move the focus.
        { FaceKind::Area, "ab", { END, press(ControlKey::Tab) }, "ab\t|" },
        { FaceKind::Area, "ab", { END, press(ControlKey::Tab, true) }, "ab|" },
    };
    // Each case gets a fresh box, and set_text leaves the caret at the start, as the DELETE case's
    // "|bc" shows.
    for (const Case& c : cases) {
        TextBox box(c.kind, c.text);
        box.keys(c.keys);
        EXPECT_EQ(box.shown(), c.shown) << "text: " << c.text;
    }
}

TEST(TextControl, KeysAnswerRepaintOrIgnored)
{
    TextBox field(FaceKind::Field, "ab");
    EXPECT_EQ(field.control->key(typed("x")), ControlAnswer::Repaint);
    EXPECT_EQ(field.control->key(LEFT), ControlAnswer::Repaint);
    // In a field, Enter, Tab and Down answer Ignored, which leaves them to the window layer.
    EXPECT_EQ(field.control->key(ENTER), ControlAnswer::Ignored);
    EXPECT_EQ(field.control->key(press(ControlKey::Tab)), ControlAnswer::Ignored);
    EXPECT_EQ(field.control->key(DOWN), ControlAnswer::Ignored);
    TextBox area(FaceKind::Area, "ab");
    // In an area, the same Enter, Down and Tab edit or move and ask for a repaint, while Shift+Tab
    // is still ignored.
    EXPECT_EQ(area.control->key(ENTER), ControlAnswer::Repaint);
    EXPECT_EQ(area.control->key(DOWN), ControlAnswer::Repaint);
    EXPECT_EQ(area.control->key(press(ControlKey::Tab)), ControlAnswer::Repaint);
    EXPECT_EQ(area.control->key(press(ControlKey::Tab, true)), ControlAnswer::Ignored);
}

TEST(TextControl, CopyCutAndPasteGoThroughTheClipboard)
{
    TextBox field(FaceKind::Field, "hello world");
    // Ctrl+Right moves past "hello ", and Shift+End then selects "world" for the copy.
    field.keys(
        { control_key(ControlKey::Right), shift(ControlKey::End), control_key(ControlKey::Copy) });
    EXPECT_EQ(field.clipboard.held, "world");
    // Cut puts the same text on the clipboard and removes it from the field.
    field.keys({ control_key(ControlKey::Cut) });
    EXPECT_EQ(field.clipboard.held, "world");
    EXPECT_EQ(field.shown(), "hello |");

    field.clipboard.held = "big\r\nwide\nworld";
    field.keys({ control_key(ControlKey::SelectAll), control_key(ControlKey::Paste) });
    EXPECT_EQ(field.shown(), "bigwideworld|"); // a field takes no line feeds

    TextBox area(FaceKind::Area, "ab");
    // In an area, both a "\r\n" pair and a lone "\r" become a line feed.
    area.clipboard.held = "one\r\ntwo\rthree";
    area.keys({ RIGHT, control_key(ControlKey::Paste) });
    EXPECT_EQ(area.shown(), "aone\ntwo\nthree|b");

    // Pasting nothing keeps the selection.
    area.clipboard.held = "";
    // The "|" left in the text by the shown() above is selected by Shift+Left, and an empty paste
    // leaves the text, marker included, as it was.
    area.keys({ shift(ControlKey::Left), control_key(ControlKey::Paste) });
    EXPECT_EQ(area.control->text(), "aone\ntwo\nthree|b");
    // Copying or cutting nothing leaves the clipboard alone.
    area.clipboard.held = "kept";
    // LEFT collapses the selection, so Copy and Cut find nothing and the clipboard keeps "kept".
    area.keys({ LEFT, control_key(ControlKey::Copy), control_key(ControlKey::Cut) });
    EXPECT_EQ(area.clipboard.held, "kept");
}

TEST(TextControl, TheMousePlacesTheCaretDragsSelectionsAndDoubleClicksWords)
{
    FaceFont font = plain_font();
    int y = HEIGHT / 2;
    // These x positions use the plain font the control uses: after_hello is the boundary before "
    // world", and in_world falls inside "world".
    int after_hello = TEXT_LEFT + measure_text(font, "hello");
    int in_world = TEXT_LEFT + measure_text(font, "hello wo");

    TextBox box(FaceKind::Field, "hello world");
    box.control->mouse(pointer(MouseKind::Down, after_hello, y));
    box.control->mouse(pointer(MouseKind::Up, after_hello, y));
    EXPECT_EQ(box.shown(), "hello| world");

    TextBox drag(FaceKind::Field, "hello world");
    // x 0 lies left of the text margin and still puts the caret at the start.
    drag.control->mouse(pointer(MouseKind::Down, 0, y));
    EXPECT_EQ(
        drag.control->mouse(pointer(MouseKind::Move, after_hello, y)), ControlAnswer::Repaint);
    drag.control->mouse(pointer(MouseKind::Up, after_hello, y));
    // After the Up, moving no longer changes the selection and answers Ignored.
    EXPECT_EQ(drag.control->mouse(pointer(MouseKind::Move, WIDTH, y)), ControlAnswer::Ignored);
    EXPECT_EQ(drag.shown(), "[hello] world");

    TextBox extend(FaceKind::Field, "hello world");
    extend.control->mouse(pointer(MouseKind::Down, after_hello, y));
    extend.control->mouse(pointer(MouseKind::Up, after_hello, y));
    // A Shift press near the right edge, past the text's end, extends from the caret to the end.
    extend.control->mouse(pointer(MouseKind::Down, WIDTH - 5, y, true));
    EXPECT_EQ(extend.shown(), "hello[ world]");

    TextBox word(FaceKind::Field, "hello world");
    // A double click selects the whole word under the point; the Up that follows keeps it.
    word.control->mouse(pointer(MouseKind::DoubleClick, in_world, y));
    word.control->mouse(pointer(MouseKind::Up, in_world, y));
    EXPECT_EQ(word.shown(), "hello [world]");

    TextBox area(FaceKind::Area, "first\nsecond\nthird");
    int line_height = font_metrics(font).line_height;
    // One line height plus a pixel below the first line falls on "second", and x WIDTH/2 lies past
    // that line's end, so the caret goes to the end of it.
    area.control->mouse(pointer(MouseKind::Down, WIDTH / 2, TEXT_TOP + line_height + 1));
    EXPECT_EQ(area.shown(), "first\nsecond|\nthird");
}

TEST(TextControl, AFieldScrollsSidewaysToKeepTheCaretInView)
{
    std::string text;
    // Forty words "w0 " to "w39 " are far wider than the 120-pixel field.
    for (int i = 0; i < 40; ++i)
        text += numbered("w", i) + " ";
    TextBox box(FaceKind::Field, text, 120, 24);
    box.keys({ END });
    box.paint();
    box.canvas.save("field_scrolled");
    // The caret stands inside the field, in the text colour.
    int caret_column = -1;
    // A column black at rows 8, 12 and 15 is taken as the caret's vertical line, and the last such
    // column is kept.
    for (int x = 3; x < 118; ++x)
        if (colour_is(box.canvas.at(x, 12), 0, 0, 0) && colour_is(box.canvas.at(x, 8), 0, 0, 0)
            && colour_is(box.canvas.at(x, 15), 0, 0, 0))
            caret_column = x;
    EXPECT_GT(caret_column, 60);
    // A click at the left edge finds text that was scrolled out of view, not the start.
    box.control->mouse(pointer(MouseKind::Down, TEXT_LEFT, 12));
    box.control->mouse(pointer(MouseKind::Up, TEXT_LEFT, 12));
    std::string shown = box.shown();
    EXPECT_GT(shown.find('|'), 20u);
    // The first shown() left a "|" in the text. After HOME the new marker is at byte 0, so find
    // returns 0 only if HOME really went to the start.
    box.keys({ HOME });
    EXPECT_EQ(box.shown().find('|'), 0u);

    // Keys before the first paint, which tells a larger size than the face's default:
    // the whole text fits, so none of it stays scrolled out.
    TestClipboard clipboard;
    // This field gets no size in its face, and END is sent before any paint.
    auto early = make_control(
        FaceKind::Field, make_face({ { "text", make_string(text.substr(0, 30)) } }), clipboard);
    early->key(END);
    Canvas wide(400, 24);
    // Once painted at 400 pixels, all 30 bytes fit, so a click at the left margin finds byte 0 and
    // not a position left scrolled from before.
    early->paint(*wide.image, true);
    early->mouse(pointer(MouseKind::Down, TEXT_LEFT, 12));
    early->key(typed("|"));
    EXPECT_EQ(early->text().find('|'), 0u);
}

TEST(TextControl, AnAreaScrollsWithTheWheelTheKeysAndItsScrollBar)
{
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += numbered("line ", i) + "\n";
    int line_height = font_metrics(plain_font()).line_height;
    // page is how many whole lines fit inside the top and bottom margins: with a line height of
    // 15, 94 / 15 gives 6.
    int page = (HEIGHT - 2 * TEXT_TOP) / line_height;
    // The text of the line under the area's top-left corner, found by clicking there.
    auto top_line = [&](TextBox& box) {
        box.control->mouse(pointer(MouseKind::Down, TEXT_LEFT, TEXT_TOP + 1));
        box.control->mouse(pointer(MouseKind::Up, TEXT_LEFT, TEXT_TOP + 1));
        std::string shown = box.shown();
        box.keys({ BACKSPACE });
        size_t caret = shown.find('|');
        return shown.substr(caret + 1, shown.find('\n', caret) - caret - 1);
    };

    TextBox wheel(FaceKind::Area, text);
    EXPECT_EQ(wheel.control->mouse(pointer(MouseKind::WheelDown, 50, 50)), ControlAnswer::Repaint);
    // One wheel step down moves three lines.
    EXPECT_EQ(top_line(wheel), "line 3");
    wheel.control->mouse(pointer(MouseKind::WheelUp, 50, 50));
    wheel.control->mouse(pointer(MouseKind::WheelUp, 50, 50));
    EXPECT_EQ(top_line(wheel), "line 0");

    TextBox keys(FaceKind::Area, text);
    keys.keys({ press(ControlKey::End, false, true) });
    EXPECT_EQ(top_line(keys), numbered("line ", 41 - page));

    TextBox bar(FaceKind::Area, text);
    bar.paint();
    bar.canvas.save("area_scroll_bar");
    // Two pixels in from the right edge and eight more puts x inside the scroll bar column.
    int bar_x = WIDTH - 2 - 8;
    bar.control->mouse(pointer(MouseKind::Down, bar_x, HEIGHT - 6)); // the down arrow
    bar.paint();
    EXPECT_TRUE(colour_is(bar.canvas.at(bar_x - 5, HEIGHT - 12), 159, 156, 150)); // held down
    bar.control->mouse(pointer(MouseKind::Up, bar_x, HEIGHT - 6));
    bar.paint();
    EXPECT_TRUE(colour_is(bar.canvas.at(bar_x - 5, HEIGHT - 12), 212, 208, 200));
    // One click on the down arrow scrolls a single line.
    EXPECT_EQ(top_line(bar), "line 1");
    // Find the thumb between the arrows and drag it to the bottom.
    bar.paint();
    int thumb = -1;
    // Looks for the first pixel of the thumb's colour between the arrows and adds 2 so the press
    // lands inside the thumb rather than on its top edge.
    for (int y = 20; y < HEIGHT - 20 && thumb < 0; ++y)
        if (colour_is(bar.canvas.at(bar_x, y), 212, 208, 200))
            thumb = y + 2;
    ASSERT_GT(thumb, 0);
    bar.control->mouse(pointer(MouseKind::Down, bar_x, thumb));
    // Dragging 500 pixels down runs far past the track, and the area stops at the last page.
    bar.control->mouse(pointer(MouseKind::Move, bar_x, thumb + 500));
    bar.control->mouse(pointer(MouseKind::Up, bar_x, thumb + 500));
    EXPECT_EQ(top_line(bar), numbered("line ", 41 - page));
    // A click on the track above the thumb goes up a page, less one line.
    bar.paint();
    // With the thumb at the bottom, y 20 is on the track above it. With a page of 6 the top line
    // goes from 35 to 30.
    bar.control->mouse(pointer(MouseKind::Down, bar_x, 20));
    bar.control->mouse(pointer(MouseKind::Up, bar_x, 20));
    EXPECT_EQ(top_line(bar), numbered("line ", 41 - page - (page - 1)));
}

TEST(TextControl, AnAreaWrapsWordsAtItsWidth)
{
    FaceFont font = plain_font();
    // Wide enough for "alpha beta" and not for "alpha beta gamma".
    int width = measure_text(font, "alpha beta ga") + 2 * TEXT_LEFT + 2 + 17;
    struct Case {
        std::vector<KeyInput> keys;
        // End stops at the wrap before "gamma". Down keeps the column across the wrap, so column 1
        // goes to "g|amma", and typing at the wrap inserts before "gamma".
        const char* shown;
    } cases[] = {
        { { END }, "alpha beta |gamma delta" },
        { { DOWN }, "alpha beta |gamma delta" },
        { { RIGHT, DOWN }, "alpha beta g|amma delta" },
        { { END, DOWN, HOME }, "alpha beta |gamma delta" },
        { { END, typed("X") }, "alpha beta X|gamma delta" },
    };
    for (const Case& c : cases) {
        TextBox box(FaceKind::Area, "alpha beta gamma delta", width, 80);
        box.keys(c.keys);
        EXPECT_EQ(box.shown(), c.shown);
    }
}

TEST(TextControl, PaintsItsEdgeBackgroundCaretAndSelection)
{
    TextBox box(FaceKind::Field, "", 100, 24);
    box.paint(true);
    // A sunken edge: dark grey at the outer top-left, darker just inside, and white at the
    // bottom-right.
    EXPECT_TRUE(colour_is(box.canvas.at(0, 0), 128, 128, 128)); // sunken edge
    EXPECT_TRUE(colour_is(box.canvas.at(99, 23), 255, 255, 255));
    EXPECT_TRUE(colour_is(box.canvas.at(1, 1), 64, 64, 64));
    EXPECT_TRUE(colour_is(box.canvas.at(50, 12), 255, 255, 255));
    // The caret is drawn at the first text column only while focused; the unfocused paint below
    // leaves that pixel white.
    EXPECT_TRUE(colour_is(box.canvas.at(TEXT_LEFT, 12), 0, 0, 0)); // the caret
    box.paint(false);
    EXPECT_TRUE(colour_is(box.canvas.at(TEXT_LEFT, 12), 255, 255, 255));

    TextBox selected(FaceKind::Field, "mmmm", 100, 24);
    selected.keys({ control_key(ControlKey::SelectAll) });
    // The column halfway through the selected "mmmm" is surely inside the highlight.
    int inside = TEXT_LEFT + measure_text(plain_font(), "mm");
    selected.paint(true);
    selected.canvas.save("field_selection");
    bool highlighted = false, grey = false;
    // Rows 4 to 19 are scanned because the highlight's height depends on the font. The focused and
    // unfocused paints use different highlight colours.
    for (int y = 4; y < 20; ++y)
        highlighted = highlighted || colour_is(selected.canvas.at(inside, y), 51, 153, 255);
    selected.paint(false);
    for (int y = 4; y < 20; ++y)
        grey = grey || colour_is(selected.canvas.at(inside, y), 200, 200, 200);
    EXPECT_TRUE(highlighted);
    EXPECT_TRUE(grey);

    // The face's colour, but for the black every face inherits: that shows white.
    struct Case {
        Value colour;
        int r, g, b;
    } cases[] = { { colour_tuple(250, 240, 200), 250, 240, 200 },
        { colour_tuple(0, 0, 0), 255, 255, 255 }, { make_none(), 255, 255, 255 } };
    for (const Case& c : cases) {
        TestClipboard clipboard;
        auto area = make_control(FaceKind::Area, make_face({ { "color", c.colour } }), clipboard);
        Canvas canvas(100, 60);
        area->paint(*canvas.image, false);
        EXPECT_TRUE(colour_is(canvas.at(20, 30), c.r, c.g, c.b));
        EXPECT_EQ(canvas.transparency(20, 30), 0);
    }
}

TEST(TextControl, DisabledIsGreyAndTakesNoInput)
{
    TextBox box(FaceKind::Field, "ab", 100, 24);
    box.control->set_disabled(true);
    EXPECT_EQ(box.control->key(typed("x")), ControlAnswer::Ignored);
    // The mouse is ignored too, and the text stays "ab".
    EXPECT_EQ(box.control->mouse(pointer(MouseKind::Down, 10, 10)), ControlAnswer::Ignored);
    box.paint(true);
    EXPECT_TRUE(colour_is(box.canvas.at(50, 12), 212, 208, 200));
    EXPECT_EQ(box.control->text(), "ab");
}

TEST(TextControl, StartsWithTheFaceText)
{
    TestClipboard clipboard;
    Value face = make_face({ { "text", make_string("from the face") } });
    EXPECT_EQ(make_control(FaceKind::Field, face, clipboard)->text(), "from the face");
    Value number = make_face({ { "text", make_integer(42) } });
    // An integer text shows as its decimal digits, and a face with no text gives an empty string.
    EXPECT_EQ(make_control(FaceKind::Area, number, clipboard)->text(), "42");
    EXPECT_EQ(make_control(FaceKind::Field, make_face({}), clipboard)->text(), "");
}

TEST(TextControl, ALongAreaKeepsEveryCharacterThroughEditing)
{
    std::string expected;
    // Every ninth piece ends a line, and the text is cut to exactly 20000 bytes, possibly in the
    // middle of a word.
    for (int i = 0; expected.size() < 20000; ++i)
        expected += (i % 9 == 8) ? "end of a line\n" : numbered("word", i) + " ";
    expected.resize(20000);
    TextBox box(FaceKind::Area, expected, 300, 200);
    box.keys({ press(ControlKey::End, false, true) });
    for (int i = 0; i < 300; ++i) {
        // Three hundred two-byte sequences add 600 bytes. The 100 backspaces then remove 200
        // bytes, because each one deletes a whole sequence.
        box.control->key(typed("\xC3\xA9"));
        expected += "\xC3\xA9";
    }
    for (int i = 0; i < 100; ++i)
        box.control->key(BACKSPACE);
    expected.resize(expected.size() - 200);
    for (int i = 0; i < 200; ++i)
        box.keys({ UP });
    box.keys({ HOME });
    // After 200 Ups and Home the X lands somewhere inside the text. Taking it back out must give
    // the expected text byte for byte.
    box.control->key(typed("X"));
    box.paint();
    std::string text = box.control->text();
    EXPECT_EQ(text.size(), expected.size() + 1);
    size_t at = text.find('X');
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(text.substr(0, at) + text.substr(at + 1), expected);
    // Setting the edited text again reads back unchanged.
    box.control->set_text(text);
    EXPECT_EQ(box.control->text(), text);
}

TEST(TextControl, TabsShowAsSpaceToTheNextTabStop)
{
    TextBox box(FaceKind::Area, "i\ti", 200, 40);
    box.paint(false);
    int inked_from_tab = -1;
    // Starting just past the first "i", this finds the first column with ink on the first line,
    // which is the second "i" after the tab.
    for (int x = TEXT_LEFT + measure_text(plain_font(), "i") + 1; x < 190 && inked_from_tab < 0;
         ++x)
        for (int y = TEXT_TOP; y < TEXT_TOP + 14; ++y)
            if (!colour_is(box.canvas.at(x, y), 255, 255, 255))
                inked_from_tab = x;
    // The second "i" must start 40 to 44 pixels past the text's left edge.
    EXPECT_GE(inked_from_tab, TEXT_LEFT + 40);
    EXPECT_LE(inked_from_tab, TEXT_LEFT + 44);
}

// A field flagged hide (a password) paints a star a character, moves and takes clicks by
// characters, and gives nothing to the clipboard.
TEST(TextControl, AHiddenFieldShowsStarsAndKeepsItsText)
{
    Value flags = make_block_of(TypeId::Block, 1);
    series_append_cell(flags.series, make_word(TypeId::Word, "hide"));
    Value face = make_face({ { "size", make_pair(WIDTH, HEIGHT) }, { "flags", flags } });
    TestClipboard clipboard;
    std::unique_ptr<Control> hidden = make_control(FaceKind::Field, face, clipboard);
    // Three characters, one of them two bytes long, painted unfocused.
    hidden->set_text("a\xC3\xA9"
                     "b");
    Canvas hidden_canvas { WIDTH, HEIGHT };
    hidden->paint(*hidden_canvas.image, false);

    TextBox stars(FaceKind::Field, "***");
    stars.paint(false);
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            ASSERT_EQ(hidden_canvas.at(x, y), stars.canvas.at(x, y)) << x << "," << y;

    hidden->key(press(ControlKey::End));
    hidden->key(press(ControlKey::Left));
    // Two Lefts from the end step over "b" and the two-byte character as two moves, leaving the
    // caret after "a".
    hidden->key(press(ControlKey::Left));
    hidden->key(typed("|"));
    EXPECT_EQ(hidden->text(),
        "a|\xC3\xA9"
        "b");

    clipboard.held = "before";
    hidden->key(press(ControlKey::SelectAll, false, true));
    hidden->key(press(ControlKey::Copy, false, true));
    hidden->key(press(ControlKey::Cut, false, true));
    // Select all, Copy and Cut leave the clipboard alone, and the later text shows that Cut
    // removed nothing either.
    EXPECT_EQ(clipboard.held, "before");

    FaceFont font = plain_font();
    // The text is now four characters shown as four stars, so a click after two stars falls after
    // the "|".
    int after_two = TEXT_LEFT + measure_text(font, "**");
    hidden->mouse(pointer(MouseKind::Down, after_two, HEIGHT / 2));
    hidden->mouse(pointer(MouseKind::Up, after_two, HEIGHT / 2));
    hidden->key(typed("#"));
    EXPECT_EQ(hidden->text(),
        "a|#\xC3\xA9"
        "b");
}
