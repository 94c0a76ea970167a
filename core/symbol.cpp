// core/symbol.cpp: open-addressing hash table of symbols, keyed by the exact text.
// Interning the lower-case twin first means every symbol's `folded` pointer is set
// before it is published, and folded twins are their own twins.

#include "core/symbol.h"

#include "core/common_words.h"
#include "core/memory.h"

#include <cstring>
#include <string>
#include <vector>

namespace kelpo {

namespace {

struct SymbolTable {
    std::vector<Symbol*> slots; // power-of-two size, null for empty
    int count = 0;
};

void place(SymbolTable& t, Symbol* symbol)
{
    size_t mask = t.slots.size() - 1;
    size_t i = symbol->hash & mask;
    while (t.slots[i])
        i = (i + 1) & mask;
    t.slots[i] = symbol;
}

// Made on first use, holding the common words before anything else is interned: no
// start-up step can be skipped, in the interpreter, the unit tests or a fuzz harness.
SymbolTable& table()
{
    static SymbolTable* instance = [] {
        auto* t = new SymbolTable { std::vector<Symbol*>(1024, nullptr), 0 };
        static_assert(COMMON_WORD_COUNT * 2 <= 1024, "the common words fit the first table");
        for (Symbol& symbol : common_word_symbols)
            place(*t, &symbol);
        t->count = COMMON_WORD_COUNT;
        return t;
    }();
    return *instance;
}

void grow(SymbolTable& t)
{
    std::vector<Symbol*> old = std::move(t.slots);
    t.slots.assign(old.size() * 2, nullptr);
    for (Symbol* symbol : old)
        if (symbol)
            place(t, symbol);
}

Symbol* insert(SymbolTable& t, std::string_view name, uint32_t hash, size_t slot, Symbol* folded)
{
    auto* symbol = memory_new_record<Symbol>();
    char* text = static_cast<char*>(memory_alloc_atomic(name.size() + 1));
    std::memcpy(text, name.data(), name.size());
    text[name.size()] = 0;
    symbol->text = text;
    symbol->length = uint32_t(name.size());
    symbol->hash = hash;
    symbol->folded = folded ? folded : symbol;
    symbol->id = t.count++;
    t.slots[slot] = symbol;
    return symbol;
}

bool has_upper(std::string_view name)
{
    for (char c : name)
        if (ascii_lower(c) != c)
            return true;
    return false;
}

} // namespace

Symbol* intern_symbol(std::string_view name)
{
    SymbolTable& t = table();
    uint32_t hash = symbol_hash(name);
    size_t mask = t.slots.size() - 1;
    size_t i = hash & mask;
    while (Symbol* symbol = t.slots[i]) {
        if (symbol->hash == hash && symbol->view() == name)
            return symbol;
        i = (i + 1) & mask;
    }
    Symbol* folded = nullptr;
    if (has_upper(name)) {
        std::string lower(name);
        for (char& c : lower)
            c = ascii_lower(c);
        folded = intern_symbol(lower);
    }
    // Interning the twin may have grown the table: probe again for the empty slot.
    if (size_t(t.count + 1) * 2 > t.slots.size())
        grow(t);
    mask = t.slots.size() - 1;
    i = hash & mask;
    while (t.slots[i])
        i = (i + 1) & mask;
    return insert(t, name, hash, i, folded);
}

int symbol_count()
{
    return table().count;
}

bool text_equal_folded(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ascii_lower(a[i]) != ascii_lower(b[i]))
            return false;
    return true;
}

} // namespace kelpo
