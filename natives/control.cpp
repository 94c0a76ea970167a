// natives/control.cpp: the conditionals: if, either, unless, any, all, case, switch,
// else and comment.
//
// Branches are evaluated only when they are blocks or parens; any other branch value
// is its own result, so a value of the wrong type can never be walked as a block.
// An unwind signal set inside a condition or branch simply travels on: the enclosing
// block evaluation stops after this native returns.

#include "natives/control.h"

#include "core/context.h"
#include "core/errors.h"
#include "core/series.h"
#include "eval/eval.h"
#include "eval/paths.h"
#include "natives/compare.h"
#include "natives/loop_support.h"
#include "natives/native_row.h"

#include <algorithm>

namespace kelpo {

namespace {

bool is_evaluable_block(const Value& value)
{
    return type_in<GROUP_ANY_BLOCK>(value.type);
}

// An action of `case` (or the default of `switch`) that is not a block: the value it
// names or is, with no function called.
Value eval_single(const Value& value)
{
    switch (value.type) {
    case TypeId::Word:
    case TypeId::GetWord: {
        const Value* cell = lookup_word(value);
        if (!cell)
            error_raise("not-defined", value.word.symbol->view());
        return *cell;
    }
    case TypeId::LitWord: {
        Value word = value;
        word.type = TypeId::Word;
        word.flags = 0;
        return word;
    }
    case TypeId::Path:
    case TypeId::GetPath:
        return eval_get_path(value);
    case TypeId::Block:
    case TypeId::Paren:
        return eval_block(value, current_context);
    default: {
        Value result = value;
        result.flags = 0;
        return result;
    }
    }
}

// A switch label naming a datatype as a word: `integer` or `integer!` for integer!.
bool word_names_datatype(const Value& word, const Value& datatype)
{
    std::string_view name = word.word.symbol->view();
    std::string_view type = type_name(datatype.datatype);
    if (text_equal_folded(name, type))
        return true;
    return !type.empty() && text_equal_folded(name, type.substr(0, type.size() - 1));
}

bool is_any_word_label(const Value& value)
{
    return value.type >= TypeId::Word && value.type <= TypeId::LitWord;
}

// The datatype a word such as `integer!` is named after, if any: such a label matches
// a word without the `!` as the datatype itself would.
bool word_datatype(const Value& word, TypeId& id)
{
    std::string_view name = word.word.symbol->view();
    if (name.empty() || name.back() != '!')
        return false;
    for (int i = 0; i < TYPE_COUNT; ++i)
        if (text_equal_folded(name, type_name(TypeId(i)))) {
            id = TypeId(i);
            return true;
        }
    return false;
}

bool switch_label_matches(const Value& value, const Value& label)
{
    if (values_equal(value, label))
        return true;
    if (value.type == TypeId::Datatype && is_any_word_label(label))
        return word_names_datatype(label, value);
    if (label.type == TypeId::Datatype && is_any_word_label(value))
        return word_names_datatype(value, label);
    if (is_any_word_label(value) && is_any_word_label(label)) {
        TypeId id;
        if (word_datatype(label, id))
            return word_names_datatype(value, make_datatype(id));
        if (word_datatype(value, id))
            return word_names_datatype(label, make_datatype(id));
    }
    return false;
}

// if condition then-block /else else-block: the block's value when the condition is
// true; else the else-block's value with /else, or none.
void native_if(Value& result, Args args)
{
    if (args.count() < 2)
        return;
    if (args.given(0))
        result = eval_branch(args[1]);
    else if (args.count() > 3 && args.given(2))
        result = eval_branch(args[3]);
}

// either condition true-block false-block: the value of the chosen block.
void native_either(Value& result, Args args)
{
    if (args.count() < 3)
        return;
    result = eval_branch(args.given(0) ? args[1] : args[2]);
}

// unless condition block: the block's value when the condition is false, else none.
void native_unless(Value& result, Args args)
{
    if (args.count() >= 2 && !args.given(0))
        result = eval_branch(args[1]);
}

// any block: the first true expression value from the block's position, else none.
void native_any(Value& result, Args args)
{
    if (args.count() < 1)
        return;
    const Value& block = args[0];
    if (!is_evaluable_block(block)) {
        result = block;
        return;
    }
    int32_t index = std::max(block.index, 0);
    while (index < block.series->length && interp.unwind_state.signal == UnwindSignal::None) {
        Value value = eval_expression(block, index);
        if (is_truthy(value)) {
            result = value;
            return;
        }
    }
}

// all block: none at the first false expression value, else the last value.
void native_all(Value& result, Args args)
{
    if (args.count() < 1)
        return;
    const Value& block = args[0];
    if (!is_evaluable_block(block)) {
        result = block;
        return;
    }
    Value last = make_none();
    int32_t index = std::max(block.index, 0);
    while (index < block.series->length && interp.unwind_state.signal == UnwindSignal::None) {
        last = eval_expression(block, index);
        if (!is_truthy(last))
            return;
    }
    result = last;
}

// case block /all: pairs of condition and action from the block's head; the first
// true condition's action value (with /all: the last one's). A trailing condition
// with no action is its own value.
void native_case(Value& result, Args args)
{
    if (args.count() < 1 || args[0].type != TypeId::Block)
        return;
    const Value block = args[0];
    bool all = args.given(1);
    int32_t index = 0;
    while (index < block.series->length && interp.unwind_state.signal == UnwindSignal::None) {
        Value condition = eval_expression(block, index);
        if (interp.unwind_state.signal != UnwindSignal::None)
            return;
        // The action is passed over whether or not it is used.
        bool has_action = index < block.series->length;
        Value action = has_action ? block.series->cells[index++] : make_none();
        if (!is_truthy(condition))
            continue;
        result = has_action ? eval_single(action) : condition;
        if (!all)
            return;
    }
}

// switch value cases /default default-case /all: the block after the first label
// equal to the value (labels in a row share a block); with /all every block after a
// matching label runs, and the last one's value is the result.
void native_switch(Value& result, Args args)
{
    if (args.count() < 2)
        return;
    const Value value = args[0];
    const Value cases = args[1];
    bool all = args.given(4);
    bool any_ran = false;
    // Only numbers, words and datatypes match labels of another type.
    bool same_type_only
        = !is_number_type(value.type) && !is_word(value) && value.type != TypeId::Datatype;
    if (cases.type == TypeId::Block) {
        bool matched = false;
        for (int32_t i = 0; i < cases.series->length; ++i) {
            const Value label = cases.series->cells[i];
            if (is_evaluable_block(label)) {
                if (!matched)
                    continue;
                result = eval_block(label, current_context);
                if (!all || interp.unwind_state.signal != UnwindSignal::None)
                    return;
                any_ran = true;
                matched = false;
            } else if (!matched) {
                matched = (!same_type_only || label.type == value.type)
                    && switch_label_matches(value, label);
            }
        }
    }
    if (!any_ran && args.count() > 3 && args.given(2))
        result = eval_single(args[3]);
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 170, "any", native_any, R"(
        "Evaluates the expressions of a block in turn and returns the first true result, or none."
        block [block!]
    )" },
    { 171, "all", native_all, R"(
        "Evaluates the expressions of a block in turn and returns the last result, or none as soon as one is not true."
        block [block!]
    )" },
    { 173, "if", native_if, R"(
        "Evaluates a block when the condition is true and returns its result, otherwise none."
        condition [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        then-block [block!]
        /else "Kept for compatibility; has no effect"
        else-block [block!]
    )" },
    { 174, "either", native_either, R"(
        "Evaluates the first block when the condition is true, otherwise the second, and returns the result."
        condition [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        true-block [block!]
        false-block [block!]
    )" },
    { 175, "unless", native_unless, R"(
        "Evaluates a block when the condition is not true and returns its result, otherwise none."
        condition [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        block [block!]
    )" },
    { 190, "comment", native_do_nothing, R"(
        "Ignores its argument and returns none."
        value [any-type!]
    )" },
    { 277, "case", native_case, R"(
        "Evaluates the block after the first true condition and returns its result."
        block [block!] "Conditions, each followed by a block"
        /all "Evaluates the blocks of every true condition"
    )" },
    { 278, "switch", native_switch, R"(
        "Evaluates the block after the first case equal to the value and returns its result."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
        cases [block!] "Values, each followed by a block; several values may share one block"
        /default "Evaluates a default case when none matches"
        default-case [block!]
        /all "Kept for compatibility; has no effect"
    )" },
    { 279, "else", native_pass_through, R"(
        "Returns its argument unchanged."
        value [any-type!]
    )" },
};
// clang-format on

} // namespace

extern const NativeRows control_natives = rows;

} // namespace kelpo
