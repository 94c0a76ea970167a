// core/common_words.cpp: the common word records as constant data, hashed at compile time
// with the symbol table's own hash so the table adopts them as they are.

#include "core/common_words.h"

#include "core/ascii.h"

namespace kelpo {

namespace {

constexpr std::string_view common_word_texts[] = {
#define KELPO_COMMON_WORD_TEXT(name, text) text,
    KELPO_COMMON_WORDS(KELPO_COMMON_WORD_TEXT)
#undef KELPO_COMMON_WORD_TEXT
};

constexpr bool texts_are_lower_case()
{
    for (std::string_view text : common_word_texts)
        for (char c : text)
            if (ascii_lower(c) != c)
                return false;
    return true;
}

constexpr bool texts_are_distinct()
{
    for (size_t i = 0; i < std::size(common_word_texts); ++i)
        for (size_t j = i + 1; j < std::size(common_word_texts); ++j)
            if (common_word_texts[i] == common_word_texts[j])
                return false;
    return true;
}

static_assert(texts_are_lower_case(), "a common word must be its own folded twin");
static_assert(texts_are_distinct(), "a common word is listed twice");

} // namespace

constinit Symbol common_word_symbols[COMMON_WORD_COUNT] = {
#define KELPO_COMMON_WORD_RECORD(name, text)                                                       \
    { text, uint32_t(std::string_view(text).size()), symbol_hash(text),                            \
        &common_word_symbols[common_word_index::name], common_word_index::name, 0 },
    KELPO_COMMON_WORDS(KELPO_COMMON_WORD_RECORD)
#undef KELPO_COMMON_WORD_RECORD
};

} // namespace kelpo
