// natives/library_shortcuts.cpp: library functions the boot scripts write in the
// language, done again in C++ for speed. Each function keeps its body (mold, source
// and function? answer as before); its shortcut does what the body does by calling the
// very functions the body names, and declines, so that the body runs, whenever it could
// differ: a refinement it leaves to the body, a word of the body that no longer holds
// what it held at start-up, or a body that was changed.

#include "natives/library_shortcuts.h"

#include "core/context.h"
#include "core/series.h"
#include "eval/call.h"

#include <array>
#include <initializer_list>

namespace kelpo {

namespace {

constexpr int CALL_SLOTS_MAX = 16; // the natives the bodies call take fewer slots

// A word of a library body, and the function it held when the shortcut was attached.
struct GuardedWord {
    Context* binding = nullptr;
    int32_t slot = -1;
    const FunctionRecord* held = nullptr;

    // The first word named [name] in [block], searched to any depth: where it is bound,
    // or for an unbound word, where a search from [scope] (the function's frame) finds
    // it, as evaluation does. Frames never gain slots, so that place stays the answer.
    bool take(const Value& block, Symbol* name, Context* scope, int depth = 0)
    {
        if (!block.series || depth > 16)
            return false;
        for (int32_t i = 0; i < block.series->length; ++i) {
            const Value& cell = block.series->cells[i];
            if (cell.type == TypeId::Word && cell.word.symbol == name)
                return bind_to(cell.word.binding ? cell.word.binding : holder(scope, name), name);
            if (type_in<GROUP_ANY_BLOCK>(cell.type) && take(cell, name, scope, depth + 1))
                return true;
        }
        return false;
    }
    static Context* holder(Context* scope, const Symbol* name)
    {
        for (Context* context = scope; context; context = context->parent)
            if (context_find_index(context, name) >= 0)
                return context;
        return nullptr;
    }
    bool bind_to(Context* context, const Symbol* name)
    {
        binding = context;
        slot = context ? context_find_index(context, name) : -1;
        const Value* cell = slot >= 0 ? &binding->values[slot] : nullptr;
        bool callable = cell && (cell->type == TypeId::Native || cell->type == TypeId::Function);
        held = callable ? cell->function : nullptr;
        return held != nullptr;
    }
    // The function, while the word still holds it.
    FunctionRecord* function() const
    {
        if (!held || slot >= binding->count)
            return nullptr;
        const Value& cell = binding->values[slot];
        bool same = (cell.type == TypeId::Native || cell.type == TypeId::Function)
            && cell.function == held;
        return same ? cell.function : nullptr;
    }
};

// A library function's body as the boot made it, and the words of it a shortcut calls.
class BodyGuard {
public:
    static constexpr int WORDS_MAX = 16;

