// natives/functions.cpp: making functions and operators.

#include "core/context.h"
#include "core/memory.h"
#include "core/series.h"
#include "eval/call.h"
#include "natives/evaluation.h"
#include "natives/native_row.h"

namespace kelpo {

namespace {

void native_func(Value& result, Args args)
{
    // A missing spec or body defaults to an empty block before make_function_record builds the
    // record from both.
    Value spec = args.count() > 0 ? args[0] : make_block();
    Value body = args.count() > 1 ? args[1] : make_block();
    result = make_function_value(TypeId::Function, make_function_record(spec, body));
}

void native_does(Value& result, Args args)
{
    Value body = args.count() > 0 ? args[0] : make_block();
    // does is func with an empty spec block.
    result = make_function_value(TypeId::Function, make_function_record(make_block(), body));
}

// The result is always none. The operator is bound in current_context as a side effect, and the
// function returns silently when there are fewer than two arguments or the name is not a string.
void native_infix(Value& result, Args args)
{
    result = make_none();
    if (args.count() < 2 || args[0].type != TypeId::String)
        return;
    Value target = args[1];
    if (target.type == TypeId::Word) {
        // A word is looked up through the context chain, and an unset word makes no operator.
        const Value* cell = context_chain_find(current_context, target.word.symbol);
        if (!cell)
            return;
        target = *cell;
    }
    const Series* name_series = args[0].series;
    int32_t from = std::max(args[0].index, 0);
    // The name runs from the string's index to its tail. The index is clamped to the range 0 to
    // length, so an index past the tail gives an empty name.
    std::string_view name(name_series->chars + std::min(from, name_series->length),
        size_t(std::max(name_series->length - from, 0)));
    Symbol* op_name = intern_symbol(name);
    // A native is copied into a new record marked infix and renamed, so the original native keeps
    // its own name and stays unchanged. A function is bound under the name as it is, without the
    // infix mark. Other types bind nothing.
    if (target.type == TypeId::Native && target.function) {
        auto* copy = memory_new_record<FunctionRecord>();
        *copy = *target.function;
        copy->is_infix = 1;
        copy->name = op_name;
        context_set(current_context, op_name, make_native(copy));
    } else if (target.type == TypeId::Function) {
        context_set(current_context, op_name, target);
    }
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 193, "func", native_func, R"(
        "Makes a function from a spec block and a body block."
        spec [block!] "Arguments, refinements, types and documentation"
        body [block!] "The code the function evaluates"
    )" },
    { 198, "does", native_does, R"(
        "Makes a function without arguments from a body block."
        body [block!] "The code the function evaluates"
    )" },
    { 286, "infix", native_infix, R"(
        "Makes an infix operator named by a string from a native."
        name [string!] "The operator's name"
        'function [word! any-function!] "The native to use"
    )" },
};
// clang-format on

} // namespace

extern const NativeRows function_natives = rows;

} // namespace kelpo
