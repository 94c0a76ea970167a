// eval/function_spec.cpp: function records from spec blocks, and argument type checks.
//
// A spec block lists arguments (word, 'lit-word or :get-word, each optionally
// followed by a type block), refinements with their own arguments, and /local words.
// A function's frame is one context holding, in order, its arguments, each refinement
// followed by that refinement's arguments, and its locals; every call saves and
// restores it, so recursion works over the one frame.

#include "core/errors.h"
#include "core/memory.h"
#include "core/series.h"
#include "core/series_table.h"
#include "core/stack_guard.h"
#include "eval/call.h"
#include "text/mold.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace kelpo {

namespace {

constexpr int MAX_ARGS = 255;
constexpr int MAX_LOCALS = 255;

ArgKind kind_of(TypeId type)
{
    switch (type) {
    case TypeId::LitWord:
        return ArgKind::Literal;
    case TypeId::GetWord:
        return ArgKind::Get;
    default:
        return ArgKind::Normal;
    }
}

// The value a type-spec word stands for: its binding's chain or the current chain,
// then the global chain.
const Value* type_word_value(const Value& word)
{
    if (const Value* cell = lookup_word(word))
        return cell;
    return context_chain_find(global_context, word.word.symbol);
}

bool is_pseudo_type_name(const Symbol* name)
{
    PseudoType ignored;
    return pseudo_type_find(name, ignored);
}

// Replaces the datatype and bitset words of a type block by their values.
void resolve_type_block(const Value& types)
{
    Series* series = types.series;
    for (int32_t i = 0; i < series->length; ++i) {
        Value& cell = series->cells[i];
        if (cell.type != TypeId::Word && cell.type != TypeId::LitWord)
            continue;
        if (is_pseudo_type_name(cell.word.symbol))
            continue;
        const Value* value = type_word_value(cell);
        if (value && (value->type == TypeId::Datatype || value->type == TypeId::Bitset)) {
            bool new_line = cell.has_new_line();
            cell = *value;
            cell.set_new_line(new_line);
            series_changed(series, SeriesChange::Rewritten, i, 1);
        }
    }
}

// The datatypes a type block accepts as one mask, when it holds only datatypes and
// pseudo-type names (nearly always): checking a call is then one bit test.
bool type_block_mask(const Value& types, uint64_t& mask)
{
    mask = 0;
    const Series* series = types.series;
    for (int32_t i = std::max(types.index, 0); i < series->length; ++i) {
        const Value& element = series->cells[i];
        if (element.type == TypeId::Datatype) {
            mask |= uint64_t(1) << type_number(element.datatype);
            continue;
        }
        if (element.type != TypeId::Word && element.type != TypeId::LitWord)
            return false;
        std::string_view name = element.word.symbol->view();
        PseudoType pseudo;
        if (name.substr(0, 4) == "all-") {
            mask = ~uint64_t(0);
        } else if (pseudo_type_find(element.word.symbol, pseudo)) {
            mask |= pseudo_type_mask(pseudo);
        } else {
            return false;
        }
    }
    return true;
}

struct SpecBuilder {
    std::vector<ArgSpec> args;
    std::vector<RefinementSpec> refinements;
    std::vector<ArgSpec> refinement_args;
    std::vector<Symbol*> locals;

    template <typename T> static T* store(const std::vector<T>& items)
    {
        if (items.empty())
            return nullptr;
        T* array = static_cast<T*>(memory_alloc(sizeof(T) * items.size()));
        std::copy(items.begin(), items.end(), array);
        return array;
    }

    void fill(FunctionRecord* record) const
    {
        record->arg_count = int32_t(args.size());
        record->refinement_count = int32_t(refinements.size());
        record->refinement_arg_total = int32_t(refinement_args.size());
        record->local_count = int32_t(locals.size());
        record->args = store(args);
        record->refinements = store(refinements);
        record->refinement_args = store(refinement_args);
        record->locals = store(locals);
        auto typed = [](const ArgSpec& arg) { return arg.types.type != TypeId::None; };
        record->has_types = std::any_of(args.begin(), args.end(), typed)
            || std::any_of(refinement_args.begin(), refinement_args.end(), typed);
    }

