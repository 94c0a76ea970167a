// eval/call.cpp: gathering arguments and applying natives and functions.
//
// Argument slots are laid out as the declared arguments, then for each refinement a
// flag cell (true or none) followed by that refinement's arguments. Slots live on the
// caller's stack, sized to the callee. A function call copies the slots into its one
// frame context after saving the frame's values; a guard puts them back however the
// body ends, normal return, error or throw.

#include "eval/call.h"

#include "core/errors.h"
#include "core/foreign.h"
#include "core/memory.h"
#include "core/scoped_change.h"
#include "core/series.h"
#include "core/stack_guard.h"
#include "eval/eval.h"
#include "eval/inline_ops.h"
#include "text/scanner.h"

#include <cstring>
#include <initializer_list>
#include <new>

namespace kelpo {

Context* function_maker_context()
{
    Context* context = current_context;
    for (const ActiveCall* call = interp.innermost_function; call; call = call->outer) {
        if (call->frame != context || !call->record->is_library)
            break;
        context = call->caller_context;
    }
    return context;
}

namespace {

// Argument slots and saved frames up to this many cells live on the stack, sized
// exactly (a fixed array per frame would cost deep recursion its stack); larger ones
// come from the heap.
constexpr int STACK_CELLS_MAX = 64;

// Room for [count] cells in the calling function's frame, or on the heap when large.
// A macro, since stack room must be taken by the function that uses it.
#define KELPO_CELLS(count)                                                                         \
    ((count) <= STACK_CELLS_MAX                                                                    \
            ? static_cast<Value*>(__builtin_alloca(sizeof(Value) * size_t(count)))                 \
            : static_cast<Value*>(memory_alloc(sizeof(Value) * size_t(count))))

Value at_or_unset(const Value& block, int32_t index)
{
    if (index >= block.series->length)
        return make_unset();
    return without_flags(block.series->cells[index]);
}

// The literal rule: words as plain words, a get-word by its value.
Value take_literal(const Value& block, int32_t& index)
{
    if (index >= block.series->length)
        return make_unset();
    Value value = at_or_unset(block, index++);
    switch (value.type) {
    case TypeId::Word:
    case TypeId::SetWord:
    case TypeId::LitWord:
        value.type = TypeId::Word;
        return value;
    case TypeId::GetWord: {
        const Value* cell = lookup_word(value);
        return cell ? *cell : make_unset();
    }
    default:
        return value;
    }
}

// The type spec that decides whether [arg] may be missing: its own when it has one. An
// untyped argument of a native takes the type spec of its row, since the record may carry
// the untyped arg-spec it was registered or restored with.
ArgSpec governing_arg_spec(const FunctionRecord* record, const ArgSpec& arg, bool of_refinement)
{
    if (arg.types.type != TypeId::None || !record->is_native || record->native_index < 0
        || !interp.native_binder)
        return arg;
    const char* text = interp.native_binder(record->native_index).spec;
    if (!text)
        return arg;
    FunctionRecord typed {};
    parse_func_spec(&typed, scan_text(text));
    const ArgSpec* list = of_refinement ? typed.refinement_args : typed.args;
    int count = of_refinement ? typed.refinement_arg_total : typed.arg_count;
    for (int i = 0; i < count; ++i)
        if (list[i].name == arg.name)
            return list[i];
    return arg;
}

// The block ended before [arg]: unset when its type spec admits unset!, else no-arg.
[[gnu::noinline]] Value missing_argument(
    const FunctionRecord* record, const ArgSpec& arg, bool of_refinement)
{
    ArgSpec governing = governing_arg_spec(record, arg, of_refinement);
    if (governing.types.type == TypeId::None || !arg_accepts_type(governing, TypeId::Unset))
        error_raise("no-arg", record->name ? record->name->view() : "?", arg.name->view());
    return make_unset();
}

[[gnu::always_inline]] inline Value take_argument(const FunctionRecord* record, const ArgSpec& arg,
    bool of_refinement, const Value& block, int32_t& index)
{
    if (index >= block.series->length) [[unlikely]]
        return missing_argument(record, arg, of_refinement);
    switch (arg.kind) {
    case ArgKind::Normal:
        return eval_expression(block, index);
    case ArgKind::Literal:
        return take_literal(block, index);
    case ArgKind::Get:
        return at_or_unset(block, index++);
    }
    return make_unset();
}

// Position of refinement [r]'s flag among the slots.
int flag_slot(const FunctionRecord* record, int r)
{
    return record->arg_count + r + record->refinements[r].first_arg;
}

int find_refinement(const FunctionRecord* record, const Symbol* name)
{
    for (int r = 0; r < record->refinement_count; ++r)
        if (record->refinements[r].name == name)
            return r;
    return -1;
}

[[noreturn]] void raise_no_refine(const FunctionRecord* record, const Symbol* name)
{
    error_raise("no-refine", record->name ? record->name->view() : "?", name->view());
}

// Most frames hold a few cells: copied in line rather than through a memcpy call.
inline void copy_cells(Value* to, const Value* from, int32_t count)
{
    if (count > 4) {
        std::memcpy(static_cast<void*>(to), from, sizeof(Value) * size_t(count));
        return;
    }
    for (int32_t i = 0; i < count; ++i)
        to[i] = from[i];
}

// Restores a function's frame when its call ends, however it ends.
class FrameGuard {
public:
    // [saved] has room for the frame's current slot count.
    FrameGuard(Context* frame, Value* saved)
        : frame_(frame)
        , count_(frame->count)
        , saved_(saved)
        , context_(current_context)
    {
        copy_cells(saved_, frame->values, count_);
    }
    ~FrameGuard()
    {
        if (frame_->count != count_)
            context_truncate(frame_, count_);
        copy_cells(frame_->values, saved_, count_);
        current_context = context_;
    }
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;

private:
    Context* frame_;
    int32_t count_;
    Value* saved_;
    Context* context_;
};

// The type checks of a call, all before any refinement argument is stored.
[[gnu::noinline]] void check_argument_types(
    const FunctionRecord* record, const Value* slots, int count)
{
    for (int i = 0; i < record->arg_count; ++i)
        check_arg_type(record, record->args[i], i < count ? slots[i] : make_none());
    for (int r = 0; r < record->refinement_count; ++r) {
        int flag = flag_slot(record, r);
        if (flag >= count || !is_truthy(slots[flag]))
            continue;
        const RefinementSpec& refinement = record->refinements[r];
        for (int a = 0; a < refinement.arg_count; ++a) {
            int slot = flag + 1 + a;
            check_arg_type(record, record->refinement_args[refinement.first_arg + a],
                slot < count ? slots[slot] : make_none());
        }
    }
}

// The frame's argument and refinement slots from the call's [slots]: one copy when
// they lie in the same order, else slot by slot. Out of line, so that the recursion
// through a call keeps none of its registers on the stack.
[[gnu::noinline]] void fill_frame(
    const FunctionRecord* record, Value* values, const Value* slots, int count)
{
    if (record->slots_match_frame && count == record->slot_count()) {
        if (count > 0) // a call of no arguments may give no slots at all
            std::memcpy(static_cast<void*>(values), slots, sizeof(Value) * size_t(count));
        return;
    }
    int given = std::min(count, record->arg_count);
    for (int i = 0; i < given; ++i)
        if (record->args[i].frame_slot >= 0)
            values[record->args[i].frame_slot] = slots[i];
    for (int r = 0; r < record->refinement_count; ++r) {
        const RefinementSpec& refinement = record->refinements[r];
        int flag = flag_slot(record, r);
        if (refinement.frame_slot >= 0)
            values[refinement.frame_slot] = flag < count ? slots[flag] : make_none();
        for (int a = 0; a < refinement.arg_count; ++a) {
            const ArgSpec& arg = record->refinement_args[refinement.first_arg + a];
            int slot = flag + 1 + a;
            if (arg.frame_slot >= 0)
                values[arg.frame_slot] = slot < count ? slots[slot] : make_none();
        }
    }
}

// A native's handler on ready slots, the native named as running meanwhile.
[[gnu::always_inline]] inline Value run_handler(FunctionRecord* record, Value* slots, int count)
{
    ScopedChange running(interp.running_native, record);
    Value result {};
    record->handler(result, Args(slots, count));
    return result;
}

// In line in the call: one frame on the stack for the call and its body, not two.
[[gnu::always_inline]] inline Value run_function(FunctionRecord* record, Value* slots, int count)
{
    Context* frame = record->frame;
    if (!frame)
        frame = record->frame = context_new(current_context);
    // A wrong argument is the caller's fault: checked before the body counts as running.
    if (record->has_types)
        check_argument_types(record, slots, count);
    if (record->shortcut) {
        Value result;
        if (record->shortcut(result, slots, count))
            return result;
    }
    Value result;
    {
        FrameGuard guard(frame, KELPO_CELLS(frame->count));
        const CallSite* site = interp.innermost_call;
        ActiveCall call { record, frame, current_context, interp.innermost_function,
            site && site->record == record ? site : nullptr };
        ScopedChange active(interp.innermost_function, &call);
        Value* values = frame->values;
        fill_frame(record, values, slots, count);
        result = eval_block(record->body, frame);
    }
    if (interp.unwind_state.signal != UnwindSignal::None) [[unlikely]] {
        check_interrupt();
        if (interp.unwind_state.signal == UnwindSignal::Return && !record->passes_return) {
            result = interp.unwind_state.value;
            unwind_clear();
        }
    }
    return result;
}

} // namespace

FunctionRecord* current_native()
{
    return interp.running_native;
}

void set_native_resolver(NativeFinder find, NativeBinder bind)
{
    interp.native_finder = find;
    interp.native_binder = bind;
}

void native_record_take_name(FunctionRecord* record, Symbol* name)
{
    record->name = name;
    record->inline_op = uint8_t(inline_op_named(name->view()));
    record->inline_call = uint8_t(inline_call_named(name->view()));
    record->native_index = interp.native_finder ? interp.native_finder(name->view()) : -1;
    NativeBinding binding {};
    if (record->native_index >= 0 && interp.native_binder)
        binding = interp.native_binder(record->native_index);
    record->handler = binding.handler;
    record->gatherer = binding.gatherer;
}

Value apply_function(FunctionRecord* record, Value* slots, int count)
{
    if (record->is_routine) {
        if (!routine_call_hook)
            error_raise("native-not-implemented", record->name ? record->name->view() : "routine");
        return routine_call_hook(record, slots, count);
    }
    if (record->is_native) {
        if (record->native_index < 0 || !record->handler)
            error_raise("native-not-implemented", record->name ? record->name->view() : "?");
        return run_handler(record, slots, count);
    }
    return run_function(record, slots, count);
}

namespace {

// A call made through a path: the arguments, then the path's refinements with theirs.
// Kept out of line so plain calls do not carry the refinement list on the stack.
[[gnu::noinline]] void gather_path_call(const FunctionRecord* record, Value* slots,
    const PathRefinements& refinements, const Value& block, int32_t& index)
{
    for (int i = 0; i < record->arg_count; ++i)
        slots[i] = take_argument(record, record->args[i], false, block, index);
    for (int p = 0; p < refinements.count; ++p) {
        if (record->refinement_count == 0)
            raise_no_refine(record, refinements.names[p]);
        int r = find_refinement(record, refinements.names[p]);
        if (r < 0)
            raise_no_refine(record, refinements.names[p]);
        int flag = flag_slot(record, r);
        slots[flag] = make_logic(true);
        const RefinementSpec& refinement = record->refinements[r];
        for (int a = 0; a < refinement.arg_count; ++a) {
            const ArgSpec& arg = record->refinement_args[refinement.first_arg + a];
            slots[flag + 1 + a] = index < block.series->length
                ? eval_expression(block, index)
                : missing_argument(record, arg, true);
        }
    }
}

// The refinements written after the arguments, then the call itself. [slots] holds
// every slot the record has, the arguments already gathered.
[[gnu::always_inline]] inline Value finish_call(
    FunctionRecord* record, Value* slots, const Value& block, int32_t& index)
{
    while (record->refinement_count > 0 && index < block.series->length) {
        const Value& next = block.series->cells[index];
        if (next.type != TypeId::Refinement)
            break;
        int r = find_refinement(record, next.word.symbol);
        if (r < 0)
            break;
        int flag = flag_slot(record, r);
        if (slots[flag].type == TypeId::Logic)
            break;
        ++index;
        slots[flag] = make_logic(true);
        const RefinementSpec& refinement = record->refinements[r];
        for (int a = 0; a < refinement.arg_count; ++a)
            slots[flag + 1 + a] = take_argument(
                record, record->refinement_args[refinement.first_arg + a], true, block, index);
    }
    if (!record->is_native && !record->is_routine)
        return run_function(record, slots, record->slot_count());
    if (record->is_native && record->handler) // apply_function's path, without its frame
        return run_handler(record, slots, record->slot_count());
    return apply_function(record, slots, record->slot_count());
}

// Gathers the arguments from [gathered] on, then as finish_call.
[[gnu::always_inline]] inline Value call_gathered(
    FunctionRecord* record, Value* slots, int gathered, const Value& block, int32_t& index)
{
    // Each argument made in place in its slot, not copied there.
    for (int i = gathered; i < record->arg_count; ++i)
        new (&slots[i]) Value(take_argument(record, record->args[i], false, block, index));
    return finish_call(record, slots, block, index);
}

// A block argument written as a literal is taken as it stands, unless an operator
// follows it (the operator would take the block as its left operand).
[[gnu::always_inline]] inline Value take_block_argument(
    const FunctionRecord* record, const ArgSpec& arg, const Value& block, int32_t& index)
{
    const Series* series = block.series;
    if (index < series->length && series->cells[index].type == TypeId::Block) {
        bool last = index + 1 >= series->length;
        const Value& next = series->cells[index + (last ? 0 : 1)];
        if (last || next.type != TypeId::Word || !word_is_operator(next)) {
            return without_flags(series->cells[index++]);
        }
    }
    return take_argument(record, arg, false, block, index);
}

// any and all over [block]'s expressions from its position, as their natives do: any
// answers the first true value, all none at the first false one, else the last value.
// A value that is not a block answers itself.
Value any_or_all(bool any, const Value& block)
{
    if (!type_in<GROUP_ANY_BLOCK>(block.type))
        return block;
    Value last = make_none();
    int32_t index = std::max(block.index, 0);
    while (index < block.series->length && interp.unwind_state.signal == UnwindSignal::None) {
        Value value = eval_expression(block, index);
        if (any && is_truthy(value))
            return value;
        if (!any) {
            if (!is_truthy(value))
                return make_none();
            last = value;
        }
    }
    return any ? make_none() : last;
}

// if, either, unless, any and all, made here while their words hold the natives: the
// arguments are gathered as for any call, and the chosen branch (or the block's
// expressions) runs with no handler between. A refinement after the arguments (if's
// /else) leaves the call to the general path.
constexpr int CONDITIONAL_SLOTS = 4; // if: condition, then-block, /else, else-block

// The general call of a conditional whose arguments are gathered: a refinement (if's
// /else) follows them.
[[gnu::noinline]] Value conditional_with_refinement(FunctionRecord* record,
    std::initializer_list<const Value*> gathered, const Value& block, int32_t& index)
{
    Value slots[CONDITIONAL_SLOTS] {};
    int i = 0;
    for (const Value* value : gathered)
        if (i < record->arg_count)
            slots[i++] = *value;
    return call_gathered(record, slots, record->arg_count, block, index);
}

[[gnu::noinline]] Value any_or_all_call(
    FunctionRecord* record, bool any, const Value& block, int32_t& index)
{
    Value argument = take_block_argument(record, record->args[0], block, index);
    const Series* series = block.series;
    if (record->refinement_count > 0 && index < series->length
        && series->cells[index].type == TypeId::Refinement)
        return conditional_with_refinement(record, { &argument }, block, index);
    return any_or_all(any, argument);
}

// The branch block a conditional chose: its series and type, or type None when the
// call's value is made already.
struct ChosenBranch {
    Series* series;
    TypeId type;
};

// The arguments of if, either or unless gathered and the branch chosen: the block to
// evaluate, or none with [result] the call's value. Apart from the caller, so the
// arguments' room is given back before the branch runs (each level of a recursion
// through a conditional pays for every byte its caller keeps), and answering in
// registers, so the caller reads back no value from memory.
[[gnu::noinline]] ChosenBranch choose_branch(
    FunctionRecord* record, InlineCall call, const Value& block, int32_t& index, Value& result)
{
    // Each argument made in place by the call that takes it.
    Value test = take_argument(record, record->args[0], false, block, index);
    Value first = take_block_argument(record, record->args[1], block, index);
    Value second = call == InlineCall::Either
        ? take_block_argument(record, record->args[2], block, index)
        : Value {};
    const Series* series = block.series;
    if (record->refinement_count > 0 && index < series->length
        && series->cells[index].type == TypeId::Refinement) {
        result = conditional_with_refinement(record, { &test, &first, &second }, block, index);
        return { nullptr, TypeId::None };
    }
    bool condition = is_truthy(test);
    const Value* branch = nullptr;
    if (call == InlineCall::Either)
        branch = condition ? &first : &second;
    else if (condition == (call == InlineCall::If))
        branch = &first;
    if (!branch) {
        result = make_none();
        return { nullptr, TypeId::None };
    }
    if (type_in<GROUP_ANY_BLOCK>(branch->type))
        return { branch->series, branch->type };
    result = without_flags(*branch);
    return { nullptr, TypeId::None };
}

// Out of line and kept small, with only what it needs on its frame while the branch
// runs: each level of a recursion through a conditional pays for every byte of it.
[[gnu::noinline]] Value call_conditional(FunctionRecord* record, const Value& block, int32_t& index)
{
    // On the call-site chain for as long as it runs.
    CallSite site { &block, index - 1, record, interp.innermost_call };
    ScopedChange on_chain(interp.innermost_call, &site);
    auto call = InlineCall(record->inline_call);
    if (call == InlineCall::Any || call == InlineCall::All)
        return any_or_all_call(record, call == InlineCall::Any, block, index);
    Value chosen;
    ChosenBranch branch = choose_branch(record, call, block, index, chosen);
    if (branch.type == TypeId::None)
        return chosen;
    // eval_branch, without a frame of its own.
    chosen = make_series_value(branch.type, branch.series);
    return eval_block(chosen, current_context);
}

} // namespace

Value call_function(
    const Value& function, const Value& block, int32_t& index, const PathRefinements* refinements)
{
    return call_record(function.function, block, index, refinements);
}

namespace {

// Every call but a conditional's.
[[gnu::noinline]] Value call_gathering(
    FunctionRecord* record, const Value& block, int32_t& index, const PathRefinements* refinements)
{
    // On the call-site chain for as long as it runs.
    CallSite site { &block, index - 1, record, interp.innermost_call };
    ScopedChange call(interp.innermost_call, &site);
    if (record->gatherer)
        return record->gatherer(record, block, index);

    int slot_count = record->slot_count();
    Value* slots = KELPO_CELLS(slot_count);
    // Refinement flags start as none (zeroed cells) and become true when given; the
    // arguments are all written before they are read.
    if (slot_count > record->arg_count)
        std::memset(static_cast<void*>(slots + record->arg_count), 0,
            sizeof(Value) * size_t(slot_count - record->arg_count));
    if (refinements && refinements->count > 0) {
        gather_path_call(record, slots, *refinements, block, index);
        return finish_call(record, slots, block, index);
    }
    return call_gathered(record, slots, 0, block, index);
}

} // namespace

// Both ways are tail calls: no frame of this function stays below the callee's, which
// deep recursion would pay for.
Value call_record(
    FunctionRecord* record, const Value& block, int32_t& index, const PathRefinements* refinements)
{
    if (record->inline_call && !record->gatherer && !refinements
        && record->arg_count == inline_call_arity(InlineCall(record->inline_call))
        && record->slot_count() <= CONDITIONAL_SLOTS)
        return call_conditional(record, block, index);
    return call_gathering(record, block, index, refinements);
}

} // namespace kelpo
