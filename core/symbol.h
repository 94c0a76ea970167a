// core/symbol.h: the symbol table (every word name, interned once, never freed).
// Owns: Symbol records and the hash table that finds them. Names compare exactly;
// each symbol knows its ASCII lower-case twin, so case-blind lookups compare pointers.
// Uses: core/memory.h, core/ascii.h.
#pragma once

#include "core/ascii.h"

#include <cstdint>
#include <string_view>

namespace kelpo {

struct Symbol {
    const char* text; // NUL-terminated, case preserved
    uint32_t length; // bytes in text
    uint32_t hash; // hash of the exact text
    Symbol* folded; // the symbol of the ASCII lower-case text; itself when already lower
    int32_t id; // position in the table, in interning order
    int32_t bind_mark; // on a folded symbol: 1 while a bind of that name walks a block
    // On a folded symbol: the last chain search for the name (core/context.h), valid
    // while the search epoch is the one recorded. The context and cell are kept
    // inverted, so the collector does not take them for references: a name must not
    // keep a context it was last found in alive.
    uintptr_t found_from = 0;
    uintptr_t found_cell = 0;
    uint64_t found_epoch = 0;

    std::string_view view() const { return { text, length }; }
};

// FNV-1a of [text]: the table's hash, usable at compile time.
constexpr uint32_t symbol_hash(std::string_view text)
{
    uint32_t h = 2166136261u;
    for (char c : text) {
        h ^= uint8_t(c);
        h *= 16777619u;
    }
    return h;
}

// The symbol for [name], exact and case-sensitive; interned on first use. The common
// words (core/common_words.h) are in the table from the start.
Symbol* intern_symbol(std::string_view name);

// True when [a] and [b] name the same word ignoring ASCII letter case.
inline bool symbol_same_name(const Symbol* a, const Symbol* b)
{
    return a->folded == b->folded;
}

// Number of symbols interned so far.
int symbol_count();

// True when [a] and [b] are equal ignoring ASCII letter case.
bool text_equal_folded(std::string_view a, std::string_view b);

} // namespace kelpo
