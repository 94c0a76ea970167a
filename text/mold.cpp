// text/mold.cpp: the writer's entry points, its dispatch, and the values that hold other
// values (blocks, parens, paths, objects, ports, functions, errors).
//
// One writer serves both modes. It only ever appends to its output series. Two pieces of
// the interpreter's state (interp.mold) shape the text: the indentation depth, raised for
// each nested block and object, and the object guard, the objects being written now,
// which turns an object that contains itself into "make object! [...]". Blocks get the
// same protection through the stack of series open now, and every composite value
// counts towards a nesting limit, beyond which its contents are left out: a cycle
// through more objects than the guard holds, or data nested deeper than any text would
// be, still ends, and the writer never raises.

#include "text/mold.h"

#include "core/common_words.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/foreign.h"
#include "core/function.h"
#include "core/scoped_change.h"
#include "core/stack_guard.h"
#include "core/state.h"
#include "core/symbol.h"
#include "text/mold_write.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace kelpo {

using namespace mold_detail;

namespace {

// The writer's part of the interpreter record. Each composite value being written counts
// towards the nesting and puts back the depth it found, however the writer leaves.
MoldState& state = interp.mold;

// True when one more composite value must not be opened: too many are open, or the host
// stack is nearly used up. Mold runs inside error reports too, so it leaves contents
// out rather than raise.
bool nesting_full()
{
    char here;
    return state.nesting >= MOLD_NESTING_LIMIT
        || reinterpret_cast<uintptr_t>(&here) < detail::stack_limit;
}

// Notes the first thing the writer leaves out, for mold_left_out.
void leave_out(const char* what)
{
    if (!state.left_out)
        state.left_out = what;
}

// Leaves out the contents of a composite value that is open already or nested too deep.
void leave_out_repeat(bool repeat, const char* what)
{
    leave_out(repeat ? what : "data nested too deep");
}

bool series_is_open(const Series* series)
{
    for (int i = 0; i < state.open_count; ++i)
        if (state.open_series[i] == series)
            return true;
    return false;
}

// Marks a block's series as open for as long as it lives.
class OpenSeries {
public:
    explicit OpenSeries(Series* series) { state.open_series[state.open_count++] = series; }
    ~OpenSeries() { --state.open_count; }
    OpenSeries(const OpenSeries&) = delete;
    OpenSeries& operator=(const OpenSeries&) = delete;
};

bool object_is_guarded(const Context* context)
{
    for (int i = 0; i < state.guard_count; ++i)
        if (state.guard[i] == context)
            return true;
    return false;
}

// Pushes an object on the guard when there is room; pops only what it pushed.
class GuardEntry {
public:
    explicit GuardEntry(Context* context)
        : pushed_(state.guard_count < MOLD_GUARD_SIZE)
    {
        if (pushed_)
            state.guard[state.guard_count++] = context;
    }
    ~GuardEntry()
    {
        if (pushed_)
            --state.guard_count;
    }
    GuardEntry(const GuardEntry&) = delete;
    GuardEntry& operator=(const GuardEntry&) = delete;

private:
    bool pushed_;
};

void put_name(Series* out, const Value& word)
{
    if (word.word.symbol)
        put(out, word.word.symbol->view());
    else
        put(out, '?');
}

void write_word(Series* out, const Value& word, MoldMode mode)
{
    if (mode == MoldMode::Form) {
        put_name(out, word);
        return;
    }
    switch (word.type) {
    case TypeId::GetWord:
        put(out, ':');
        break;
    case TypeId::LitWord:
        put(out, '\'');
        break;
    case TypeId::Refinement:
        put(out, '/');
        break;
    default:
        break;
    }
    put_name(out, word);
    if (word.type == TypeId::SetWord)
        put(out, ':');
}

// A field value of an object or port: a word! is written as a lit-word, so that the
// text evaluates back to the word.
void write_field_value(Series* out, const Value& value, MoldMode mode)
{
    if (mode == MoldMode::Mold && value.type == TypeId::Word) {
        put(out, '\'');
        put_name(out, value);
        return;
    }
    write_value(out, value, MoldMode::Mold);
}

void write_block(Series* out, const Value& block, MoldMode mode)
{
    bool paren = block.type == TypeId::Paren;
    Series* series = block.series;
    if (mode == MoldMode::Mold || paren)
        put(out, paren ? '(' : '[');
    if (series && (series_is_open(series) || nesting_full())) {
        // The block contains itself (or the data is nested beyond reason).
        leave_out_repeat(series_is_open(series), "a block that holds itself");
        put(out, "...");
    } else if (series) {
        ScopedChange nested(state.nesting, state.nesting + 1);
        ScopedChange indented(state.depth, state.depth + 1);
        OpenSeries open(series);
        int d = indented.saved();
        bool broke = false;
        int32_t first = block.index < 0 ? 0 : block.index;
        for (int32_t i = first; i < series->length; ++i) {
            const Value& cell = series->cells[i];
            if (i > first)
                put(out, ' ');
            if (mode == MoldMode::Mold && cell.has_new_line()) {
                put_line_break(out, d + 1);
                broke = true;
            }
            write_value(out, cell, mode);
        }
        if (mode == MoldMode::Mold && (broke || series->tail_new_line))
            put_line_break(out, d);
    }
    if (mode == MoldMode::Mold || paren)
        put(out, paren ? ')' : ']');
}

void write_path_segment(Series* out, const Value& segment, MoldMode mode)
{
    switch (segment.type) {
    case TypeId::Integer:
        put_integer(out, segment.integer);
        break;
    case TypeId::Pair:
        write_pair(out, segment);
        break;
    case TypeId::Decimal:
        write_decimal(out, segment.decimal, mode == MoldMode::Mold);
        break;
    case TypeId::String:
        // A path reads a string segment in quotes only: braces would end the path.
        write_quoted(out, text_of(segment));
        break;
    case TypeId::File:
    case TypeId::Paren:
        write_value(out, segment, MoldMode::Mold);
        break;
    case TypeId::Word:
    case TypeId::GetWord:
    case TypeId::LitWord:
    case TypeId::SetWord:
    case TypeId::Refinement:
        write_word(out, segment, MoldMode::Mold);
        break;
    default:
        put(out, '?');
        break;
    }
}

// Paths are written from the head of their series, whatever their position.
void write_path(Series* out, const Value& path, MoldMode mode)
{
    if (path.type == TypeId::GetPath)
        put(out, ':');
    else if (path.type == TypeId::LitPath)
        put(out, '\'');
    if (Series* series = path.series) {
        ScopedChange nested(state.nesting, state.nesting + 1);
        for (int32_t i = 0; i < series->length; ++i) {
            if (i > 0)
                put(out, '/');
            write_path_segment(out, series->cells[i], mode);
        }
    }
    if (path.type == TypeId::SetPath)
        put(out, ':');
}

void write_port(Series* out, Context* port, MoldMode mode)
{
    if (object_is_guarded(port) || nesting_full()) {
        leave_out_repeat(object_is_guarded(port), "a port that holds itself");
        if (mode == MoldMode::Mold)
            put(out, "make port! [...]");
        return;
    }
    ScopedChange nested(state.nesting, state.nesting + 1);
    GuardEntry entry(port);
    int e = state.depth;
    ScopedChange indented(state.depth, mode == MoldMode::Mold ? e + 1 : e);
    if (mode == MoldMode::Mold)
        put(out, "make port! [");
    for (int i = 0; i < PORT_FIELD_COUNT; ++i) {
        if (mode == MoldMode::Mold || i > 0)
            put_line_break(out, state.depth);
        Symbol* field = port_field_word(i);
        put(out, field->view());
        put(out, ": ");
        const Value* value = context_find(port, field);
        write_field_value(out, value ? *value : make_none(), mode);
    }
    if (mode == MoldMode::Mold) {
        put_line_break(out, e);
        put(out, ']');
    } else {
        put(out, '\n');
    }
}

// Which objects hold only data, found out once per check: the objects whose fields are
// being looked at now (a cycle back to one of them is not data) and those found to be.
struct DataCheck {
    std::vector<Context*> open;
    std::vector<Context*> data;
};

bool object_is_data(Context* context, DataCheck& check);

// True when [value] is written as one value that reads back as itself. Functions are
// written as the code that makes them, ports likewise; natives, routines, libraries,
// structs and vectors have no text at all.
bool field_is_data(const Value& value, DataCheck& check)
{
    switch (value.type) {
    case TypeId::Function:
    case TypeId::Native:
    case TypeId::Op:
    case TypeId::Routine:
    case TypeId::Library:
    case TypeId::Struct:
    case TypeId::Vector:
    case TypeId::Port:
        return false;
    case TypeId::Object:
        return !value.context || object_is_data(value.context, check);
    default:
        return true;
    }
}

bool object_is_data(Context* context, DataCheck& check)
{
    auto holds = [](const std::vector<Context*>& list, const Context* c) {
        return std::find(list.begin(), list.end(), c) != list.end();
    };
    if (holds(check.data, context))
        return true;
    if (context_is_port(context) || holds(check.open, context) || object_is_guarded(context)
        || check.open.size() >= size_t(MOLD_GUARD_SIZE))
        return false;
    check.open.push_back(context);
    bool data = true;
    for (int32_t i = 0; data && i < context->count; ++i)
        data = context->names[i] == words::self || field_is_data(context->values[i], check);
    check.open.pop_back();
    if (data)
        check.data.push_back(context);
    return data;
}

// Under construction forms an object of data is written #[object! [name: value ...]],
// its fields as they are, and reads back as an object. Any other object is written as
// the code that makes it.
bool writes_object_construction(Context* context, MoldMode mode)
{
    if (!writes_construction_forms(mode))
        return false;
    DataCheck check;
    return !context || object_is_data(context, check);
}

void write_object(Series* out, const Value& object, MoldMode mode)
{
    Context* context = object.context;
    if (context_is_port(context)) {
        write_port(out, context, mode);
        return;
    }
    if (context && (object_is_guarded(context) || nesting_full())) {
        leave_out_repeat(object_is_guarded(context), "an object that holds itself");
        if (mode == MoldMode::Mold)
            put(out, "make object! [...]");
        return;
    }
    bool construction = writes_object_construction(context, mode);
    ScopedChange nested(state.nesting, state.nesting + 1);
    GuardEntry entry(context);
    int e = state.depth;
    ScopedChange indented(state.depth, mode == MoldMode::Mold ? e + 1 : e);
    if (mode == MoldMode::Mold)
        put(out, construction ? "#[object! [" : "make object! [");
    for (int32_t i = 0; context && i < context->count; ++i) {
        Symbol* name = context->names[i];
        if (name == words::self)
            continue;
        if (mode == MoldMode::Mold)
            put_line_break(out, state.depth);
        if (construction) {
            // A name that no set-word token spells takes the set-word's construction form.
            write_value(out, make_word(TypeId::SetWord, name), mode);
            put(out, ' ');
            write_value(out, context->values[i], mode);
        } else {
            put(out, name->view());
            put(out, ": ");
            write_field_value(out, context->values[i], mode);
        }
        if (mode == MoldMode::Form)
            put(out, '\n');
    }
    if (mode == MoldMode::Mold) {
        put_line_break(out, e);
        put(out, construction ? "]]" : "]");
    }
}

void write_function(Series* out, const Value& function)
{
    const FunctionRecord* record = function.function;
    if (!record) {
        leave_out("function!");
        put(out, "?function");
        return;
    }
    put(out, "func ");
    write_value(out, record->spec, MoldMode::Mold);
    write_value(out, record->body, MoldMode::Mold);
}

// The error's id and argument texts, as a string the scanner reads back. An error with
// code 0 (the value of `error`) has nothing between the quotes.
void write_error(Series* out, const Value& error)
{
    put(out, "make error! \"");
    const ErrorRecord* record = error.error;
    if (record && record->code != 0) {
        const char* parts[4] = { record->id, record->args[0], record->args[1], record->args[2] };
        bool first = true;
        for (const char* part : parts) {
            if (!part)
                continue;
            if (!first)
                put(out, ' ');
            put_escaped(out, part);
            first = false;
        }
    }
    put(out, '"');
}

void write_datatype(Series* out, TypeId id, MoldMode mode)
{
    std::string_view name = type_name(id);
    if (mode == MoldMode::Form && !name.empty() && name.back() == '!')
        name.remove_suffix(1);
    put(out, name);
}

// make struct! [name [type] ...] [value ...]: the spec as declared (a nested struct kept
// inline with its spec) and the values the bytes hold now, which reads back as the same
// struct. Form writes the same text.
void write_struct(Series* out, const Value& value)
{
    StructRecord* record = value.structure;
    put(out, "make struct! [");
    if (record && record->aligned)
        put(out, record->count > 0 ? "aligned " : "aligned");
    for (int32_t i = 0; record && i < record->count; ++i) {
        const StructField& field = record->fields[i];
        if (i > 0)
            put(out, ' ');
        put(out, field.name->view());
        put(out, " [");
        const Value& type = field.type_name;
        if (is_word(type))
            put(out, type.word.symbol->view());
        else if (type.type == TypeId::String)
            put(out, mold_detail::text_of(type));
        else if (type.type == TypeId::Datatype)
            put(out, type_name(type.datatype));
        else
            put(out, type.type == TypeId::Struct ? "struct!" : "integer!");
        if (field.nested_spec.type == TypeId::Block) {
            put(out, ' ');
            mold_detail::write_value(out, field.nested_spec, MoldMode::Mold);
        }
        put(out, ']');
    }
    put(out, "] [");
    for (int32_t i = 0; record && i < record->count; ++i) {
        if (i > 0)
            put(out, ' ');
        mold_detail::write_value(
            out, struct_field_read(record->fields[i], record->data), MoldMode::Mold);
    }
    put(out, ']');
}

} // namespace

