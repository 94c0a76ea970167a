// eval/eval.cpp: the evaluation loop.
//
// eval_block walks a block's series from its head, one expression at a time, and
// stops early when an unwind signal (break, return, exit) is set. eval_expression
// folds infix operators strictly from the left: after each value it looks at the
// next element, and when that is a word whose value (through the current context
// chain) is an operator, it takes one more value with eval_next and applies it.
// The series is re-read on every step, since the code being run may change it.

#include "eval/eval.h"

#include "core/errors.h"
#include "core/series.h"
#include "core/stack_guard.h"
#include "eval/call.h"
#include "eval/inline_ops.h"
#include "eval/paths.h"
#include "text/mold.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace kelpo {

namespace {

bool env_present(const char* name)
{
    return std::getenv(name) != nullptr;
}

// K2_SETTRACE is looked at once; set-words are too hot for a getenv each.
bool set_trace_enabled()
{
    static const bool enabled = env_present("K2_SETTRACE");
    return enabled;
}

std::string molded(const Value& value)
{
    return form_to_text(value, MoldMode::Mold);
}

// " %s" for each element of [block] from [from] up to (not including) [to], each cut
// to about 60 characters: a huge neighbour must not flood standard error.
void print_elements(FILE* out, const Value& block, int32_t from, int32_t to)
{
    const Series* series = block.series;
    to = std::min(to, series->length);
    for (int32_t i = std::max(from, 0); i < to; ++i)
        std::fprintf(out, " %s", mold_excerpt(series->cells[i], 60).c_str());
}

// The report on standard error stays by design: it places the word even when a catch
// or attempt swallows the error.
[[noreturn]] void raise_not_defined(const Value& word, const Value& block, int32_t position)
{
    const Symbol* name = word.word.symbol;
    bool in_root = context_find_index(global_context, name) >= 0;
    std::fprintf(stderr, "** not-defined '%s' idx=%d len=%d root?=%d near:", name->text,
        position + 1, block.series->length, in_root ? 1 : 0);
    print_elements(stderr, block, position - 5, position + 7);
    std::fprintf(stderr, "\n");
    error_raise("not-defined", name->view());
}

// A debug trace kept by design: with K2_TRACE set, the source around each error raised.
void print_trace()
{
    const TraceRegisters& t = interp.trace_registers;
    if (!t.series || t.series->length == 0)
        return;
    const ErrorRegisters& r = interp.error_registers;
    std::fprintf(stderr, "** error '%s %s %s' near:", r.id.c_str(), r.arg1.c_str(), r.arg2.c_str());
    print_elements(stderr, make_series_value(TypeId::Block, t.series), t.index - 6, t.index + 6);
    std::fprintf(stderr, "\n");
}

// An operator raised an error: it is shown from the start of its expression. Operators
// keep off the call chain, which costs every call; the try that leads here costs nothing
// until an error passes.
void place_operator_error(const Value& block, int32_t start, const FunctionRecord* op)
{
    ErrorPlace& place = interp.error_place;
    bool raised_here = place.call == interp.innermost_call;
    if (!raised_here)
        return;
    place.block = block;
    place.index = start;
    place.record = op;
}

// An operator's native on its two operands. Out of line: its slots and handler would
// weigh on the frame of every expression, which deep recursion pays for.
[[gnu::noinline]] Value apply_operator(
    FunctionRecord* op, const Value& left, const Value& right, const Value& block, int32_t start)
{
    Value slots[2] = { left, right };
    try {
        return apply_function(op, slots, 2);
    } catch (const ErrorSignal&) {
        place_operator_error(block, start, op);
        throw;
    }
}

// The calls looked at on the way out: a deep recursion would make every caught error
// cost its depth.
constexpr int CALLS_WALKED = 64;

// The way to the error: the expression being evaluated, in the innermost function body,
// then where each function body running was called from. Only steps whose line is known
// are kept (library functions come from no file).
void capture_frames(ErrorPlace& place)
{
    place.frame_count = 0;
    auto keep = [&](const Series* series, int32_t index, const ActiveCall* holder) {
        if (place.frame_count < ERROR_FRAME_MAX && source_line(series, index) > 0)
            place.frames[place.frame_count++]
                = { series, index, holder ? holder->record : nullptr };
    };
    const ActiveCall* call = interp.innermost_function;
    keep(interp.trace_registers.series, interp.trace_registers.index, call);
    for (int walked = 0; call && walked < CALLS_WALKED; call = call->outer, ++walked)
        if (call->site)
            keep(call->site->block->series, call->site->index, call->outer);
}

void capture_place()
{
    ErrorPlace& place = interp.error_place;
    place.call = interp.innermost_call;
    if (const CallSite* site = interp.innermost_call) {
        place.block = *site->block;
        place.index = site->index;
        place.record = site->record;
    } else {
        const TraceRegisters& t = interp.trace_registers;
        place.block = t.series ? make_series_value(TypeId::Block, t.series) : Value {};
        place.index = t.index;
        place.record = nullptr;
    }
    capture_frames(place);
}

// "line 3 of app.k, in deposit" for one step of the way to an error.
std::string frame_text(const ErrorFrame& frame)
{
    std::string text = "line " + std::to_string(source_line(frame.series, frame.index));
    text.append(" of ").append(frame.series->source->file);
    if (frame.function)
        text.append(", in ").append(
            frame.function->name ? frame.function->name->text : "a function");
    return text;
}

// The expression near the error, cut to a line.
void print_near(const ErrorPlace& place)
{
    if (!is_block_type(place.block.type) || !place.block.series || place.index < 0)
        return;
    std::string near;
    const Series* series = place.block.series;
    for (int32_t i = place.index; i < series->length && near.size() < 60; ++i) {
        if (!near.empty())
            near += ' ';
        near += molded(series->cells[i]);
    }
    if (near.size() > 72)
        near = near.substr(0, 69) + "...";
    std::fprintf(stderr, "** Near: %s\n", near.c_str());
}

// After an error line: the function it happened in, the expression near it, and the
// lines of the script that led there.
void print_where()
{
    const ErrorPlace& place = interp.error_place;
    if (error_is_syntax() && place.frame_count == 0 && !place.block.series)
        return;
    if (place.record && place.record->name)
        std::fprintf(stderr, "** Where: %s\n", place.record->name->text);
    // A native's rejection names only the native on the error line: say which argument.
    const ErrorRegisters& r = interp.error_registers;
    if (r.id == "expect-arg" && r.has_arg2 && !r.arg2.empty())
        std::fprintf(stderr, "** Argument: %s%s%s\n", r.arg2.c_str(),
            r.type_list.empty() ? "" : " takes ", r.type_list.c_str());
    print_near(place);
    for (int i = 0; i < place.frame_count; ++i)
        std::fprintf(
            stderr, "** %s %s\n", i == 0 ? "At:" : "From:", frame_text(place.frames[i]).c_str());
}

// A debug trace kept by design: with K2_SETTRACE set, where the Vado layout words are set.
void trace_set_word(const Value& word)
{
    std::string_view name = word.word.symbol->view();
    if (name != "facet-words" && name != "vld-words" && name != "track")
        return;
    std::fprintf(stderr, "SET %s wc=%p Current=%p Root=%p\n", word.word.symbol->text,
        static_cast<void*>(word.word.binding), static_cast<void*>(current_context),
        static_cast<void*>(global_context));
}

Value eval_set_word(const Value& word, const Value& block, int32_t& index)
{
    Value value = eval_expression(block, index);
    if (set_trace_enabled())
        trace_set_word(word);
    name_callable(word.word.symbol, value);
    assign_set_word(word, value);
    return value;
}

bool is_callable(TypeId type)
{
    return type == TypeId::Function || type == TypeId::Native || type == TypeId::Routine;
}

// The operator [word] names through the current context chain, or null.
FunctionRecord* infix_operator(const Value& word)
{
    const Value* cell = context_chain_find_cached(current_context, word.word.symbol);
    if (!cell || cell->type != TypeId::Native || !cell->function || !cell->function->is_infix)
        return nullptr;
    return cell->function;
}

// Element types eval_next takes as they stand: all but the words and paths it looks up
// and the parens it evaluates.
constexpr uint64_t type_bit(TypeId type)
{
    return uint64_t(1) << type_number(type);
}
constexpr uint64_t EVALUATED_TYPES = type_bit(TypeId::Word) | type_bit(TypeId::SetWord)
    | type_bit(TypeId::GetWord) | type_bit(TypeId::LitWord) | type_bit(TypeId::Paren)
    | type_bit(TypeId::Path) | type_bit(TypeId::SetPath) | type_bit(TypeId::GetPath);

// A set-word met at [position], [index] just past it: the assignment.
[[gnu::noinline]] Value set_word_step(const Value& block, int32_t position, int32_t& index)
{
    stack_check();
    Value word = block.series->cells[position];
    return eval_set_word(word, block, index);
}

// A paren met at [position]: its expressions, in the current context.
[[gnu::noinline]] Value paren_step(const Value& block, int32_t position)
{
    stack_check();
    Value paren = block.series->cells[position];
    return eval_block(paren, current_context);
}

// eval_next into [out], without a frame of its own. Calls make their value in [out]
// itself (a cell that holds nothing the callee could read), not in a copy. for a literal value or a
// word holding no function, the steps most expressions are made of.
[[gnu::always_inline]] inline void eval_step(const Value& block, int32_t& index, Value& out)
{
    const Series* series = block.series;
    int32_t position = index;
    if (position >= series->length || position < 0) {
        out = eval_next(block, index);
        return;
    }
    const Value& element = series->cells[position];
    if (element.type == TypeId::Word) {
        const Value* cell = lookup_word(element);
        if (!cell) {
            out = eval_next(block, index);
            return;
        }
        interp.trace_registers.series = block.series;
        interp.trace_registers.index = position;
        index = position + 1;
        if (is_callable(cell->type)) {
            stack_check();
            new (&out) Value(call_record(cell->function, block, index));
        } else
            out = *cell;
    } else if (element.type == TypeId::SetWord) {
        interp.trace_registers.series = block.series;
        interp.trace_registers.index = position;
        index = position + 1;
        new (&out) Value(set_word_step(block, position, index));
    } else if (element.type == TypeId::Paren) {
        interp.trace_registers.series = block.series;
        interp.trace_registers.index = position;
        index = position + 1;
        new (&out) Value(paren_step(block, position));
    } else if ((EVALUATED_TYPES >> type_number(element.type)) & 1) {
        out = eval_next(block, index);
    } else {
        interp.trace_registers.series = block.series;
        interp.trace_registers.index = position;
        index = position + 1;
        out = without_flags(element);
    }
}

} // namespace

