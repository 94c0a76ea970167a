// view/face_paint.cpp: faces painted for the screen.
//
// A face paints in layers, each read from its fields at every paint, over what its window
// shows behind it: colour, gradient, arrow, draw commands, edge, image, text, then its
// panes. A pane is painted straight into the same image, moved to its
// offset and clipped to its size within its parent's clip, so what it leaves unpainted
// shows its parent through. The effects, the draw dialect and the gradient are those of
// graphics/, shared with faces rendered into images; text is drawn in the face's font and
// laid out (wrapped, aligned) with the metrics model, as layouts measure it.

#include "view/face_paint.h"

#include "core/context.h"
#include "core/memory.h"
#include "core/series.h"
#include "graphics/draw_dialect.h"
#include "graphics/image_effects.h"
#include "graphics/image_ops.h"
#include "graphics/keywords.h"
#include "graphics/rasterizer.h"
#include "text/mold.h"
#include "view/face_font.h"
#include "view/text_metrics.h"
#include "view/view_calls.h"
#include "view/view_debug.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace kelpo {

namespace {

// Panes this deep below the face being painted are not drawn.
constexpr int PANE_DEPTH_LIMIT = 11;
// Pane functions are asked for at most this many faces.
constexpr int PANE_FUNCTION_CALLS_MAX = 600;
// Offsets and sizes are kept within this, far beyond any image, so sums cannot overflow.
constexpr int64_t COORDINATE_LIMIT = int64_t(1) << 32;
// A face larger than this (a quarter of a gigabyte of pixels) gets no draw layer, as if
// its memory could not be had: a screen shows a small part of such a face.
constexpr int64_t DRAW_LAYER_PIXELS_MAX = int64_t(1) << 26;
// Texts that are not strings are formed and cut to this.
constexpr size_t FORMED_TEXT_MAX = 511;

const uint8_t WINDOW_GREY[3] = { 224, 224, 224 };

// 0 while the face handed to paint_face is painted; one more for each pane level.
int paint_depth = 0;

// Where a face paints: its top-left corner ([x], [y]) in the image, its size, and the
// part of the image it may touch (its own box within its parents', within the image).
struct Surface {
    ImageRecord* image;
    int64_t x, y;
    int64_t width, height;
    ClipRect clip;

    bool hidden() const { return clip.left >= clip.right || clip.top >= clip.bottom; }
};

// The image pixels of the face box (left, top)..(right, bottom), right and bottom
// exclusive, that lie in the surface's clip.
ClipRect visible_box(const Surface& s, int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    return { int(std::clamp<int64_t>(s.x + left, s.clip.left, s.clip.right)),
        int(std::clamp<int64_t>(s.y + top, s.clip.top, s.clip.bottom)),
        int(std::clamp<int64_t>(s.x + right, s.clip.left, s.clip.right)),
        int(std::clamp<int64_t>(s.y + bottom, s.clip.top, s.clip.bottom)) };
}

uint8_t* pixel_at(ImageRecord* image, int x, int y)
{
    return image->pixels + (int64_t(y) * image->width + x) * 4;
}

void fill_box(const Surface& s, int64_t left, int64_t top, int64_t right, int64_t bottom,
    const uint8_t rgb[3])
{
    ClipRect box = visible_box(s, left, top, right, bottom);
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            uint8_t* p = pixel_at(s.image, x, y);
            std::memcpy(p, rgb, 3);
            p[3] = 0;
        }
}