namespace mold_detail {

void put_line_break(Series* out, int depth)
{
    put(out, '\n');
    static const char spaces[] = "                                                                ";
    int count = 4 * depth;
    while (count > 0) {
        int chunk = count < 64 ? count : 64;
        series_append_bytes(out, spaces, size_t(chunk));
        count -= chunk;
    }
}

void put_integer(Series* out, int64_t n)
{
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
    series_append_bytes(out, buffer, size_t(result.ptr - buffer));
}

std::string_view text_of(const Value& value)
{
    const Series* series = value.series;
    if (!series || value.index >= series->length)
        return {};
    int32_t first = value.index < 0 ? 0 : value.index;
    return { series->chars + first, size_t(series->length - first) };
}

bool writes_construction_forms(MoldMode mode)
{
    return mode == MoldMode::Mold && state.construction_forms;
}

std::string nested_mold_text(const Value& value, MoldForms forms)
{
    ScopedChange construction(state.construction_forms, forms == MoldForms::Construction);
    Series* text = series_new(SeriesKind::Chars, 64);
    write_value(text, value, MoldMode::Mold);
    return std::string(text->chars, size_t(text->length));
}

void write_value(Series* out, const Value& value, MoldMode mode)
{
    if (writes_construction_forms(mode) && write_construction(out, value))
        return;
    switch (value.type) {
    case TypeId::None:
        put(out, "none");
        break;
    case TypeId::Unset:
        put(out, "unset");
        break;
    case TypeId::Logic:
        put(out, value.logic ? "true" : "false");
        break;
    case TypeId::Integer:
        put_integer(out, value.integer);
        break;
    case TypeId::Decimal:
        write_decimal(out, value.decimal);
        break;
    case TypeId::Char:
        if (mode == MoldMode::Form) {
            put(out, char(value.character));
        } else {
            put(out, "#\"");
            if (value.character == '"')
                put(out, "^\"");
            else
                mold_char_escape(out, value.character);
            put(out, '"');
        }
        break;
    case TypeId::Tuple:
        write_tuple(out, value);
        break;
    case TypeId::Pair:
        write_pair(out, value);
        break;
    case TypeId::String:
    case TypeId::File:
    case TypeId::Url:
    case TypeId::Email:
    case TypeId::Issue:
    case TypeId::Tag:
        write_string_like(out, value, mode);
        break;
    case TypeId::Binary:
        write_binary(out, value);
        break;
    case TypeId::Block:
    case TypeId::Paren:
        write_block(out, value, mode);
        break;
    case TypeId::Word:
    case TypeId::SetWord:
    case TypeId::GetWord:
    case TypeId::LitWord:
    case TypeId::Refinement:
        write_word(out, value, mode);
        break;
    case TypeId::Path:
    case TypeId::SetPath:
    case TypeId::GetPath:
    case TypeId::LitPath:
        write_path(out, value, mode);
        break;
    case TypeId::Object:
        write_object(out, value, mode);
        break;
    case TypeId::Function:
        write_function(out, value);
        break;
    case TypeId::Native:
        leave_out("native!");
        put(out, "?native");
        break;
    case TypeId::Datatype:
        write_datatype(out, value.datatype, mode);
        break;
    case TypeId::Error:
        write_error(out, value);
        break;
    case TypeId::Time:
        write_time(out, value.time);
        break;
    case TypeId::Date:
        write_date(out, value.date);
        break;
    case TypeId::Money:
        write_money(out, value.money);
        break;
    case TypeId::Image:
        write_image(out, value);
        break;
    case TypeId::Bitset:
        write_bitset(out, value);
        break;
    case TypeId::Library:
        leave_out("library!");
        put(out, "library");
        break;
    case TypeId::Routine:
        leave_out("routine!");
        put(out, "routine");
        break;
    case TypeId::Struct:
        leave_out("struct!"); // its memory is the host's: no text carries it
        write_struct(out, value);
        break;
    case TypeId::Op:
    case TypeId::Vector:
    case TypeId::Port:
        leave_out(type_name(value.type).data());
        put(out, '?');
        break;
    }
}

} // namespace mold_detail

