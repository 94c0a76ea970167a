// natives/convert.cpp: the dispatch of `make` and `to` over the target datatype, the
// to- family, to-hex and the as- views.
//
// `to` converts one value; `make` builds a new one from a spec. Where both
// accept a spec they agree: `make integer! "12"` is 12, as `to` gives it, never a
// made-up 0. `make` differs only where a spec means something else to it: an integer is
// the capacity of a new series, an object is a prototype, and function!, object!,
// image! and the foreign-function types have makers of their own.

#include "natives/convert.h"

#include "core/errors.h"
#include "core/memory.h"
#include "core/series.h"
#include "eval/call.h"
#include "eval/eval.h"
#include "natives/convert_detail.h"
#include "natives/math.h"
#include "natives/native_row.h"
#include "text/mold.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kelpo {

using namespace convert;

namespace {

// Per-type makers, indexed by type_number and filled in by set_make_handover; the table starts
// zeroed, so a type that nothing has registered has no maker.
MakeHandover make_handovers[TYPE_COUNT] = {};

// Looks up the registered maker for the type and passes it the whole argument list, datatype slot
// included. With no maker registered, make of that type raises native-not-implemented instead.
Value hand_over(TypeId type, Args args)
{
    if (MakeHandover handover = make_handovers[type_number(type)])
        return handover(args);
    error_raise("native-not-implemented", "make " + std::string(type_name(type)));
}

// A new empty series value of [type] with room for [capacity] elements.
Value empty_series(TypeId type, const Value& capacity)
{
    // A negative capacity counts as zero: make string! -5 gives an empty string, just as make
    // string! 0 does.
    int64_t wanted = std::max<int64_t>(capacity.integer, 0);
    // The requested capacity is checked against SERIES_MAX_LENGTH before any storage is asked for,
    // so a huge integer spec is reported as out of range rather than allocated.
    if (wanted > SERIES_MAX_LENGTH)
        raise_out_of_range(type, capacity);
    if (type == TypeId::Binary)
        return make_series_value(type, series_new(SeriesKind::Bytes, wanted));
    // Text needs room for its NUL after the last char, so make string! 10 asks for a chars series
    // of 11.
    if (is_string_type(type))
        return make_series_value(type, series_new(SeriesKind::Chars, wanted + 1));
    // Block-like series get at least one cell: make block! 0 asks for 1, make block! 5 for 5.
    return make_block_of(type, int32_t(std::max<int64_t>(wanted, 1)));
}

// An error passes through unchanged. Any string becomes a user error whose only argument is a copy
// of the text from the string's position; every other spec is an invalid spec.
Value make_error_from(const Value& spec)
{
    if (spec.type == TypeId::Error)
        return spec;
    if (!is_any_string(spec))
        raise_invalid_spec(TypeId::Error, spec);
    std::string_view text = text_at(spec);
    // The text is copied into memory of its own with a NUL after it, so the record's argument
    // stays valid however the string is later changed.
    char* copy = static_cast<char*>(memory_alloc_atomic(text.size() + 1));
    if (!text.empty()) // an empty text may have no storage to copy from
        std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = 0;
    auto* record = memory_new_record<ErrorRecord>();
    // Code 800 with type "user" and id "message" marks an error made from plain text; the text
    // travels as the first argument, tagged as a string.
    record->code = 800;
    record->type = "user";
    record->id = "message";
    record->args[0] = copy;
    record->kinds[0] = ErrorArgKind::String;
    return make_error_value(record);
}

// The datatype `to` converts to when its first argument is an example value.
TypeId target_of(const Value& type)
{
    // A datatype names the target directly. A port is detected with value_is_port rather than by
    // its type tag. Any other value stands for its own type: with 5 as the first argument, "12"
    // converts to an integer.
    if (type.type == TypeId::Datatype)
        return type.datatype;
    if (value_is_port(type))
        return TypeId::Port;
    return type.type;
}

} // namespace

