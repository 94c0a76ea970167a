// view/control_face.cpp: what the controls read from their faces.

#include "view/control_face.h"

#include "core/context.h"
#include "core/series.h"
#include "text/mold.h"

#include <algorithm>
#include <cstring>

namespace kelpo {

namespace {

// The longest caption a formed value gives.
constexpr size_t FORMED_CAPTION_MAX = 511;

// Types whose characters are taken as they stand rather than formed.
bool is_caption_string(TypeId type)
{
    return type == TypeId::String || type == TypeId::File || type == TypeId::Url
        || type == TypeId::Email || type == TypeId::Issue || type == TypeId::Tag;
}

} // namespace

// Nested fields are read the same way, e.g. `font` then its `color`, so a non-object anywhere
// gives null.
const Value* face_field(const Value& object, const char* name)
{
    if (object.type != TypeId::Object)
        return nullptr;
    return context_find(object.context, name);
}

// Only the first three bytes of the tuple are copied; any further bytes are ignored.
Colour tuple_colour(const Value* field, Colour fallback)
{
    if (!field || field->type != TypeId::Tuple)
        return fallback;
    Colour colour {};
    std::memcpy(colour.rgb, field->tuple, 3);
    return colour;
}

Colour face_colour(const Value& face, Colour fallback)
{
    return tuple_colour(face_field(face, "color"), fallback);
}

bool chosen_face_colour(const Value& face, Colour& colour)
{
    constexpr Colour inherited { { 0, 0, 0 } };
    Colour found = face_colour(face, inherited);
    // A `color` of exactly 0.0.0 and a missing one cannot be told apart here: both answer false
    // and leave [colour] untouched.
    if (found == inherited)
        return false;
    colour = found;
    return true;
}

Colour font_colour(const Value& face, Colour fallback)
{
    const Value* font = face_field(face, "font");
    // A `font` that is not an object gives null from face_field, so the fallback is used.
    return font ? tuple_colour(face_field(*font, "color"), fallback) : fallback;
}

bool edge_colour(const Value& face, Colour& colour)
{
    const Value* edge = face_field(face, "edge");
    const Value* field = edge ? face_field(*edge, "color") : nullptr;
    if (!field || field->type != TypeId::Tuple)
        return false;
    // The field is already known to be a tuple, so the incoming colour passed as fallback is never
    // the result.
    colour = tuple_colour(field, colour);
    return true;
}

std::string face_text(const Value& face)
{
    const Value* text = face_field(face, "text");
    if (!text || text->type == TypeId::None || text->type == TypeId::Unset)
        return {};
    if (is_caption_string(text->type)) {
        const Series* series = text->series;
        // The position is clamped, so an index past the tail yields "" and a negative one counts
        // from the head.
        int32_t from = std::clamp(text->index, 0, series->length);
        return std::string(series_text(series) + from, size_t(series->length - from));
    }
    std::string formed = form_to_text(*text);
    // A formed value of 600 characters is cut to its first 511.
    if (formed.size() > FORMED_CAPTION_MAX)
        formed.resize(FORMED_CAPTION_MAX);
    return formed;
}

void face_size(const Value& face, int& width, int& height)
{
    const Value* size = face_field(face, "size");
    if (!size || size->type != TypeId::Pair)
        return;
    // Each side is clamped to 1..65536: a size of 0x-5 gives 1x1. Without a pair size, [width] and
    // [height] keep the caller's values.
    width = int(std::clamp<int64_t>(size->pair.x, 1, 1 << 16));
    height = int(std::clamp<int64_t>(size->pair.y, 1, 1 << 16));
}

} // namespace kelpo