// Puts [picture] on the surface with its top-left corner at face point ([x], [y]),
// scaled to [w] x [h] by nearest pixel, over what is there by its transparency.
void blit(const Surface& s, const ImageRecord* picture, int64_t x, int64_t y, int64_t w, int64_t h)
{
    if (w < 1 || h < 1)
        return;
    ClipRect box = visible_box(s, x, y, x + w, y + h);
    for (int ty = box.top; ty < box.bottom; ++ty) {
        int64_t row = (ty - s.y - y) * picture->height / h;
        const uint8_t* source_row = picture->pixels + row * picture->width * 4;
        for (int tx = box.left; tx < box.right; ++tx) {
            const uint8_t* p = source_row + (tx - s.x - x) * picture->width / w * 4;
            unsigned a = 255 - p[3];
            if (a == 0)
                continue;
            uint8_t* t = pixel_at(s.image, tx, ty);
            for (int c = 0; c < 3; ++c)
                t[c] = uint8_t((t[c] * (255 - a) + p[c] * a + 127) / 255);
            t[3] = uint8_t((t[3] * (255 - a) + 127) / 255);
        }
    }
}

void free_image(ImageRecord* image)
{
    if (image) {
        memory_free(image->pixels);
        memory_free(image);
    }
}

const Value* field(const Value& object, std::string_view name)
{
    return object.type == TypeId::Object ? context_find(object.context, name) : nullptr;
}

const Value* field_of(const Value& object, std::string_view name, TypeId type)
{
    const Value* value = field(object, name);
    return value && value->type == type ? value : nullptr;
}

bool pair_field(const Value& object, std::string_view name, int64_t& x, int64_t& y)
{
    const Value* pair = field_of(object, name, TypeId::Pair);
    if (!pair)
        return false;
    x = std::clamp(pair->pair.x, -COORDINATE_LIMIT, COORDINATE_LIMIT);
    y = std::clamp(pair->pair.y, -COORDINATE_LIMIT, COORDINATE_LIMIT);
    return true;
}

// A word!, get-word! or lit-word! (only a word! with [word_only]) or set-word! (with
// [set_words]) names a value to use in an effect block.
bool is_value_word(const Value& item, bool word_only, bool set_words = false)
{
    switch (item.type) {
    case TypeId::Word:
        return true;
    case TypeId::GetWord:
    case TypeId::LitWord:
        return !word_only;
    case TypeId::SetWord:
        return !word_only && set_words;
    default:
        return false;
    }
}

// The tuple [item] is or, as a word, holds; null otherwise.
const Value* colour_item(const Value& item, bool word_only)
{
    if (item.type == TypeId::Tuple)
        return &item;
    if (is_value_word(item, word_only))
        if (const Value* value = lookup_word(item); value && value->type == TypeId::Tuple)
            return value;
    return nullptr;
}

// The face-level settings an effect block holds.
struct FaceEffects {
    bool fit = false, tile = false, emboss = false;
    bool gradient = false;
    int64_t dx = 0, dy = 1;
    uint8_t first[3] = {}, second[3] = {};
    bool arrow = false;
    uint8_t arrow_rgb[3] = {};
    double arrow_size = 0.7;
    int64_t arrow_angle = 0;
    Value draw {}; // the draw block, or none
};

enum class EffectWord { Fit, Tile, TileView, Colorize, Gradient, Emboss, Arrow, Draw, Rotate };

const Keywords<9>& effect_words()
{
    static const Keywords<9> words({ "fit", "tile", "tile-view", "colorize", "gradient", "emboss",
        "arrow", "draw", "rotate" });
    return words;
}

// gradient [direction] colour colour: a colour missing at the end of the block counts
// as black; any other item where a colour should be switches the gradient off.
size_t scan_gradient(const Value* items, size_t count, size_t at, FaceEffects& effects)
{
    effects.gradient = true;
    effects.dx = 0;
    effects.dy = 1;
    if (at < count && items[at].type == TypeId::Pair) {
        effects.dx = items[at].pair.x;
        effects.dy = items[at].pair.y;
        ++at;
    }
    uint8_t* colours[2] = { effects.first, effects.second };
    for (uint8_t* colour : colours) {
        std::memset(colour, 0, 3);
        if (at >= count)
            continue;
        const Value* tuple = colour_item(items[at], false);
        if (!tuple) {
            effects.gradient = false;
            return at;
        }
        std::memcpy(colour, tuple->tuple, 3);
        ++at;
    }
    return at;
}