    bool attach(FunctionRecord* function, std::initializer_list<const char*> names)
    {
        if (!function || !function->body.series || names.size() > WORDS_MAX)
            return false;
        function_ = function;
        body_ = function->body.series;
        length_ = body_->length;
        count_ = 0;
        Context* scope = function->frame ? function->frame : function->defining_context;
        for (const char* name : names)
            if (!words_[count_++].take(function->body, intern_symbol(name), scope))
                return false;
        return true;
    }
    // True while the body is unchanged and every word holds what it held.
    bool intact() const
    {
        if (function_->body.series != body_ || body_->length != length_)
            return false;
        for (int i = 0; i < count_; ++i)
            if (!words_[i].function())
                return false;
        return true;
    }
    FunctionRecord* word(int i) const { return words_[i].function(); }

private:
    const FunctionRecord* function_ = nullptr;
    const Series* body_ = nullptr;
    int32_t length_ = 0;
    GuardedWord words_[WORDS_MAX];
    int count_ = 0;
};

// Calls [function] as the body would, with [args] and, when [refinement] names one of
// its refinements, that refinement given.
Value call(
    FunctionRecord* function, std::initializer_list<Value> args, const char* refinement = nullptr)
{
    std::array<Value, CALL_SLOTS_MAX> slots {};
    int count = function->slot_count();
    int i = 0;
    for (const Value& arg : args)
        slots[size_t(i++)] = arg;
    if (refinement) {
        Symbol* name = intern_symbol(refinement);
        for (int r = 0; r < function->refinement_count; ++r)
            if (function->refinements[r].name == name)
                slots[size_t(function->arg_count + r + function->refinements[r].first_arg)]
                    = make_logic(true);
    }
    return apply_function(function, slots.data(), count);
}

// Whether every function [guard] calls fits the call slots.
bool fits(const BodyGuard& guard, int words)
{
    for (int i = 0; i < words; ++i)
        if (!guard.word(i) || guard.word(i)->slot_count() > CALL_SLOTS_MAX)
            return false;
    return true;
}

// ---- append series value /part range /only /dup count
// if any [part only dup] [...] insert tail series :value series
BodyGuard append_guard;
enum { APPEND_ANY, APPEND_IF, APPEND_INSERT, APPEND_TAIL, APPEND_WORDS };

bool append_shortcut(Value& result, const Value* slots, int count)
{
    constexpr int PART = 2, ONLY = 4, DUP = 5;
    if (count <= DUP || is_truthy(slots[PART]) || is_truthy(slots[ONLY]) || is_truthy(slots[DUP])
        || !append_guard.intact())
        return false;
    Value series = slots[0];
    call(append_guard.word(APPEND_INSERT),
        { call(append_guard.word(APPEND_TAIL), { series }), slots[1] });
    result = series;
    return true;
}

// ---- repend series value /only
// if block? :value [value: ~reduce value]
// either only [insert/only tail series :value] [insert tail series :value]  series
BodyGuard repend_guard;
enum { REPEND_BLOCK_Q, REPEND_REDUCE, REPEND_EITHER, REPEND_INSERT, REPEND_TAIL, REPEND_WORDS };

bool repend_shortcut(Value& result, const Value* slots, int count)
{
    if (count < 3 || !repend_guard.intact())
        return false;
    Value series = slots[0];
    Value value = slots[1];
    if (is_truthy(call(repend_guard.word(REPEND_BLOCK_Q), { value })))
        value = call(repend_guard.word(REPEND_REDUCE), { value });
    Value at_tail = call(repend_guard.word(REPEND_TAIL), { series });
    call(repend_guard.word(REPEND_INSERT), { at_tail, value },
        is_truthy(slots[2]) ? "only" : nullptr);
    result = series;
    return true;
}

// ---- join value rest
// if block? :rest [rest: ~reduce rest]
// head insert tail either series? :value [copy value] [form :value] :rest
BodyGuard join_guard;
enum {
    JOIN_BLOCK_Q,
    JOIN_REDUCE,
    JOIN_HEAD,
    JOIN_INSERT,
    JOIN_TAIL,
    JOIN_EITHER,
    JOIN_SERIES_Q,
    JOIN_COPY,
    JOIN_FORM,
    JOIN_WORDS
};

bool join_shortcut(Value& result, const Value* slots, int count)
{
    if (count < 2 || !join_guard.intact())
        return false;
    Value value = slots[0];
    Value rest = slots[1];
    if (is_truthy(call(join_guard.word(JOIN_BLOCK_Q), { rest })))
        rest = call(join_guard.word(JOIN_REDUCE), { rest });
    bool series = is_truthy(call(join_guard.word(JOIN_SERIES_Q), { value }));
    Value target = call(join_guard.word(series ? JOIN_COPY : JOIN_FORM), { value });
    Value at_tail = call(join_guard.word(JOIN_TAIL), { target });
    result = call(
        join_guard.word(JOIN_HEAD), { call(join_guard.word(JOIN_INSERT), { at_tail, rest }) });
    return true;
}

// ---- rejoin block
// if empty? block: ~reduce block [return block]
// value: first block
// if binary? :value [value: copy value foreach item next block [insert tail value :item]
//     return value]
// head insert tail either series? :value [copy value] [form :value] next block
BodyGuard rejoin_guard;
enum {
    REJOIN_EMPTY_Q,
    REJOIN_REDUCE,
    REJOIN_FIRST,
    REJOIN_BINARY_Q,
    REJOIN_COPY,
    REJOIN_INSERT,
    REJOIN_TAIL,
    REJOIN_NEXT,
    REJOIN_HEAD,
    REJOIN_SERIES_Q,
    REJOIN_FORM,
    REJOIN_IF,
    REJOIN_EITHER,
    REJOIN_RETURN,
    REJOIN_FOREACH,
    REJOIN_WORDS
};

bool rejoin_shortcut(Value& result, const Value* slots, int count)
{
    if (count < 1 || !rejoin_guard.intact())
        return false;
    auto word = [](int i) { return rejoin_guard.word(i); };
    Value block = call(word(REJOIN_REDUCE), { slots[0] });
    if (is_truthy(call(word(REJOIN_EMPTY_Q), { block }))) {
        result = block;
        return true;
    }
    Value value = call(word(REJOIN_FIRST), { block });
    Value rest = call(word(REJOIN_NEXT), { block });
    if (is_truthy(call(word(REJOIN_BINARY_Q), { value }))) {
        // The reduced block is the function's own: nothing else can change it meanwhile.
        value = call(word(REJOIN_COPY), { value });
        for (int32_t i = rest.index; i < rest.series->length; ++i) {
            Value item = rest.series->cells[i];
            item.flags = 0;
            call(word(REJOIN_INSERT), { call(word(REJOIN_TAIL), { value }), item });
        }
        result = value;
        return true;
    }
    bool series = is_truthy(call(word(REJOIN_SERIES_Q), { value }));
    Value target = call(word(series ? REJOIN_COPY : REJOIN_FORM), { value });
    Value at_tail = call(word(REJOIN_TAIL), { target });
    result = call(word(REJOIN_HEAD), { call(word(REJOIN_INSERT), { at_tail, rest }) });
    return true;
}

// ---- reform value
// form either block? :value [~reduce value] [:value]
BodyGuard reform_guard;
enum { REFORM_FORM, REFORM_EITHER, REFORM_BLOCK_Q, REFORM_REDUCE, REFORM_WORDS };

bool reform_shortcut(Value& result, const Value* slots, int count)
{
    if (count < 1 || !reform_guard.intact())
        return false;
    Value value = slots[0];
    if (is_truthy(call(reform_guard.word(REFORM_BLOCK_Q), { value })))
        value = call(reform_guard.word(REFORM_REDUCE), { value });
    result = call(reform_guard.word(REFORM_FORM), { value });
    return true;
}

// The library function named [name], when the boot made it.
FunctionRecord* library_function(const char* name)
{
    const Value* cell = context_find(global_context, name);
    if (!cell || cell->type != TypeId::Function || !cell->function || !cell->function->is_library)
        return nullptr;
    return cell->function;
}

// Gives [name] its [shortcut] when the body names every word and the calls fit.
void attach(const char* name, int slots, BodyGuard& guard, std::initializer_list<const char*> words,
    LibraryShortcut shortcut)
{
    FunctionRecord* function = library_function(name);
    if (!function || function->slot_count() != slots || !guard.attach(function, words)
        || !fits(guard, int(words.size())))
        return;
    function->shortcut = shortcut;
}

} // namespace

void attach_library_shortcuts()
{
    attach("append", 7, append_guard, { "any", "if", "insert", "tail" }, append_shortcut);
    attach("repend", 3, repend_guard, { "block?", "~reduce", "either", "insert", "tail" },
        repend_shortcut);
    attach("join", 2, join_guard,
        { "block?", "~reduce", "head", "insert", "tail", "either", "series?", "copy", "form" },
        join_shortcut);
    attach("rejoin", 1, rejoin_guard,
        { "empty?", "~reduce", "first", "binary?", "copy", "insert", "tail", "next", "head",
            "series?", "form", "if", "either", "return", "foreach" },
        rejoin_shortcut);
    attach("reform", 1, reform_guard, { "form", "either", "block?", "~reduce" }, reform_shortcut);
}

} // namespace kelpo
