// natives/objects.cpp: objects made from specs and prototypes, `construct`, `with`,
// and `make function!`.
//
// A new object is a context under the current one. A prototype's slots are copied
// into it first: series deeply, so the clone never shares a buffer with its
// prototype, and functions re-created with a frame of their own. In the copies, words
// bound to the prototype are bound to the clone, so a method or a block of code in the
// clone works on the clone. Then `self` names the object, and the spec's top-level
// set-words become fields before the spec runs with the object current.

#include "core/common_words.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/memory.h"
#include "core/scoped_change.h"
#include "core/series.h"
#include "core/stack_guard.h"
#include "core/symbol.h"
#include "eval/call.h"
#include "eval/eval.h"
#include "natives/convert.h"
#include "natives/convert_detail.h"
#include "natives/native_row.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kelpo {

namespace {

enum class WordRebinding {
    ToClone, // words bound to the prototype are bound to the clone
    Keep, // words keep their bindings (`with`)
};

// How one walk copies series: which series it already copied (a series met twice is
// copied once, so sharing inside the copy survives), which word bindings move, and
// whether strings, binaries and bitsets are copied along with blocks.
struct CopyWalk {
    std::vector<std::pair<const Series*, Series*>> copied;
    std::vector<std::pair<Context*, Context*>> moves;
    bool texts;

    void rebind(Value& word) const
    {
        for (const auto& [from, to] : moves)
            if (word.word.binding == from) {
                word_bind(word, to);
                return;
            }
    }

    Value copy(const Value& value, int depth)
    {
        for (const auto& [from, to] : copied)
            if (from == value.series) {
                Value shared = value;
                shared.series = to;
                return shared;
            }
        if (depth > 256)
            stack_check();
        const Series* source = value.series;
        Value result = value;
        if (source->kind != SeriesKind::Cells) {
            result.series = series_copy_range(source, 0, source->length);
            copied.push_back({ source, result.series });
            return result;
        }
        Series* series = series_new(SeriesKind::Cells, source->length);
        series->tail_new_line = source->tail_new_line;
        series->source = source->source;
        copied.push_back({ source, series });
        for (int32_t i = 0; i < source->length; ++i) {
            Value cell = source->cells[i];
            if (is_word(cell) && cell.word.binding)
                rebind(cell);
            else if (cell.series && (is_block_type(cell.type) || (texts && is_series(cell))))
                cell = copy(cell, depth + 1);
            series_append_cell(series, cell);
        }
        result.series = series;
        return result;
    }
};

// Copies a prototype's slots into a clone.
class Cloner {
public:
    Cloner(Context* prototype, Context* clone, WordRebinding rebinding)
        : prototype_(prototype)
        , clone_(clone)
        , fields_ { {}, {}, true }
    {
        if (rebinding == WordRebinding::ToClone)
            fields_.moves.push_back({ prototype, clone });
    }

    void copy_slots()
    {
        for (int32_t i = 0; i < prototype_->count; ++i)
            context_append(clone_, prototype_->names[i], copy_field(prototype_->values[i]));
    }

private:
    Context* prototype_;
    Context* clone_;
    CopyWalk fields_; // one walk over all fields

    Value copy_field(const Value& value)
    {
        if (value.type == TypeId::Function)
            return recreate_function(value);
        if (!is_series(value) || !value.series)
            return value;
        return fields_.copy(value, 0);
    }

    // The function again, with a frame of its own and its body copied as a function
    // body is (blocks only): words bound to the prototype or to the old frame move to
    // the clone and the new frame.
    Value recreate_function(const Value& function)
    {
        const FunctionRecord* old = function.function;
        if (!old || old->is_native || old->is_routine)
            return function;
        auto* record = memory_new_record<FunctionRecord>();
        *record = *old;
        Context* parent = old->defining_context == prototype_ ? clone_ : old->defining_context;
        Context* frame = context_new(parent);
        int32_t declared
            = old->arg_count + old->refinement_count + old->refinement_arg_total + old->local_count;
        for (int32_t i = 0; old->frame && i < std::min(declared, old->frame->count); ++i)
            context_append(frame, old->frame->names[i], make_none());
        record->defining_context = parent;
        record->frame = frame;
        CopyWalk body { {}, { { prototype_, clone_ } }, false };
        if (old->frame)
            body.moves.push_back({ old->frame, frame });
        if (is_block_type(old->body.type) && old->body.series)
            record->body = body.copy(old->body, 0);
        return make_function_value(function.type, record);
    }
};

// Appends a `none` field for each top-level set-word of [spec] the object lacks, and
// binds the spec's words that the object has.
void add_spec_fields(Context* object, const Value& spec)
{
    const Series* series = spec.series;
    for (int32_t i = 0; i < series->length; ++i) {
        const Value& cell = series->cells[i];
        if (cell.type == TypeId::SetWord && context_find_index(object, cell.word.symbol) < 0)
            context_append(object, cell.word.symbol, make_none());
    }
    bind_block(spec, object, BindMode::KnownOnly);
}

// Runs [spec] from its head with [object] current; each top-level set-word stores the
// next expression's value in the object.
void run_spec(Context* object, const Value& spec)
{
    ScopedChange scope(current_context, object);
    int32_t i = 0;
    while (i < spec.series->length && interp.unwind_state.signal == UnwindSignal::None) {
        const Value& cell = spec.series->cells[i];
        if (cell.type == TypeId::SetWord) {
            Symbol* name = cell.word.symbol;
            ++i;
            Value value = eval_expression(spec, i);
            name_callable(name, value);
            context_set(object, name, value);
        } else {
            eval_expression(spec, i);
        }
    }
}

// A new object under the current context, cloned from [prototype] when given, with
// `self` naming it.
Context* new_object(Context* prototype, WordRebinding rebinding)
{
    Context* object = context_new(current_context);
    if (prototype) {
        Cloner cloner(prototype, object, rebinding);
        cloner.copy_slots();
    }
    context_set(object, words::self, make_object(object));
    return object;
}

bool is_spec_block(const Value& value)
{
    return type_in<GROUP_ANY_BLOCK>(value.type) && value.series;
}

} // namespace

