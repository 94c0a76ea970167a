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
#include "natives/series_support.h"

#include <array>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace kelpo {

namespace {

using series_detail::positioned;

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
            const Value* cell = &block.series->cells[i];
            // A path such as remove/part calls the function its first word holds.
            if (cell->type == TypeId::Path && cell->series && cell->series->length > 0)
                cell = &cell->series->cells[0];
            if (cell->type == TypeId::Word && cell->word.symbol == name)
                return bind_to(cell->word.binding ? cell->word.binding : holder(scope, name), name);
            if (type_in<GROUP_ANY_BLOCK>(cell->type) && take(*cell, name, scope, depth + 1))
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
    static constexpr int WORDS_MAX = 20;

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
    // Only the function's own slots are cleared: a shortcut makes several calls.
    std::array<Value, CALL_SLOTS_MAX> slots;
    int count = function->slot_count();
    for (int k = 0; k < count; ++k)
        slots[size_t(k)] = make_none();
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

// What tail answers for [v]: worked out here for the series kinds, whose tail is their
// length, and asked of the tail the body names for anything else.
Value tail_of_series(const Value& v, const BodyGuard& guard, int tail_word)
{
    if (type_in<GROUP_SERIES>(v.type) && v.series)
        return positioned(v, v.series->length);
    return call(guard.word(tail_word), { v });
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
        { tail_of_series(series, append_guard, APPEND_TAIL), slots[1] });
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
    // Text joined with anything: the copy and the insert made as one new series.
    if (is_string_type(value.type) && value.series) {
        if (rest.type == TypeId::Block)
            rest = call(join_guard.word(JOIN_REDUCE), { rest });
        result = series_detail::joined_text(value, rest);
        return true;
    }
    // A series joined with anything but a block, the usual join, needs only the copy
    // and the insert: block?, series?, tail and head answer that case as they must.
    if (rest.type != TypeId::Block && type_in<GROUP_SERIES>(value.type) && value.series) {
        Value target = call(join_guard.word(JOIN_COPY), { value });
        if (type_in<GROUP_SERIES>(target.type) && target.series) {
            Value at_tail = positioned(target, target.series->length);
            Value after = call(join_guard.word(JOIN_INSERT), { at_tail, rest });
            result = type_in<GROUP_SERIES>(after.type) && after.series
                ? positioned(after, 0)
                : call(join_guard.word(JOIN_HEAD), { after });
            return true;
        }
    }
    if (is_truthy(call(join_guard.word(JOIN_BLOCK_Q), { rest })))
        rest = call(join_guard.word(JOIN_REDUCE), { rest });
    bool series = is_truthy(call(join_guard.word(JOIN_SERIES_Q), { value }));
    Value target = call(join_guard.word(series ? JOIN_COPY : JOIN_FORM), { value });
    Value at_tail = tail_of_series(target, join_guard, JOIN_TAIL);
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
    // The text starts with a series' copy or a value's form: copied and inserted as one.
    Value start = series ? value : call(word(REJOIN_FORM), { value });
    if (is_string_type(start.type) && start.series) {
        result = series_detail::joined_text(start, rest);
        return true;
    }
    Value target = series ? call(word(REJOIN_COPY), { value }) : start;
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

// ---- replace target search replacement /all /case
// size: 1
// either any-block? target [if any-block? :search [size: length? search]] [
//     if any-string? target [
//         if not any [char? :search bitset? :search any-string? :search] [search: form :search]]
//     if any [any-string? :search binary? :search] [size: length? search]]
// if size > 0 [pos: target
//     while [pos: either case [find/case pos :search] [find pos :search]] [
//         pos: insert remove/part pos size :replacement  if not all [break]]]
// target
// Each next search starts just after the replacement, where the rest of the series is
// as it was: so the body's find, run over the unchanged series from the end of each
// match, finds the same matches, and one splice puts every replacement in, where the
// body moved the tail twice a match.
BodyGuard replace_guard;
enum {
    REPLACE_ANY_BLOCK_Q,
    REPLACE_LENGTH_Q,
    REPLACE_ANY_STRING_Q,
    REPLACE_NOT,
    REPLACE_ANY,
    REPLACE_CHAR_Q,
    REPLACE_BITSET_Q,
    REPLACE_FORM,
    REPLACE_BINARY_Q,
    REPLACE_FIND,
    REPLACE_INSERT,
    REPLACE_REMOVE,
    REPLACE_EITHER,
    REPLACE_IF,
    REPLACE_WHILE,
    REPLACE_BREAK,
    REPLACE_WORDS
};

bool replace_word_true(int word, const Value& value)
{
    return is_truthy(call(replace_guard.word(word), { value }));
}

// Whether [value] is or holds (one level down) the series [series].
bool refers_to(const Value& value, const Series* series)
{
    if (!is_series_type(value.type))
        return false;
    if (value.series == series)
        return true;
    if (value.series->kind == SeriesKind::Cells)
        for (int32_t i = 0; i < value.series->length; ++i) {
            const Value& cell = value.series->cells[i];
            if (is_series_type(cell.type) && cell.series == series)
                return true;
        }
    return false;
}

// The series replace can splice: a change to one seen by the search or the replacement
// would make the body's later steps see what this one does not.
bool splicable(const Value& target, const Value& search, const Value& replacement)
{
    bool kind = type_in<GROUP_ANY_STRING>(target.type) || target.type == TypeId::Binary
        || target.type == TypeId::Block || target.type == TypeId::Paren;
    return kind && !refers_to(search, target.series) && !refers_to(replacement, target.series);
}

// The elements the body's insert puts in for [replacement]: what it puts into an empty
// series of the target's type.
Value inserted_unit(const Value& target, const Value& replacement)
{
    Value unit = make_series_value(target.type, series_new(target.series->kind, 1));
    call(replace_guard.word(REPLACE_INSERT), { unit, replacement });
    return unit;
}

// Replaces the [size] elements at each of [matches] (ascending, from the target's series)
// by the elements of [unit], in one splice from the first match on.
void splice_matches(
    Series* series, const std::vector<int32_t>& matches, int32_t size, const Series* unit)
{
    size_t element = series->kind == SeriesKind::Cells ? sizeof(Value) : 1;
    int32_t first = matches.front();
    std::vector<uint8_t> middle;
    int32_t kept_from = first;
    auto keep = [&](int32_t from, int32_t to) {
        middle.insert(middle.end(), series->bytes + size_t(from) * element,
            series->bytes + size_t(to) * element);
    };
    for (int32_t at : matches) {
        keep(kept_from, at);
        middle.insert(middle.end(), unit->bytes, unit->bytes + size_t(unit->length) * element);
        kept_from = at + size;
    }
    keep(kept_from, series->length);
    int64_t count = int64_t(middle.size() / element);
    series_splice(series, first, series->length - first, count);
    if (!middle.empty())
        std::memcpy(series->bytes + size_t(first) * element, middle.data(), middle.size());
}

bool replace_shortcut(Value& result, const Value* slots, int count)
{
    constexpr int ALL = 3, CASE = 4;
    if (count <= CASE || !replace_guard.intact())
        return false;
    Value target = slots[0];
    Value search = slots[1];
    Value replacement = slots[2];
    if (!splicable(target, search, replacement))
        return false;
    auto word = [](int i) { return replace_guard.word(i); };
    auto length_of = [&](const Value& value) {
        Value length = call(word(REPLACE_LENGTH_Q), { value });
        return length.type == TypeId::Integer ? length.integer : 0;
    };
    int64_t size = 1;
    if (replace_word_true(REPLACE_ANY_BLOCK_Q, target)) {
        if (replace_word_true(REPLACE_ANY_BLOCK_Q, search))
            size = length_of(search);
    } else {
        if (replace_word_true(REPLACE_ANY_STRING_Q, target)
            && !(replace_word_true(REPLACE_CHAR_Q, search)
                || replace_word_true(REPLACE_BITSET_Q, search)
                || replace_word_true(REPLACE_ANY_STRING_Q, search)))
            search = call(word(REPLACE_FORM), { search });
        if (replace_word_true(REPLACE_ANY_STRING_Q, search)
            || replace_word_true(REPLACE_BINARY_Q, search))
            size = length_of(search);
    }
    result = target;
    if (size <= 0)
        return true;
    bool all = is_truthy(slots[ALL]);
    const char* find_case = is_truthy(slots[CASE]) ? "case" : nullptr;
    std::vector<int32_t> matches;
    Value from = target;
    for (;;) {
        Value found = call(word(REPLACE_FIND), { from, search }, find_case);
        if (!is_truthy(found))
            break;
        // A match that is not a whole run of the target is the body's to handle.
        if (found.series != target.series || found.index + size > target.series->length)
            return false;
        matches.push_back(found.index);
        if (!all)
            break;
        from = found;
        from.index = int32_t(found.index + size);
    }
    if (!matches.empty())
        splice_matches(
            target.series, matches, int32_t(size), inserted_unit(target, replacement).series);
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
    attach("replace", 5, replace_guard,
        { "any-block?", "length?", "any-string?", "not", "any", "char?", "bitset?", "form",
            "binary?", "find", "insert", "remove", "either", "if", "while", "break" },
        replace_shortcut);
}

} // namespace kelpo