Value eval_branch(const Value& branch)
{
    if (type_in<GROUP_ANY_BLOCK>(branch.type))
        return eval_block(branch, current_context);
    return without_flags(branch);
}

bool word_is_operator(const Value& word)
{
    return infix_operator(word) != nullptr;
}

// Natives made by `native [...]` and functions learn the name they are first set to.
void name_callable(Symbol* name, const Value& value)
{
    if (value.type == TypeId::Native && value.function && value.function->native_index < 0)
        native_record_take_name(value.function, name);
    else if (value.type == TypeId::Function && value.function && !value.function->name)
        value.function->name = name;
}

Value eval_next(const Value& block, int32_t& index)
{
    const Series* series = block.series;
    if (index >= series->length || index < 0)
        return make_unset();
    interp.trace_registers.series = block.series;
    interp.trace_registers.index = index;
    int32_t position = index++;
    // Read in place: only the cases that evaluate more code before they are done with
    // the element copy it, since that code may move the series' storage. Those cases are
    // every way evaluation nests (a call whose arguments are calls, a chain of set-words,
    // paths, parens), so each checks the stack; plain values and words pay nothing.
    const Value& element = series->cells[position];
    switch (element.type) {
    case TypeId::Word: {
        const Value* cell = lookup_word(element);
        if (!cell)
            raise_not_defined(element, block, position);
        if (is_callable(cell->type)) {
            stack_check();
            return call_record(cell->function, block, index);
        }
        return *cell;
    }
    case TypeId::SetWord: {
        stack_check();
        Value word = element;
        return eval_set_word(word, block, index);
    }
    case TypeId::GetWord: {
        const Value* cell = lookup_word(element);
        if (!cell)
            error_raise("not-defined", element.word.symbol->view());
        return *cell;
    }
    case TypeId::LitWord: {
        Value word = element;
        word.type = TypeId::Word;
        word.flags = 0;
        return word;
    }
    case TypeId::Paren: {
        stack_check();
        Value paren = element;
        return eval_block(paren, current_context);
    }
    case TypeId::Path: {
        if (!element.series || element.series->length == 0)
            return make_none();
        stack_check();
        Value path = element;
        return eval_path(path, block, index);
    }
    case TypeId::SetPath: {
        stack_check();
        Value path = element;
        return eval_set_path(path, block, index);
    }
    case TypeId::GetPath: {
        stack_check();
        Value path = element;
        return eval_get_path(path);
    }
    default:
        return without_flags(element);
    }
}

