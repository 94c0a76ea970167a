// natives/series_access.cpp: positions and single elements.
//
// Every read is checked against the series' length at the time of the read, not
// against the position a value was given: another value over the same series may have
// shortened it since, leaving this value's position past the tail. Offsets are added in
// 64 bits and clipped, so no offset, however large, can wrap a position.

#include "natives/series_access.h"

#include "core/common_words.h"
#include "core/context.h"
#include "core/errors.h"
#include "core/foreign.h"
#include "core/function.h"
#include "core/image.h"
#include "core/series.h"
#include "core/state.h"
#include "core/symbol.h"
#include "natives/native_row.h"
#include "natives/series_support.h"
#include "text/calendar.h"
#include "text/mold.h"

#include <algorithm>
#include <string>

namespace kelpo {

namespace {

using namespace series_detail;

bool is_navigable(const Value& v)
{
    if (v.type == TypeId::Image)
        return v.image != nullptr;
    return type_in<GROUP_SERIES | GROUP_ANY_PATH>(v.type) && v.series;
}

// The tail position of a navigable value: its length, or an image's pixel count.
int64_t tail_of(const Value& v)
{
    if (v.type == TypeId::Image)
        return int64_t(v.image->width) * v.image->height;
    return v.series->length;
}

// True when [v] can be moved. Once start-up is done, a value that is neither navigable
// nor a port is rejected; before that (and for ports) the caller answers it unchanged.
bool movable(const Value& v, const char* native)
{
    if (is_navigable(v))
        return true;
    if (interp.boot_done && !value_is_port(v))
        error_raise_arg(native, "series", "series! port!");
    return false;
}

void move_to(Value& result, const Value& v, int64_t index, const char* native)
{
    if (!movable(v, native)) {
        result = v;
        return;
    }
    result = positioned(v, std::clamp<int64_t>(index, 0, tail_of(v)));
}

// The offset of skip and at, bounded so that adding it to a position cannot wrap.
int64_t offset_of(const Value& v)
{
    constexpr int64_t bound = int64_t(1) << 40;
    int64_t n = v.type == TypeId::Pair ? v.pair.x : count_of(v);
    return std::clamp(n, -bound, bound);
}

// The 1-based index of pick and poke: an integer, or a logic (true 1, false 2).
bool pick_index(const Value& v, int64_t& n)
{
    if (v.type == TypeId::Integer)
        n = v.integer;
    else if (v.type == TypeId::Logic)
        n = v.logic ? 1 : 2;
    else
        return false;
    return true;
}

// The series element at [offset] (>= 0) from a navigable value's position, as a value:
// a cell, a char!, a byte as an integer!, a pixel as a four-component tuple!.
bool series_element(const Value& v, int64_t offset, Value& out)
{
    int64_t from = position_of(v);
    int64_t tail = tail_of(v);
    if (from >= tail || offset >= tail - from)
        return false;
    int64_t at = from + offset;
    if (v.type == TypeId::Image)
        out = make_tuple_bytes(v.image->pixels + at * 4, 4);
    else if (is_block_type(v.type))
        out = element(v.series->cells[at]);
    else if (v.type == TypeId::Binary)
        out = make_integer(v.series->bytes[at]);
    else
        out = make_char(v.series->bytes[at]);
    return true;
}

Value object_block(Context* object, int offset)
{
    Value block = make_block_of(TypeId::Block, object->count * (offset == 2 ? 2 : 1) + 1);
    Series* out = block.series;
    if (offset == 0) {
        Value self = make_word(TypeId::Word, words::self);
        word_bind(self, object);
        series_append_cell(out, self);
    } else if (offset == 1) {
        series_append_cell(out, make_object(object));
    }
    for (int32_t i = 0; i < object->count; ++i) {
        Symbol* name = object->names[i];
        if (symbol_same_name(name, words::self))
            continue;
        if (offset != 1) {
            Value word = make_word(offset == 0 ? TypeId::Word : TypeId::SetWord, name);
            word_bind(word, object);
            series_append_cell(out, word);
        }
        if (offset != 0)
            series_append_cell(out, element(object->values[i]));
    }
    return block;
}

// The component at [offset] (>= 0) of [v], by the ordinal rules; false when there is none.
bool component(const Value& v, int64_t offset, Value& out)
{
    if (is_navigable(v))
        return series_element(v, offset, out);
    switch (v.type) {
    case TypeId::Tuple:
        if (offset >= v.count)
            return false;
        out = make_integer(v.tuple[offset]);
        return true;
    case TypeId::Pair:
        if (offset > 1)
            return false;
        out = make_integer(offset == 0 ? v.pair.x : v.pair.y);
        return true;
    case TypeId::Time: {
        int64_t seconds = v.time.seconds;
        if (offset == 0)
            out = make_integer(seconds / 3600);
        else if (offset == 1)
            out = make_integer(seconds % 3600 / 60);
        else if (offset == 2)
            out = make_decimal(double(seconds % 60) + v.time.nanoseconds / 1e9);
        else
            return false;
        return true;
    }
    case TypeId::Date: {
        if (offset > 2)
            return false;
        int year = 0, month = 0, day = 0;
        civil_from_days(v.date.day, year, month, day);
        out = make_integer(offset == 0 ? year : offset == 1 ? month : day);
        return true;
    }
    case TypeId::Object:
        if (offset > 2 || !v.context)
            return false;
        out = object_block(v.context, int(offset));
        return true;
    case TypeId::Function:
    case TypeId::Native:
    case TypeId::Op:
    case TypeId::Routine:
        if (offset > 2 || !v.function)
            return false;
        out = offset == 1 ? v.function->body : v.function->spec;
        out.flags = 0;
        return true;
    case TypeId::Struct:
        if (offset > 2 || !v.structure)
            return false;
        out = struct_component(v.structure, int(offset));
        return true;
    default:
        return false;
    }
}

// The byte poke writes into text or a binary: a char as it is, an integer's low
// byte, else the first character of the value's form. False when the form is empty.
bool poke_byte(const Value& data, uint8_t& byte)
{
    if (data.type == TypeId::Char) {
        byte = data.character;
        return true;
    }
    if (data.type == TypeId::Integer) {
        byte = uint8_t(data.integer);
        return true;
    }
    std::string text = form_to_text(data);
    if (text.empty())
        return false;
    byte = uint8_t(text[0]);
    return true;
}

void poke_pixel(uint8_t* pixel, const Value& data)
{
    if (data.type == TypeId::Tuple) {
        pixel[0] = data.tuple[0];
        pixel[1] = data.tuple[1];
        pixel[2] = data.tuple[2];
        pixel[3] = data.count > 3 ? data.tuple[3] : 0;
    } else if (data.type == TypeId::Integer) {
        // The integer's bytes in memory order, as a 32-bit store would lay them.
        uint64_t n = uint64_t(data.integer);
        pixel[0] = uint8_t(n);
        pixel[1] = uint8_t(n >> 8);
        pixel[2] = uint8_t(n >> 16);
        pixel[3] = 0;
    }
}

// head series, tail series: the value at its head, at its tail.
void native_head(Value& result, Args args)
{
    move_to(result, args[0], 0, "head");
}

void native_tail(Value& result, Args args)
{
    const Value& v = args[0];
    move_to(result, v, is_navigable(v) ? tail_of(v) : 0, "tail");
}

// next series, back series: one element on or back, never past the tail or the head.
void native_next(Value& result, Args args)
{
    const Value& v = args[0];
    move_to(result, v, int64_t(position_of(v)) + 1, "next");
}

void native_back(Value& result, Args args)
{
    const Value& v = args[0];
    move_to(result, v, int64_t(position_of(v)) - 1, "back");
}

// skip series offset: the position moved by the offset, clipped to head and tail.
void native_skip(Value& result, Args args)
{
    const Value& v = args[0];
    move_to(result, v, position_of(v) + offset_of(args[1]), "skip");
}

// at series index: the position at the 1-based index from the current one (0 and 1
// both stay; negative indexes count back), clipped to head and tail.
void native_at(Value& result, Args args)
{
    const Value& v = args[0];
    int64_t n = offset_of(args[1]);
    move_to(result, v, position_of(v) + (n > 0 ? n - 1 : n), "at");
}

// index? series: the 1-based position.
void native_index_q(Value& result, Args args)
{
    const Value& v = args[0];
    result = make_integer(movable(v, "index?") ? int64_t(position_of(v)) + 1 : 1);
}

// head? series: true at the head of a navigable value, false for anything else.
// tail? series: true at or past the tail, and for anything that is not navigable.
void native_head_q(Value& result, Args args)
{
    const Value& v = args[0];
    result = make_logic(is_navigable(v) && position_of(v) == 0);
}

void native_tail_q(Value& result, Args args)
{
    const Value& v = args[0];
    result = make_logic(!is_navigable(v) || position_of(v) >= tail_of(v));
}

// empty? series: true when the whole series holds nothing (the position is not
// considered), when an image has no pixels, and for none.
void native_empty_q(Value& result, Args args)
{
    const Value& v = args[0];
    bool empty;
    if (v.type == TypeId::Image)
        empty = !v.image || !v.image->pixels;
    else if (type_in<GROUP_SERIES>(v.type))
        empty = !v.series || v.series->length == 0;
    else
        empty = v.type == TypeId::None;
    result = make_logic(empty);
}

} // namespace

void native_length_q(Value& result, Args args)
{
    const Value& v = args[0];
    int64_t length = 1;
    if (v.type == TypeId::Tuple)
        length = v.count;
    else if (v.type == TypeId::Image)
        length = v.image ? tail_of(v) : 0;
    else if (type_in<GROUP_SERIES | GROUP_ANY_PATH>(v.type))
        length = remaining(v);
    else if (v.type == TypeId::Object)
        length = v.context ? v.context->count : 0;
    else if (is_function_type(v.type))
        length = 2;
    result = make_integer(length);
}

template <int n> void native_ordinal(Value& result, Args args)
{
    const Value& v = args[0];
    bool raises_at_tail = type_in<GROUP_SERIES>(v.type);
    if (n == 1 && raises_at_tail && v.series && position_of(v) >= v.series->length)
        error_raise("past-end");
    Value out;
    result = component(v, n - 1, out) ? out : make_none();
}

template void native_ordinal<1>(Value& result, Args args);

namespace {

// last value: the last element of a series (none when the position is at or past the
// tail), or the last component of a tuple.
void native_last(Value& result, Args args)
{
    const Value& v = args[0];
    if (type_in<GROUP_SERIES | GROUP_ANY_PATH>(v.type)) {
        // Only a position before the tail has a last element; a value left past the
        // tail by a shortened series has none.
        if (v.series && position_of(v) < v.series->length) {
            Value at_last = positioned(v, v.series->length - 1);
            series_element(at_last, 0, result);
        }
    } else if (v.type == TypeId::Tuple && v.count >= 1) {
        result = make_integer(v.tuple[v.count - 1]);
    }
}

// pick value index: the element at the 1-based index from the position (true is 1,
// false 2); an object's field named by a word. None out of range.
void native_pick(Value& result, Args args)
{
    const Value& v = args[0];
    const Value& index = args[1];
    // A block at an integer, the pick of nearly every loop, first.
    if (v.type == TypeId::Block && index.type == TypeId::Integer && v.series) {
        int64_t from = position_of(v);
        if (index.integer >= 1 && index.integer - 1 < v.series->length - from)
            result = element(v.series->cells[from + index.integer - 1]);
        return;
    }
    if (v.type == TypeId::Object) {
        if (v.context && is_word_type(index.type)) {
            const Value* field = context_find(v.context, index.word.symbol);
            if (field)
                result = element(*field);
        }
        return;
    }
    int64_t n = 0;
    Value out;
    if (pick_index(index, n) && n >= 1 && component(v, n - 1, out))
        result = out;
}

// poke value index data: writes data at the 1-based index of a block, paren, path,
// string, binary or image and answers data; out of range it writes nothing and
// answers none. Pairs, tuples, times and dates are not written: the answer is the
// component pick gives.
void native_poke(Value& result, Args args)
{
    const Value& v = args[0];
    const Value& data = args[2];
    if (v.type == TypeId::Block && args[1].type == TypeId::Integer && v.series) {
        int64_t n = args[1].integer;
        int64_t from = position_of(v);
        if (n >= 1 && n - 1 < v.series->length - from) {
            int64_t at = from + n - 1;
            v.series->cells[at] = data;
            series_changed(v.series, SeriesChange::Rewritten, int32_t(at), 1);
            result = element(data);
        }
        return;
    }
    int64_t n = 0;
    if (!pick_index(args[1], n) || n < 1)
        return;
    int64_t offset = n - 1;
    if (is_navigable(v)) {
        int64_t from = position_of(v);
        int64_t tail = tail_of(v);
        if (from >= tail || offset >= tail - from)
            return;
        int64_t at = from + offset;
        if (v.type == TypeId::Image) {
            poke_pixel(v.image->pixels + at * 4, data);
        } else if (is_block_type(v.type)) {
            v.series->cells[at] = data;
            series_changed(v.series, SeriesChange::Rewritten, int32_t(at), 1);
        } else {
            uint8_t byte = 0;
            if (poke_byte(data, byte)) {
                v.series->bytes[at] = byte;
                series_changed(v.series, SeriesChange::Rewritten, int32_t(at), 1);
            }
        }
        result = element(data);
        return;
    }
    Value out;
    bool scalar = v.type == TypeId::Pair || v.type == TypeId::Tuple || v.type == TypeId::Time
        || v.type == TypeId::Date;
    if (scalar && component(v, offset, out))
        result = out;
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 43, "second", native_ordinal<2>, R"(
        "Returns the second value of a series, or the second component of a scalar."
        value [series! any-path! image! tuple! pair! time! date! object! any-function! struct!]
    )" },
    { 44, "third", native_ordinal<3>, R"(
        "Returns the third value of a series, or the third component of a scalar."
        value [series! any-path! image! tuple! pair! time! date! object! any-function! struct!]
    )" },
    { 45, "fourth", native_ordinal<4>, R"(
        "Returns the fourth value of a series or tuple."
        value [series! any-path! image! tuple!]
    )" },
    { 46, "fifth", native_ordinal<5>, R"(
        "Returns the fifth value of a series or tuple."
        value [series! any-path! image! tuple!]
    )" },
    { 47, "last", native_last, R"(
        "Returns the last value of a series, or the last component of a tuple."
        value [series! any-path! tuple!]
    )" },
    { 49, "pick", native_pick, R"(
        "Returns the value at a position counted from 1 from the current one, or none past the tail."
        value [series! any-path! image! tuple! pair! time! date! object! any-function! struct!]
        index [integer! logic! word!] "The position; true means 1 and false 2; a word names an object's field"
    )" },
    { 50, "poke", native_poke, R"(
        "Changes the value at a position counted from 1 from the current one and returns the new value."
        value [series! image! tuple! pair! time! date!]
        index [integer! logic!] "The position; true means 1 and false 2"
        data [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
            "The new value"
    )" },
    { 51, "head", native_head, R"(
        "Returns the series at its first position."
        series [series! any-path! image! object!] "The series or port"
    )" },
    { 52, "tail", native_tail, R"(
        "Returns the series at its end, just past its last value."
        series [series! any-path! image! object!] "The series or port"
    )" },
    { 53, "next", native_next, R"(
        "Returns the series one position further on, never past its tail."
        series [series! any-path! image! object!] "The series or port"
    )" },
    { 54, "back", native_back, R"(
        "Returns the series one position back, never before its head."
        series [series! any-path! image! object!] "The series or port"
    )" },
    { 55, "skip", native_skip, R"(
        "Returns the series moved by an offset, kept between its head and its tail."
        series [series! any-path! image! object!] "The series or port"
        offset [number! logic! pair!] "How far to move; negative moves back"
    )" },
    { 56, "at", native_at, R"(
        "Returns the series at a position counted from 1 from the current one."
        series [series! any-path! image! object!] "The series or port"
        index [number! logic! pair!] "The position; 1 and 0 stay where the series is"
    )" },
    { 57, "index?", native_index_q, R"(
        "Returns the current position of a series, counted from 1."
        series [series! any-path! image! object!] "The series or port"
    )" },
    { 58, "head?", native_head_q, R"(
        "Returns true when a series is at its head."
        series [series! any-path! image! object!] "The series or port"
    )" },
    { 59, "tail?", native_tail_q, R"(
        "Returns true when a series is at or past its tail."
        series [series! any-path! image! object!] "The series or port"
    )" },
    { 72, "empty?", native_empty_q, R"(
        "Returns true when a series holds no values at all, or for none."
        series [series! image! none!]
    )" },
    { 238, "sixth", native_ordinal<6>, R"(
        "Returns the sixth value of a series or tuple."
        value [series! any-path! image! tuple!]
    )" },
    { 239, "seventh", native_ordinal<7>, R"(
        "Returns the seventh value of a series or tuple."
        value [series! any-path! image! tuple!]
    )" },
    { 240, "eighth", native_ordinal<8>, R"(
        "Returns the eighth value of a series or tuple."
        value [series! any-path! image! tuple!]
    )" },
    { 241, "ninth", native_ordinal<9>, R"(
        "Returns the ninth value of a series or tuple."
        value [series! any-path! image! tuple!]
    )" },
    { 242, "tenth", native_ordinal<10>, R"(
        "Returns the tenth value of a series or tuple."
        value [series! any-path! image! tuple!]
    )" },
};
// clang-format on

} // namespace

extern const NativeRows series_access_natives = rows;

} // namespace kelpo
