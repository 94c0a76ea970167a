// natives/loop_support.cpp: the round cap, branch evaluation and loop contexts.
//
// A loop binds its words in the body in place (no copy, so entering a loop costs one
// walk of the body and running it costs nothing extra) and records every cell it
// rebinds with the binding that cell had. When the loop ends, however it ends, the
// cells still bound to its context get their old bindings back, newest loop first.
// Loops nest strictly, so an outer activation of the same body finds its own bindings
// again when an inner one returns.

#include "natives/loop_support.h"

#include "core/series.h"
#include "eval/eval.h"

#include <cstdlib>

namespace kelpo {

namespace {

constexpr int BIND_DEPTH_LIMIT = 10000;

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

} // namespace

int64_t loop_cap()
{
    static const int64_t cap = read_loop_cap();
    return cap;
}

Value eval_branch(const Value& branch)
{
    if (branch.type == TypeId::Block || branch.type == TypeId::Paren)
        return eval_block(branch, current_context);
    Value result = branch;
    result.flags = 0;
    return result;
}

LoopScope::LoopScope(Symbol* const* names, int count, const Value& body)
    : context_(context_new(current_context))
    , saved_context_(current_context)
    , body_(body)
{
    for (int i = 0; i < count; ++i)
        context_append(context_, names[i], make_unset());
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
    for (auto it = rebound_.rbegin(); it != rebound_.rend(); ++it) {
        if (it->position >= it->series->length)
            continue;
        Value& cell = it->series->cells[it->position];
        if (is_bindable_word(cell.type) && cell.word.binding == context_) {
            cell.word.binding = it->binding;
            cell.index = it->slot_hint;
        }
    }
    rebound_.clear();
}

void LoopScope::bind_series(Series* series, int depth)
{
    // Cycles are rare and short; look for one only once nesting is unusual.
    if (depth > 16)
        for (const Series* s : open_)
            if (s == series)
                return;
    if (depth >= BIND_DEPTH_LIMIT)
        error_raise("stack-overflow", "bind");
    open_.push_back(series);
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
    open_.pop_back();
}

Value LoopScope::run_body() const
{
    if (body_.type == TypeId::Block || body_.type == TypeId::Paren)
        return eval_block(body_, context_);
    Value result = body_;
    result.flags = 0;
    return result;
}

std::vector<Symbol*> loop_word_names(const Value& spec)
{
    std::vector<Symbol*> names;
    if (is_word(spec) && spec.type != TypeId::Refinement) {
        names.push_back(spec.word.symbol);
    } else if (is_block_type(spec.type) && spec.series) {
        for (int32_t i = std::max(spec.index, 0); i < spec.series->length; ++i) {
            const Value& cell = spec.series->cells[i];
            if (is_word(cell) && cell.type != TypeId::Refinement)
                names.push_back(cell.word.symbol);
        }
    }
    return names;
}

} // namespace kelpo