// Converts one value to the target datatype by handing it to the matching to_ helper. Targets that
// nothing converts to fall through to the check at the end.
Value convert_to(TypeId target, const Value& value)
{
    switch (target) {
    case TypeId::None:
        return make_none();
    case TypeId::Unset:
        return make_unset();
    case TypeId::Logic:
        // A logic value is kept as it is, and every other value goes by the truth rule: to logic!
        // 0 is true, because only none, unset and false are false.
        return value.type == TypeId::Logic ? value : make_logic(is_truthy(value));
    case TypeId::Integer:
        return to_integer(value);
    case TypeId::Decimal:
        return to_decimal(value);
    case TypeId::Money:
        return to_money(value);
    case TypeId::Char:
        return to_char(value);
    case TypeId::Tuple:
        return to_tuple(value);
    case TypeId::Pair:
        return to_pair(value);
    case TypeId::Time:
        return to_time(value);
    case TypeId::Date:
        return to_date(value);
    case TypeId::Datatype:
        return to_datatype(value);
    case TypeId::String:
    case TypeId::File:
    case TypeId::Url:
    case TypeId::Email:
    case TypeId::Issue:
    case TypeId::Tag:
        // The false flag marks this as a `to` conversion; convert_make passes true for the same
        // string targets.
        return to_string_type(target, value, false);
    case TypeId::Binary:
        return to_binary(value);
    case TypeId::Block:
        return to_block(value);
    case TypeId::Paren:
        return to_paren(value);
    case TypeId::Path:
    case TypeId::SetPath:
    case TypeId::GetPath:
    case TypeId::LitPath:
        return to_path_type(target, value);
    case TypeId::Word:
    case TypeId::SetWord:
    case TypeId::GetWord:
    case TypeId::LitWord:
    case TypeId::Refinement:
        return to_word_type(target, value);
    case TypeId::Object:
        // An object converts to itself, and a block is evaluated as the body of a new object with
        // no prototype. Every other value raises.
        if (value.type == TypeId::Object)
            return value;
        if (value.type != TypeId::Block)
            raise_invalid(target, value);
        return make_object_from(nullptr, value);
    case TypeId::Bitset:
        return to_bitset(value, false);
    case TypeId::Image:
        return to_image(value);
    case TypeId::Error:
        // to error! and make error! share this path, so both accept an error or any string.
        return make_error_from(value);
    case TypeId::Port:
        // No value turns into a port: only a value that already is a port passes.
        if (value_is_port(value))
            return value;
        raise_invalid(target, value);
    // These types have no conversion. They break out of the switch to the identity check below,
    // and every other case returns or raises inside the switch.
    case TypeId::Function:
    case TypeId::Native:
    case TypeId::Op:
    case TypeId::Vector:
    case TypeId::Library:
    case TypeId::Routine:
    case TypeId::Struct:
        break;
    }
    // Nothing converts to these; a value that already is one stays as it is.
    if (value.type == target)
        return value;
    raise_invalid(target, value);
}

// args[0] holds the datatype and args[1] the spec. For every series type an integer spec means
// capacity; any other spec is converted as `to` would, except for the makers named below.
Value convert_make(TypeId target, Args args)
{
    Value spec = args[1];
    switch (target) {
    case TypeId::String:
    case TypeId::File:
    case TypeId::Url:
    case TypeId::Email:
    case TypeId::Issue:
    case TypeId::Tag:
        // For strings, an integer spec gives an empty series with that much room. Other specs go
        // to to_string_type with the flag set to true, which tells it the call comes from make.
        if (spec.type == TypeId::Integer)
            return empty_series(target, spec);
        return to_string_type(target, spec, true);
    case TypeId::Binary:
        if (spec.type == TypeId::Integer)
            return empty_series(target, spec);
        return to_binary(spec);
    case TypeId::Block:
    case TypeId::Paren:
    case TypeId::Path:
    case TypeId::SetPath:
    case TypeId::GetPath:
    case TypeId::LitPath:
        // make block! 4 gives an empty block with room for four cells, whereas to block! 4
        // converts the integer itself.
        if (spec.type == TypeId::Integer)
            return empty_series(target, spec);
        return convert_to(target, spec);
    case TypeId::Object:
        // Unlike `to`, make object! also accepts none as its spec.
        if (spec.type != TypeId::Block && spec.type != TypeId::None)
            raise_invalid_spec(target, spec);
        return make_object_from(nullptr, spec);
    case TypeId::Function:
        // The function maker gets the whole argument list, because gather_make may have gathered a
        // third slot, the initial value.
        return make_function_from(args);
    case TypeId::Image:
        return make_image_from(spec);
    case TypeId::Bitset:
        return to_bitset(spec, true);
    case TypeId::Routine:
        // A routine needs a library and the function's name after its spec.
        if (args.count() < 4 || spec.type != TypeId::Block)
            error_raise("invalid-arg", "routine!");
        if (args[2].type != TypeId::Library)
            error_raise("invalid-arg", "library!");
        return hand_over(target, args);
    case TypeId::Struct:
        if (spec.type != TypeId::Block)
            error_raise("invalid-arg", "struct!");
        return hand_over(target, args);
    // Library and port have no checks of their own; the registered maker gets the arguments as
    // they are.
    case TypeId::Library:
    case TypeId::Port:
        return hand_over(target, args);
    // No spec of any kind makes one of these, so every spec is rejected.
    case TypeId::Native:
    case TypeId::Op:
    case TypeId::Vector:
        raise_invalid_spec(target, spec);
    default:
        // All other targets agree with `to`, so make integer! "12" is 12.
        return convert_to(target, spec);
    }
}