Value make_object_from(Context* prototype, const Value& spec)
{
    Context* object = new_object(prototype, WordRebinding::ToClone);
    if (is_spec_block(spec)) {
        add_spec_fields(object, spec);
        run_spec(object, spec);
    }
    return make_object(object);
}

namespace {

// construct spec /with object: an object made from the spec as `make object!` makes it;
// /with clones the object first, as `make` of a prototype does.
void native_construct(Value& result, Args args)
{
    Value spec = args[0];
    bool with = args.given(1);
    Value prototype = args[2];
    if (with && prototype.type != TypeId::Object)
        convert::raise_invalid_spec(TypeId::Object, prototype);
    if (!is_spec_block(spec) && spec.type != TypeId::None)
        convert::raise_invalid_spec(TypeId::Object, spec);
    result = make_object_from(with ? prototype.context : nullptr, spec);
}

// with prototype spec: a clone of the prototype whose series keep their words'
// bindings, extended by the spec: set-words evaluate, a word takes the next value as
// written (a paren evaluated). A prototype that is no object is the answer as it is.
void native_with(Value& result, Args args)
{
    Value prototype = args[0];
    Value spec = args[1];
    if (prototype.type != TypeId::Object) {
        result = prototype;
        return;
    }
    if (!is_spec_block(spec))
        convert::raise_invalid_spec(TypeId::Object, spec);
    Context* object = new_object(prototype.context, WordRebinding::Keep);
    // The spec's set-words are fields only while its words are bound: each new field is
    // added when the walk meets its name, so the fields keep the order they are written in.
    int32_t cloned = object->count;
    add_spec_fields(object, spec);
    context_truncate(object, cloned);
    auto meet = [object](Symbol* name) {
        if (context_find_index(object, name) < 0)
            context_append(object, name, make_none());
    };
    ScopedChange scope(current_context, object);
    const Series* series = spec.series;
    int32_t i = 0;
    while (i < series->length && interp.unwind_state.signal == UnwindSignal::None) {
        // A copy: the values evaluated below may append to the spec and move its cells.
        const Value cell = series->cells[i++];
        if (cell.type == TypeId::SetWord) {
            meet(cell.word.symbol);
            Value value = eval_expression(spec, i);
            context_set(object, cell.word.symbol, value);
        } else if (cell.type == TypeId::Word) {
            meet(cell.word.symbol);
            // A word takes the next value as written; a paren is evaluated first.
            Value value = make_none();
            if (i < series->length) {
                value = series->cells[i++];
                value.flags = 0;
                if (value.type == TypeId::Paren)
                    value = eval_block(value, object);
            }
            context_set(object, cell.word.symbol, value);
        }
    }
    result = make_object(object);
}

} // namespace

namespace convert {

Value make_function_from(Args args)
{
    Value spec = args[1];
    Value body = args.count() > 2 ? args[2] : make_block();
    if (spec.type != TypeId::Block)
        raise_invalid_spec(TypeId::Function, spec);
    if (body.type != TypeId::Block)
        raise_invalid_spec(TypeId::Function, body);
    FunctionRecord* record = make_function_record(spec, body);
    // A fourth value is the first argument's value for calls that do not supply it.
    if (args.count() > 3 && args[3].type != TypeId::Unset && record->arg_count > 0
        && record->args[0].frame_slot >= 0)
        record->frame->values[record->args[0].frame_slot] = args[3];
    return make_function_value(TypeId::Function, record);
}

} // namespace convert

namespace {

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 288, "construct", native_construct, R"(
        "Makes an object from a block, as make object! does."
        spec [block!]
        /with "Starts from a copy of an object"
        object [object!]
    )" },
    { 289, "with", native_with, R"(
        "Makes an object from a prototype and a block of fields: a word takes the value after it unevaluated; any other prototype is returned as it is."
        prototype [any-type!]
        spec [block!]
    )" },
    { 326, "words-of", nullptr, R"(
        "Returns the words of an object or the arguments of a function."
        value [object! any-function!]
    )" },
    { 327, "values-of", nullptr, R"(
        "Returns the values of an object's fields."
        value [object!]
    )" },
    { 328, "body-of", nullptr, R"(
        "Returns the body of a function, or an object's fields with their values."
        value [object! any-function!]
    )" },
    { 329, "spec-of", nullptr, R"(
        "Returns the spec block of a function."
        value [object! any-function!]
    )" },
};
// clang-format on

} // namespace

extern const NativeRows object_natives = rows;

} // namespace kelpo
