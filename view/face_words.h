// view/face_words.h: the words the window layer reads and writes in faces, events and
// system/view, interned once, and the readers that treat a field of the wrong type as
// absent.
// Owns: KELPO_FACE_WORDS and the face_words:: symbols.
// Uses: core/.
#pragma once

#include "core/context.h"
#include "core/symbol.h"
#include "core/value.h"

#include <string>

namespace kelpo {

#define KELPO_FACE_WORDS(X)                                                                        \
    X(offset, "offset")                                                                            \
    X(size, "size")                                                                                \
    X(text, "text")                                                                                \
    X(data, "data")                                                                                \
    X(state, "state")                                                                              \
    X(color, "color")                                                                              \
    X(effect, "effect")                                                                            \
    X(font, "font")                                                                                \
    X(edge, "edge")                                                                                \
    X(para, "para")                                                                                \
    X(pane, "pane")                                                                                \
    X(feel, "feel")                                                                                \
    X(action, "action")                                                                            \
    X(rate, "rate")                                                                                \
    X(style, "style")                                                                              \
    X(options, "options")                                                                          \
    X(keycode, "keycode")                                                                          \
    X(related, "related")                                                                          \
    X(visible_q, "visible?")                                                                       \
    X(parent_face, "parent-face")                                                                  \
    X(engage, "engage")                                                                            \
    X(detect, "detect")                                                                            \
    X(pop_detect, "pop-detect")                                                                    \
    X(view, "view")                                                                                \
    X(screen_face, "screen-face")                                                                  \
    X(focal_face, "focal-face")                                                                    \
    X(screen_gob, "screen-gob")                                                                    \
    X(screen_size, "screen-size")                                                                  \
    X(screen_offset, "screen-offset")                                                              \
    X(ctx_text, "ctx-text")                                                                        \
    X(edit, "edit")                                                                                \
    X(resize, "resize")                                                                            \
    X(type, "type")                                                                                \
    X(time, "time")                                                                                \
    X(key, "key")                                                                                  \
    X(face, "face")                                                                                \
    X(window, "window")                                                                            \
    X(value, "value")                                                                              \
    X(shift, "shift")                                                                              \
    X(control, "control")                                                                          \
    X(alt, "alt")                                                                                  \
    X(double_click, "double-click")                                                                \
    X(down, "down")                                                                                \
    X(up, "up")                                                                                    \
    X(over, "over")                                                                                \
    X(away, "away")                                                                                \
    X(alt_down, "alt-down")                                                                        \
    X(alt_up, "alt-up")                                                                            \
    X(alt_action, "alt-action")                                                                    \
    X(close, "close")

namespace face_words {
#define KELPO_FACE_WORD_DECLARE(field, name) extern Symbol* field;
KELPO_FACE_WORDS(KELPO_FACE_WORD_DECLARE)
#undef KELPO_FACE_WORD_DECLARE
} // namespace face_words

// Interns the face words; once, at start-up.
void face_words_init();

// The cell of [name] in [object] when it is an object! holding that word, else null.
Value* face_field(const Value& object, Symbol* name);

// The field when it has [type], else null.
const Value* face_field_of(const Value& object, Symbol* name, TypeId type);

// A pair field as two ints, or the defaults when the field is not a pair.
void face_pair(const Value& face, Symbol* name, int fallback_x, int fallback_y, int& x, int& y);

// A text field as the window layer shows it: a string-like value's characters from its
// position, none or unset as "", anything else formed.
std::string face_text_of(const Value& face);

// The style word's text, or "" when the face has no word there.
std::string face_style(const Value& face);

// Two values name the same face: the same object context.
inline bool same_face(const Value& a, const Value& b)
{
    return a.type == TypeId::Object && b.type == TypeId::Object && a.context == b.context;
}

} // namespace kelpo
