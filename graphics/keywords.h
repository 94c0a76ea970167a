// graphics/keywords.h: the word tables of the graphics dialects.
// Owns: Keywords, a fixed list of names matched against words by their folded symbols,
// so a dialect dispatches with pointer compares and no string compares.
// Uses: core/symbol.h, core/value.h.
#pragma once

#include "core/symbol.h"
#include "core/value.h"

#include <array>
#include <string>

namespace kelpo {

template <size_t N> class Keywords {
public:
    // [names] in lower case, in the order of the caller's enum.
    explicit Keywords(const std::array<const char*, N>& names)
    {
        for (size_t i = 0; i < N; ++i)
            folded_[i] = intern_symbol(names[i])->folded;
    }

    // The index of the keyword [value] names ignoring case, or -1 when it is no word! of
    // the table.
    int find(const Value& value) const
    {
        if (value.type != TypeId::Word)
            return -1;
        return find_symbol(value.word.symbol);
    }

    // As find, for any of the word types.
    int find_any_word(const Value& value) const
    {
        if (!is_word(value))
            return -1;
        return find_symbol(value.word.symbol);
    }

private:
    int find_symbol(const Symbol* symbol) const
    {
        const Symbol* folded = symbol->folded;
        for (size_t i = 0; i < N; ++i)
            if (folded_[i] == folded)
                return int(i);
        return -1;
    }

    std::array<Symbol*, N> folded_;
};

// True when [value] is a word! naming [name] (lower case) ignoring case.
inline bool is_keyword(const Value& value, const char* name)
{
    return value.type == TypeId::Word && value.word.symbol->folded == intern_symbol(name)->folded;
}

} // namespace kelpo
