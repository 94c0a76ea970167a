// view/face_font.cpp: faces' fonts. For now the built-in bitmap font stands in for
// FreeType, at one size.

#include "view/face_font.h"

#include "graphics/bitmap_font.h"

namespace kelpo {

FaceFont make_face_font(const Value&)
{
    return FaceFont {};
}

FontMetrics font_metrics(const FaceFont&)
{
    return FontMetrics { 8, 2, 10 };
}

int measure_text(const FaceFont&, std::string_view text)
{
    return int(text.size()) * 6;
}

int draw_text(ImageRecord& target, const FaceFont& font, std::string_view text, int x, int y,
    const uint8_t rgb[3], const ClipRect&)
{
    draw_bitmap_text(&target, x, y, text, 1, rgb);
    return measure_text(font, text);
}

} // namespace kelpo
