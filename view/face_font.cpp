// view/face_font.cpp: faces' fonts on screen, found by fontconfig and drawn by FreeType.
//
// A FaceFont names a family, a size and a style. fontconfig turns name and style into a
// font file (its alias rules give Liberation Sans for "Arial" and Liberation Mono for
// "Courier New"; anything else gets the best match), synthesising bold or italic when the
// file lacks them. The size is the character height in pixels: the em square FreeType
// scales to. Each (file, size) is opened once and kept with its rendered glyphs, so
// painting never loads a font again; the least recently used ones are closed when many
// sizes pile up.
//
// Both libraries are loaded at the first text measured or drawn, not linked: a start-up
// that shows no text pays nothing for them. When they cannot be loaded, or fontconfig
// finds no font at all, text is drawn in the built-in bitmap font instead, so it still
// shows.

#include "view/face_font.h"

#include "core/context.h"
#include "core/loaded_library.h"
#include "core/series.h"
#include "core/symbol.h"
#include "graphics/bitmap_font.h"
#include "graphics/image_ops.h"

#include <algorithm>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <list>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

namespace kelpo {

namespace {

// Sizes beyond this are drawn at it: a glyph bitmap stays a few megabytes at most.
constexpr int RENDER_SIZE_MAX = 2048;
// Open (file, size) faces kept; beyond it the least recently used is closed.
constexpr size_t OPEN_FACES_MAX = 32;
// Rendered glyphs kept per face; beyond it the face's glyphs are dropped and rendered
// again as they come.
constexpr size_t GLYPHS_PER_FACE_MAX = 4096;
constexpr size_t FONT_NAME_MAX = 127;

// The FreeType and fontconfig calls made here, looked up in the libraries at first use.
struct FontApi {
    decltype(&FT_Init_FreeType) init_freetype;
    decltype(&FT_New_Face) new_face;
    decltype(&FT_Done_Face) done_face;
    decltype(&FT_Set_Pixel_Sizes) set_pixel_sizes;
    decltype(&FT_Get_Char_Index) char_index;
    decltype(&FT_Load_Glyph) load_glyph;
    decltype(&FT_Render_Glyph) render_glyph;
    decltype(&FT_GlyphSlot_Embolden) embolden;
    decltype(&FT_GlyphSlot_Oblique) oblique;
    decltype(&FcInitLoadConfigAndFonts) load_config;
    decltype(&FcPatternCreate) pattern_create;
    decltype(&FcPatternDestroy) pattern_destroy;
    decltype(&FcPatternAddString) add_string;
    decltype(&FcPatternAddInteger) add_integer;
    decltype(&FcPatternAddDouble) add_double;
    decltype(&FcConfigSubstitute) substitute;
    decltype(&FcDefaultSubstitute) default_substitute;
    decltype(&FcFontMatch) font_match;
    decltype(&FcPatternGetString) get_string;
    decltype(&FcPatternGetInteger) get_integer;
    FT_Library freetype = nullptr;
    FcConfig* config = nullptr;
};

bool bind_freetype(FontApi& api)
{
    void* library = dlopen("libfreetype.so.6", RTLD_NOW | RTLD_LOCAL);
    return library && bind_call(library, "FT_Init_FreeType", api.init_freetype)
        && bind_call(library, "FT_New_Face", api.new_face)
        && bind_call(library, "FT_Done_Face", api.done_face)
        && bind_call(library, "FT_Set_Pixel_Sizes", api.set_pixel_sizes)
        && bind_call(library, "FT_Get_Char_Index", api.char_index)
        && bind_call(library, "FT_Load_Glyph", api.load_glyph)
        && bind_call(library, "FT_Render_Glyph", api.render_glyph)
        && bind_call(library, "FT_GlyphSlot_Embolden", api.embolden)
        && bind_call(library, "FT_GlyphSlot_Oblique", api.oblique)
        && api.init_freetype(&api.freetype) == 0;
}

bool bind_fontconfig(FontApi& api)
{
    void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    return library && bind_call(library, "FcInitLoadConfigAndFonts", api.load_config)
        && bind_call(library, "FcPatternCreate", api.pattern_create)
        && bind_call(library, "FcPatternDestroy", api.pattern_destroy)
        && bind_call(library, "FcPatternAddString", api.add_string)
        && bind_call(library, "FcPatternAddInteger", api.add_integer)
        && bind_call(library, "FcPatternAddDouble", api.add_double)
        && bind_call(library, "FcConfigSubstitute", api.substitute)
        && bind_call(library, "FcDefaultSubstitute", api.default_substitute)
        && bind_call(library, "FcFontMatch", api.font_match)
        && bind_call(library, "FcPatternGetString", api.get_string)
        && bind_call(library, "FcPatternGetInteger", api.get_integer)
        && (api.config = api.load_config()) != nullptr;
}

// Both libraries, loaded and started once; null when either cannot be.
const FontApi* font_api()
{
    static FontApi api {};
    static bool ready = bind_freetype(api) && bind_fontconfig(api);
    return ready ? &api : nullptr;
}

// A font file as fontconfig matched it, with the style it must synthesise.
struct FontFile {
    std::string path; // empty when nothing matched
    int index = 0;
    bool embolden = false;
    bool oblique = false;

