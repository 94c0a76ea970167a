// natives/loop_support.cpp: the round cap, branch evaluation and loop contexts.
//
// A loop binds its words in the body in place (no copy, so entering a loop costs one
// walk of the body and running it costs nothing extra) and records every cell it
// rebinds with the binding that cell had. When the loop ends, however it ends, the
// cells still bound to its context get their old bindings back, newest loop first.
// Loops nest strictly, so an outer activation of the same body finds its own bindings
// again when an inner one returns.

#include "natives/loop_support.h"

#include "core/memory.h"
#include "core/series.h"
#include "core/stack_guard.h"
#include "core/state.h"
#include "eval/eval.h"

#include <algorithm>
#include <cstdlib>

namespace kelpo {

namespace {

constexpr int BIND_DEPTH_LIMIT = 10000;
// Up to this many words a loop context needs no hash index (core/context.cpp starts
// one beyond 24 slots), so it can be laid out here in one piece.
constexpr int LOOP_CONTEXT_SMALL = 24;

int64_t read_loop_cap()
{
    const char* text = std::getenv("K2_LOOP_LIMIT");
    if (!text)
        return 0;
    char* end = nullptr;
    long long cap = std::strtoll(text, &end, 10);
    return end == text ? 0 : int64_t(cap);
}

bool is_bindable_word(TypeId type)
{
    return type == TypeId::Word || type == TypeId::SetWord || type == TypeId::GetWord;
}

// A context under the current one holding [names], all unset. Loops are entered
// often (an inner loop once per round of the outer one), so a context with few words
// is one allocation sized to them rather than the usual record with room for 16 slots;
// it grows like any other context if a bind adds to it.
Context* loop_context_new(Symbol* const* names, int count)
{
    if (count > LOOP_CONTEXT_SMALL) {
        Context* context = context_new(current_context);
        for (int i = 0; i < count; ++i)
            context_append(context, names[i], make_unset());
        return context;
    }
    int32_t capacity = std::max(count, 1);
    size_t bytes
        = sizeof(Context) + sizeof(Value) * size_t(capacity) + sizeof(Symbol*) * size_t(capacity);
    auto* block = static_cast<uint8_t*>(memory_alloc(bytes));
    auto* context = reinterpret_cast<Context*>(block);
    context->values = reinterpret_cast<Value*>(block + sizeof(Context));
    context->names
        = reinterpret_cast<Symbol**>(block + sizeof(Context) + sizeof(Value) * size_t(capacity));
    context->capacity = capacity;
    context->parent = current_context;
    Value unset = make_unset();
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < i; ++j)
            if (symbol_same_name(names[i], names[j]))
                context->has_shadowed = 1;
        context->names[i] = names[i];
        context->values[i] = unset;
    }
    context->count = count;
    context_made();
    return context;
}

} // namespace

int64_t loop_cap()
{
    if (!interp.loop_cap_known) {
        interp.loop_cap = read_loop_cap();
        interp.loop_cap_known = true;
    }
    return interp.loop_cap;
}

LoopScope::LoopScope(Symbol* const* names, int count, const Value& body)
    : context_(loop_context_new(names, count))
    , saved_context_(current_context)
    , body_(body)
{
    if (is_block_type(body.type) && body.series) {
        try {
            bind_series(body.series, 0);
        } catch (...) {
            restore_bindings();
            throw;
        }
    }
    current_context = context_;
}

LoopScope::~LoopScope()
{
    restore_bindings();
    current_context = saved_context_;
}

void LoopScope::restore_bindings()
{
    for (size_t i = rebound_.size(); i-- > 0;) {
        const Rebound& entry = rebound_.data()[i];
        if (entry.position >= entry.series->length)
            continue;
        Value& cell = entry.series->cells[entry.position];
        if (is_bindable_word(cell.type) && cell.word.binding == context_) {
            cell.word.binding = entry.binding;
            cell.index = entry.slot_hint;
        }
    }
}

bool LoopScope::first_visit(const Series* series)
{
    constexpr size_t LINEAR_LIMIT = 32;
    if (seen_set_)
        return seen_set_->insert(series).second;
    for (const Series* s : seen_)
        if (s == series)
            return false;
    seen_.push_back(series);
    if (seen_.size() > LINEAR_LIMIT)
        seen_set_ = std::make_unique<std::unordered_set<const Series*>>(seen_.begin(), seen_.end());
    return true;
}

void LoopScope::bind_series(Series* series, int depth)
{
    if (!first_visit(series))
        return;
    if (depth >= BIND_DEPTH_LIMIT)
        error_raise("stack-overflow", "bind");
    if (depth > 16)
        stack_check();
    for (int32_t i = 0; i < series->length; ++i) {
        Value& cell = series->cells[i];
        if (is_bindable_word(cell.type)) {
            if (cell.word.binding == context_)
                continue;
            int32_t slot = context_find_index(context_, cell.word.symbol);
            if (slot < 0)
                continue;
            rebound_.push_back({ series, i, cell.word.binding, cell.index });
            cell.word.binding = context_;
            cell.index = slot;
        } else if (is_block_type(cell.type) && cell.series) {
            bind_series(cell.series, depth + 1);
        }
    }
}

Value LoopScope::run_body() const
{
    if (type_in<GROUP_ANY_BLOCK>(body_.type))
        return eval_block(body_, context_);
    Value result = body_;
    result.flags = 0;
    return result;
}

bool loop_word_names(const Value& spec, LoopWords& names)
{
    if (is_word(spec) && spec.type != TypeId::Refinement) {
        names.push_back(spec.word.symbol);
        return true;
    }
    if (!is_block_type(spec.type) || !spec.series)
        return false;
    for (int32_t i = std::max(spec.index, 0); i < spec.series->length; ++i) {
        const Value& cell = spec.series->cells[i];
        if (is_word(cell) && cell.type != TypeId::Refinement)
            names.push_back(cell.word.symbol);
    }
    return true;
}

} // namespace kelpo