    // Emptied for the next spec, keeping the room: the boot parses a thousand specs.
    // What the lists held is wiped, so the collector finds no stale spec in them.
    void clear()
    {
        wipe(args);
        wipe(refinements);
        wipe(refinement_args);
        wipe(locals);
    }
    template <typename T> static void wipe(std::vector<T>& items)
    {
        std::fill(items.begin(), items.end(), T {});
        items.clear();
    }
};

} // namespace

void parse_func_spec(FunctionRecord* record, const Value& spec)
{
    if (spec.type != TypeId::Block || !spec.series)
        return;
    // One builder serves every parse: parsing evaluates nothing, so no other parse
    // starts meanwhile. It is emptied however the parse ends.
    static SpecBuilder builder;
    struct EmptiedAfter {
        ~EmptiedAfter() { builder.clear(); }
    } emptied_after;
    bool in_locals = false;
    RefinementSpec* refinement = nullptr;
    const Series* series = spec.series;
    for (int32_t i = 0; i < series->length; ++i) {
        const Value& cell = series->cells[i];
        if (cell.type == TypeId::Refinement) {
            if (text_equal_folded(cell.word.symbol->view(), "local")) {
                in_locals = true;
                refinement = nullptr;
                continue;
            }
            in_locals = false;
            builder.refinements.push_back(
                { cell.word.symbol, int32_t(builder.refinement_args.size()), 0, -1 });
            refinement = &builder.refinements.back();
            continue;
        }
        // An attribute block before the first argument: [throw] lets return and exit
        // pass through the call, for functions that evaluate a block their caller wrote.
        if (cell.type == TypeId::Block && cell.series && builder.args.empty()
            && builder.refinements.empty() && !in_locals) {
            for (int32_t k = std::max(cell.index, 0); k < cell.series->length; ++k) {
                const Value& item = cell.series->cells[k];
                if (item.type == TypeId::Word
                    && text_equal_folded(item.word.symbol->view(), "throw"))
                    record->passes_return = 1;
            }
            continue;
        }
        if (cell.type != TypeId::Word && cell.type != TypeId::LitWord
            && cell.type != TypeId::GetWord)
            continue;
        if (in_locals) {
            if (builder.locals.size() < MAX_LOCALS)
                builder.locals.push_back(cell.word.symbol);
            continue;
        }
        ArgSpec arg { cell.word.symbol, make_none(), kind_of(cell.type), -1, 0, false };
        if (i + 1 < series->length) {
            const Value& next = series->cells[i + 1];
            if (next.type == TypeId::Block) {
                resolve_type_block(next);
                arg.types = next;
                arg.types_known = type_block_mask(next, arg.type_mask);
            } else if (next.type == TypeId::Bitset) {
                arg.types = next;
            }
        }
        if (refinement) {
            builder.refinement_args.push_back(arg);
            ++refinement->arg_count;
        } else if (builder.args.size() < MAX_ARGS) {
            builder.args.push_back(arg);
        }
    }
    builder.fill(record);
}

namespace {

constexpr int COPY_DEPTH_LIMIT = 10000;

struct DeepCopier {
    // A series met again (shared, or a cycle) maps to its copy.
    SeriesTable done;

    Value copy(const Value& value, int depth)
    {
        if (!is_block_type(value.type) || !value.series)
            return value;
        if (Series* copied = done.find(value.series)) {
            Value shared = value;
            shared.series = copied;
            return shared;
        }
        // Past this the walk would hold so much stack that every collection, which scans
        // it, slows to a crawl long before the stack guard is reached.
        if (depth >= COPY_DEPTH_LIMIT)
            error_raise("stack-overflow", "copy");
        if (depth > 2000)
            stack_check();
        const Series* source = value.series;
        Series* copy_series = series_new(SeriesKind::Cells, source->length);
        copy_series->tail_new_line = source->tail_new_line;
        copy_series->source = source->source;
        done.add(source, copy_series);
        // The cells as they are, then the blocks among them copied in their place:
        // copying evaluates nothing, so the source keeps still meanwhile.
        std::memcpy(static_cast<void*>(copy_series->cells), source->cells,
            sizeof(Value) * size_t(source->length));
        copy_series->length = source->length;
        for (int32_t i = 0; i < source->length; ++i) {
            Value& cell = copy_series->cells[i];
            if (is_block_type(cell.type) && cell.series)
                cell = copy(cell, depth + 1);
        }
        Value result = value;
        result.series = copy_series;
        return result;
    }
};

void find_bound_word_context_walk(const Value& value, Context*& found, int depth)
{
    if (!is_block_type(value.type) || !value.series || depth > 64)
        return;
    const Series* series = value.series;
    for (int32_t i = 0; i < series->length && !found; ++i) {
        const Value& cell = series->cells[i];
        if ((cell.type == TypeId::Word || cell.type == TypeId::SetWord
                || cell.type == TypeId::GetWord)
            && cell.word.binding) {
            found = cell.word.binding;
            return;
        }
        find_bound_word_context_walk(cell, found, depth + 1);
    }
}

// The context of the first bound word of a depth-first walk, or null.
Context* find_bound_context(const Value& value)
{
    Context* found = nullptr;
    find_bound_word_context_walk(value, found, 0);
    return found;
}

} // namespace