    auto key() const { return std::tie(path, index, embolden, oblique); }
};

FontFile match_font_file(const FontApi& api, const FaceFont& font)
{
    FontFile file;
    FcPattern* pattern = api.pattern_create();
    if (!pattern)
        return file;
    api.add_string(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.name.c_str()));
    api.add_double(pattern, FC_PIXEL_SIZE, double(font.size));
    api.add_integer(pattern, FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    api.add_integer(pattern, FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    api.substitute(api.config, pattern, FcMatchPattern);
    api.default_substitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = api.font_match(api.config, pattern, &result);
    api.pattern_destroy(pattern);
    if (!match)
        return file;
    FcChar8* path = nullptr;
    if (api.get_string(match, FC_FILE, 0, &path) == FcResultMatch && path) {
        file.path = reinterpret_cast<const char*>(path);
        api.get_integer(match, FC_INDEX, 0, &file.index);
        int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        api.get_integer(match, FC_WEIGHT, 0, &weight);
        api.get_integer(match, FC_SLANT, 0, &slant);
        file.embolden = font.bold && weight < FC_WEIGHT_DEMIBOLD;
        file.oblique = font.italic && slant == FC_SLANT_ROMAN;
    }
    api.pattern_destroy(match);
    return file;
}

// One rendered glyph: its 8-bit coverage bitmap placed from the pen on the baseline.
struct Glyph {
    int left = 0, top = 0; // bitmap origin: right of the pen, above the baseline
    int width = 0, rows = 0;
    int advance = 0;
    std::vector<uint8_t> coverage;
};

// A font file opened at one size, with the glyphs rendered so far.
struct SizedFace {
    FT_Face face = nullptr;
    FontFile file;
    int size = 0;
    FontMetrics metrics {};
    int underline_offset = 0; // below the baseline, to the line's top
    int underline_thickness = 1;
    uint64_t last_use = 0;
    std::unordered_map<uint32_t, Glyph> glyphs;
};

// Where text goes: FreeType faces, or the bitmap font when there are none.
class FontCache {
public:
    // The face for [font], opened when first asked for; null when no font can be had.
    SizedFace* face_for(const FaceFont& font);

    // The glyph of [code] in [face], rendered when first asked for.
    const Glyph& glyph(SizedFace& face, uint32_t code);

private:
    const FontFile& file_for(const FaceFont& font);
    SizedFace* open(const FontFile& file, int size);
    void close_least_used();

    std::map<std::tuple<std::string, bool, bool>, FontFile> files_;
    std::list<SizedFace> faces_;
    uint64_t clock_ = 0;
};

const FontFile& FontCache::file_for(const FaceFont& font)
{
    auto key = std::make_tuple(font.name, font.bold, font.italic);
    auto found = files_.find(key);
    if (found == files_.end())
        found = files_.emplace(key, match_font_file(*font_api(), font)).first;
    return found->second;
}

SizedFace* FontCache::face_for(const FaceFont& font)
{
    if (!font_api())
        return nullptr;
    const FontFile& file = file_for(font);
    if (file.path.empty())
        return nullptr;
    int size = std::clamp(font.size, 1, RENDER_SIZE_MAX);
    for (SizedFace& face : faces_)
        if (face.size == size && face.file.key() == file.key()) {
            face.last_use = ++clock_;
            return &face;
        }
    return open(file, size);
}

SizedFace* FontCache::open(const FontFile& file, int size)
{
    const FontApi& api = *font_api();
    FT_Face face = nullptr;
    if (api.new_face(api.freetype, file.path.c_str(), file.index, &face) != 0)
        return nullptr;
    if (api.set_pixel_sizes(face, 0, FT_UInt(size)) != 0) {
        api.done_face(face);
        return nullptr;
    }
    if (faces_.size() >= OPEN_FACES_MAX)
        close_least_used();
    SizedFace& sized = faces_.emplace_back();
    sized.face = face;
    sized.file = file;
    sized.size = size;
    sized.last_use = ++clock_;
    const FT_Size_Metrics& m = face->size->metrics;
    int ascent = int(m.ascender >> 6);
    int descent = int(-m.descender >> 6);
    sized.metrics = { ascent, descent, std::max(int(m.height >> 6), ascent + descent) };
    sized.metrics.line_height = std::max(sized.metrics.line_height, 1);
    if (face->units_per_EM > 0) {
        int64_t em = face->units_per_EM;
        sized.underline_offset = int(-int64_t(face->underline_position) * size / em);
        sized.underline_thickness
            = std::max(1, int((int64_t(face->underline_thickness) * size + em / 2) / em));
    }
    sized.underline_offset = std::max(sized.underline_offset, 1);
    return &sized;
}

void FontCache::close_least_used()
{
    auto oldest = std::min_element(faces_.begin(), faces_.end(),
        [](const SizedFace& a, const SizedFace& b) { return a.last_use < b.last_use; });
    font_api()->done_face(oldest->face);
    faces_.erase(oldest);
}

const Glyph& FontCache::glyph(SizedFace& sized, uint32_t code)
{
    auto found = sized.glyphs.find(code);
    if (found != sized.glyphs.end())
        return found->second;
    if (sized.glyphs.size() >= GLYPHS_PER_FACE_MAX)
        sized.glyphs.clear();
    Glyph& glyph = sized.glyphs[code];
    const FontApi& api = *font_api();
    FT_Face face = sized.face;
    if (api.load_glyph(face, api.char_index(face, code), FT_LOAD_DEFAULT) != 0)
        return glyph;
    FT_GlyphSlot slot = face->glyph;
    if (sized.file.embolden)
        api.embolden(slot);
    if (sized.file.oblique)
        api.oblique(slot);
    glyph.advance = int((slot->advance.x + 32) >> 6);
    if (api.render_glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
        return glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = int(bitmap.width);
    glyph.rows = int(bitmap.rows);
    glyph.coverage.resize(size_t(glyph.width) * size_t(glyph.rows));
    for (int y = 0; y < glyph.rows; ++y) {
        const uint8_t* row = bitmap.buffer + int64_t(y) * bitmap.pitch;
        for (int x = 0; x < glyph.width; ++x) {
            uint8_t a = bitmap.pixel_mode == FT_PIXEL_MODE_GRAY
                ? row[x]
                : ((row[x >> 3] >> (7 - (x & 7))) & 1) * 255;
            glyph.coverage[size_t(y) * size_t(glyph.width) + size_t(x)] = a;
        }
    }
    return glyph;
}

FontCache& font_cache()
{
    static FontCache cache;
    return cache;
}

// The next character of [text] from [at]: a UTF-8 sequence when one starts there,
// otherwise the byte itself as Latin-1.
uint32_t next_code(std::string_view text, size_t& at)
{
    auto byte = [&](size_t i) { return uint8_t(text[i]); };
    uint8_t lead = byte(at);
    int length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
    if (lead < 0x80 || lead > 0xF4 || length == 1 || at + size_t(length) > text.size()) {
        ++at;
        return lead;
    }
    uint32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        uint8_t next = byte(at + size_t(i));
        if ((next & 0xC0) != 0x80) {
            ++at;
            return lead;
        }
        code = (code << 6) | (next & 0x3F);
    }
    static const uint32_t smallest[5] = { 0, 0, 0x80, 0x800, 0x10000 };
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++at;
        return lead;
    }
    at += size_t(length);
    return code;
}

// Control characters take no room and show nothing.
bool is_control(uint32_t code)
{
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

// The bitmap font stands in with glyphs scaled to about the size asked for.
int bitmap_scale(const FaceFont& font)
{
    return std::clamp((font.size + 6) / 12, 1, 8);
}

// [text] as the bitmap font has it: what it has no glyph for becomes "?".
std::string bitmap_text(std::string_view text)
{
    std::string out;
    for (size_t at = 0; at < text.size();) {
        uint32_t code = next_code(text, at);
        if (!is_control(code))
            out += code < 0x7F ? char(code) : '?';
    }
    return out;
}

int draw_bitmap_line(ImageRecord& target, const FaceFont& font, std::string_view text, int x, int y,
    const uint8_t rgb[3], const ClipRect& clip)
{
    std::string line = bitmap_text(text);
    int k = bitmap_scale(font);
    DrawClip saved = draw_clip;
    draw_clip = { true, clip.left, clip.top, clip.right - 1, clip.bottom - 1 };
    int advance = int(std::min<size_t>(line.size(), INT32_MAX / 48)) * 6 * k;
    if (clip.left < clip.right && clip.top < clip.bottom) {
        draw_bitmap_text(&target, x, y, line, k, rgb);
        if (font.underline)
            for (int64_t u = x; u < int64_t(x) + advance; ++u)
                for (int row = 0; row < k; ++row)
                    set_pixel_clipped(&target, u, y + 8 * k + row, rgb);
    }
    draw_clip = saved;
    return advance;
}

// Blends [rgb] into one pixel by coverage [a]: the pixel takes the colour in proportion
// and becomes as much more opaque.
void blend_pixel(uint8_t* p, const uint8_t rgb[3], unsigned a)
{
    for (int c = 0; c < 3; ++c)
        p[c] = uint8_t((p[c] * (255 - a) + rgb[c] * a + 127) / 255);
    p[3] = uint8_t((p[3] * (255 - a) + 127) / 255);
}

void fill_clipped(ImageRecord& target, const ClipRect& clip, int left, int top, int right,
    int bottom, const uint8_t rgb[3])
{
    for (int y = std::max(top, clip.top); y < std::min(bottom, clip.bottom); ++y)
        for (int x = std::max(left, clip.left); x < std::min(right, clip.right); ++x)
            blend_pixel(target.pixels + (int64_t(y) * target.width + x) * 4, rgb, 255);
}

void draw_glyph(ImageRecord& target, const Glyph& glyph, int pen_x, int baseline,
    const uint8_t rgb[3], const ClipRect& clip)
{
    int left = pen_x + glyph.left;
    int top = baseline - glyph.top;
    int y_from = std::max(top, clip.top), y_to = std::min(top + glyph.rows, clip.bottom);
    int x_from = std::max(left, clip.left), x_to = std::min(left + glyph.width, clip.right);
    for (int y = y_from; y < y_to; ++y) {
        const uint8_t* row = glyph.coverage.data() + size_t(y - top) * size_t(glyph.width);
        uint8_t* out = target.pixels + (int64_t(y) * target.width + x_from) * 4;
        for (int x = x_from; x < x_to; ++x, out += 4)
            if (unsigned a = row[x - left])
                blend_pixel(out, rgb, a);
    }
}

ClipRect clip_to_image(const ClipRect& clip, const ImageRecord& target)
{
    return { std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, target.width),
        std::min(clip.bottom, target.height) };
}

const Value* field(const Value& object, std::string_view name)
{
    return object.type == TypeId::Object ? context_find(object.context, name) : nullptr;
}

void apply_style_word(FaceFont& font, const Value& word)
{
    if (!is_word(word))
        return;
    const Symbol* folded = word.word.symbol->folded;
    if (folded == intern_symbol("bold")->folded)
        font.bold = true;
    else if (folded == intern_symbol("italic")->folded)
        font.italic = true;
    else if (folded == intern_symbol("underline")->folded)
        font.underline = true;
}

} // namespace

FaceFont make_face_font(const Value& face)
{
    FaceFont font;
    const Value* object = field(face, "font");
    if (!object || object->type != TypeId::Object)
        return font;
    const Value* size = field(*object, "size");
    if (size && size->type == TypeId::Integer)
        font.size = int(std::clamp<int64_t>(size->integer, 6, int64_t(1) << 24));
    const Value* name = field(*object, "name");
    if (name && name->type == TypeId::String) {
        const Series* series = name->series;
        int32_t from = std::clamp(name->index, 0, series->length);
        std::string_view text(series->chars + from, size_t(series->length - from));
        font.name = std::string(text.substr(0, std::min(text.find('\0'), FONT_NAME_MAX)));
    }
    const Value* style = field(*object, "style");
    if (style && style->type == TypeId::Block) {
        const Series* series = style->series;
        for (int32_t i = std::max(style->index, 0); i < series->length; ++i)
            apply_style_word(font, series->cells[i]);
    } else if (style) {
        apply_style_word(font, *style);
    }
    return font;
}

FontMetrics font_metrics(const FaceFont& font)
{
    if (SizedFace* face = font_cache().face_for(font))
        return face->metrics;
    int k = bitmap_scale(font);
    return { 7 * k, 2 * k, 9 * k };
}

int measure_text(const FaceFont& font, std::string_view text)
{
    SizedFace* face = font_cache().face_for(font);
    if (!face)
        return int(bitmap_text(text).size()) * 6 * bitmap_scale(font);
    int64_t width = 0;
    for (size_t at = 0; at < text.size();) {
        uint32_t code = next_code(text, at);
        if (!is_control(code))
            width += font_cache().glyph(*face, code).advance;
    }
    return int(std::min<int64_t>(width, INT32_MAX));
}

int draw_text(ImageRecord& target, const FaceFont& font, std::string_view text, int x, int y,
    const uint8_t rgb[3], const ClipRect& clip)
{
    ClipRect visible = clip_to_image(clip, target);
    SizedFace* face = font_cache().face_for(font);
    if (!face)
        return draw_bitmap_line(target, font, text, x, y, rgb, visible);
    int baseline = y + face->metrics.ascent;
    int64_t pen = x;
    for (size_t at = 0; at < text.size();) {
        uint32_t code = next_code(text, at);
        if (is_control(code))
            continue;
        const Glyph& glyph = font_cache().glyph(*face, code);
        // Glyphs outside the clip are passed over; the pen still counts them.
        if (pen < visible.right && pen + glyph.left + glyph.width > visible.left)
            draw_glyph(target, glyph, int(pen), baseline, rgb, visible);
        pen += glyph.advance;
    }
    int advance = int(std::clamp<int64_t>(pen - x, 0, INT32_MAX));
    if (font.underline) {
        int top = baseline + face->underline_offset - face->underline_thickness / 2;
        fill_clipped(target, visible, x, top, int(std::min<int64_t>(pen, INT32_MAX)),
            top + face->underline_thickness, rgb);
    }
    return advance;
}

} // namespace kelpo
