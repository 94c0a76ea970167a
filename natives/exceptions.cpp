// natives/exceptions.cpp: try, attempt, catch and throw, the error! value and disarm,
// and the unwind signals break, return and exit.

#include "natives/exceptions.h"

#include "core/context.h"
#include "core/errors.h"
#include "core/memory.h"
#include "core/series.h"
#include "eval/eval.h"
#include "natives/native_row.h"

#include <string_view>

namespace kelpo {

namespace {

// Evaluates [block] under an error catch point; on an error returns false and leaves
// the registers describing it.
bool evaluate_catching_errors(const Value& block, Value& result)
{
    // The catch point exists before evaluation starts. When an ErrorSignal unwinds,
    // restore_context is called on it before the function reports failure.
    ErrorCatchPoint catch_point;
    try {
        // An argument that is not a block is returned as it is, without evaluation.
        result = is_block_type(block.type) ? eval_block(block, current_context) : block;
        return true;
    } catch (const ErrorSignal&) {
        catch_point.restore_context();
        return false;
    }
}

Value word_value(TypeId type, std::string_view name)
{
    return make_word(type, name);
}

// A block of words made by splitting [text] at spaces (each word at most 127 chars).
Value word_list(std::string_view text)
{
    // Empty pieces are skipped. For example, "a  b" gives [a b]: the second space is found at
    // start itself, so end equals start and nothing is appended.
    Value block = make_block();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            series_append_cell(block.series,
                make_word(TypeId::Word, text.substr(start, std::min<size_t>(end - start, 127))));
        // Moving past the space ends the loop once start reaches the text's size, including after
        // the last word.
        start = end + 1;
    }
    return block;
}

// Turns the [i]th text argument of an error record into a value chosen by its kind. A null text
// gives none whatever the kind.
Value error_argument(const ErrorRecord* record, int i)
{
    const char* text = record->args[i];
    if (!text)
        return make_none();
    switch (record->kinds[i]) {
    case ErrorArgKind::Absent:
        return make_none();
    case ErrorArgKind::LitWord:
        return word_value(TypeId::LitWord, text);
    case ErrorArgKind::Word:
        return word_value(TypeId::Word, text);
    case ErrorArgKind::File:
        // A File kind gives a file! only for the first argument and a WordList gives a block of
        // words only for the third. In other positions both give a plain string.
        if (i == 0)
            return make_string_of(TypeId::File, text);
        return make_string(text);
    case ErrorArgKind::WordList:
        if (i == 2)
            return word_list(text);
        return make_string(text);
    case ErrorArgKind::String:
        return make_string(text);
    }
    // Reached only for a kind outside the listed enumerators.
    return make_none();
}

void native_try(Value& result, Args args)
{
    Value block = args[0];
    if (!evaluate_catching_errors(block, result)) {
        // The error record is built from the interpreter's error registers, with the block's
        // series as its near. A value that is not a block gives no near.
        Series* near = is_block_type(block.type) ? block.series : nullptr;
        result = make_error_value(error_record_from_registers(near));
    }
}

void native_attempt(Value& result, Args args)
{
    Value block = args[0];
    if (!evaluate_catching_errors(block, result)) {
        // attempt drops the error, clearing the type list in the registers that try instead turns
        // into an error value.
        interp.error_registers.type_list.clear();
        result = make_none();
    }
}

void native_disarm(Value& result, Args args)
{
    // Raises the argument error unless the first argument is an error! holding a record.
    if (args.count() < 1 || args[0].type != TypeId::Error || !args[0].error)
        error_raise_arg("disarm", "error", "error!");
    const ErrorRecord* record = args[0].error;
    Context* object = context_new(global_context);
    context_append(object, "code", make_integer(record->code));
    // A null type or id falls back to the word user or error.
    context_append(object, "type", make_word(TypeId::Word, record->type ? record->type : "user"));
    context_append(object, "id", make_word(TypeId::Word, record->id ? record->id : "error"));
    context_append(object, "arg1", error_argument(record, 0));
    context_append(object, "arg2", error_argument(record, 1));
    context_append(object, "arg3", error_argument(record, 2));
    Value near = make_none();
    // near is a block over the record's near series, or none when the record has none. where is
    // always none.
    if (record->near)
        near = make_series_value(TypeId::Block, record->near);
    context_append(object, "near", near);
    context_append(object, "where", make_none());
    result = make_object(object);
}

void native_error(Value& result, Args)
{
    // The argument is ignored. The value wraps a new ErrorRecord made by memory_new_record.
    result = make_error_value(memory_new_record<ErrorRecord>());
}

void native_catch(Value& result, Args args)
{
    Value block = args[0];
    // Only a ThrowSignal is caught here, and its value is read from interp.thrown_value. An
    // ErrorSignal passes through to an outer try or attempt.
    ThrowCatchPoint catch_point;
    try {
        result = is_block_type(block.type) ? eval_block(block, current_context) : block;
    } catch (const ThrowSignal&) {
        catch_point.restore_context();
        result = interp.thrown_value;
    }
}

void native_throw(Value&, Args args)
{
    // With no argument, throw carries unset.
    throw_value(args.count() > 0 ? args[0] : make_unset());
}

void native_break(Value& result, Args)
{
    // break, return and exit throw no C++ exception. They only record a signal in
    // interp.unwind_state and give none.
    interp.unwind_state.signal = UnwindSignal::Break;
    result = make_none();
}

void native_return(Value& result, Args args)
{
    interp.unwind_state.signal = UnwindSignal::Return;
    // return stores its value, or unset, beside the Return signal. exit uses the same Return
    // signal with none as the value.
    interp.unwind_state.value = args.count() > 0 ? args[0] : make_unset();
    result = make_none();
}

void native_exit(Value& result, Args)
{
    interp.unwind_state.signal = UnwindSignal::Return;
    interp.unwind_state.value = make_none();
    result = make_none();
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 187, "attempt", native_attempt, R"(
        "Evaluates a block and returns its result, or none when an error occurs."
        block [block!]
    )" },
    { 188, "try", native_try, R"(
        "Evaluates a block and returns its result, or the error when one occurs."
        block [block!]
    )" },
    { 189, "disarm", native_disarm, R"(
        "Returns an object holding the fields of an error."
        error [error!]
    )" },
    { 224, "throw", native_throw, R"(
        "Leaves the innermost catch with a value."
        value [any-type!]
    )" },
    { 225, "error", native_error, R"(
        "Makes an empty error value."
        value [any-type!] "Ignored"
    )" },
    { 273, "break", native_break, R"(
        "Ends the innermost loop."
        /return "Kept for compatibility; has no effect"
        value [any-type!]
    )" },
    { 274, "return", native_return, R"(
        "Ends the function and gives it a value."
        value [any-type!]
    )" },
    { 275, "exit", native_exit, R"(
        "Ends the function without a value."
    )" },
    { 276, "catch", native_catch, R"(
        "Evaluates a block and returns its result, or the value that a throw inside it carries."
        block [block!]
        /name "Kept for compatibility; has no effect"
        word [word! block!]
    )" },
};
// clang-format on

} // namespace

extern const NativeRows exception_natives = rows;

} // namespace kelpo