// Registers or replaces the maker for one type. It must run before the first make of that type, or
// hand_over raises native-not-implemented.
void set_make_handover(TypeId type, MakeHandover handover)
{
    make_handovers[type_number(type)] = handover;
}

namespace {

// The first argument decides the route. A datatype goes straight to convert_make, and an object
// acts as a prototype. A function-like value is rejected, and any other value is an example that
// stands for its datatype.
void native_make(Value& result, Args args)
{
    Value type = args[0];
    Value spec = args[1];
    switch (type.type) {
    case TypeId::Datatype:
        result = convert_make(type.datatype, args);
        return;
    case TypeId::Object:
        if (spec.type != TypeId::Block && spec.type != TypeId::None)
            raise_invalid_spec(TypeId::Object, spec);
        // The prototype's context is passed on, where make object! passes nullptr; the new object
        // starts from the prototype's words.
        result = make_object_from(type.context, spec);
        return;
    case TypeId::Function:
    case TypeId::Native:
    case TypeId::Op:
    case TypeId::Routine:
        raise_invalid_spec(type.type, spec);
    default:
        break;
    }
    // An example value stands for its datatype; for a series an integer spec is still
    // the new series' capacity.
    if (type_in<GROUP_SERIES | GROUP_ANY_PATH>(type.type) && spec.type == TypeId::Integer) {
        // An example series with an integer spec gives an empty series of the example's type: make
        // "abc" 10 gives an empty string with room for 11 chars.
        result = empty_series(type.type, spec);
        return;
    }
    // For an example, two slots are rebuilt with the example's datatype in front, so make 5 "12"
    // runs as make integer! "12" and gives 12.
    Value slots[2] = { make_datatype(type.type), spec };
    result = convert_make(type.type, Args(slots, 2));
}

void native_to(Value& result, Args args)
{
    Value spec = args[1];
    // target_of allows an example value in place of a datatype. The result then takes the spec's
    // new-line marker, so converting a value in a block does not change its line layout.
    result = convert_to(target_of(args[0]), spec);
    result.set_new_line(spec.has_new_line());
}

// The to- family: `to` with a fixed datatype.
template <TypeId type> void native_to_type(Value& result, Args args)
{
    // A single instantiation serves each fixed target, and several rows share one: to-hash,
    // to-list, to-map and to-typeset all convert to a block.
    result = convert_to(type, args[0]);
}

// to-hex value: an issue! of eight upper-case hex digits (sixteen when the number
// does not fit in 32 bits) of an integer, a char's code or a rounded decimal; two per
// component of a tuple.
void native_to_hex(Value& result, Args args)
{
    Value value = args[0];
    // The buffer holds two digits per tuple component or a full integer's digits, plus the NUL
    // that snprintf writes.
    char digits[2 * TUPLE_MAX + 1];
    int64_t n = 0;
    switch (value.type) {
    case TypeId::Integer:
        n = value.integer;
        break;
    case TypeId::Char:
        n = value.character;
        break;
    case TypeId::Decimal:
        // NaN, infinities and magnitudes from 9.2e18 up are refused; that bound lies just under
        // 2^63, so the rounded value always fits in int64_t.
        if (!std::isfinite(value.decimal) || std::fabs(value.decimal) >= 9.2e18)
            raise_conversion("out-of-range", "to-hex", value);
        n = round_to_int64(value.decimal);
        break;
    case TypeId::Tuple: {
        // Each component gives two upper-case digits: 1.2.255 gives 0102FF. The NUL that snprintf
        // writes after each pair is overwritten by the next pair and left out of the view's
        // length.
        for (int i = 0; i < value.count; ++i)
            std::snprintf(digits + 2 * i, 3, "%02X", value.tuple[i]);
        result = make_string_of(TypeId::Issue, std::string_view(digits, size_t(2 * value.count)));
        return;
    }
    default:
        raise_conversion("invalid-arg", "to-hex", value);
    }
    // Eight digits for every 32-bit number, signed or not; a wider one keeps all 64 bits.
    bool fits = n >= INT32_MIN && n <= int64_t(UINT32_MAX);
    // Some worked cases: -1 and 4294967295 both fit and give FFFFFFFF, through the uint32_t cast.
    // 4294967296 gives 0000000100000000, and -2147483649 gives FFFFFFFF7FFFFFFF as its two's
    // complement.
    if (fits)
        std::snprintf(digits, sizeof digits, "%08llX", (unsigned long long)(uint32_t(n)));
    else
        std::snprintf(digits, sizeof digits, "%016llX", (unsigned long long)(n));
    result = make_string_of(TypeId::Issue, digits);
}

// Makes [series] hold text: a bytes series gets the NUL after its last byte that every
// reader of text relies on, and counts as chars from now on. Binary natives work the
// same on either kind, so the binary values sharing it are unaffected.
void series_make_text(Series* series)
{
    // A chars series already ends in a NUL, so converting twice does nothing.
    if (series->kind != SeriesKind::Bytes)
        return;
    // The storage grows by one byte past capacity. A NUL is written both there and right after the
    // last byte, so the text ends at length even if it later grows up to its capacity.
    size_t bytes = size_t(series->capacity) + 1;
    series->bytes = series_storage_resized(series, size_t(series->capacity), bytes);
    series->bytes[series->capacity] = 0;
    series->bytes[series->length] = 0;
    series->kind = SeriesKind::Chars;
}

// as-string binary, as-binary string: the other datatype over the same series, from
// its head; text keeps its NUL terminator, so a binary seen as text is safe. These are
// views, not conversions: any other value comes back as it is.
void native_as_string(Value& result, Args args)
{
    Value value = args[0];
    // A value that is not a binary, or a binary with no series, is returned as it is.
    if (value.type != TypeId::Binary || !value.series) {
        result = value;
        return;
    }
    // The shared series is turned into text in place before it is wrapped, so the string and the
    // binary then refer to the same chars series.
    series_make_text(value.series);
    // Index 0 starts the string at the head even when the binary was at a later position.
    result = make_series_value(TypeId::String, value.series, 0);
}

void native_as_binary(Value& result, Args args)
{
    Value value = args[0];
    if (value.type != TypeId::String || !value.series) {
        result = value;
        return;
    }
    // Nothing changes on the series: a chars series already holds plain bytes, and its NUL lies
    // past length, so the binary does not see it.
    result = make_series_value(TypeId::Binary, value.series, 0);
}

// make takes as many expressions as its datatype needs: a function! spec, body and an
// optional initial value, a routine! its three, a struct! one or two.
Value gather_make(FunctionRecord* record, const Value& block, int32_t& index)
{
    // Reads make's arguments from [block] at [index], advancing [index] past each expression it
    // evaluates, then applies make's record to the filled slots. The count starts at 2, for the
    // type and a spec.
    Value slots[4] = {};
    int count = 2;
    slots[0] = eval_expression(block, index);
    // A prototype object or an example value takes exactly one spec expression.
    if (slots[0].type != TypeId::Datatype) {
        slots[1] = eval_expression(block, index);
        return apply_function(record, slots, count);
    }
    switch (slots[0].datatype) {
    case TypeId::Function: {
        slots[1] = eval_expression(block, index);
        slots[2] = eval_expression(block, index);
        count = 3;
        // The optional initial value is taken only when the next cell is the word make (compared
        // case-folded) or a paren. Any other following value is left in the block for the caller.
        if (index < block.series->length) {
            const Value& next = block.series->cells[index];
            bool is_make
                = next.type == TypeId::Word && text_equal_folded(next.word.symbol->view(), "make");
            if (is_make || next.type == TypeId::Paren) {
                slots[3] = eval_expression(block, index);
                count = 4;
            }
        }
        break;
    }
    case TypeId::Routine:
        // A routine always takes three more expressions: its spec, its library and its function
        // name.
        for (int i = 1; i < 4; ++i)
            slots[i] = eval_expression(block, index);
        count = 4;
        break;
    case TypeId::Struct:
        slots[1] = eval_expression(block, index);
        // A struct takes a second expression whenever the block has any cells left after its spec.
        if (index < block.series->length)
            slots[2] = eval_expression(block, index);
        count = 3;
        break;
    // Every other datatype takes a single spec expression.
    default:
        slots[1] = eval_expression(block, index);
        break;
    }
    return apply_function(record, slots, count);
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 79, "to-integer", native_to_type<TypeId::Integer>, R"(
        "Converts a value to an integer."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 80, "to-decimal", native_to_type<TypeId::Decimal>, R"(
        "Converts a value to a decimal."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 81, "to-string", native_to_type<TypeId::String>, R"(
        "Converts a value to a string; a string is returned as it is."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 82, "to-block", native_to_type<TypeId::Block>, R"(
        "Converts a value to a block; a string is scanned into values."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 83, "to-binary", native_to_type<TypeId::Binary>, R"(
        "Converts a value to a binary."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 84, "to-char", native_to_type<TypeId::Char>, R"(
        "Converts a value to a character."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 85, "to-logic", native_to_type<TypeId::Logic>, R"(
        "Converts a value to a logic value: false only for none and false."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 86, "to-word", native_to_type<TypeId::Word>, R"(
        "Converts a value to a word."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 87, "to-lit-word", native_to_type<TypeId::LitWord>, R"(
        "Converts a value to a literal word."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 88, "to-set-word", native_to_type<TypeId::SetWord>, R"(
        "Converts a value to a set-word."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 89, "to-get-word", native_to_type<TypeId::GetWord>, R"(
        "Converts a value to a get-word."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 90, "to-refinement", native_to_type<TypeId::Refinement>, R"(
        "Converts a value to a refinement."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 91, "to-file", native_to_type<TypeId::File>, R"(
        "Converts a value to a file name."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 92, "to-tuple", native_to_type<TypeId::Tuple>, R"(
        "Converts a value to a tuple."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 93, "to-pair", native_to_type<TypeId::Pair>, R"(
        "Converts a value to a pair."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 94, "to-hex", native_to_hex, R"(
        "Returns the upper-case hexadecimal digits of a number as an issue: eight for a 32-bit number, signed or not, sixteen (all 64 bits) for a wider one; a char gives its code, a decimal is rounded, a tuple gives two digits per component."
        value [integer! decimal! char! tuple!]
    )" },
    { 99, "to-hash", native_to_type<TypeId::Block>, R"(
        "Converts a value to a hash, which is a block."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 100, "to-list", native_to_type<TypeId::Block>, R"(
        "Converts a value to a list, which is a block."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 101, "to-map", native_to_type<TypeId::Block>, R"(
        "Converts a value to a map, which is a block."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 102, "to-typeset", native_to_type<TypeId::Block>, R"(
        "Converts a value to a typeset, which is a block."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 103, "to-path", native_to_type<TypeId::Path>, R"(
        "Converts a value to a path; a string is split at its slashes."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 104, "to-set-path", native_to_type<TypeId::SetPath>, R"(
        "Converts a value to a set-path."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 105, "to-get-path", native_to_type<TypeId::GetPath>, R"(
        "Converts a value to a get-path."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 106, "to-lit-path", native_to_type<TypeId::LitPath>, R"(
        "Converts a value to a literal path."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 107, "to-datatype", native_to_type<TypeId::Datatype>, R"(
        "Converts a value to the datatype it names."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 108, "to-date", native_to_type<TypeId::Date>, R"(
        "Converts a value to a date."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 109, "to-time", native_to_type<TypeId::Time>, R"(
        "Converts a value to a time."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 110, "to-money", native_to_type<TypeId::Money>, R"(
        "Converts a value to money."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 111, "to-email", native_to_type<TypeId::Email>, R"(
        "Converts a value to an e-mail address."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 112, "to-url", native_to_type<TypeId::Url>, R"(
        "Converts a value to a URL."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 113, "to-tag", native_to_type<TypeId::Tag>, R"(
        "Converts a value to a tag."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 114, "to-issue", native_to_type<TypeId::Issue>, R"(
        "Converts a value to an issue."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 115, "to-object", native_to_type<TypeId::Object>, R"(
        "Converts a block to an object by evaluating it as the object's body."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 116, "to-paren", native_to_type<TypeId::Paren>, R"(
        "Converts a value to a paren."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 117, "to-bitset", native_to_type<TypeId::Bitset>, R"(
        "Converts a value to a bitset."
        value [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
    )" },
    { 199, "make", native_make, R"(
        "Makes a new value of a datatype from a spec, or a new object from a prototype object."
        type [datatype! object! series!] "The datatype, a prototype object, or an example series"
        spec [any-type!] "What the new value is made from"
    )", NativeDeclaration::Native, gather_make },
    { 245, "as-string", native_as_string, R"(
        "Returns a binary as a string that shares its bytes, from its head; any other value as it is."
        string [any-type!]
    )" },
    { 246, "as-binary", native_as_binary, R"(
        "Returns a string as a binary that shares its bytes, from its head; any other value as it is."
        string [any-type!]
    )" },
    { 287, "to", native_to, R"(
        "Converts a value to a datatype."
        type [datatype!]
        spec [none! logic! number! char! pair! tuple! money! time! date! series! any-word! any-path! object! any-function! datatype! error! bitset! image! library! struct!]
            "The value to convert"
    )" },
};
// clang-format on

} // namespace

// The table is exported under a name of its own so that whatever registers natives can find these
// rows.
extern const NativeRows convert_natives = rows;

} // namespace kelpo
