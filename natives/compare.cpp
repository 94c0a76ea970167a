// natives/compare.cpp: equality and ordering, and the natives built on them.
//
// Both rules first settle the pairs of different types that still compare by content
// (integer with decimal, word with word), then switch on the shared type. Blocks recurse
// element by element; a block met again at the same position compares equal at once,
// and deeper self-reference stops at the stack guard.

#include "natives/compare.h"

#include "core/ascii.h"
#include "core/series.h"
#include "core/stack_guard.h"
#include "core/symbol.h"
#include "natives/math.h"
#include "natives/native_row.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kelpo {

namespace {

// Maps two tests to -1, 0 or 1; when both are true, less wins, though three_way never passes two
// true tests for a proper ordering.
int sign_of(bool less, bool greater)
{
    return less ? -1 : (greater ? 1 : 0);
}

// Uses only operator<, so for two NaNs both tests fail and the answer is 0; compare_decimals
// settles NaN before it calls this. For example, three_way(3, 5) gives sign_of(true, false), which
// is -1.
template <typename T> int three_way(T a, T b)
{
    return sign_of(a < b, b < a);
}

bool is_number(const Value& v)
{
    return is_number_type(v.type);
}

// The elements from a series value's position to its tail.
int32_t remaining(const Value& v)
{
    // A value with no series has nothing remaining.
    if (!v.series)
        return 0;
    // A negative index counts from the head, the same clamp that bytes_from and cells_from apply,
    // so the pointer and the count always agree.
    int32_t from = std::max(v.index, 0);
    // An index at or past the tail yields 0. For example, a series of 5 at index 7 gives 0, and
    // callers then read nothing from the pointer.
    return from < v.series->length ? v.series->length - from : 0;
}

// Callers pair this with remaining(); when the index is at or past the tail, the pointer is read
// for zero bytes.
const uint8_t* bytes_from(const Value& v)
{
    return v.series->bytes + std::max(v.index, 0);
}

const Value* cells_from(const Value& v)
{
    return v.series->cells + std::max(v.index, 0);
}

// An integer against a decimal, exactly: a double cannot hold every 64-bit integer, so
// the decimal is split into its integral part and fraction. A NaN orders after every
// number.
int compare_integer_decimal(int64_t i, double d)
{
    // A NaN sorts after every number, so the integer comes first.
    if (std::isnan(d))
        return -1;
    // 2^63 and above exceed every int64_t, so the integer is smaller. The check also keeps the
    // later cast in range.
    if (d >= 9223372036854775808.0)
        return -1;
    // Below -2^63, the integer is larger. -2^63 itself is exact in a double and passes on to
    // trunc.
    if (d < -9223372036854775808.0)
        return 1;
    // This worked example shows how the fraction decides ties. For i=-2 and d=-2.5: whole is -2
    // and matches i, then three_way(0.0, -0.5) gives 1, because -2 lies above -2.5.
    double whole = std::trunc(d);
    auto w = int64_t(whole);
    if (i != w)
        return three_way(i, w);
    return three_way(0.0, d - whole);
}

int compare_decimals(double a, double b)
{
    // NaN orders after every number and two NaNs tie. For example, a=NaN, b=1.0 gives
    // three_way(true, false), which is 1.
    bool a_nan = std::isnan(a);
    bool b_nan = std::isnan(b);
    if (a_nan || b_nan)
        return three_way(a_nan, b_nan);
    return three_way(a, b);
}

int compare_numbers(const Value& a, const Value& b)
{
    // Any number that is not an integer is read as a decimal. The decimal-integer case reuses the
    // integer-decimal routine with the sign flipped.
    if (a.type == TypeId::Integer) {
        if (b.type == TypeId::Integer)
            return three_way(a.integer, b.integer);
        return compare_integer_decimal(a.integer, b.decimal);
    }
    if (b.type == TypeId::Integer)
        return -compare_integer_decimal(b.integer, a.decimal);
    return compare_decimals(a.decimal, b.decimal);
}

bool numbers_equal(const Value& a, const Value& b)
{
    // A NaN is unequal to everything, itself included, even though compare_numbers ties two NaNs
    // at 0.
    if (a.type == TypeId::Decimal && std::isnan(a.decimal))
        return false;
    if (b.type == TypeId::Decimal && std::isnan(b.decimal))
        return false;
    return compare_numbers(a, b) == 0;
}

// Byte runs, ASCII letters folded when [folded]; the shorter run first on a tie.
int compare_bytes(
    const uint8_t* a, int32_t a_length, const uint8_t* b, int32_t b_length, bool folded)
{
    // Bytes compare unsigned. With folding, ASCII letters lower first. For example, "abc" against
    // "ab" matches on the 2 common bytes, then the length decides: 3 against 2 gives 1.
    int32_t common = std::min(a_length, b_length);
    for (int32_t i = 0; i < common; ++i) {
        uint8_t x = folded ? ascii_lower(a[i]) : a[i];
        uint8_t y = folded ? ascii_lower(b[i]) : b[i];
        if (x != y)
            return x < y ? -1 : 1;
    }
    return three_way(a_length, b_length);
}

bool bytes_equal(const Value& a, const Value& b, bool folded)
{
    // Unequal lengths fail before any byte is read.
    int32_t length = remaining(a);
    if (length != remaining(b))
        return false;
    const uint8_t* x = bytes_from(a);
    const uint8_t* y = bytes_from(b);
    if (!folded)
        return length == 0 || std::memcmp(x, y, size_t(length)) == 0;
    return ascii_equal_folded(x, y, length);
}

int compare_names(const Symbol* a, const Symbol* b)
{
    // A name match settles equality without reading text. Otherwise the folded symbols' texts
    // order exactly, so case never affects the order.
    if (symbol_same_name(a, b))
        return 0;
    const Symbol* x = a->folded;
    const Symbol* y = b->folded;
    return compare_bytes(reinterpret_cast<const uint8_t*>(x->text), int32_t(x->length),
        reinterpret_cast<const uint8_t*>(y->text), int32_t(y->length), false);
}

bool same_position(const Value& a, const Value& b)
{
    // Two values count as the same position when they share a series and their clamped indexes
    // match, so index -1 and index 0 coincide.
    return a.series == b.series && std::max(a.index, 0) == std::max(b.index, 0);
}

bool blocks_equal(const Value& a, const Value& b, Equality mode)
{
    // This identity check also ends the recursion for a block that holds itself at the same
    // position.
    if (same_position(a, b))
        return true;
    int32_t length = remaining(a);
    if (length != remaining(b))
        return false;
    // The check runs before each level of recursion, so nesting too deep for the host stack raises
    // rather than crashes.
    stack_check();
    const Value* x = cells_from(a);
    const Value* y = cells_from(b);
    for (int32_t i = 0; i < length; ++i)
        if (!values_equal(x[i], y[i], mode))
            return false;
    return true;
}

int compare_blocks(const Value& a, const Value& b, TextCase text_case)
{
    if (same_position(a, b))
        return 0;
    stack_check();
    int32_t a_length = remaining(a);
    int32_t b_length = remaining(b);
    int32_t common = std::min(a_length, b_length);
    const Value* x = cells_from(a);
    const Value* y = cells_from(b);
    // The first element pair that does not tie decides the order. If every element ties, the
    // shorter block comes first.
    for (int32_t i = 0; i < common; ++i)
        if (int order = values_compare(x[i], y[i], text_case))
            return order;
    return three_way(a_length, b_length);
}

int tuple_component(const Value& t, int i)
{
    if (i < t.count)
        return t.tuple[i];
    return i == 3 ? 255 : 0;
}

bool tuples_equal(const Value& a, const Value& b)
{
    return a.count == b.count
        && std::memcmp(a.tuple, b.tuple, std::min<int>(a.count, TUPLE_MAX)) == 0;
}

int compare_tuples(const Value& a, const Value& b)
{
    // The loop runs over the longer count, capped at TUPLE_MAX.
    int count = std::min<int>(std::max(a.count, b.count), TUPLE_MAX);
    for (int i = 0; i < count; ++i)
        if (int order = three_way(tuple_component(a, i), tuple_component(b, i)))
            return order;
    return 0;
}

// The types whose equality is identity of what the cell points to, or of the payload.
bool same_payload(const Value& a, const Value& b)
{
    switch (a.type) {
    case TypeId::Logic:
        // Any two nonzero logic payloads are equal.
        return (a.logic != 0) == (b.logic != 0);
    case TypeId::Datatype:
        return a.datatype == b.datatype;
    default:
        // Every type not listed is equal only when both cells point to the same record.
        return a.pointer == b.pointer;
    }
}

bool same_type_equal(const Value& a, const Value& b, Equality mode)
{
    // Only Loose folds letter case in text. Strict and Same compare bytes exactly.
    bool folded = mode == Equality::Loose;
    switch (a.type) {
    case TypeId::None:
    case TypeId::Unset:
        return true;
    case TypeId::Integer:
        return a.integer == b.integer;
    case TypeId::Money:
        return a.money == b.money;
    case TypeId::Decimal:
        // Uses plain ==, so a NaN never equals itself and 0.0 equals -0.0.
        return a.decimal == b.decimal;
    case TypeId::Char:
        return a.character == b.character;
    case TypeId::Pair:
        return a.pair.x == b.pair.x && a.pair.y == b.pair.y;
    case TypeId::Tuple:
        return tuples_equal(a, b);
    case TypeId::Time:
        return time_total_nanoseconds(a) == time_total_nanoseconds(b);
    case TypeId::Date:
        return date_moment(a) == date_moment(b);
    case TypeId::String:
    case TypeId::File:
    case TypeId::Url:
    case TypeId::Email:
    case TypeId::Issue:
    case TypeId::Tag:
        return bytes_equal(a, b, folded);
    case TypeId::Binary:
    // Binaries and bitsets never fold, whatever the mode.
    case TypeId::Bitset:
        return bytes_equal(a, b, false);
    case TypeId::Block:
    case TypeId::Paren:
    case TypeId::Path:
    case TypeId::SetPath:
    case TypeId::GetPath:
    case TypeId::LitPath:
        // Nested elements use the same mode as the outer comparison.
        return blocks_equal(a, b, mode);
    case TypeId::Word:
    case TypeId::SetWord:
    case TypeId::GetWord:
    case TypeId::LitWord:
    case TypeId::Refinement:
        // Word names match regardless of mode.
        return symbol_same_name(a.word.symbol, b.word.symbol);
    default:
        return same_payload(a, b);
    }
}

} // namespace

