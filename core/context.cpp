// core/context.cpp: slots in two parallel arrays, searched newest first.
//
// Small contexts (frames, most objects) are scanned backwards comparing folded symbol
// pointers. Once a context passes INDEX_THRESHOLD slots it gets an open-addressing
// index from folded symbol to newest slot, so the global context is never scanned.
// Bound words also carry the slot they were bound to (Value::index) as a hint that
// is checked before use: it is ignored once a context holds a shadowed name.

#include "core/context.h"

#include "core/common_words.h"
#include "core/errors.h"
#include "core/memory.h"
#include "core/series.h"
#include "core/series_table.h"

#include <cstring>

namespace kelpo {

using detail::chain_cache;
using detail::structure_epoch;

// chain_cache is zero-initialised, so its entries carry epoch 0. Starting the epoch at 1 keeps
// those empty entries from ever matching.
uint64_t detail::structure_epoch = 1;
detail::ChainCacheEntry detail::chain_cache[detail::CHAIN_CACHE_SIZE];

void context_structure_changed()
{
    ++structure_epoch;
}

// The collections counted when a new context last moved the epoch.
static uint64_t collections_seen = 0;

void context_made()
{
    // A new context has an address no cached search was keyed by, unless a collection
    // freed a context there since: only then can an old entry be mistaken for it.
    uint64_t collections = memory_collection_count();
    if (collections != collections_seen) {
        collections_seen = collections;
        ++structure_epoch;
    }
}

constexpr int32_t CONTEXT_INITIAL_CAPACITY = 16;
constexpr int32_t INDEX_THRESHOLD = 24;
// Nesting depth at which bind gives up with stack-overflow rather than recursing further.
constexpr int BIND_DEPTH_LIMIT = 10000;

struct IndexEntry {
    const Symbol* key; // folded name, or null for an empty entry
    int32_t slot;
};

struct ContextIndex {
    uint32_t mask; // entries - 1; entries is a power of two
    int32_t used;
    // Trailing array declared with one entry. index_new allocates room for entries - 1 more right
    // after the header.
    IndexEntry entries[1];
};

static ContextIndex* index_new(uint32_t entries)
{
    // For 64 entries this is the header plus 63 more IndexEntry records.
    size_t bytes = sizeof(ContextIndex) + sizeof(IndexEntry) * (entries - 1);
    auto* index = static_cast<ContextIndex*>(memory_alloc(bytes));
    index->mask = entries - 1;
    index->used = 0;
    return index;
}

// Records [slot] as the newest slot for [key]. The caller keeps the load below 1/2.
static void index_put(ContextIndex* index, const Symbol* key, int32_t slot)
{
    // Linear probing: step to the next entry, wrapping through the mask, until an empty entry or
    // this key is found. The load kept below 1/2 guarantees an empty entry exists.
    uint32_t i = key->hash & index->mask;
    while (index->entries[i].key && index->entries[i].key != key)
        i = (i + 1) & index->mask;
    // used counts distinct keys only. Putting a key again replaces its slot, so the newest slot
    // wins without using up space.
    if (!index->entries[i].key)
        ++index->used;
    index->entries[i] = { key, slot };
}

static int32_t index_get(const ContextIndex* index, const Symbol* key)
{
    uint32_t i = key->hash & index->mask;
    while (const Symbol* k = index->entries[i].key) {
        if (k == key)
            return index->entries[i].slot;
        i = (i + 1) & index->mask;
    }
    return -1;
}

static void index_rebuild(Context* context)
{
    // The table is at least 64 entries, doubled until it exceeds count * 2 + 2. Count 25 needs 52,
    // so it stays 64; count 40 needs 82, so it becomes 128.
    uint32_t entries = 64;
    while (entries < uint32_t(context->count) * 2 + 2)
        entries *= 2;
    context->index = index_new(entries);
    // Slots are put in increasing order, so for a repeated name the later slot overwrites the
    // earlier one and the index keeps the newest.
    for (int32_t i = 0; i < context->count; ++i)
        index_put(context->index, context->names[i]->folded, i);
}

Context* context_new(Context* parent)
{
    context_made();
    auto* context = memory_new_record<Context>();
    context->capacity = CONTEXT_INITIAL_CAPACITY;
    context->names
        = static_cast<Symbol**>(memory_alloc(sizeof(Symbol*) * CONTEXT_INITIAL_CAPACITY));
    context->values = static_cast<Value*>(memory_alloc(sizeof(Value) * CONTEXT_INITIAL_CAPACITY));
    context->parent = parent;
    return context;
}

static void context_grow(Context* context)
{
    // Refuses to double past SERIES_MAX_LENGTH, so capacity never leaves the int32 range.
    if (int64_t(context->capacity) * 2 > SERIES_MAX_LENGTH)
        error_raise("no-memory", "context too large");
    int32_t capacity = context->capacity * 2;
    auto* names = static_cast<Symbol**>(memory_alloc(sizeof(Symbol*) * capacity));
    auto* values = static_cast<Value*>(memory_alloc(sizeof(Value) * capacity));
    std::memcpy(names, context->names, sizeof(Symbol*) * context->count);
    std::memcpy(values, context->values, sizeof(Value) * context->count);
    context->names = names;
    context->values = values;
    context->capacity = capacity;
}

int32_t context_append(Context* context, Symbol* name, const Value& value)
{
    // Bumped on every append, because a new slot can change the answer of any cached chain search
    // passing through this context.
    ++structure_epoch;
    // Checked before the slot is added. Example: re-appending "a" at slot 7 while slot 2 already
    // holds "a" would leave a word hinted at slot 2 still passing the name check while reading the
    // older value. has_shadowed disables such hints.
    if (context_find_index(context, name) >= 0)
        context->has_shadowed = 1;
    if (context->count == context->capacity)
        context_grow(context);
    int32_t slot = context->count++;
    context->names[slot] = name;
    context->values[slot] = value;
    if (context->index) {
        // Rebuilds when one more key would fill half the table. With 64 entries and 32 used, 33 *
        // 2 = 66 > 64. The rebuild already sees the new slot, since count was incremented above.
        if (uint32_t(context->index->used + 1) * 2 > context->index->mask + 1)
            index_rebuild(context);
        else
            index_put(context->index, name->folded, slot);
    } else if (context->count > INDEX_THRESHOLD) {
        index_rebuild(context);
    }
    return slot;
}

int32_t context_append(Context* context, std::string_view name, const Value& value)
{
    return context_append(context, intern_symbol(name), value);
}

int32_t context_find_index(const Context* context, const Symbol* name)
{
    if (!context)
        return -1;
    // Lookups compare the folded symbol, so names that differ only in ASCII case find the same
    // slot.
    const Symbol* key = name->folded;
    if (context->index)
        return index_get(context->index, key);
    // Scans newest to oldest, so a shadowing slot is found before the one it hides.
    for (int32_t i = context->count - 1; i >= 0; --i)
        if (context->names[i]->folded == key)
            return i;
    return -1;
}

Value* context_find(Context* context, const Symbol* name)
{
    int32_t slot = context_find_index(context, name);
    return slot < 0 ? nullptr : &context->values[slot];
}

Value* context_find(Context* context, std::string_view name)
{
    return context_find(context, intern_symbol(name));
}

Value* context_set(Context* context, Symbol* name, const Value& value)
{
    int32_t slot = context_find_index(context, name);
    if (slot < 0)
        slot = context_append(context, name, value);
    else
        context->values[slot] = value;
    return &context->values[slot];
}

Value* context_set(Context* context, std::string_view name, const Value& value)
{
    return context_set(context, intern_symbol(name), value);
}

Value* context_chain_find(Context* context, const Symbol* name)
{
    for (; context; context = context->parent)
        if (Value* cell = context_find(context, name))
            return cell;
    return nullptr;
}

Value* detail::context_chain_find_missed(
    Context* context, const Symbol* name, ChainCacheEntry& entry)
{
    const Symbol* key = name->folded;
    Value* cell = context_chain_find(context, name);
    // Only hits are remembered. A name found nowhere is searched again on every call.
    if (cell)
        entry = { context, key, cell, structure_epoch };
    return cell;
}

void context_truncate(Context* context, int32_t count)
{
    // A negative count, or one that would not shrink the context, does nothing.
    if (count < 0 || count >= context->count)
        return;
    ++structure_epoch;
    std::memset(context->values + count, 0, sizeof(Value) * (context->count - count));
    context->count = count;
    // The index is rebuilt from the remaining slots so it never points at a cut slot; has_shadowed
    // stays as it was.
    if (context->index)
        index_rebuild(context);
}

void word_bind(Value& word, Context* context)
{
    word.word.binding = context;
    // A missing name stores -1. The hint then fails and lookups fall back to the chain search from
    // this context.
    word.index = context_find_index(context, word.word.symbol);
}

void assign_set_word(const Value& word, const Value& value)
{
    Symbol* name = word.word.symbol;
    // A bound set-word never writes into a parent of its binding. It either overwrites in the
    // binding or appends there.
    if (Context* binding = word.word.binding) {
        if (Value* cell = word_hinted_slot(word))
            *cell = value;
        else
            context_set(binding, name, value);
        return;
    }
    // An unbound set-word writes into the first slot found through the current chain, or adds the
    // name to the global context.
    if (Value* cell = context_chain_find_cached(current_context, name))
        *cell = value;
    else
        context_append(global_context, name, value);
}

void assign_word(const Value& word, const Value& value)
{
    // Unlike assign_set_word, lookup_word searches the binding's parents too, so an existing slot
    // there is overwritten.
    if (Value* cell = lookup_word(word)) {
        *cell = value;
        return;
    }
    Context* binding = word.word.binding;
    context_append(binding ? binding : global_context, word.word.symbol, value);
}

namespace {

struct Binder {
    Context* context;
    BindMode mode;
    int depth = 0; // series being walked
    // Series walked already: a block shared many times, or holding itself, is bound once.
    SeriesTable done;