Value copy_deep(const Value& value)
{
    DeepCopier copier;
    return copier.copy(value, 0);
}

namespace {

// Whether a call's argument slots (the arguments, then each refinement's flag and its
// arguments) land in the frame slots of the same numbers, as they do unless the spec
// repeats a name: a call can then fill the frame with one copy.
bool slots_match_frame(const FunctionRecord* record)
{
    int slot = 0;
    for (int32_t i = 0; i < record->arg_count; ++i)
        if (record->args[i].frame_slot != slot++)
            return false;
    for (int32_t r = 0; r < record->refinement_count; ++r) {
        const RefinementSpec& refinement = record->refinements[r];
        if (refinement.frame_slot != slot++)
            return false;
        for (int32_t a = 0; a < refinement.arg_count; ++a)
            if (record->refinement_args[refinement.first_arg + a].frame_slot != slot++)
                return false;
    }
    return true;
}

} // namespace

FunctionRecord* make_function_record(const Value& spec, const Value& body)
{
    auto* record = memory_new_record<FunctionRecord>();
    record->native_index = -1;
    Value spec_copy = copy_deep(spec);
    Value body_copy = copy_deep(body);
    Context* defining = find_bound_context(body_copy);
    if (!defining)
        defining = find_bound_context(spec_copy);
    if (!defining)
        defining = function_maker_context();
    record->defining_context = defining;
    record->is_library = interp.making_library_functions;
    record->spec = spec_copy;
    record->body = body_copy;
    parse_func_spec(record, spec_copy);

    Context* frame = context_new(defining);
    for (int32_t i = 0; i < record->arg_count; ++i)
        context_append(frame, record->args[i].name, make_none());
    for (int32_t r = 0; r < record->refinement_count; ++r) {
        const RefinementSpec& refinement = record->refinements[r];
        context_append(frame, refinement.name, make_none());
        for (int32_t a = 0; a < refinement.arg_count; ++a)
            context_append(
                frame, record->refinement_args[refinement.first_arg + a].name, make_none());
    }
    for (int32_t i = 0; i < record->local_count; ++i)
        context_append(frame, record->locals[i], make_none());
    // Slots are found once by name, so a repeated name goes to its newest slot.
    for (int32_t i = 0; i < record->arg_count; ++i)
        record->args[i].frame_slot = context_find_index(frame, record->args[i].name);
    for (int32_t r = 0; r < record->refinement_count; ++r)
        record->refinements[r].frame_slot = context_find_index(frame, record->refinements[r].name);
    for (int32_t i = 0; i < record->refinement_arg_total; ++i)
        record->refinement_args[i].frame_slot
            = context_find_index(frame, record->refinement_args[i].name);
    record->frame = frame;
    record->slots_match_frame = slots_match_frame(record);
    bind_block(body_copy, frame, BindMode::KnownOnly);
    return record;
}

FunctionRecord* make_spec_native_record(const Value& spec)
{
    auto* record = memory_new_record<FunctionRecord>();
    record->native_index = -1;
    record->is_native = 1;
    record->spec = spec;
    parse_func_spec(record, spec);
    return record;
}