// arrow [colour] [size] [rotate angle]
size_t scan_arrow(const Value* items, size_t count, size_t at, FaceEffects& effects)
{
    effects.arrow = true;
    std::memset(effects.arrow_rgb, 0, 3);
    effects.arrow_size = 0.7;
    effects.arrow_angle = 0;
    if (at < count)
        if (const Value* tuple = colour_item(items[at], true)) {
            std::memcpy(effects.arrow_rgb, tuple->tuple, 3);
            ++at;
        }
    if (at < count && (items[at].type == TypeId::Integer || items[at].type == TypeId::Decimal)) {
        double size
            = items[at].type == TypeId::Integer ? double(items[at].integer) : items[at].decimal;
        effects.arrow_size = size > 1 ? size / 100 : size;
        ++at;
    }
    int64_t angle = 0;
    if (at + 1 < count && effect_words().find(items[at]) == int(EffectWord::Rotate)
        && number_argument(items[at + 1], angle)) {
        effects.arrow_angle = angle;
        at += 2;
    }
    return at;
}

// draw followed by a block, or by a word whose value is one.
bool draw_block_at(const Value& item, Value& block)
{
    const Value* value = &item;
    if (is_value_word(item, false, true))
        value = lookup_word(item);
    if (!value || value->type != TypeId::Block)
        return false;
    block = *value;
    return true;
}

FaceEffects scan_effects(const Value* effect)
{
    FaceEffects effects;
    if (effect && effect->type == TypeId::Object) {
        if (const Value* draw = field_of(*effect, "draw", TypeId::Block))
            effects.draw = *draw;
        return effects;
    }
    if (!effect || effect->type != TypeId::Block)
        return effects;
    // The items are copied: a word looked up below may run no code, but nothing here
    // should hold a pointer into a series another part may grow.
    const Series* series = effect->series;
    std::vector<Value> items(series->cells + std::clamp(effect->index, 0, series->length),
        series->cells + series->length);
    size_t count = items.size();
    for (size_t at = 0; at < count;) {
        int word = effect_words().find(items[at++]);
        if (word < 0)
            continue;
        switch (EffectWord(word)) {
        case EffectWord::Fit:
            effects.fit = true;
            break;
        case EffectWord::Tile:
        case EffectWord::TileView:
            effects.tile = true;
            break;
        case EffectWord::Colorize:
            at = std::min(at + 1, count);
            break;
        case EffectWord::Gradient:
            at = scan_gradient(items.data(), count, at, effects);
            break;
        case EffectWord::Emboss:
            effects.emboss = true;
            break;
        case EffectWord::Arrow:
            at = scan_arrow(items.data(), count, at, effects);
            break;
        case EffectWord::Draw:
            if (effects.draw.type == TypeId::None && at < count)
                draw_block_at(items[at], effects.draw);
            break;
        case EffectWord::Rotate:
            break;
        }
    }
    return effects;
}

void paint_gradient(const Surface& s, const FaceEffects& effects)
{
    LinearGradient gradient(
        s.width, s.height, effects.dx, effects.dy, effects.first, effects.second);
    ClipRect box = visible_box(s, 0, 0, s.width, s.height);
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            uint8_t* p = pixel_at(s.image, x, y);
            gradient.colour_at(x - s.x, y - s.y, p);
            p[3] = 0;
        }
}

