// natives/binding.cpp: binding words and reading and writing variables.

#include "core/common_words.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/function.h"
#include "core/series.h"
#include "core/series_table.h"
#include "eval/call.h"
#include "eval/eval.h"
#include "natives/evaluation.h"
#include "natives/native_row.h"

#include <algorithm>
#include <vector>

namespace kelpo {

namespace {

// [done] holds the objects already walked: objects that refer to each other (a face
// and its parent) are walked once each.
void bind_object_values(
    Context* object, Context* target, std::vector<const Context*>& done, int depth)
{
    if (depth > 64 || std::find(done.begin(), done.end(), object) != done.end())
        return;
    done.push_back(object);
    for (int32_t i = 0; i < object->count; ++i) {
        Value& value = object->values[i];
        if (type_in<GROUP_ANY_BLOCK>(value.type))
            bind_block(value, target, BindMode::Force);
        else if (value.type == TypeId::Function && value.function)
            bind_block(value.function->body, target, BindMode::Force);
        else if (value.type == TypeId::Object && value.context != object)
            bind_object_values(value.context, target, done, depth + 1);
    }
}

// Binds the words of [value] whose folded symbols are marked (bind_mark) to [context],
// in one walk however many names. [done] holds the series already walked, so a block
// shared many times (or holding itself) costs one walk.
void bind_marked(const Value& value, Context* context, SeriesTable& done, int depth)
{
    if (!is_block_type(value.type) || !value.series || depth > 1000)
        return;
    Series* series = value.series;
    if (!done.add(series))
        return;
    for (int32_t i = 0; i < series->length; ++i) {
        Value& cell = series->cells[i];
        bool bindable = cell.type == TypeId::Word || cell.type == TypeId::SetWord
            || cell.type == TypeId::GetWord;
        if (bindable) {
            if (cell.word.symbol->folded->bind_mark)
                word_bind(cell, context);
        } else if (is_block_type(cell.type)) {
            bind_marked(cell, context, done, depth + 1);
        }
    }
}

// Binds the words of [value] whose names are one of [names] (folded symbols: letter
// case is ignored, as in every lookup) to [context]. The names are marked for the walk
// and cleared after it, however it ends; binding evaluates nothing, so no other bind
// runs meanwhile.
void bind_exact(const Value& value, const std::vector<Symbol*>& names, Context* context)
{
    struct Marks {
        const std::vector<Symbol*>& names;
        explicit Marks(const std::vector<Symbol*>& n)
            : names(n)
        {
            for (Symbol* name : names)
                name->bind_mark = 1;
        }
        ~Marks()
        {
            for (Symbol* name : names)
                name->bind_mark = 0;
        }
        Marks(const Marks&) = delete;
        Marks& operator=(const Marks&) = delete;
    } marks(names);
    SeriesTable done;
    bind_marked(value, context, done, 0);
}

void native_bind(Value& result, Args args)
{
    Value words = args[0];
    Value known = args[1];
    result = words;
    Context* target = nullptr;
    if (is_word(known))
        target = known.word.binding;
    else if (known.type == TypeId::Object)
        target = known.context;
    if (!target)
        return;
    if (type_in<GROUP_ANY_BLOCK>(words.type)) {
        bind_block(words, target, BindMode::Force);
    } else if (is_word(words)) {
        // A word is a value, not a place: the answer is the word bound, as a block's
        // words would be, even when the target lacks the name.
        word_bind(result, target);
    } else if (words.type == TypeId::Object) {
        std::vector<const Context*> done;
        bind_object_values(words.context, target, done, 0);
    }
}

void native_bound_q(Value& result, Args)
{
    result = make_logic(true);
}

void native_in(Value& result, Args args)
{
    Value object = args[0];
    Value word = args[1];
    result = make_none();
    if (object.type != TypeId::Object || word.type != TypeId::Word)
        return;
    result = make_word(TypeId::Word, word.word.symbol);
    word_bind(result, object.context);
}

// The bodies `use` is evaluating now, innermost last.
std::vector<const Series*> bodies_in_use;

bool body_in_use(const Series* body)
{
    return std::find(bodies_in_use.begin(), bodies_in_use.end(), body) != bodies_in_use.end();
}

// Marks a body as being evaluated by `use` for as long as it lives, however the
// evaluation ends.
class UseOfBody {
public:
    explicit UseOfBody(const Series* body) { bodies_in_use.push_back(body); }
    ~UseOfBody() { bodies_in_use.pop_back(); }
    UseOfBody(const UseOfBody&) = delete;
    UseOfBody& operator=(const UseOfBody&) = delete;
};

void native_use(Value& result, Args args)
{
    Value words = args[0];
    Value body = args[1];
    Context* context = context_new(current_context);
    std::vector<Symbol*> names;
    auto add = [&](const Value& word) {
        context_append(context, word.word.symbol, make_unset());
        names.push_back(word.word.symbol->folded);
    };
    if (words.type == TypeId::Word) {
        add(words);
    } else if (is_block_type(words.type) && words.series) {
        for (int32_t i = 0; i < words.series->length; ++i)
            if (words.series->cells[i].type == TypeId::Word)
                add(words.series->cells[i]);
    }
    // The body is bound in place, unless a `use` is still evaluating it (a recursive
    // function whose body holds this `use`): that one gets a private copy, so the outer
    // evaluation never finds its block bound to another activation's context.
    if (is_block_type(body.type) && body_in_use(body.series))
        body = copy_deep(body);
    bind_exact(body, names, context);
    if (!is_block_type(body.type)) {
        result = body;
        return;
    }
    UseOfBody use(body.series);
    result = eval_block(body, context);
}

void native_set(Value& result, Args args)
{
    Value target = args[0];
    Value value = args[1];
    result = value;
    if (is_word(target)) {
        assign_word(target, value);
        return;
    }
    if (target.type == TypeId::Object) {
        // An object's fields are set from the values, in slot order after self.
        Context* object = target.context;
        int32_t source = value.type == TypeId::Block ? std::max(value.index, 0) : 0;
        for (int32_t i = 0; i < object->count; ++i) {
            if (object->names[i] == words::self)
                continue;
            if (value.type != TypeId::Block)
                object->values[i] = value;
            else
                object->values[i]
                    = source < value.series->length ? value.series->cells[source++] : make_none();
        }
        return;
    }
    // A path or any other target would be set nowhere: say so rather than drop it.
    if (!type_in<GROUP_ANY_BLOCK>(target.type))
        error_raise_arg("set", "word", "any-word! block! object!");
    const Series* words = target.series;
    int32_t from = std::max(target.index, 0);
    for (int32_t i = from; i < words->length; ++i) {
        const Value& word = words->cells[i];
        if (!is_word(word))
            continue;
        Value item = value;
        if (value.type == TypeId::Block) {
            int32_t at = std::max(value.index, 0) + (i - from);
            item = at < value.series->length ? value.series->cells[at] : make_none();
            item.flags = 0;
        }
        assign_word(word, item);
    }
}

void native_get(Value& result, Args args)
{
    Value word = args[0];
    result = make_none();
    if (!is_word(word))
        return;
    if (const Value* cell = lookup_word(word))
        result = *cell;
}

void native_unset(Value& result, Args args)
{
    Value word = args[0];
    if (is_word(word))
        if (Value* cell = lookup_word(word))
            *cell = make_unset();
    result = make_unset();
}

void native_value_q(Value& result, Args args)
{
    Value word = args[0];
    const Value* cell = is_word(word) ? lookup_word(word) : nullptr;
    result = make_logic(cell && cell->type != TypeId::Unset);
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 169, "value?", native_value_q, R"(
        "Returns true when a word is set to a value."
        value [any-type!] "The word to test"
    )" },
    { 200, "get", native_get, R"(
        "Returns the value of a word, or none when it has none."
        word [any-word!]
    )" },
    { 201, "set", native_set, R"(
        "Sets a word, a block of words or an object's fields to a value, and returns the value."
        word [any-word! block! object!] "The word, words or object to set"
        value [any-type!] "The value; a block gives one value to each word"
        /any "Kept for compatibility; has no effect"
        /pad "Kept for compatibility; has no effect"
    )" },
    { 202, "in", native_in, R"(
        "Returns a word bound to an object's context."
        object [object!]
        word [word!]
    )" },
    { 203, "bind", native_bind, R"(
        "Binds the words of a block to the context of a word or an object, in place, and returns the block; a word is answered bound."
        words [block! paren! object! any-word!] "The block to bind, or a word"
        context [word! object!] "A word of the target context, or an object"
    )" },
    { 247, "unbind", native_pass_through, R"(
        "Returns its argument unchanged; words keep their bindings."
        words [block! any-word!]
    )" },
    { 248, "bound?", native_bound_q, R"(
        "Returns true; every word is bound."
        word [any-word!]
    )" },
    { 281, "use", native_use, R"(
        "Evaluates a block with words made local to it."
        words [block! word!] "The local words"
        body [block!]
    )" },
    { 282, "unset", native_unset, R"(
        "Makes a word have no value."
        word [any-word! block!]
    )" },
    { 293, "alias", native_pass_through, R"(
        "Returns the word unchanged; no alias is made."
        word [word!]
        name [string! word!]
    )" },
};
// clang-format on

} // namespace

extern const NativeRows binding_natives = rows;

} // namespace kelpo