void mold_char_escape(Series* out, uint8_t byte)
{
    switch (byte) {
    case '^':
        put(out, "^^");
        return;
    case '\n':
        put(out, "^/");
        return;
    case '\t':
        put(out, "^-");
        return;
    case 127:
        put(out, "^~");
        return;
    case 30:
        // "^" plus 64 would be "^^", which reads back as a caret.
        put(out, "^(1E)");
        return;
    default:
        break;
    }
    if (byte < 32) {
        put(out, '^');
        put(out, char(byte + 64));
    } else {
        put(out, char(byte));
    }
}

void mold_value(Series* out, const Value& value, MoldMode mode, MoldForms forms)
{
    ScopedChange construction(state.construction_forms, forms == MoldForms::Construction);
    if (state.nesting == 0) {
        // A top-level call: nothing is open, whatever an abandoned call left behind.
        state.depth = 0;
        state.guard_count = 0;
        state.open_count = 0;
        state.left_out = nullptr;
    }
    write_value(out, value, mode);
}

std::string_view mold_left_out()
{
    return state.left_out ? std::string_view(state.left_out) : std::string_view {};
}

Value mold_to_string(const Value& value, MoldMode mode, MoldForms forms)
{
    Series* out = series_new(SeriesKind::Chars, 32);
    mold_value(out, value, mode, forms);
    return make_series_value(TypeId::String, out);
}

