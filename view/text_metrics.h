// view/text_metrics.h: text measured by the built-in metrics model, as layouts, carets
// and the wrapping of painted text need it: no font is asked, so a layout comes out the
// same on every machine.
// Owns: the model (the advance tables of view/text_metrics_tables.h, the line heights,
// the bold tracking, the fixed-pitch rule) and what a face asks of it. Text is bytes:
// bytes outside 32..126 measure as "?".
// Uses: core/.
#pragma once

#include "core/value.h"

#include <cstdint>
#include <string_view>

namespace kelpo {

// How a face's text is measured: its font's size, and whether the font is monospaced or
// bold.
struct TextStyle {
    int size = 12;
    bool fixed = false;
    bool bold = false;
};

// `font/size` when an integer above 0 (sizes beyond 2^24 taken as 2^24), else 12.
int face_font_size(const Value& face);
// True when `font/name` holds "courier", "fixed" or "mono", in any case.
bool face_font_fixed(const Value& face);
// True when `font/style` names bold: the word, or a block or string holding it.
bool face_font_bold(const Value& face);
TextStyle face_text_style(const Value& face);

struct TextPoint {
    int64_t x = 0, y = 0;
};

// `para/origin` plus `font/offset`, each 0x0 when absent.
TextPoint text_origin(const Value& face);

// The advance of byte [character] in pixels, without tracking.
int64_t char_advance(uint8_t character, int size, bool fixed, bool bold);
inline int64_t char_advance(uint8_t character, const TextStyle& style)
{
    return char_advance(character, style.size, style.fixed, style.bold);
}

int64_t line_height_for_size(int size);

// What every character after the first of a run adds to its advance: -2, or the bold
// tracking of the size.
int text_tracking(const TextStyle& style);

// The width of [text] drawn as one run: the first advance, then each further advance
// plus the tracking, a negative sum counting as 0.
int64_t text_width(const TextStyle& style, std::string_view text);
int64_t text_width(const Value& face, std::string_view text);

} // namespace kelpo