// The arrow: a fixed outline scaled to the face and turned by the angle, filled and
// outlined with a one-pixel pen of its colour.
void paint_arrow(const Surface& s, const FaceEffects& effects)
{
    static const double outline[7][2] = { { -0.2, 0.9 }, { 0.2, 0.9 }, { 0.2, -0.15 },
        { 0.5, -0.15 }, { 0, -0.9 }, { -0.5, -0.15 }, { -0.2, -0.15 } };
    double scale = double(std::min(s.width, s.height)) * effects.arrow_size * 0.5;
    double angle = double(effects.arrow_angle) * M_PI / 180;
    double cosine = std::cos(angle), sine = std::sin(angle);
    PointF points[7];
    double min_x = 1e300, min_y = 1e300, max_x = -1e300, max_y = -1e300;
    for (int i = 0; i < 7; ++i) {
        double px = outline[i][0] * scale, py = outline[i][1] * scale;
        // Whole pixel positions, as the screen has them; +0.5 puts them on pixel centres.
        points[i].x = double(s.x) + std::round(double(s.width) / 2 + px * cosine - py * sine) + 0.5;
        points[i].y
            = double(s.y) + std::round(double(s.height) / 2 + px * sine + py * cosine) + 0.5;
        min_x = std::min(min_x, points[i].x);
        max_x = std::max(max_x, points[i].x);
        min_y = std::min(min_y, points[i].y);
        max_y = std::max(max_y, points[i].y);
    }
    DrawClip saved = draw_clip;
    draw_clip = { true, s.clip.left, s.clip.top, s.clip.right - 1, s.clip.bottom - 1 };
    CoverageMask mask = make_coverage_mask(s.image, min_x, min_y, max_x, max_y, 1);
    accumulate_polygon(mask, points, 7);
    for (int i = 0; i < 7; ++i)
        stroke_segment(mask, LineCap::Butt, points[i], points[(i + 1) % 7], 1);
    composite_mask(mask, s.image, effects.arrow_rgb);
    draw_clip = saved;
}

// The draw commands run over a face-sized copy of what lies under the face, so their
// anti-aliased edges blend with it as they would straight on the screen; the part of the
// copy inside the clip is then put back.
void paint_draw(const Surface& s, const Value& commands)
{
    if (s.height < 1 || s.width < 1 || s.width > DRAW_LAYER_PIXELS_MAX / s.height)
        return;
    ImageRecord* layer = image_try_new(s.width, s.height);
    if (!layer)
        return;
    ClipRect box = visible_box(s, 0, 0, s.width, s.height);
    auto each_visible_row = [&](auto copy) {
        for (int y = box.top; y < box.bottom; ++y)
            copy(pixel_at(s.image, box.left, y),
                layer->pixels + ((y - s.y) * s.width + (box.left - s.x)) * 4,
                size_t(box.right - box.left) * 4);
    };
    each_visible_row(
        [](uint8_t* screen, uint8_t* copy, size_t n) { std::memcpy(copy, screen, n); });
    draw_block(layer, commands);
    each_visible_row(
        [](uint8_t* screen, uint8_t* copy, size_t n) { std::memcpy(screen, copy, n); });
    free_image(layer);
}

// The edge is one line of its colour, one pixel in from the face's border, whatever its
// size says.
void paint_edge(const Surface& s, const Value* edge)
{
    if (!edge || edge->type != TypeId::Object)
        return;
    int64_t x = 0, y = 0;
    if (!pair_field(*edge, "size", x, y) || (x <= 0 && y <= 0))
        return;
    uint8_t rgb[3] = { 110, 120, 130 };
    if (const Value* colour = field_of(*edge, "color", TypeId::Tuple))
        std::memcpy(rgb, colour->tuple, 3);
    int64_t right = s.width - 1, bottom = s.height - 1;
    if (right <= 1 || bottom <= 1)
        return;
    fill_box(s, 1, 1, right, 2, rgb);
    fill_box(s, 1, bottom - 1, right, bottom, rgb);
    fill_box(s, 1, 1, 2, bottom, rgb);
    fill_box(s, right - 1, 1, right, bottom, rgb);
}