namespace {

// eval_expression into [value]; eval_block has it in line, so a block of one expression
// (most branches and bodies) costs one frame less.
[[gnu::always_inline]] inline void expression_into(const Value& block, int32_t& index, Value& value)
{
    int32_t start = index;
    eval_step(block, index, value);
    for (;;) {
        const Series* series = block.series;
        if (index >= series->length)
            return;
        const Value& next = series->cells[index];
        if (next.type != TypeId::Word)
            return;
        FunctionRecord* op = infix_operator(next);
        if (!op)
            return;
        ++index;
        Value right;
        eval_step(block, index, right);
        if (op->inline_op && apply_inline_op(InlineOp(op->inline_op), value, right, value))
            continue;
        value = apply_operator(op, value, right, block, start);
    }
}

} // namespace

Value eval_expression(const Value& block, int32_t& index)
{
    Value value;
    expression_into(block, index, value);
    return value;
}

Value eval_block(const Value& block, Context* context)
{
    Value result = make_unset();
    if (!block.series)
        return result;
    Context* saved = current_context;
    current_context = context;
    int32_t index = 0;
    while (index < block.series->length && interp.unwind_state.signal == UnwindSignal::None)
        expression_into(block, index, result);
    current_context = saved;
    return result;
}

Value reduce_block(const Value& block)
{
    if (!block.series)
        return make_block();
    int32_t index = std::max(block.index, 0);
    // Each expression takes a value at least, so the values left bound the results.
    Value result = make_block_of(TypeId::Block, std::max(block.series->length - index, 1));
    while (index < block.series->length && interp.unwind_state.signal == UnwindSignal::None) {
        bool new_line = block.series->cells[index].has_new_line();
        series_append_cell_flagged(result.series, eval_expression(block, index), new_line);
    }
    return result;
}

void eval_init()
{
    interp.error_trace_hook = print_trace;
    interp.error_where_hook = print_where;
    interp.error_capture_hook = capture_place;
}

} // namespace kelpo
