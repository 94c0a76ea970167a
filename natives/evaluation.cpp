// natives/evaluation.cpp: reduce, compose and apply.

#include "natives/evaluation.h"

#include "core/context.h"
#include "core/errors.h"
#include "core/series.h"
#include "core/stack_guard.h"
#include "eval/call.h"
#include "eval/eval.h"
#include "natives/native_row.h"

#include <string>
#include <vector>

namespace kelpo {

namespace {

// Copies [block] from its head, not from its index, into a new block. Each paren is evaluated in
// current_context. A block result is spliced in cell by cell unless [only] is set. With [deep],
// nested blocks are composed recursively, one depth level deeper each time.
Value compose_block(const Value& block, bool deep, bool only, int depth)
{
    // Once nesting passes 256 levels, stack_check is called on every further level before any work
    // is done there.
    if (depth > 256)
        stack_check();
    // The capacity is the source length, raised to 1 so that an empty source still gets a series.
    // Spliced results can append past it.
    Value result = make_block_of(TypeId::Block, std::max(block.series->length, 1));
    Series* out = result.series;
    for (int32_t i = 0; i < block.series->length; ++i) {
        Value element = block.series->cells[i];
        if (element.type == TypeId::Paren) {
            Value value = eval_block(element, current_context);
            // A block result with no series is inserted as one value, as it is under only.
            if (value.type == TypeId::Block && !only && value.series) {
                for (int32_t j = 0; j < value.series->length; ++j)
                    series_append_cell(out, value.series->cells[j]);
            } else {
                // The inserted result loses any new-line marker it carried.
                value.set_new_line(false);
                series_append_cell(out, value);
            }
        } else if (element.type == TypeId::Block && deep) {
            Value nested = compose_block(element, deep, only, depth + 1);
            // The composed copy takes the new-line marker of the source element it replaces.
            nested.set_new_line(element.has_new_line());
            series_append_cell(out, nested);
        } else {
            series_append_cell(out, element);
        }
    }
    return result;
}

// Values that are not blocks come back unchanged. For a block, eval_expression advances index past
// each expression, and each result is appended until the tail.
void native_reduce(Value& result, Args args)
{
    Value value = args[0];
    if (!type_in<GROUP_ANY_BLOCK>(value.type)) {
        result = value;
        return;
    }
    // A negative index counts as the head.
    int32_t index = std::max(value.index, 0);
    // Each expression takes a value at least, so the values left bound the results.
    result = make_block_of(TypeId::Block, std::max(value.series->length - index, 1));
    while (index < value.series->length)
        series_append_cell(result.series, eval_expression(value, index));
}

void native_compose(Value& result, Args args)
{
    Value value = args[0];
    bool deep = args.given(1);
    bool only = args.given(2);
    // Input that is not a block gives an empty block rather than an error.
    if (!type_in<GROUP_ANY_BLOCK>(value.type)) {
        result = make_block();
        return;
    }
    result = compose_block(value, deep, only, 0);
}

void native_apply(Value& result, Args args)
{
    Value function = args[0];
    Value block = args[1];
    // The result stays none when [function] is not callable or [block] is not a block.
    result = make_none();
    bool callable = function.type == TypeId::Function || function.type == TypeId::Native
        || function.type == TypeId::Routine;
    if (!callable || !is_block_type(block.type))
        return;
    constexpr int APPLY_MAX = 64;
    int32_t from = std::max(block.index, 0);
    // Arguments start at the block's index and are capped at 64. For example, 5 cells at index 2
    // give 3 arguments, and a negative remainder gives 0.
    int given = std::min(std::max(block.series->length - from, 0), APPLY_MAX);
    // Slots the block does not fill are none, never left uninitialised.
    std::vector<Value> slots(size_t(std::max(given, function.function->slot_count())));
    for (int i = 0; i < given; ++i) {
        slots[size_t(i)] = block.series->cells[from + i];
        // Each copied cell has all its flags cleared before the call.
        slots[size_t(i)].flags = 0;
    }
    result = apply_function(function.function, slots.data(), int(slots.size()));
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 185, "reduce", native_reduce, R"(
        "Evaluates every expression of a block and returns a new block of the results; other values are returned as they are."
        value [any-type!]
        /only "Kept for compatibility; has no effect"
    )" },
    { 186, "compose", native_compose, R"(
        "Returns a new block in which every paren is replaced by the result of evaluating it."
        value [block! paren!]
        /deep "Composes nested blocks too"
        /only "Inserts a block result as one value"
    )" },
    { 218, "apply", native_apply, R"(
        "Calls a function with the values of a block as its arguments, unevaluated."
        function [any-function!]
        block [block!] "The argument values, refinement flags included"
        /only "Kept for compatibility; has no effect"
    )" },
};
// clang-format on

} // namespace

extern const NativeRows evaluation_natives = rows;

} // namespace kelpo