void paint_image(
    const Surface& s, const Value& picture, const Value* effect, const FaceEffects& effects)
{
    ImageRecord* embossed = nullptr;
    Value source = picture;
    if (effects.emboss && (embossed = copy_image_record(picture.image))) {
        emboss_image(embossed);
        source = make_image_of(embossed);
    }
    Value effect_block = effect && effect->type == TypeId::Block ? *effect : make_none();
    ImageRecord* effected = apply_image_effects(source, effect_block);
    const ImageRecord* shown = effected ? effected : source.image;
    int64_t crop_x = 0, crop_y = 0;
    if (find_crop_offset(effect_block, crop_x, crop_y)) {
        crop_x = std::clamp(crop_x, -COORDINATE_LIMIT, COORDINATE_LIMIT);
        crop_y = std::clamp(crop_y, -COORDINATE_LIMIT, COORDINATE_LIMIT);
        blit(s, shown, -crop_x, -crop_y, shown->width, shown->height);
    } else if (!effects.tile) {
        if (effects.fit)
            blit(s, shown, 0, 0, s.width, s.height);
        else
            blit(s, shown, 0, 0, shown->width, shown->height);
    } else {
        // Only the tiles that meet the clip are put down.
        ClipRect box = visible_box(s, 0, 0, s.width, s.height);
        if (box.left >= box.right || box.top >= box.bottom) {
            free_image(effected);
            free_image(embossed);
            return;
        }
        int64_t w = shown->width, h = shown->height;
        for (int64_t ty = (box.top - s.y) / h * h; ty + s.y < box.bottom; ty += h)
            for (int64_t tx = (box.left - s.x) / w * w; tx + s.x < box.right; tx += w)
                blit(s, shown, tx, ty, w, h);
    }
    free_image(effected);
    free_image(embossed);
}

// The text a face shows: strings from their position, none as nothing, anything else
// formed and cut.
std::string face_text(const Value& face)
{
    const Value* text = field(face, "text");
    if (!text || text->type == TypeId::None || text->type == TypeId::Unset)
        return {};
    if (is_any_string(*text)) {
        const Series* series = text->series;
        int32_t from = std::clamp(text->index, 0, series->length);
        return std::string(series->chars + from, size_t(series->length - from));
    }
    std::string formed = form_to_text(*text);
    return formed.substr(0, FORMED_TEXT_MAX);
}

// How a face lays out its text.
struct TextLook {
    int64_t origin_x = 0, origin_y = 0, margin_x = 0, margin_y = 0;
    int64_t tabs = 40;
    bool wrap = false;
    uint8_t rgb[3] = {};
    uint8_t shadow_rgb[3] = {};
    int align = 0; // left, center, right
    int valign = 0; // top, middle, bottom
    bool shadow = false;
    int64_t shadow_x = 0, shadow_y = 0;
};

bool is_word_named(const Value* value, const char* name)
{
    return value && is_keyword(*value, name);
}

TextLook text_look(const Value& face)
{
    TextLook look;
    if (const Value* para = field_of(face, "para", TypeId::Object)) {
        look.origin_x = look.origin_y = look.margin_x = look.margin_y = 2;
        pair_field(*para, "origin", look.origin_x, look.origin_y);
        pair_field(*para, "margin", look.margin_x, look.margin_y);
        const Value* tabs = field_of(*para, "tabs", TypeId::Integer);
        if (tabs && tabs->integer > 0)
            look.tabs = std::min(tabs->integer, COORDINATE_LIMIT);
        const Value* wrap = field_of(*para, "wrap?", TypeId::Logic);
        look.wrap = wrap ? wrap->logic != 0 : true;
    }
    if (const Value* font = field_of(face, "font", TypeId::Object)) {
        if (const Value* colour = field_of(*font, "color", TypeId::Tuple))
            std::memcpy(look.rgb, colour->tuple, 3);
        const Value* align = field(*font, "align");
        look.align = is_word_named(align, "center") ? 1 : is_word_named(align, "right") ? 2 : 0;
        const Value* valign = field(*font, "valign");
        look.valign = is_word_named(valign, "middle") ? 1 : is_word_named(valign, "bottom") ? 2 : 0;
        if (pair_field(*font, "shadow", look.shadow_x, look.shadow_y))
            look.shadow = look.shadow_x != 0 || look.shadow_y != 0;
    }
    for (int c = 0; c < 3; ++c)
        look.shadow_rgb[c] = look.rgb[c] >> 2;
    return look;
}