    void bind_series(const Series* series)
    {
        // A series add reports as already seen is skipped. This stops a block that holds itself
        // from recursing forever.
        if (!done.add(series))
            return;
        if (depth >= BIND_DEPTH_LIMIT)
            error_raise("stack-overflow", "bind");
        ++depth;
        for (int32_t i = 0; i < series->length; ++i)
            bind_cell(series->cells[i]);
        --depth;
    }

    void bind_cell(Value& cell)
    {
        switch (cell.type) {
        case TypeId::Word:
        case TypeId::SetWord:
        case TypeId::GetWord:
            if (mode == BindMode::Force) {
                // Force binds even a name the context lacks, so the word resolves through this
                // context's parents.
                word_bind(cell, context);
            } else {
                // In KnownOnly mode a word whose name is missing keeps whatever binding it already
                // had.
                int32_t slot = context_find_index(context, cell.word.symbol);
                if (slot >= 0) {
                    cell.word.binding = context;
                    cell.index = slot;
                }
            }
            break;
        default:
            // Only block-like values with a series are entered; other values are left untouched.
            if (is_block_type(cell.type) && cell.series)
                bind_series(cell.series);
            break;
        }
    }
};

} // namespace

void bind_block(const Value& block, Context* context, BindMode mode)
{
    // A non-block value, a null series or a null context makes the call a silent no-op.
    if (!is_block_type(block.type) || !block.series || !context)
        return;
    // Each call starts with an empty table, so a shared series is bound once per call but again on
    // a later call.
    Binder binder { context, mode, 0, {} };
    binder.bind_series(block.series);
}

bool context_is_port(Context* context)
{
    const Value* flag = context ? context_find(context, words::port_flag) : nullptr;
    // Only an exact logic! true marks a port; any other truthy value in __port does not.
    return flag && flag->type == TypeId::Logic && flag->logic != 0;
}

bool value_is_port(const Value& value)
{
    return value.type == TypeId::Object && context_is_port(value.context);
}

} // namespace kelpo