std::string form_to_text(const Value& value, MoldMode mode, MoldForms forms)
{
    // One scratch series serves every call: the writer never calls back into code
    // that could form while a form is in progress.
    static Series* scratch = nullptr;
    if (!scratch || scratch->capacity > (1 << 20))
        scratch = series_new(SeriesKind::Chars, 256);
    series_set_length(scratch, 0);
    mold_value(scratch, value, mode, forms);
    return std::string(scratch->chars, size_t(scratch->length));
}

namespace {

// A short stand-in for [value]: at most [limit] elements of a series (block elements
// shortened in turn, a few levels deep), objects as the word `...`.
Value excerpt_of(const Value& value, int32_t limit, int depth)
{
    if (value.type == TypeId::Object)
        return make_word(TypeId::Word, "...");
    if (!is_series_type(value.type) || !value.series || value.type == TypeId::Bitset)
        return value;
    const Series* series = value.series;
    int32_t from = std::clamp(value.index, 0, series->length);
    bool cells = series->kind == SeriesKind::Cells;
    int32_t count = std::min(series->length - from, cells ? std::min(limit, 16) : limit);
    if (count == series->length - from && !cells)
        return value;
    Series* copy = series_copy_range(series, from, cells && depth >= 3 ? 0 : count);
    if (cells)
        for (int32_t i = 0; i < copy->length; ++i)
            copy->cells[i] = excerpt_of(copy->cells[i], limit, depth + 1);
    Value shortened = value;
    shortened.series = copy;
    shortened.index = 0;
    return shortened;
}

} // namespace

std::string mold_excerpt(const Value& value, size_t limit)
{
    std::string text = form_to_text(excerpt_of(value, int32_t(limit), 0), MoldMode::Mold);
    if (text.size() > limit)
        text = text.substr(0, limit) + "...";
    std::replace(text.begin(), text.end(), '\n', ' '); // one diagnostic, one line
    return text;
}

} // namespace kelpo