// One paragraph with its tabs turned into spaces up to the next tab stop.
std::string expand_tabs(
    std::string_view paragraph, const TextStyle& style, int64_t tabs, int64_t space)
{
    std::string out;
    int64_t width = 0;
    for (char c : paragraph) {
        if (c != '\t') {
            out += c;
            width += char_advance(uint8_t(c), style);
            continue;
        }
        int64_t stop = (width / tabs + 1) * tabs;
        while (width < stop) {
            out += ' ';
            width += space;
        }
    }
    return out;
}

// Breaks a paragraph into lines no wider than [available]: after the last space that
// fits, else before the character that does not, else after one character. The spaces
// at a break belong to no line.
void wrap_paragraph(std::string_view text, const TextStyle& style, int64_t available,
    std::vector<std::string>& lines)
{
    if (text.empty()) {
        lines.emplace_back();
        return;
    }
    int tracking = text_tracking(style);
    size_t start = 0;
    while (start < text.size()) {
        size_t last_space = std::string_view::npos;
        int64_t width = 0;
        size_t end = text.size(), next = text.size();
        for (size_t i = start; i < text.size(); ++i) {
            int64_t advance = char_advance(uint8_t(text[i]), style);
            width += i == start ? advance : std::max<int64_t>(0, advance + tracking);
            if (width > available) {
                if (last_space != std::string_view::npos && last_space > start)
                    end = last_space, next = last_space + 1;
                else if (i > start)
                    end = next = i;
                else
                    end = next = i + 1;
                break;
            }
            if (text[i] == ' ')
                last_space = i;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = next;
        while (start < text.size() && text[start] == ' ')
            ++start;
    }
}

std::vector<std::string> text_lines(std::string_view text, const TextStyle& style,
    const TextLook& look, int64_t available, int64_t space)
{
    std::vector<std::string> lines;
    size_t from = 0;
    while (true) {
        size_t feed = text.find('\n', from);
        std::string_view paragraph
            = text.substr(from, feed == std::string_view::npos ? text.npos : feed - from);
        std::string expanded = expand_tabs(paragraph, style, look.tabs, space);
        if (look.wrap)
            wrap_paragraph(expanded, style, available, lines);
        else
            lines.push_back(std::move(expanded));
        if (feed == std::string_view::npos)
            return lines;
        from = feed + 1;
    }
}

int to_int(int64_t n)
{
    return int(std::clamp<int64_t>(n, INT32_MIN / 2, INT32_MAX / 2));
}

// The lines of [face]'s text in a face [width] wide, as painted.
std::vector<std::string> face_lines(
    const Value& face, const std::string& text, const TextLook& look, int64_t width)
{
    TextStyle style = face_text_style(face);
    int64_t available = std::max<int64_t>(width - look.origin_x - look.margin_x, 8);
    int64_t space = text_width(style, " ");
    if (space < 1)
        space = 4;
    return text_lines(text, style, look, available, space);
}

void paint_text(const Surface& s, const Value& face, const std::string& text)
{
    TextLook look = text_look(face);
    TextStyle style = face_text_style(face);
    FaceFont font = make_face_font(face);
    int64_t line_height = std::max(font_metrics(font).line_height, 6);
    int64_t available = std::max<int64_t>(s.width - look.origin_x - look.margin_x, 8);
    std::vector<std::string> lines = face_lines(face, text, look, s.width);
    int64_t total = line_height * int64_t(lines.size());
    int64_t y = look.origin_y;
    if (look.valign == 1)
        y = std::max(
            look.origin_y, look.origin_y + (s.height - look.origin_y - look.margin_y - total) / 2);
    else if (look.valign == 2)
        y = std::max(look.origin_y, s.height - look.margin_y - total);
    for (const std::string& line : lines) {
        int64_t top = s.y + y;
        y += line_height;
        // Lines well outside the clip, shadow included, are not drawn at all.
        int64_t reach = line_height + (look.shadow ? std::abs(look.shadow_y) : 0);
        if (top - reach >= s.clip.bottom || top + 2 * reach <= s.clip.top)
            continue;
        int64_t width = text_width(style, line);
        int64_t x = look.origin_x;
        if (look.align == 1)
            x = look.origin_x + (available - width) / 2;
        else if (look.align == 2)
            x = look.origin_x + available - width;
        if (look.shadow)
            draw_text(*s.image, font, line, to_int(s.x + x + look.shadow_x),
                to_int(top + look.shadow_y), look.shadow_rgb, s.clip);
        draw_text(*s.image, font, line, to_int(s.x + x), to_int(top), look.rgb, s.clip);
    }
}

std::string molded_field(const Value& face, std::string_view name)
{
    const Value* value = field_of(face, name, TypeId::Pair);
    return value ? form_to_text(*value, MoldMode::Mold) : "?";
}

std::string string_field(const Value& face, std::string_view name)
{
    const Value* value = field_of(face, name, TypeId::String);
    return value ? form_to_text(*value) : "?";
}

void paint_layers(const Value& face, FaceKind kind, const Surface& s);

// One entry of a pane, painted at its offset and clipped to its size.
void paint_child(const Surface& parent, const Value& parent_face, const Value& entry)
{
    if (entry.type != TypeId::Object)
        return;
    if (view_debug()) {
        const Value* pane = field(entry, "pane");
        std::printf("[child-draw] depth=%d text=%s pane=%d size=%s off=%s\n", paint_depth,
            string_field(entry, "text").c_str(), pane ? type_number(pane->type) : 0,
            molded_field(entry, "size").c_str(), molded_field(entry, "offset").c_str());
        std::fflush(stdout);
    }
    if (const Value* visible = field_of(entry, "visible?", TypeId::Logic);
        visible && !visible->logic)
        return;
    int64_t x = 0, y = 0, width = 0, height = 0;
    pair_field(entry, "offset", x, y);
    if (!pair_field(entry, "size", width, height) || width <= 0 || height <= 0)
        return;
    int64_t parent_width = 0, parent_height = 0;
    if (pair_field(parent_face, "size", parent_width, parent_height)
        && (x >= parent_width || y >= parent_height))
        return;
    call_redraw_feel(entry);
    Surface child { parent.image, parent.x + x, parent.y + y, width, height, {} };
    child.clip = visible_box(parent, x, y, x + width, y + height);
    if (child.hidden())
        return;
    ++paint_depth;
    paint_layers(entry, FaceKind::Canvas, child);
    --paint_depth;
}

void paint_pane_function(const Surface& s, const Value& face, const Value& function)
{
    for (int index = 1; index <= PANE_FUNCTION_CALLS_MAX; ++index) {
        Value args[2] = { face, make_integer(index) };
        Value result;
        bool ok = call_view_function(result, function, args, 2);
        if (view_debug()) {
            std::printf("[pane-draw] id=%d ok=%d type=%d text=%s size=%s off=%s\n", index, ok,
                type_number(result.type), string_field(result, "text").c_str(),
                molded_field(result, "size").c_str(), molded_field(result, "offset").c_str());
            std::fflush(stdout);
        }
        if (!ok || result.type != TypeId::Object)
            return;
        paint_child(s, face, result);
    }
}

void paint_panes(const Surface& s, const Value& face)
{
    if (paint_depth + 1 >= PANE_DEPTH_LIMIT)
        return;
    const Value* pane = field(face, "pane");
    if (!pane)
        return;
    if (pane->type == TypeId::Object) {
        Value entry = *pane;
        paint_child(s, face, entry);
    } else if (pane->type == TypeId::Block) {
        // Read afresh at each step: a feel or pane function run on the way may change the
        // block.
        Value block = *pane;
        for (int32_t i = std::max(block.index, 0); i < block.series->length; ++i) {
            Value entry = block.series->cells[i];
            paint_child(s, face, entry);
        }
    } else if (pane->type == TypeId::Function || pane->type == TypeId::Native) {
        Value function = *pane;
        paint_pane_function(s, face, function);
    }
}

void paint_layers(const Value& face, FaceKind kind, const Surface& s)
{
    const Value* effect = field(face, "effect");
    FaceEffects effects = scan_effects(effect);
    if (const Value* colour = field_of(face, "color", TypeId::Tuple))
        fill_box(s, 0, 0, s.width, s.height, colour->tuple);
    if (effects.gradient)
        paint_gradient(s, effects);
    if (effects.arrow)
        paint_arrow(s, effects);
    if (effects.draw.type == TypeId::Block)
        paint_draw(s, effects.draw);
    paint_edge(s, field(face, "edge"));
    if (const Value* picture = field_of(face, "image", TypeId::Image); picture && picture->image)
        paint_image(s, *picture, effect, effects);
    if (kind == FaceKind::Canvas) {
        std::string text = face_text(face);
        if (!text.empty())
            paint_text(s, face, text);
    }
    paint_panes(s, face);
}

// A window's gradient: `gradient`, an optional direction (which a window ignores: its
// background runs top to bottom), then two colours.
bool backdrop_gradient(const Value* effect, uint8_t first[3], uint8_t second[3])
{
    if (!effect || effect->type != TypeId::Block)
        return false;
    const Series* series = effect->series;
    std::vector<Value> items(series->cells + std::clamp(effect->index, 0, series->length),
        series->cells + series->length);
    for (size_t at = 0; at < items.size(); ++at) {
        if (effect_words().find(items[at]) != int(EffectWord::Gradient))
            continue;
        size_t next = at + 1;
        if (next < items.size() && items[next].type == TypeId::Pair)
            ++next;
        const Value* one = next < items.size() ? colour_item(items[next], false) : nullptr;
        const Value* two = next + 1 < items.size() ? colour_item(items[next + 1], false) : nullptr;
        if (!one || !two)
            return false;
        std::memcpy(first, one->tuple, 3);
        std::memcpy(second, two->tuple, 3);
        return true;
    }
    return false;
}

} // namespace

