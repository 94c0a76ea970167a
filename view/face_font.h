// view/face_font.h: a face's font on screen, through FreeType and fontconfig.
// Owns: FaceFont (what a face asks for), the font cache, measuring and drawing one line
// of text into an image. Text is bytes: drawn as UTF-8, a byte that does not start a
// valid UTF-8 sequence being taken as Latin-1.
// Uses: core/image.h, core/value.h.
#pragma once

#include "core/image.h"
#include "core/value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kelpo {

// What a face's `font` asks for.
struct FaceFont {
    std::string name = "Arial";
    int size = 12; // character height in pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The font of [face]: its `font` object read as make_face_font does, defaults otherwise.
FaceFont make_face_font(const Value& face);

struct FontMetrics {
    int ascent; // pixels above the baseline
    int descent; // pixels below it
    int line_height; // distance between the tops of two lines
};

FontMetrics font_metrics(const FaceFont& font);

// The advance in pixels of [text] drawn on one line (a line feed counts as nothing).
int measure_text(const FaceFont& font, std::string_view text);

// A rectangle of an image, right and bottom exclusive.
struct ClipRect {
    int left, top, right, bottom;
};

// Draws [text] as one line whose box has its top-left corner at ([x], [y]), in opaque
// [rgb], touching only pixels inside [clip] and the image. Returns the advance.
int draw_text(ImageRecord& target, const FaceFont& font, std::string_view text, int x, int y,
    const uint8_t rgb[3], const ClipRect& clip);

} // namespace kelpo
