// view/text_layout.h: text laid out in lines for fields and areas, with no drawing.
// Owns: TextMeasure (a face font's widths, with the widths of words remembered), word
// wrapping, finding the line of a position and the position under a point.
// Uses: view/face_font.h, view/text_editing.h.
#pragma once

#include "view/face_font.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelpo {

// Bytes [start, end) of a text shown as one line, its line feed left out.
struct TextLine {
    size_t start, end;
    bool wrapped; // the paragraph goes on in the next line, which starts at end
};

// Tab stops in a line, in pixels from its start, as a face's text has them by default.
constexpr int TEXT_TAB_STOP = 40;

// Widths of text in one font; a tab advances to the next tab stop. Short texts (words, runs of
// spaces) are remembered, so that laying a long text out again after a key costs lookups, not
// measuring.
class TextMeasure {
public:
    // Takes [font] for all later measures; forgets every width and answers true when it
    // differs from the one before.
    bool set_font(const FaceFont& font);
    const FaceFont& font() const { return m_font; }

    // The advance of [text] on one line, from the line's start.
    int width(std::string_view text) { return advance(0, text); }

    // Where [text] ends when it starts [x] pixels into a line.
    int advance(int x, std::string_view text);

    // The number of bytes of the longest run of whole characters from the start of
    // [text] whose width is at most [room], the width in [fitted]. With [at_least_one],
    // one character even when it is wider.
    size_t fit(std::string_view text, int room, bool at_least_one, int& fitted);

    // The boundary in [line] nearest to [x] pixels from its left: a character is passed
    // when the point lies at or beyond its middle.
    size_t position_at(std::string_view line, int x);

private:
    // The advance of [text], which holds no tab.
    int plain_width(std::string_view text);

    FaceFont m_font;
    bool m_has_font = false;
    std::unordered_map<std::string, int> m_widths;
};

// The lines of [text] wrapped at [width] pixels: a line feed ends a line; a word that does
// not fit on the rest of a line starts the next one, the spaces before it staying at the
// end of the line they follow; a word wider than a whole line is broken between
// characters. Every text has at least one line.
std::vector<TextLine> wrap_text(std::string_view text, int width, TextMeasure& measure);

// The index of the line that shows [position]. A position where a wrapped line ends and the
// next begins belongs to the next line, or to the wrapped one when [at_wrapped_end].
size_t line_of(const std::vector<TextLine>& lines, size_t position, bool at_wrapped_end);

} // namespace kelpo
