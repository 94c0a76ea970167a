// view/control_text.cpp: single-line fields and multi-line areas.
//
// Both are one TextControl over the editing model of text_editing.h and the lines of
// text_layout.h. A field lays its whole text out as one line and scrolls sideways to keep
// the caret in view; an area wraps its text at its width, scrolls by whole lines and shows
// a scroll bar. The layout is redone lazily, when the text, the width or the font changed
// since it was last made, so a run of keys between two paints costs one layout each.

#include "core/series.h"
#include "core/symbol.h"
#include "view/control_drawing.h"
#include "view/control_kinds.h"
#include "view/control_scroll_bar.h"
#include "view/text_editing.h"
#include "view/text_layout.h"

#include <algorithm>
#include <vector>

namespace kelpo {

namespace {

// Implements one TextControl for both fields and areas over a TextEditing model: key and mouse
// handlers edit the text or move the caret and selection, and paint draws the visible lines,
// selection, caret and an area's scroll bar. Line layout is cached in m_lines and most handlers
// call ensure_layout before reading it. geometry derives every rectangle from m_width and
// m_height, which paint sets from the image, so anything before the first paint uses the default
// 100 by 24. A hidden field shows stars, and positions are converted between its characters and
// the text's bytes.
constexpr Colour TEXT_BACKGROUND { { 255, 255, 255 } };
constexpr Colour DISABLED_BACKGROUND { { 212, 208, 200 } };
constexpr Colour TEXT_COLOUR { { 0, 0, 0 } };
constexpr Colour DISABLED_TEXT { { 120, 120, 120 } };
constexpr Colour SELECTION { { 51, 153, 255 } };
constexpr Colour SELECTED_TEXT { { 255, 255, 255 } };
constexpr Colour UNFOCUSED_SELECTION { { 200, 200, 200 } };

// Pixels the text and the bar are inset on each side for the border.
constexpr int CLIENT_EDGE = 2;
// Between the edge and the text.
constexpr int TEXT_MARGIN_X = 2, TEXT_MARGIN_Y = 1;
// An area whose inside is narrower than twice this gets no bar.
constexpr int SCROLL_BAR_WIDTH = 16;
// Lines scrolled for each WheelUp or WheelDown event.
constexpr int WHEEL_LINES = 3;

// Picked by colours(); selected_text is drawn over selection.
struct TextColours {
    Colour background, text, selection, selected_text;
};

// Where the parts of a text box lie in its image.
struct TextGeometry {
    ClipRect text; // the lines, clipped here
    ClipRect bar; // the area's scroll bar; empty for fields and areas too narrow for one
    // The bar starts as a zero-width rectangle at the inside's right edge, so it has width only
    // once geometry gives an area its bar.
    bool has_bar() const { return bar.right > bar.left; }
};

// Floor division, for rows above the text.
int floor_divide(int a, int b)
{
    // Rounds toward minus infinity, so a point just above the text gives row -1 rather than 0,
    // e.g. -1 / 16 is -1; b must be positive.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// A field whose `flags` block holds the word hide keeps its text out of sight.
bool flagged_hide(const Value& face)
{
    // Only a block counts; its words are scanned from the block's own index to its end and
    // compared case-folded, so Hide also matches.
    const Value* flags = face_field(face, "flags");
    if (!flags || flags->type != TypeId::Block)
        return false;
    for (int32_t i = flags->index; i < flags->series->length; ++i) {
        const Value& flag = flags->series->cells[i];
        if (flag.type == TypeId::Word
            && text_equal_folded(std::string(flag.word.symbol->view()), "hide"))
            return true;
    }
    return false;
}

class TextControl final : public Control {
public:
    TextControl(const Value& face, TextBoxKind kind, Clipboard& clipboard)
        : m_face(face)
        , m_kind(kind)
        , m_clipboard(clipboard)
        , m_editing(kind == TextBoxKind::Area ? LineFeeds::Keep : LineFeeds::Drop)
    {
        // Only a first size; paint replaces it with the image's.
        face_size(face, m_width, m_height);
        m_editing.set_text(face_text(face));
        // Only fields can be hidden; an area flagged hide still shows its text.
        m_hidden = kind == TextBoxKind::Field && flagged_hide(face);
    }

    void paint(ImageRecord& target, bool focused) override;
    ControlAnswer key(const KeyInput& input) override;
    ControlAnswer mouse(const MouseInput& input) override;

    std::string text() const override { return m_editing.text(); }
    // Caret flags and the goal column belong to the old text, so both are reset.
    void set_text(std::string text) override
    {
        m_editing.set_text(std::move(text));
        m_at_wrapped_end = false;
        m_goal_x = -1;
    }
    // Disabling drops any drag or pressed bar part: mouse input is ignored while disabled, so a
    // later button release could not clear them.
    void set_disabled(bool off) override
    {
        m_disabled = off;
        if (off) {
            m_drag = Drag::None;
            m_held_part = ScrollPart::None;
        }
    }

private:
    enum class Drag { None, Text, Thumb };

    bool is_area() const { return m_kind == TextBoxKind::Area; }
    TextGeometry geometry() const;
    TextColours colours(bool focused) const;
    // At least 1, so page_lines and floor_divide never divide by zero.
    int line_height() const { return std::max(font_metrics(m_measure.font()).line_height, 1); }
    int page_lines() const;
    ScrollRange scroll_range() const;
    std::string_view line_text(size_t index) const;
    const std::string& shown_text();
    size_t shown_position(size_t position) const;
    size_t text_position(size_t shown) const;

    void ensure_layout();
    void scroll_to(int top_line);
    void keep_caret_visible();
    int caret_line() const;
    int x_in_line(size_t line, size_t position);
    void place_caret(size_t position, Extend extend, bool at_wrapped_end = false);
    size_t position_at_point(int x, int y, bool& at_wrapped_end);

    void move_horizontally(bool forward, const KeyInput& input);
    void move_vertically(int lines, Extend extend);
    void move_to_line_edge(bool end, const KeyInput& input);
    ControlAnswer clipboard_key(ControlKey key);
    ControlAnswer edited();

    ControlAnswer scroll_bar_down(int x, int y);
    void draw_line_text(ImageRecord& target, std::string_view text, int x, int y, Colour colour,
        const ClipRect& clip);
    void paint_line(ImageRecord& target, size_t index, int x, int y, const TextColours& look);
    void paint_caret(ImageRecord& target, const TextColours& look);

    Value m_face;
    TextBoxKind m_kind;
    Clipboard& m_clipboard;
    TextEditing m_editing;
    TextMeasure m_measure;

    // The layout cache and what it was made for; width -1 can never equal a real width (at least
    // 1), so the first ensure_layout always lays out.
    std::vector<TextLine> m_lines;
    uint64_t m_laid_version = 0;
    int m_laid_width = -1; // -1: never laid out

    int m_width = 100, m_height = 24; // as last painted
    int m_scroll_x = 0; // field: pixels of the line hidden at the left
    int m_top_line = 0; // area: the first line shown
    bool m_at_wrapped_end = false; // the caret shows at the end of a wrapped line
    int m_goal_x = -1; // the column Up and Down keep, -1 when none yet
    Drag m_drag = Drag::None;
    ScrollPart m_held_part = ScrollPart::None; // the scroll bar's arrow or thumb held down
    // Kept so the thumb stays under the pointer at the same offset as it moves.
    int m_thumb_grab = 0; // the point's distance below the thumb's top while dragging it
    bool m_disabled = false;
    // A hidden field (a password) shows one star a character and keeps its text from
    // the clipboard; positions in the stars are characters, in the text bytes.
    bool m_hidden = false;
    // One star per character of the text, rebuilt by shown_text.
    std::string m_stars;
};

// Example: 100 wide gives an inside of 2 to 98; 96 is at least 32, so the bar takes 82 to 98 and
// the text, starting at 4, ends at 81, leaving one pixel before the bar.
TextGeometry TextControl::geometry() const
{
    ClipRect whole { 0, 0, m_width, m_height };
    ClipRect inside = inset_rect(whole, CLIENT_EDGE, CLIENT_EDGE, CLIENT_EDGE, CLIENT_EDGE);
    TextGeometry result {};
    result.text = inset_rect(inside, TEXT_MARGIN_X, TEXT_MARGIN_Y, TEXT_MARGIN_X, TEXT_MARGIN_Y);
    result.bar = { inside.right, inside.top, inside.right, inside.bottom };
    if (is_area() && inside.right - inside.left >= 2 * SCROLL_BAR_WIDTH) {
        result.bar.left = inside.right - SCROLL_BAR_WIDTH;
        result.text.right = result.bar.left - 1;
    }
    return result;
}

// Disabled ignores focus and the face's colours; otherwise the face's font colour and face colour
// may replace the defaults, and an unfocused selection is grey with the text's own colour.
TextColours TextControl::colours(bool focused) const
{
    if (m_disabled)
        return { DISABLED_BACKGROUND, DISABLED_TEXT, UNFOCUSED_SELECTION, DISABLED_TEXT };
    Colour text = font_colour(m_face, TEXT_COLOUR);
    Colour background = TEXT_BACKGROUND;
    chosen_face_colour(m_face, background);
    if (focused)
        return { background, text, SELECTION, SELECTED_TEXT };
    return { background, text, UNFOCUSED_SELECTION, text };
}

// Whole lines that fit, at least 1: a 24 high box has 18 pixels of text, so a 14 pixel line gives
// 1.
int TextControl::page_lines() const
{
    TextGeometry parts = geometry();
    return std::max((parts.text.bottom - parts.text.top) / line_height(), 1);
}

ScrollRange TextControl::scroll_range() const
{
    return { int(m_lines.size()), page_lines(), m_top_line };
}

// A hidden control is always a field with its one line, so the whole star string is returned
// whatever the index.
std::string_view TextControl::line_text(size_t index) const
{
    if (m_hidden)
        return m_stars;
    const TextLine& line = m_lines[index];
    return std::string_view(m_editing.text()).substr(line.start, line.end - line.start);
}

const std::string& TextControl::shown_text()
{
    if (!m_hidden)
        return m_editing.text();
    // One star for each character counted over the whole text.
    m_stars.assign(shown_position(m_editing.text().size()), '*');
    return m_stars;
}

// The characters before byte [position] of the text.
size_t TextControl::shown_position(size_t position) const
{
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx); for "aé", three bytes,
    // position 3 gives 2. A position past the text is capped at its end.
    if (!m_hidden)
        return position;
    const std::string& text = m_editing.text();
    size_t count = 0;
    for (size_t i = 0; i < position && i < text.size(); ++i)
        count += (uint8_t(text[i]) & 0xC0) != 0x80;
    return count;
}

// The byte of the text where character [shown] starts.
size_t TextControl::text_position(size_t shown) const
{
    // Returns the byte of the shown-th lead byte; for "aé", 1 gives byte 1, and 2 or more gives
    // the text's size, 3.
    if (!m_hidden)
        return shown;
    const std::string& text = m_editing.text();
    size_t i = 0;
    for (size_t count = 0; i < text.size(); ++i) {
        if ((uint8_t(text[i]) & 0xC0) != 0x80 && count++ == shown)
            return i;
    }
    return i;
}

void TextControl::ensure_layout()
{
    // The font is set first because line widths depend on it, and set_font's result says whether
    // it changed.
    bool new_font = m_measure.set_font(make_face_font(m_face));
    TextGeometry parts = geometry();
    int width = std::max(parts.text.right - parts.text.left, 1);
    if (!new_font && m_laid_width == width && m_laid_version == m_editing.version())
        return;
    const std::string& text = m_editing.text();
    if (is_area())
        m_lines = wrap_text(text, width, m_measure);
    else
        m_lines = { { 0, text.size(), false } };
    shown_text();
    m_laid_width = width;
    m_laid_version = m_editing.version();
    // Text or width changes can shorten the text, so the top line is clamped again.
    scroll_to(m_top_line);
}

void TextControl::scroll_to(int top_line)
{
    // Clamped to 0..total-page; scroll_range reads m_lines, so the layout must be current.
    m_top_line = std::clamp(top_line, 0, scroll_range().max_position());
}

int TextControl::caret_line() const
{
    // At a wrap, one position is both a line's end and the next line's start; m_at_wrapped_end is
    // passed so the caret there can be placed on the earlier line.
    return int(line_of(m_lines, m_editing.caret(), m_at_wrapped_end));
}

int TextControl::x_in_line(size_t line, size_t position)
{
    size_t start = m_lines[line].start;
    // A hidden field's single line starts at byte 0, so its position becomes a star count;
    // otherwise it is bytes from the line's start.
    size_t count = m_hidden ? shown_position(position) : position - start;
    return m_measure.width(line_text(line).substr(0, count));
}

void TextControl::keep_caret_visible()
{
    ensure_layout();
    if (is_area()) {
        // An area scrolls by as few lines as will bring the caret's line onto the page.
        int line = caret_line(), page = page_lines();
        if (line < m_top_line)
            scroll_to(line);
        else if (line >= m_top_line + page)
            scroll_to(line - page + 1);
        return;
    }
    TextGeometry parts = geometry();
    int view = std::max(parts.text.right - parts.text.left, 1);
    int caret_x = x_in_line(0, m_editing.caret());
    // Example: view 100, scroll 0, caret at 130: the caret is past 99, so scroll becomes 130 - 100
    // + 1 + 25 = 56.
    int total = m_measure.width(shown_text());
    // A quarter of the view more than needed, so the text around the caret shows.
    if (caret_x < m_scroll_x)
        m_scroll_x = std::max(0, caret_x - view / 4);
    else if (caret_x > m_scroll_x + view - 1)
        m_scroll_x = caret_x - view + 1 + view / 4;
    // The cap total - view + 1 keeps room for the caret after the last character but no more; with
    // text 150 wide, 56 drops to 51.
    m_scroll_x = std::max(0, std::min(m_scroll_x, total - view + 1));
}

void TextControl::place_caret(size_t position, Extend extend, bool at_wrapped_end)
{
    m_editing.move_caret(position, extend);
    // The wrapped-end flag holds only if the caret really landed on the asked position.
    m_at_wrapped_end = at_wrapped_end && m_editing.caret() == position;
}

size_t TextControl::position_at_point(int x, int y, bool& at_wrapped_end)
{
    ensure_layout();
    TextGeometry parts = geometry();
    at_wrapped_end = false;
    if (!is_area())
        return text_position(m_measure.position_at(shown_text(), x - parts.text.left + m_scroll_x));
    int row = floor_divide(y - parts.text.top, line_height());
    // Rows above or below the lines clamp to the first or last line.
    size_t line = size_t(std::clamp(m_top_line + row, 0, int(m_lines.size()) - 1));
    size_t position
        = m_lines[line].start + m_measure.position_at(line_text(line), x - parts.text.left);
    // A point past a wrapped line's end keeps the caret on that line rather than the next one's
    // start.
    at_wrapped_end = m_lines[line].wrapped && position == m_lines[line].end;
    return position;
}

void TextControl::move_horizontally(bool forward, const KeyInput& input)
{
    const std::string& text = m_editing.text();
    Extend extend = input.shift ? Extend::Yes : Extend::No;
    // Without Shift, an existing selection collapses to its edge in the direction of the key
    // instead of moving on.
    if (m_editing.has_selection() && !input.shift) {
        TextRange range = m_editing.selection();
        place_caret(forward ? range.to : range.from, Extend::No);
        return;
    }
    size_t caret = m_editing.caret();
    size_t to;
    if (input.control)
        to = forward ? next_word(text, caret) : previous_word(text, caret);
    else
        to = forward ? next_char(text, caret) : previous_char(text, caret);
    place_caret(to, extend);
}

void TextControl::move_vertically(int lines, Extend extend)
{
    ensure_layout();
    int line = caret_line();
    // The goal column is taken on the first vertical move and kept, since key() clears it for any
    // other key, so the caret returns to its column after short lines.
    if (m_goal_x < 0)
        m_goal_x = x_in_line(size_t(line), m_editing.caret());
    int goal = m_goal_x;
    size_t target = size_t(std::clamp(line + lines, 0, int(m_lines.size()) - 1));
    size_t position = m_lines[target].start + m_measure.position_at(line_text(target), goal);
    // Landing on a wrapped line's end flags it so the caret stays on that line.
    place_caret(position, extend, m_lines[target].wrapped && position == m_lines[target].end);
}

void TextControl::move_to_line_edge(bool end, const KeyInput& input)
{
    Extend extend = input.shift ? Extend::Yes : Extend::No;
    if (input.control) {
        // Control+Home or Control+End goes to the whole text's start or end.
        place_caret(end ? m_editing.text().size() : 0, extend);
        return;
    }
    ensure_layout();
    const TextLine& line = m_lines[size_t(caret_line())];
    if (end)
        place_caret(line.end, extend, line.wrapped);
    else
        place_caret(line.start, extend);
}

ControlAnswer TextControl::clipboard_key(ControlKey key)
{
    if (key == ControlKey::Paste) {
        m_editing.replace_selection(m_clipboard.get());
        return edited();
    }
    // Copy and Cut need a selection and never expose a hidden field's text; they still ask for a
    // repaint.
    if (!m_editing.has_selection() || m_hidden)
        return ControlAnswer::Repaint;
    m_clipboard.set(m_editing.selected_text());
    if (key == ControlKey::Cut) {
        // Cut removes the text through delete_backward once it is copied.
        m_editing.delete_backward(TextUnit::Char);
        return edited();
    }
    return ControlAnswer::Repaint;
}

// After the text changed (or a key that would change it found nothing to do).
ControlAnswer TextControl::edited()
{
    // Any edit makes the wrapped-end flag stale, then the view follows the caret.
    m_at_wrapped_end = false;
    keep_caret_visible();
    return ControlAnswer::Repaint;
}

ControlAnswer TextControl::key(const KeyInput& input)
{
    if (m_disabled)
        return ControlAnswer::Ignored;
    // Only vertical keys keep the goal column across presses.
    bool vertical = input.key == ControlKey::Up || input.key == ControlKey::Down
        || input.key == ControlKey::PageUp || input.key == ControlKey::PageDown;
    if (!vertical)
        m_goal_x = -1;
    TextUnit unit = input.control ? TextUnit::Word : TextUnit::Char;
    Extend extend = input.shift ? Extend::Yes : Extend::No;
    switch (input.key) {
    case ControlKey::Text:
        // Typing with Control held is some shortcut's, not text.
        if (input.control || !m_editing.replace_selection(input.text))
            return ControlAnswer::Ignored;
        return edited();
    case ControlKey::Backspace:
        m_editing.delete_backward(unit);
        return edited();
    case ControlKey::Delete:
        m_editing.delete_forward(unit);
        return edited();
    case ControlKey::Enter:
        if (!is_area())
            return ControlAnswer::Ignored;
        // Only areas keep line feeds (LineFeeds::Keep), so only they take Enter.
        m_editing.replace_selection("\n");
        return edited();
    case ControlKey::Left:
    case ControlKey::Right:
        move_horizontally(input.key == ControlKey::Right, input);
        break;
    case ControlKey::Up:
    case ControlKey::Down:
        if (!is_area())
            return ControlAnswer::Ignored;
        move_vertically(input.key == ControlKey::Down ? 1 : -1, extend);
        break;
    case ControlKey::PageUp:
    case ControlKey::PageDown: {
        if (!is_area())
            return ControlAnswer::Ignored;
        ensure_layout();
        // The view scrolls one line less than a page, at least one, and the caret moves the same
        // count, e.g. 10 lines shown gives 9.
        int page = std::max(page_lines() - 1, 1) * (input.key == ControlKey::PageDown ? 1 : -1);
        scroll_to(m_top_line + page);
        move_vertically(page, extend);
        break;
    }
    case ControlKey::Home:
    case ControlKey::End:
        move_to_line_edge(input.key == ControlKey::End, input);
        break;
    case ControlKey::SelectAll:
        m_editing.select_all();
        m_at_wrapped_end = false;
        break;
    case ControlKey::Copy:
    case ControlKey::Cut:
    case ControlKey::Paste:
        return clipboard_key(input.key);
    case ControlKey::Tab:
        // An area takes a plain Tab as text, as it shows tabs; Shift+Tab, and Tab in a
        // field, move the focus on.
        if (!is_area() || input.shift || input.control || !m_editing.replace_selection("\t"))
            return ControlAnswer::Ignored;
        return edited();
    case ControlKey::Escape:
        return ControlAnswer::Ignored;
    }
    // Every movement key ends here so the caret is in view.
    keep_caret_visible();
    return ControlAnswer::Repaint;
}

ControlAnswer TextControl::scroll_bar_down(int x, int y)
{
    TextGeometry parts = geometry();
    ScrollRange range = scroll_range();
    // Page steps overlap by one line, as with PageUp and PageDown keys.
    int page = std::max(range.page - 1, 1);
    ScrollPart part = scroll_bar_part(parts.bar, range, x, y);
    // Only arrows and the thumb look pressed; page clicks show nothing held.
    if (part == ScrollPart::LineUp || part == ScrollPart::LineDown || part == ScrollPart::Thumb)
        m_held_part = part;
    switch (part) {
    case ScrollPart::LineUp:
        scroll_to(m_top_line - 1);
        break;
    case ScrollPart::LineDown:
        scroll_to(m_top_line + 1);
        break;
    case ScrollPart::PageUp:
        scroll_to(m_top_line - page);
        break;
    case ScrollPart::PageDown:
        scroll_to(m_top_line + page);
        break;
    case ScrollPart::Thumb:
        m_drag = Drag::Thumb;
        // The grab offset lets the Move handler keep the thumb under the pointer's first offset.
        m_thumb_grab = y - scroll_bar_parts(parts.bar, range).thumb.top;
        break;
    case ScrollPart::None:
        break;
    }
    return ControlAnswer::Repaint;
}

ControlAnswer TextControl::mouse(const MouseInput& input)
{
    if (m_disabled)
        return ControlAnswer::Ignored;
    // Layout first, as geometry, scroll_range and hit-testing all read the current lines.
    ensure_layout();
    TextGeometry parts = geometry();
    // Half-open test; a field's zero-width bar never matches.
    bool on_bar = parts.has_bar() && input.x >= parts.bar.left && input.x < parts.bar.right
        && input.y >= parts.bar.top && input.y < parts.bar.bottom;
    bool at_wrapped_end = false;
    switch (input.kind) {
    case MouseKind::Down:
    case MouseKind::DoubleClick: {
        if (on_bar)
            return scroll_bar_down(input.x, input.y);
        m_goal_x = -1;
        size_t position = position_at_point(input.x, input.y, at_wrapped_end);
        // A double click without Shift selects the word under it and starts no drag; with Shift it
        // extends like a click.
        if (input.kind == MouseKind::DoubleClick && !input.shift) {
            TextRange word = word_at(m_editing.text(), position);
            m_editing.select(word.from, word.to);
            m_at_wrapped_end = false;
            m_drag = Drag::None;
        } else {
            place_caret(position, input.shift ? Extend::Yes : Extend::No, at_wrapped_end);
            m_drag = Drag::Text;
        }
        keep_caret_visible();
        return ControlAnswer::Repaint;
    }
    case MouseKind::Move:
        if (m_drag == Drag::Thumb) {
            // The pointer less the grab is where the thumb's top should go; that is turned into a
            // top line and clamped.
            scroll_to(scroll_position_for_thumb(parts.bar, scroll_range(), input.y - m_thumb_grab));
            return ControlAnswer::Repaint;
        }
        if (m_drag == Drag::Text) {
            size_t position = position_at_point(input.x, input.y, at_wrapped_end);
            // A text drag extends the selection from where the button went down.
            place_caret(position, Extend::Yes, at_wrapped_end);
            keep_caret_visible();
            return ControlAnswer::Repaint;
        }
        return ControlAnswer::Ignored;
    case MouseKind::Up:
        // Up without a drag or pressed part is not ours.
        if (m_drag == Drag::None && m_held_part == ScrollPart::None)
            return ControlAnswer::Ignored;
        m_drag = Drag::None;
        m_held_part = ScrollPart::None;
        return ControlAnswer::Repaint;
    case MouseKind::WheelUp:
    case MouseKind::WheelDown:
        if (!is_area())
            return ControlAnswer::Ignored;
        // Fields ignore the wheel; areas move three lines, clamped.
        scroll_to(m_top_line + (input.kind == MouseKind::WheelDown ? WHEEL_LINES : -WHEEL_LINES));
        return ControlAnswer::Repaint;
    case MouseKind::Leave:
        break;
    }
    return ControlAnswer::Ignored;
}

// Draws [text] with its tabs standing to the next tab stop, as widths measure them.
void TextControl::draw_line_text(
    ImageRecord& target, std::string_view text, int x, int y, Colour colour, const ClipRect& clip)
{
    // Each piece between tabs is drawn at the running x; advance over the piece plus its tab gives
    // where the next piece starts, matching the widths measure uses.
    int at = 0;
    size_t from = 0;
    while (true) {
        size_t tab = text.find('\t', from);
        std::string_view piece
            = text.substr(from, tab == std::string_view::npos ? tab : tab - from);
        draw_text(target, m_measure.font(), piece, x + at, y, colour.rgb, clip);
        if (tab == std::string_view::npos)
            return;
        at = m_measure.advance(at, text.substr(from, tab + 1 - from));
        from = tab + 1;
    }
}

void TextControl::paint_line(
    ImageRecord& target, size_t index, int x, int y, const TextColours& look)
{
    TextGeometry parts = geometry();
    // Text is clipped to the text rectangle so lines, including the partial last one, stay out of
    // the border and bar.
    ClipRect clip = clip_to_image(target, parts.text);
    std::string_view text = line_text(index);
    draw_line_text(target, text, x, y, look.text, clip);

    const TextLine& line = m_lines[index];
    TextRange selected = m_editing.selection();
    size_t from = std::max(selected.from, line.start);
    size_t to = std::min(selected.to, line.end);
    // The selection runs on past a line ending in a line feed (not wrapped, not last) when it
    // starts on or before that line's end and continues beyond it.
    bool runs_on = selected.to > line.end && selected.from <= line.end && !line.wrapped
        && index + 1 < m_lines.size();
    // A line the selection misses gives from > to; an empty span is shown only when it runs on,
    // e.g. a selected empty line.
    if (from > to || (from == to && !runs_on))
        return;
    size_t shown_from = m_hidden ? shown_position(from) : from - line.start;
    size_t shown_to = m_hidden ? shown_position(to) : to - line.start;
    int left = x + m_measure.width(text.substr(0, shown_from));
    int right = x + m_measure.width(text.substr(0, shown_to));
    // A selected line feed shows as a space's width of selection.
    if (runs_on)
        right += std::max(m_measure.width(" "), 2);
    ClipRect band { std::max(left, clip.left), std::max(y, clip.top), std::min(right, clip.right),
        std::min(y + line_height(), clip.bottom) };
    if (band.left >= band.right || band.top >= band.bottom)
        return;
    fill_rect(target, band, look.selection);
    // Selected text is redrawn over the band only, in its own colour.
    draw_line_text(target, text, x, y, look.selected_text, band);
}

void TextControl::paint_caret(ImageRecord& target, const TextColours& look)
{
    TextGeometry parts = geometry();
    size_t line = size_t(caret_line());
    int row = int(line) - m_top_line;
    // A caret on the partly shown line below the page still draws.
    if (row < 0 || row >= page_lines() + 1)
        return;
    // m_scroll_x is 0 for areas, so only fields shift sideways.
    int x = parts.text.left - m_scroll_x + x_in_line(line, m_editing.caret());
    int y = is_area() ? parts.text.top + row * line_height()
                      : parts.text.top + (parts.text.bottom - parts.text.top - line_height()) / 2;
    // The caret may sit just right of the last pixel of text: let it use the margin there.
    ClipRect clip = clip_to_image(target, inset_rect(parts.text, 0, 0, -1, 0));
    ClipRect caret { std::max(x, clip.left), std::max(y, clip.top), std::min(x + 1, clip.right),
        std::min(y + line_height(), clip.bottom) };
    fill_rect(target, caret, look.text);
}

void TextControl::paint(ImageRecord& target, bool focused)
{
    // Size changes the geometry, and keep_caret_visible also relays out for the new width.
    if (m_width != target.width || m_height != target.height) {
        m_width = target.width;
        m_height = target.height;
        // Keys may have come before the first paint told the size, and sizes change.
        keep_caret_visible();
    }
    ensure_layout();
    TextColours look = colours(focused);
    ClipRect whole { 0, 0, m_width, m_height };
    fill_rect(target, whole, look.background);
    draw_client_edge(target, whole);
    TextGeometry parts = geometry();
    int height = line_height();
    if (is_area()) {
        int page = page_lines();
        // One more line than fits whole, for the part of it that shows.
        for (int row = 0; row <= page; ++row) {
            size_t index = size_t(m_top_line + row);
            if (index >= m_lines.size())
                break;
            paint_line(target, index, parts.text.left, parts.text.top + row * height, look);
        }
        if (parts.has_bar())
            paint_scroll_bar(target, parts.bar, scroll_range(), m_held_part);
    } else {
        // A field's one line is centred vertically and shifted left by its scroll.
        int y = parts.text.top + (parts.text.bottom - parts.text.top - height) / 2;
        paint_line(target, 0, parts.text.left - m_scroll_x, y, look);
    }
    // The caret shows only when focused and enabled.
    if (focused && !m_disabled)
        paint_caret(target, look);
}

} // namespace

// The single way to build a text control; kind picks field or area behaviour.
std::unique_ptr<Control> make_text_control(
    const Value& face, TextBoxKind kind, Clipboard& clipboard)
{
    return std::make_unique<TextControl>(face, kind, clipboard);
}

} // namespace kelpo