namespace {

// Typesets are bitsets with one bit per datatype id, least significant bit first,
// the same order as every other bitset.
bool bitset_accepts(const Value& bits, TypeId type)
{
    const Series* series = bits.series;
    int id = type_number(type);
    if (!series || id >= series->length * 8)
        return false;
    return series->bytes[id / 8] & (1 << (id & 7));
}

bool type_element_accepts(const Value& element, TypeId type)
{
    const Value* value = &element;
    if (element.type == TypeId::Word || element.type == TypeId::LitWord) {
        std::string_view name = element.word.symbol->view();
        PseudoType pseudo;
        if (pseudo_type_find(element.word.symbol, pseudo))
            return pseudo_type_accepts(pseudo, type);
        if (name.substr(0, 4) == "all-")
            return true;
        value = type_word_value(element);
        if (!value)
            return false;
    }
    if (value->type == TypeId::Datatype)
        return value->datatype == type;
    if (value->type == TypeId::Bitset)
        return bitset_accepts(*value, type);
    return false;
}

bool type_spec_accepts(const Value& types, TypeId type)
{
    if (types.type == TypeId::Bitset)
        return bitset_accepts(types, type);
    if (types.type != TypeId::Block)
        return true;
    const Series* series = types.series;
    for (int32_t i = std::max(types.index, 0); i < series->length; ++i)
        if (type_element_accepts(series->cells[i], type))
            return true;
    return false;
}

// "integer/string": the datatypes of a type spec without their "!".
std::string type_list_text(const Value& types)
{
    std::string list;
    auto add = [&list](std::string_view name) {
        if (list.size() >= 120)
            return;
        if (!list.empty())
            list += '/';
        list += name;
    };
    if (types.type == TypeId::Bitset) {
        add("typeset");
        return list;
    }
    const Series* series = types.series;
    for (int32_t i = std::max(types.index, 0); i < series->length; ++i) {
        const Value* value = &series->cells[i];
        if (value->type == TypeId::Word || value->type == TypeId::LitWord) {
            value = type_word_value(*value);
            if (!value)
                continue;
        }
        if (value->type == TypeId::Datatype) {
            std::string_view name = type_name(value->datatype);
            if (!name.empty() && name.back() == '!')
                name.remove_suffix(1);
            add(name);
        } else if (value->type == TypeId::Bitset) {
            add("typeset");
        }
    }
    return list;
}

// A debug trace kept by design: with K2_ARGTYPE_DEBUG set, each argument type refused.
void print_argtype_debug(const FunctionRecord* record, const ArgSpec& arg, TypeId type)
{
    const Value& types = arg.types;
    int count = 0;
    const Value* first = nullptr;
    if (types.type == TypeId::Block) {
        count = std::max(types.series->length - std::max(types.index, 0), 0);
        if (count > 0)
            first = &types.series->cells[std::max(types.index, 0)];
    }
    std::string spec_text = types.type == TypeId::None ? "-" : form_to_text(types, MoldMode::Mold);
    std::fprintf(stderr, "[argtype] fn=%s arg=%s spec=%s valtype=%d n=%d e0type=%d e0dt=%d\n",
        record->name ? record->name->text : "?", arg.name ? arg.name->text : "?", spec_text.c_str(),
        type_number(type), count, first ? type_number(first->type) : 0,
        first && first->type == TypeId::Datatype ? type_number(first->datatype) : -1);
}

} // namespace

bool arg_accepts_type(const ArgSpec& arg, TypeId type)
{
    if (arg.types_known)
        return arg.type_mask & (uint64_t(1) << type_number(type));
    return arg.types.type == TypeId::None || type_spec_accepts(arg.types, type);
}

void check_arg_type(const FunctionRecord* record, const ArgSpec& arg, const Value& value)
{
    if (arg_accepts_type(arg, value.type))
        return;
    if (std::getenv("K2_ARGTYPE_DEBUG"))
        print_argtype_debug(record, arg, value.type);
    std::string message = std::string(record->name ? record->name->view() : "function")
        + " expected " + std::string(arg.name ? arg.name->view() : "?")
        + " argument of type: " + type_list_text(arg.types);
    if (message.size() > 255)
        message.resize(255);
    error_raise("expect-arg", message);
}

} // namespace kelpo
