// view/text_editing.h: the editing model of fields and areas, with no drawing.
// Owns: TextEditing (the whole text, the caret and the selection's anchor), character and
// word boundaries, and the edits keys make. Positions are byte offsets that always lie on
// a character boundary: a character is a whole valid UTF-8 sequence, or one byte that
// starts none (shown as Latin-1), the same rule the fonts draw by.
// Uses: the C++ standard library only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelpo {

// The number of bytes of the character that starts at [at] (< text.size()).
size_t utf8_char_length(std::string_view text, size_t at);

// The boundary after the character at [at], or text.size() at the end.
size_t next_char(std::string_view text, size_t at);

// The boundary before [at], or 0 at the start.
size_t previous_char(std::string_view text, size_t at);

// [at] moved back to the nearest character boundary at or before it (and within the text).
size_t snap_to_char(std::string_view text, size_t at);

// A range of the text, [from, to).
struct TextRange {
    size_t from, to;
    bool empty() const { return from == to; }
};

// Control with Right: past the rest of the word (or run of punctuation) at [at] and the
// spaces after it, to the start of the next word.
size_t next_word(std::string_view text, size_t at);

// Control with Left: back over spaces, then to the start of the word before them.
size_t previous_word(std::string_view text, size_t at);

// What a double click at [at] selects: the run of word characters, of spaces or of
// punctuation the character at [at] belongs to (the one before it at the end of a line).
TextRange word_at(std::string_view text, size_t at);

// Whether line feeds may be part of the text typed or pasted in.
enum class LineFeeds { Drop, Keep };

// How far one deletion or caret move reaches.
enum class TextUnit { Char, Word };

// Whether a caret move keeps the anchor (shift held) or collapses the selection.
enum class Extend { No, Yes };

// The text of a field or area with its caret and selection. The selection runs between
// the anchor and the caret; they are equal when nothing is selected.
class TextEditing {
public:
    explicit TextEditing(LineFeeds line_feeds);

    const std::string& text() const { return m_text; }
    // Replaces the whole text as given (no filtering: nothing a script set is lost),
    // keeping the caret and anchor within it on character boundaries.
    void set_text(std::string text);

    size_t caret() const { return m_caret; }
    size_t anchor() const { return m_anchor; }
    bool has_selection() const { return m_caret != m_anchor; }
    TextRange selection() const;
    std::string selected_text() const;

    // Moves the caret to [to] (snapped to a boundary), the anchor with it unless [extend].
    void move_caret(size_t to, Extend extend);
    // Selects [from, to) with the caret at [to].
    void select(size_t from, size_t to);
    void select_all();

    // Replaces the selection with [input] as typed or pasted: line ends become line
    // feeds (or are dropped when the text takes none), other control characters but the
    // tab are dropped. The caret ends after the inserted text. When nothing is left to put
    // in, nothing changes, the selection included, and the answer is false.
    bool replace_selection(std::string_view input);
    // Backspace and Delete: the selection when there is one, else one [unit] before or
    // after the caret. False when there was nothing to delete.
    bool delete_backward(TextUnit unit);
    bool delete_forward(TextUnit unit);

    // Grows with every change of the text, so views know when to lay it out again.
    uint64_t version() const { return m_version; }

private:
    void erase(TextRange range);

    std::string m_text;
    size_t m_caret = 0;
    size_t m_anchor = 0;
    LineFeeds m_line_feeds;
    uint64_t m_version = 0;
};

} // namespace kelpo