bool values_equal(const Value& a, const Value& b, Equality mode)
{
    if (mode == Equality::Same) {
        // Under Same, series compare by identity and position, not by content. Words match by
        // name. Every other pair falls through to Strict.
        if (type_in<GROUP_SERIES>(a.type) && type_in<GROUP_SERIES>(b.type))
            return same_position(a, b);
        if (is_word(a) && is_word(b))
            return symbol_same_name(a.word.symbol, b.word.symbol);
        mode = Equality::Strict;
    }
    if (a.type != b.type) {
        // Under Strict, different types are never equal. Under Loose, only number pairs and word
        // pairs of different types can match.
        if (mode == Equality::Strict)
            return false;
        if (is_number(a) && is_number(b))
            return numbers_equal(a, b);
        if (is_word(a) && is_word(b))
            return symbol_same_name(a.word.symbol, b.word.symbol);
        return false;
    }
    return same_type_equal(a, b, mode);
}

int values_compare(const Value& a, const Value& b, TextCase text_case)
{
    // Numbers and words compare across types before the type check, so 1 and 1.5 order numerically
    // and a set-word orders by name against a word.
    if (is_number(a) && is_number(b))
        return compare_numbers(a, b);
    if (is_word(a) && is_word(b))
        return compare_names(a.word.symbol, b.word.symbol);
    // Otherwise, differing types order by their type numbers alone.
    if (a.type != b.type)
        return three_way(type_number(a.type), type_number(b.type));
    switch (a.type) {
    case TypeId::Char:
        return three_way(a.character, b.character);
    case TypeId::Money:
        return three_way(a.money, b.money);
    case TypeId::Pair:
        if (a.pair.x != b.pair.x)
            return three_way(a.pair.x, b.pair.x);
        return three_way(a.pair.y, b.pair.y);
    case TypeId::Tuple:
        return compare_tuples(a, b);
    case TypeId::Time:
        return three_way(time_total_nanoseconds(a), time_total_nanoseconds(b));
    case TypeId::Date:
        return three_way(date_moment(a), date_moment(b));
    case TypeId::String:
    case TypeId::File:
    case TypeId::Url:
    case TypeId::Email:
    case TypeId::Issue:
    case TypeId::Tag:
        // Text folds only under TextCase::Fold. Binaries always compare exact bytes.
        return compare_bytes(
            bytes_from(a), remaining(a), bytes_from(b), remaining(b), text_case == TextCase::Fold);
    case TypeId::Binary:
        return compare_bytes(bytes_from(a), remaining(a), bytes_from(b), remaining(b), false);
    case TypeId::Block:
    case TypeId::Paren:
    case TypeId::Path:
    case TypeId::SetPath:
    case TypeId::GetPath:
    case TypeId::LitPath:
        return compare_blocks(a, b, text_case);
    default:
        // Types not listed tie at 0.
        return 0;
    }
}