int64_t face_text_height(const Value& face, int64_t width)
{
    TextLook look = text_look(face);
    std::string text = face_text(face);
    int64_t line_height = std::max(font_metrics(make_face_font(face)).line_height, 6);
    int64_t lines = text.empty() ? 0 : int64_t(face_lines(face, text, look, width).size());
    return look.origin_y + lines * line_height + look.margin_y;
}

void call_redraw_feel(const Value& face)
{
    const Value* feel = field_of(face, "feel", TypeId::Object);
    const Value* redraw = feel ? field(*feel, "redraw") : nullptr;
    if (!redraw || redraw->type != TypeId::Function)
        return;
    Value args[3] = { face, make_word(TypeId::Word, "draw"), make_integer(0) };
    Value ignored;
    call_view_function(ignored, *redraw, args, 3);
}

void paint_face(const Value& face, FaceKind kind, ImageRecord& target)
{
    Surface s { &target, 0, 0, target.width, target.height, { 0, 0, target.width, target.height } };
    int saved_depth = paint_depth;
    paint_depth = 0;
    paint_layers(face, kind, s);
    paint_depth = saved_depth;
}

void paint_parent_background(
    const Value& window_face, ImageRecord& target, int top, int parent_height)
{
    Surface s { &target, 0, 0, target.width, target.height, { 0, 0, target.width, target.height } };
    uint8_t first[3], second[3];
    if (backdrop_gradient(field(window_face, "effect"), first, second)) {
        int64_t divisor = std::max(parent_height - 1, 1);
        for (int r = 0; r < target.height; ++r) {
            int64_t u = std::clamp<int64_t>((int64_t(top) + r) * 255 / divisor, 0, 255);
            uint8_t rgb[3];
            for (int c = 0; c < 3; ++c)
                rgb[c] = uint8_t((first[c] * (255 - u) + second[c] * u) / 255);
            fill_box(s, 0, r, s.width, r + 1, rgb);
        }
        return;
    }
    const Value* colour = field_of(window_face, "color", TypeId::Tuple);
    fill_box(s, 0, 0, s.width, s.height, colour ? colour->tuple : WINDOW_GREY);
}

} // namespace kelpo
