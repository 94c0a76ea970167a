// graphics/face_image.cpp: a face and its panes painted into an image.
//
// The layers go down in a fixed order on a transparent image of the face's size: colour,
// gradient, image (with its pixel effects), draw commands, edge, text in the bitmap font,
// then each pane face rendered the same way and blended in at its offset. Fields of an
// unexpected type count as absent; a layer that cannot get its memory is left out.

#include "graphics/face_image.h"

#include "core/context.h"
#include "core/memory.h"
#include "core/series.h"
#include "graphics/bitmap_font.h"
#include "graphics/draw_dialect.h"
#include "graphics/image_effects.h"
#include "graphics/image_ops.h"
#include "graphics/keywords.h"
#include "text/script_files.h"

#include <algorithm>
#include <cstring>

namespace kelpo {

namespace {

// Faces nested this deep render as nothing.
constexpr int FACE_DEPTH_MAX = 9;

const Value* field(const Value& object, const char* name)
{
    if (object.type != TypeId::Object)
        return nullptr;
    return context_find(object.context, name);
}

bool field_is(const Value* value, TypeId type)
{
    return value && value->type == type;
}

// A word's value, looked up; any other value itself.
const Value& resolved(const Value& item)
{
    if (is_word(item))
        if (const Value* value = lookup_word(item))
            return *value;
    return item;
}

// The index of the first item after the word [name] in [effect], or -1.
int32_t after_word(const Value& effect, const char* name)
{
    if (effect.type != TypeId::Block)
        return -1;
    const Series* series = effect.series;
    for (int32_t i = std::max(effect.index, 0); i < series->length; ++i)
        if (is_keyword(series->cells[i], name))
            return i + 1;
    return -1;
}

void paint_colour(ImageRecord* image, const uint8_t rgb[3])
{
    size_t pixels = size_t(image->width) * size_t(image->height);
    for (size_t p = 0; p < pixels; ++p) {
        std::memcpy(image->pixels + p * 4, rgb, 3);
        image->pixels[p * 4 + 3] = 0;
    }
}

// gradient [direction] colour colour: drawn only when the block reaches the second
// colour. The gradient is opaque, as the face's colour is: a face showing a gradient
// shows it, whether or not it also has a colour.
void paint_gradient(ImageRecord* image, const Value& effect)
{
    int32_t at = after_word(effect, "gradient");
    if (at < 0)
        return;
    const Series* series = effect.series;
    int64_t dx = 0, dy = 1;
    if (at < series->length && series->cells[at].type == TypeId::Pair) {
        dx = series->cells[at].pair.x;
        dy = series->cells[at].pair.y;
        ++at;
    }
    if (at + 1 >= series->length)
        return;
    uint8_t colours[2][3] = {};
    for (int c = 0; c < 2; ++c) {
        const Value& colour = resolved(series->cells[at + c]);
        if (colour.type == TypeId::Tuple)
            std::memcpy(colours[c], colour.tuple, 3);
    }
    fill_gradient(image, dx, dy, colours[0], colours[1]);
    image_set_transparency(image, 0);
}

void paint_image(ImageRecord* result, const Value& picture, const Value& effect)
{
    if (picture.type != TypeId::Image || !picture.image)
        return;
    const ImageRecord* source = picture.image;
    ImageRecord* effected = apply_image_effects(picture, effect);
    if (effected)
        source = effected;
    ImageRecord* scratch = image_try_new(result->width, result->height);
    if (scratch) {
        image_set_transparency(scratch, 255);
        int64_t x = 0, y = 0;
        if (find_crop_offset(effect, x, y))
            blend_image(scratch, source, -x, -y, source->width, source->height);
        else if (after_word(effect, "fit") >= 0 || after_word(effect, "aspect") >= 0)
            blend_image(scratch, source, 0, 0, result->width, result->height);
        else
            blend_image(scratch, source, 0, 0, source->width, source->height);
        blend_image(result, scratch, 0, 0, result->width, result->height);
        memory_free(scratch->pixels);
        memory_free(scratch);
    }
    if (effected) {
        memory_free(effected->pixels);
        memory_free(effected);
    }
}

void paint_draw(ImageRecord* image, const Value* effect)
{
    if (!effect)
        return;
    if (effect->type == TypeId::Object) {
        const Value* commands = field(*effect, "draw");
        if (field_is(commands, TypeId::Block))
            draw_block(image, *commands);
        return;
    }
    if (effect->type != TypeId::Block)
        return;
    const Series* series = effect->series;
    for (int32_t i = std::max(effect->index, 0); i + 1 < series->length; ++i) {
        if (!is_keyword(series->cells[i], "draw"))
            continue;
        const Value& commands = resolved(series->cells[i + 1]);
        if (commands.type == TypeId::Block) {
            draw_block(image, commands);
            return;
        }
    }
    // Without a draw block the effect block itself is run, so the words the draw dialect
    // knows (gradient, emboss, flood) act on the image.
    draw_block(image, *effect);
}

void paint_edge(ImageRecord* image, const Value* edge)
{
    const Value* colour = field_is(edge, TypeId::Object) ? field(*edge, "color") : nullptr;
    const Value* size = field_is(edge, TypeId::Object) ? field(*edge, "size") : nullptr;
    if (!field_is(colour, TypeId::Tuple) || !field_is(size, TypeId::Pair))
        return;
    if (size->pair.x <= 0 && size->pair.y <= 0)
        return;
    const Value* effect = field(*edge, "effect");
    const Value* picture = field(*edge, "image");
    if (!field_is(effect, TypeId::Word) && !field_is(picture, TypeId::Image))
        return;
    const uint8_t* rgb = colour->tuple;
    int64_t right = image->width - 1, bottom = image->height - 1;
    fill_row_clipped(image, 0, 0, right, rgb);
    fill_row_clipped(image, bottom, 0, right, rgb);
    for (int64_t y = 0; y <= bottom; ++y) {
        set_pixel_clipped(image, 0, y, rgb);
        set_pixel_clipped(image, right, y, rgb);
    }
}

void paint_text(ImageRecord* image, const Value* text, const Value* font)
{
    if (!field_is(text, TypeId::String) && !field_is(text, TypeId::Block))
        return;
    uint8_t rgb[3] = { 0, 0, 0 };
    int64_t k = 1;
    if (field_is(font, TypeId::Object)) {
        const Value* colour = field(*font, "color");
        if (field_is(colour, TypeId::Tuple))
            std::memcpy(rgb, colour->tuple, 3);
        const Value* size = field(*font, "size");
        int64_t points = 0;
        if (size && number_argument(*size, points))
            k = points < 5 ? 1 : std::min<int64_t>((points + 4) / 9, 8);
    }
    int64_t width = image->width, height = image->height;
    int64_t y = std::max<int64_t>(0, (height - 8 * k) / 2);
    auto line = [&](const Value& item) {
        std::string line_text = text_of(item);
        int64_t x = std::max<int64_t>(0, (width - 6 * k * int64_t(line_text.size())) / 2);
        draw_bitmap_text(image, x, y, line_text, int(k), rgb);
    };
    if (text->type == TypeId::String) {
        line(*text);
        return;
    }
    const Series* series = text->series;
    for (int32_t i = std::max(text->index, 0); i < series->length; ++i, y += 9 * k)
        if (series->cells[i].type == TypeId::String)
            line(series->cells[i]);
}

Value render(const Value& face, int depth);

void paint_pane(ImageRecord* image, const Value& pane, int depth)
{
    Value rendered = render(pane, depth + 1);
    if (rendered.type != TypeId::Image)
        return;
    const Value* offset = field(pane, "offset");
    int64_t x = field_is(offset, TypeId::Pair) ? offset->pair.x : 0;
    int64_t y = field_is(offset, TypeId::Pair) ? offset->pair.y : 0;
    blend_image(image, rendered.image, x, y, rendered.image->width, rendered.image->height);
    // The pane's image was made here and nothing else holds it.
    memory_free(rendered.image->pixels);
    memory_free(rendered.image);
}

void paint_panes(ImageRecord* image, const Value* pane, int depth)
{
    if (field_is(pane, TypeId::Object)) {
        paint_pane(image, *pane, depth);
        return;
    }
    if (!field_is(pane, TypeId::Block))
        return;
    // A pane face's own rendering may not change this block, but copy the cells anyway:
    // nothing here should hold a pointer into a series while other code runs.
    const Series* series = pane->series;
    for (int32_t i = std::max(pane->index, 0); i < series->length; ++i) {
        Value entry = series->cells[i];
        if (entry.type == TypeId::Object)
            paint_pane(image, entry, depth);
    }
}

Value render(const Value& face, int depth)
{
    if (depth >= FACE_DEPTH_MAX || face.type != TypeId::Object)
        return make_none();
    const Value* size = field(face, "size");
    const Value* picture = field(face, "image");
    int64_t width = 1, height = 1;
    if (field_is(size, TypeId::Pair)) {
        width = size->pair.x;
        height = size->pair.y;
        bool has_image = field_is(picture, TypeId::Image) && picture->image;
        if (width < 1)
            width = has_image ? picture->image->width : 1;
        if (height < 1)
            height = has_image ? picture->image->height : 1;
    }
    ImageRecord* image = image_try_new(width, height);
    if (!image)
        return make_none();
    image_set_transparency(image, 255);
    const Value* colour = field(face, "color");
    if (field_is(colour, TypeId::Tuple))
        paint_colour(image, colour->tuple);
    const Value* effect = field(face, "effect");
    Value effect_block = field_is(effect, TypeId::Block) ? *effect : make_none();
    paint_gradient(image, effect_block);
    if (picture)
        paint_image(image, *picture, effect_block);
    paint_draw(image, effect);
    paint_edge(image, field(face, "edge"));
    paint_text(image, field(face, "text"), field(face, "font"));
    paint_panes(image, field(face, "pane"), depth);
    return make_image_of(image);
}

} // namespace

Value render_face_to_image(const Value& face)
{
    return render(face, 0);
}

} // namespace kelpo