bool numbers_unordered(const Value& a, const Value& b)
{
    if (!is_number(a) || !is_number(b))
        return false;
    // An integer can never be a NaN, so only decimal sides are tested.
    return (a.type == TypeId::Decimal && std::isnan(a.decimal))
        || (b.type == TypeId::Decimal && std::isnan(b.decimal));
}

namespace {

// equal?, strict-equal? and same?: whether the two values are equal under [mode].
template <Equality mode> void native_equal(Value& result, Args args)
{
    result = make_logic(values_equal(args[0], args[1], mode));
}

// not-equal? and strict-not-equal?.
template <Equality mode> void native_not_equal(Value& result, Args args)
{
    result = make_logic(!values_equal(args[0], args[1], mode));
}

// Selects which test ordered() applies to the three-way result.
enum class Order : uint8_t { Lesser, Greater, LesserOrEqual, GreaterOrEqual };

// Integers compare without the general rule: loops test their bounds this way.
bool ordered(const Value& a, const Value& b, Order order)
{
    int c;
    // Two integers skip the NaN test and the general rule.
    if (a.type == TypeId::Integer && b.type == TypeId::Integer) {
        c = three_way(a.integer, b.integer);
    } else {
        // A pair with a NaN answers false for every order, even though values_compare would place
        // the NaN last.
        if (numbers_unordered(a, b))
            return false;
        c = values_compare(a, b);
    }
    switch (order) {
    case Order::Lesser:
        return c < 0;
    case Order::Greater:
        return c > 0;
    case Order::LesserOrEqual:
        return c <= 0;
    case Order::GreaterOrEqual:
        return c >= 0;
    }
    // Reached only for an Order value outside the four listed.
    return false;
}

// The component-wise extreme of two pairs or two tuples, or the ordering's choice.
Value extreme(const Value& a, const Value& b, bool maximum)
{
    // Widens to int64_t so pair coordinates and tuple bytes share one helper.
    auto pick
        = [maximum](int64_t x, int64_t y) { return maximum ? std::max(x, y) : std::min(x, y); };
    if (a.type == TypeId::Pair && b.type == TypeId::Pair)
        return make_pair(pick(a.pair.x, b.pair.x), pick(a.pair.y, b.pair.y));
    if (a.type == TypeId::Tuple && b.type == TypeId::Tuple) {
        int count = std::min<int>(std::max(a.count, b.count), TUPLE_MAX);
        uint8_t bytes[TUPLE_MAX] = {};
        for (int i = 0; i < count; ++i)
            bytes[i] = uint8_t(pick(tuple_component(a, i), tuple_component(b, i)));
        return make_tuple_bytes(bytes, count);
    }
    int c = values_compare(a, b);
    // On a tie (c == 0), both branches return a, so the first value wins.
    if (maximum)
        return c < 0 ? b : a;
    return c > 0 ? b : a;
}

// lesser?, greater?, lesser-or-equal? and greater-or-equal?.
template <Order order> void native_ordered(Value& result, Args args)
{
    result = make_logic(ordered(args[0], args[1], order));
}

// minimum/maximum value1 value2: component-wise for two pairs or two tuples, else by
// the ordering rule (the first value wins a tie).
void native_minimum(Value& result, Args args)
{
    result = extreme(args[0], args[1], false);
}

void native_maximum(Value& result, Args args)
{
    result = extreme(args[0], args[1], true);
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 11, "minimum", native_minimum, R"(
        "Returns the lesser of two values; pairs and tuples component by component."
        value1 [number! pair! char! money! date! time! tuple! series! any-word!]
        value2 [number! pair! char! money! date! time! tuple! series! any-word!]
    )" },
    { 12, "maximum", native_maximum, R"(
        "Returns the greater of two values; pairs and tuples component by component."
        value1 [number! pair! char! money! date! time! tuple! series! any-word!]
        value2 [number! pair! char! money! date! time! tuple! series! any-word!]
    )" },
    { 29, "equal?", native_equal<Equality::Loose>, R"(
        "Returns true when the values are equal."
        value1 value2
    )", NativeDeclaration::Action },
    { 30, "not-equal?", native_not_equal<Equality::Loose>, R"(
        "Returns true when the values are not equal."
        value1 value2
    )", NativeDeclaration::Action },
    { 31, "lesser?", native_ordered<Order::Lesser>, R"(
        "Returns true when the first value is less than the second."
        value1 value2
    )", NativeDeclaration::Action },
    { 32, "greater?", native_ordered<Order::Greater>, R"(
        "Returns true when the first value is greater than the second."
        value1 value2
    )", NativeDeclaration::Action },
    { 33, "lesser-or-equal?", native_ordered<Order::LesserOrEqual>, R"(
        "Returns true when the first value is less than or equal to the second."
        value1 value2
    )", NativeDeclaration::Action },
    { 34, "greater-or-equal?", native_ordered<Order::GreaterOrEqual>, R"(
        "Returns true when the first value is greater than or equal to the second."
        value1 value2
    )", NativeDeclaration::Action },
    { 35, "same?", native_equal<Equality::Same>, R"(
        "Returns true when the values are the same value."
        value1 value2
    )", NativeDeclaration::Action },
    { 36, "strict-equal?", native_equal<Equality::Strict>, R"(
        "Returns true when the values are equal and of the same datatype, letter case included."
        value1 value2
    )", NativeDeclaration::Action },
    { 37, "strict-not-equal?", native_not_equal<Equality::Strict>, R"(
        "Returns true when the values are not strictly equal."
        value1 value2
    )", NativeDeclaration::Action },
};
// clang-format on

} // namespace

// Exposes the rows table above under the name declared in compare.h.
extern const NativeRows compare_natives = rows;

} // namespace kelpo
