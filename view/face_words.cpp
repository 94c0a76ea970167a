// view/face_words.cpp: the face words and their readers.

#include "view/face_words.h"

#include "text/mold.h"

#include <algorithm>

namespace kelpo {

namespace face_words {
// Each face word's symbol pointer stays null until face_words_init interns it, so no face word may
// be read before that call.
#define KELPO_FACE_WORD_DEFINE(field, name) Symbol* field = nullptr;
KELPO_FACE_WORDS(KELPO_FACE_WORD_DEFINE)
#undef KELPO_FACE_WORD_DEFINE
} // namespace face_words

void face_words_init()
{
// The same word list is expanded a second time, and each pointer gets the interned symbol of its
// text.
#define KELPO_FACE_WORD_INTERN(field, name) face_words::field = intern_symbol(name);
    KELPO_FACE_WORDS(KELPO_FACE_WORD_INTERN)
#undef KELPO_FACE_WORD_INTERN
}

Value* face_field(const Value& object, Symbol* name)
{
    // Anything but an object with a context reads as having no fields, so callers need not check
    // the type first: a block, none or unset all give null.
    if (object.type != TypeId::Object || !object.context)
        return nullptr;
    return context_find(object.context, name);
}

const Value* face_field_of(const Value& object, Symbol* name, TypeId type)
{
    const Value* cell = face_field(object, name);
    // A field that is present but holds another type reads the same as a missing one.
    return cell && cell->type == type ? cell : nullptr;
}

void face_pair(const Value& face, Symbol* name, int fallback_x, int fallback_y, int& x, int& y)
{
    x = fallback_x;
    y = fallback_y;
    if (const Value* pair = face_field_of(face, name, TypeId::Pair)) {
        // The int64 coordinates are clamped to ±1000000 before narrowing to int. For example, a
        // pair of 5000000x-7 gives x = 1000000 and y = -7.
        x = int(std::clamp<int64_t>(pair->pair.x, -1000000, 1000000));
        y = int(std::clamp<int64_t>(pair->pair.y, -1000000, 1000000));
    }
}

std::string face_text_of(const Value& face)
{
    const Value* text = face_field(face, face_words::text);
    if (!text || is_none(*text) || is_unset(*text))
        return {};
    if (is_any_string(*text)) {
        const Series* series = text->series;
        // A position past the tail gives an empty string instead of reading beyond the characters.
        int32_t from = std::min(text->index, series->length);
        return std::string(series->chars + from, size_t(series->length - from));
    }
    // Numbers, blocks and other values are formed as text.
    return form_to_text(*text);
}

std::string face_style(const Value& face)
{
    const Value* style = face_field(face, face_words::style);
    // A style that is not a word, such as none or a string, gives "".
    if (!style || !is_word(*style))
        return {};
    return std::string(style->word.symbol->view());
}

} // namespace kelpo
