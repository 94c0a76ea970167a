// core/context.h: contexts (objects, function frames, system, the global context),
// word lookup, the two assignment rules, and block binding.
// Owns: Context records and their hash index. The global and current context pointers
// are fields of the interpreter record (core/state.h).
// Uses: core/symbol.h, core/series.h, core/value.h, core/errors.h, core/state.h.
#pragma once

#include "core/state.h"
#include "core/symbol.h"
#include "core/value.h"

#include <cstdint>
#include <string_view>

namespace kelpo {

struct ContextIndex;

// A growable table of (name, value) slots. Slots are only appended; a later slot with
// the same name (ASCII case ignored) shadows an earlier one. Function frames are the
// only contexts whose count is ever reset.
struct Context {
    int32_t count; // slots in use
    int32_t capacity; // slots allocated, >= 16
    Symbol** names; // capacity entries; names[i] as it was written
    Value* values; // capacity cells, parallel to names
    Context* parent; // enclosing context for chain lookups, or null
    ContextIndex* index; // null while small; else maps folded name -> newest slot
    uint8_t has_shadowed; // 1 once a name was appended twice: slot hints are unsafe
    uint8_t spare[7];
};

// Names for the record's two context fields, kept because nearly every file uses them;
// a use compiles to the same direct access as the field.
// The context created first at start-up; no parent.
inline Context*& global_context = interp.global_context;
// Where unbound words resolve; the global context at top level, a frame inside a call.
inline Context*& current_context = interp.current_context;

// A new empty context with room for 16 slots under [parent] (may be null).
Context* context_new(Context* parent);

// Appends a slot without looking for an existing one; returns its index.
int32_t context_append(Context* context, Symbol* name, const Value& value);
int32_t context_append(Context* context, std::string_view name, const Value& value);

// Index of the newest slot named [name] (case ignored), or -1. Null context: -1.
int32_t context_find_index(const Context* context, const Symbol* name);

// The value cell of the newest slot named [name], or null.
Value* context_find(Context* context, const Symbol* name);
Value* context_find(Context* context, std::string_view name);

// Ports are objects, not a datatype of their own: an object whose context carries
// `__port` set to true is a port.
bool context_is_port(Context* context);
bool value_is_port(const Value& value);

// Overwrites the newest slot named [name], or appends one; returns the slot's cell.
Value* context_set(Context* context, Symbol* name, const Value& value);
Value* context_set(Context* context, std::string_view name, const Value& value);

// context_find in [context], then in each parent in turn.
Value* context_chain_find(Context* context, const Symbol* name);

namespace detail {
// Every change that can move a chain search's answer bumps the epoch; cache entries
// from an older epoch are ignored.
extern uint64_t structure_epoch;

struct ChainCacheEntry {
    const Context* context;
    const Symbol* name; // folded
    Value* cell;
    uint64_t epoch;
};
constexpr size_t CHAIN_CACHE_SIZE = 1024;
extern ChainCacheEntry chain_cache[CHAIN_CACHE_SIZE];

inline ChainCacheEntry& chain_cache_entry(const Context* context, const Symbol* key)
{
    uintptr_t mix = reinterpret_cast<uintptr_t>(context) ^ (reinterpret_cast<uintptr_t>(key) >> 3);
    return chain_cache[(mix ^ (mix >> 11)) & (CHAIN_CACHE_SIZE - 1)];
}

// The search, remembered in [entry].
Value* context_chain_find_missed(Context* context, const Symbol* name, ChainCacheEntry& entry);
} // namespace detail

// The same answer through a cache of recent chain searches. The cache holds slot
// addresses and is dropped whenever any context gains or loses a slot or a context is
// made, which are the only changes that move a chain search's answer. The name's own
// last answer is tried first, then a table of recent ones: every unbound word and every
// test for an operator comes here.
inline Value* context_chain_find_cached(Context* context, const Symbol* name)
{
    Symbol* key = name->folded;
    if (key->found_epoch == detail::structure_epoch
        && key->found_from == ~reinterpret_cast<uintptr_t>(context))
        return reinterpret_cast<Value*>(~key->found_cell);
    detail::ChainCacheEntry& entry = detail::chain_cache_entry(context, key);
    Value* cell
        = entry.epoch == detail::structure_epoch && entry.context == context && entry.name == key
        ? entry.cell
        : detail::context_chain_find_missed(context, name, entry);
    if (cell) {
        key->found_from = ~reinterpret_cast<uintptr_t>(context);
        key->found_cell = ~reinterpret_cast<uintptr_t>(cell);
        key->found_epoch = detail::structure_epoch;
    }
    return cell;
}

// Code that builds a context's slots by hand (not through context_append) calls this,
// so cached chain searches are not trusted past the change.
void context_structure_changed();

// A context was just made (its slots filled by hand or not): keeps cached searches from
// being taken for it.
void context_made();

// Cuts a frame back to [count] slots after a call.
void context_truncate(Context* context, int32_t count);

// Points [word] at [context], remembering the slot so lookups skip the search.
void word_bind(Value& word, Context* context);
inline void word_unbind(Value& word)
{
    word.word.binding = nullptr;
    word.index = -1;
}

// The slot a bound word names in its binding, when its hint is still good; else null.
inline Value* word_hinted_slot(const Value& word)
{
    const Context* context = word.word.binding;
    int32_t slot = word.index;
    if (slot < 0 || slot >= context->count || context->has_shadowed)
        return nullptr;
    if (context->names[slot]->folded != word.word.symbol->folded)
        return nullptr;
    return &context->values[slot];
}

// lookup_word without the hint: the chain search.
inline Value* lookup_word_searched(const Value& word)
{
    return context_chain_find_cached(
        word.word.binding ? word.word.binding : current_context, word.word.symbol);
}

// The cell a word refers to: a chain search from its binding, or from the current
// context when unbound. Null when no context in the chain has the name. Inline, since
// nearly every evaluation step looks up a word whose hint holds.
inline Value* lookup_word(const Value& word)
{
    if (word.word.binding)
        if (Value* cell = word_hinted_slot(word))
            return cell;
    return lookup_word_searched(word);
}

// Set-word rule: a bound word writes into its binding context only (overwriting or
// appending); an unbound one overwrites the slot found through the current chain,
// or appends to the global context.
void assign_set_word(const Value& word, const Value& value);

// The rule of `set` and of natives that assign: a bound word overwrites the slot found
// through its binding's chain, else appends to the binding; an unbound word overwrites
// through the current chain, else appends to the global context.
void assign_word(const Value& word, const Value& value);

enum class BindMode {
    KnownOnly, // bind only words the context itself has
    Force, // bind every word, so missing names resolve through the context's parents
};

// Binds the word!, set-word! and get-word! elements of a block-like value, from the
// head of its series and into nested blocks, parens and paths. Lit-words and
// refinements stay as they are.
void bind_block(const Value& block, Context* context, BindMode mode);

} // namespace kelpo
