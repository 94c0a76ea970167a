// natives/arithmetic.cpp: the arithmetic dispatcher and the arithmetic natives.
//
// One dispatcher takes the operation and two values and picks a routine by the pair of
// datatypes; a pairing without one raises "cannot-use". Integer results wrap (every
// 64-bit operation goes through the wrap_* helpers or a wider type, never through
// signed overflow), and conversions from doubles saturate. Money is the exception: an
// amount past its range is an error, never a wrapped or cut-short sum. Times are worked as total
// nanoseconds in 128 bits so seconds and nanoseconds carry into each other, and dates
// plus times carry through the day number the same way.

#include "core/errors.h"
#include "natives/math.h"
#include "natives/native_row.h"

#include <algorithm>
#include <cmath>

namespace kelpo {

namespace {

using Wide = __int128;

constexpr int64_t NANOS_PER_SECOND = 1000000000;
// 86400 seconds in nanoseconds. It is kept as Wide so that day splitting in date_time multiplies
// and divides only 128-bit values.
constexpr Wide NANOS_PER_DAY = Wide(86400) * NANOS_PER_SECOND;
// An amount of 1.5 whole units is stored as 15000.
constexpr int64_t MONEY_UNIT = 10000; // ten-thousandths per whole unit
// Tuple arithmetic clamps to 0..255, so a number beyond this magnitude acts like it.
constexpr int64_t TUPLE_OPERAND_LIMIT = 65536;

bool is_number(const Value& v)
{
    return is_number_type(v.type);
}

// Reads a value already known to be a number. Any type other than Integer is taken as Decimal, so
// callers must check is_number first.
double number_as_double(const Value& v)
{
    return v.type == TypeId::Integer ? double(v.integer) : v.decimal;
}

[[noreturn]] void divide_by_zero()
{
    error_raise("divide-by-zero");
}

// The error names the second operand's type when the first is one of the types that
// combine with many others, since the second is then the one that did not fit.
[[noreturn]] void cannot_use(ArithOp op, const Value& a, const Value& b)
{
    // These five types are the ones whose own cases in the dispatcher accept many partners. For
    // integer plus block, the error names block!, not integer!.
    TypeId t = a.type;
    bool name_second = t == TypeId::Integer || t == TypeId::Decimal || t == TypeId::Time
        || t == TypeId::Date || t == TypeId::Money;
    error_raise("cannot-use", arith_op_name(op), type_name(name_second ? b.type : a.type));
}

// Truncating division that wraps for the smallest integer over -1. [b] is not zero.
int64_t divide_truncating(int64_t a, int64_t b)
{
    // Dividing the smallest integer by -1 would overflow. Negating with wrap gives it back
    // unchanged, and every other -1 divisor is a plain negation.
    return b == -1 ? wrap_negate(a) : a / b;
}

// Division of wide integers rounded toward minus infinity; [b] is not zero.
Wide floor_divide(Wide a, Wide b)
{
    Wide q = a / b;
    // C++ division truncates toward zero, so a remainder with mixed signs needs one step down. For
    // -7 / 2, q is -3, the remainder is -1, and the signs differ, so the result is -4.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// The low 64 bits of [x], two's complement.
int64_t wrap_to_int64(Wide x)
{
    // The conversion to unsigned is defined modulo 2^64, and the conversion back to signed keeps
    // the bit pattern.
    return int64_t(uint64_t(x));
}

// [x] limited to the 64-bit range.
int64_t saturate_wide(Wide x)
{
    // Used where an integer answer must stay in range without wrapping, such as the ratio of two
    // times.
    if (x > Wide(INT64_MAX))
        return INT64_MAX;
    if (x < Wide(INT64_MIN))
        return INT64_MIN;
    return int64_t(x);
}

// [x] rounded half away from zero, limited to the range of 128-bit totals we keep.
Wide round_long_double_to_wide(long double x)
{
    // 1e37 lies below the 128-bit limit of about 1.7e38. Clamping first keeps the cast defined,
    // and infinities become plus or minus the limit. NaN has no sign to clamp by, so it gives 0.
    constexpr long double limit = 1.0e37L;
    if (std::isnan(x))
        return 0;
    x = std::round(std::clamp(x, -limit, limit));
    return Wide(x);
}

// Same as round_long_double_to_wide, but it rounds toward minus infinity. Time divided by a
// decimal uses it, so that -1.5 ns becomes -2 ns rather than -1 ns.
Wide floor_long_double_to_wide(long double x)
{
    constexpr long double limit = 1.0e37L;
    if (std::isnan(x))
        return 0;
    return Wide(std::floor(std::clamp(x, -limit, limit)));
}

// ---- integers and decimals

Value integer_arithmetic(ArithOp op, int64_t a, int64_t b)
{
    switch (op) {
    case ArithOp::Add:
        return make_integer(wrap_add(a, b));
    case ArithOp::Subtract:
        return make_integer(wrap_subtract(a, b));
    case ArithOp::Multiply:
        return make_integer(wrap_multiply(a, b));
    case ArithOp::Divide:
        if (b == 0)
            divide_by_zero();
        // Taken before the % test, because INT64_MIN % -1 is itself undefined.
        if (b == -1)
            return make_integer(wrap_negate(a));
        // An exact quotient stays an integer: 6 / 3 gives 2. An inexact one becomes a decimal: 7 /
        // 2 gives 3.5, worked in long double so large values lose less before rounding to double.
        if (a % b == 0)
            return make_integer(a / b);
        return make_decimal_result(double((long double)a / (long double)b));
    case ArithOp::Remainder:
        if (b == 0)
            divide_by_zero();
        // Any integer divided by -1 leaves nothing, and skipping % here avoids the INT64_MIN % -1
        // overflow.
        return make_integer(b == -1 ? 0 : a % b);
    case ArithOp::Power:
        // Power of two integers is always a decimal: 2 ** 3 gives 8.0.
        return make_decimal_result(std::pow(double(a), double(b)));
    }
    // Reached only if op holds a value outside the enumeration.
    return make_none();
}

Value decimal_arithmetic(ArithOp op, double a, double b)
{
    switch (op) {
    case ArithOp::Add:
        return make_decimal_result(a + b);
    case ArithOp::Subtract:
        return make_decimal_result(a - b);
    case ArithOp::Multiply:
        return make_decimal_result(a * b);
    case ArithOp::Divide:
        if (b == 0.0)
            divide_by_zero();
        return make_decimal_result(a / b);
    case ArithOp::Remainder:
        return make_decimal_result(std::fmod(a, b)); // a zero divisor gives NaN, not an error
    case ArithOp::Power:
        return make_decimal_result(std::pow(a, b));
    }
    return make_none();
}

// ---- tuples

// Component [i] of a tuple; beyond its count a short tuple reads 255 in the fourth
// place (the colour convention) and 0 elsewhere.
int tuple_component(const Value& t, int i)
{
    // Components past the tuple's count are filled in, so tuples of different lengths can combine
    // component by component.
    if (i < t.count)
        return t.tuple[i];
    return i == 3 ? 255 : 0;
}

// Tuple components saturate rather than wrap: 200 + 100 gives 255 and 5 - 10 gives 0.
uint8_t clamp_byte(int64_t x)
{
    return uint8_t(std::clamp<int64_t>(x, 0, 255));
}

uint8_t clamp_byte(double x)
{
    // NaN compares false against both bounds, so it is caught first and becomes 0.
    if (std::isnan(x))
        return 0;
    return uint8_t(std::clamp(x, 0.0, 255.0));
}

Value tuple_tuple(ArithOp op, const Value& a, const Value& b)
{
    int count = std::min<int>(std::max(a.count, b.count), TUPLE_MAX);
    uint8_t bytes[TUPLE_MAX] = {};
    for (int i = 0; i < count; ++i) {
        int x = tuple_component(a, i);
        int y = tuple_component(b, i);
        switch (op) {
        case ArithOp::Add:
            bytes[i] = clamp_byte(int64_t(x + y));
            break;
        case ArithOp::Subtract:
            bytes[i] = clamp_byte(int64_t(x - y));
            break;
        case ArithOp::Multiply:
            bytes[i] = clamp_byte(int64_t(x * y));
            break;
        case ArithOp::Divide:
            // Both components are 0..255, so the quotient needs no clamp. A zero component divisor
            // gives 0 rather than an error.
            bytes[i] = uint8_t(y == 0 ? 0 : x / y);
            break;
        case ArithOp::Remainder:
            bytes[i] = uint8_t(y == 0 ? 0 : x % y);
            break;
        case ArithOp::Power:
            // Tuples have no power. Every component of the result is 0.
            bytes[i] = 0;
            break;
        }
    }
    return make_tuple_bytes(bytes, count);
}

Value tuple_number(ArithOp op, const Value& t, const Value& n)
{
    // Power of a tuple and a number returns the tuple unchanged.
    if (op == ArithOp::Power)
        return t;
    int count = std::min<int>(t.count, TUPLE_MAX);
    uint8_t bytes[TUPLE_MAX] = {};
    double divisor = number_as_double(n);
    int64_t k = n.type == TypeId::Integer ? n.integer : saturate_to_int64(n.decimal);
    // The clamp keeps c * k within 255 * 65536, so the products below cannot overflow. Any larger
    // factor already drives every nonzero component to 0 or 255.
    k = std::clamp<int64_t>(k, -TUPLE_OPERAND_LIMIT, TUPLE_OPERAND_LIMIT);
    for (int i = 0; i < count; ++i) {
        int64_t c = t.tuple[i];
        switch (op) {
        case ArithOp::Add:
            bytes[i] = clamp_byte(c + k);
            break;
        case ArithOp::Subtract:
            bytes[i] = clamp_byte(c - k);
            break;
        case ArithOp::Multiply:
            bytes[i] = clamp_byte(c * k);
            break;
        case ArithOp::Divide:
            // Division uses the number's exact value and floors. For example, 10.20.30 / 3 gives
            // 3.6.10, and a negative divisor floors below 0, which clamps to 0.
            bytes[i] = divisor == 0.0 ? 0 : clamp_byte(std::floor(double(c) / divisor));
            break;
        case ArithOp::Remainder:
            // c is never negative, so c % k takes the sign of c and is never negative either, even
            // when k is negative.
            bytes[i] = k == 0 ? 0 : clamp_byte(c % k);
            break;
        case ArithOp::Power:
            break;
        }
    }
    return make_tuple_bytes(bytes, count);
}

// Only multiplication takes a number first; a negative product becomes 0.
Value number_tuple(ArithOp op, const Value& n, const Value& t)
{
    if (op != ArithOp::Multiply)
        cannot_use(op, n, t);
    int count = std::min<int>(t.count, TUPLE_MAX);
    uint8_t bytes[TUPLE_MAX] = {};
    double factor = number_as_double(n);
    for (int i = 0; i < count; ++i)
        bytes[i] = clamp_byte(std::round(double(t.tuple[i]) * factor));
    return make_tuple_bytes(bytes, count);
}

// ---- pairs

Value pair_pair(ArithOp op, const Value& a, const Value& b)
{
    int64_t ax = a.pair.x, ay = a.pair.y, bx = b.pair.x, by = b.pair.y;
    switch (op) {
    case ArithOp::Add:
        return make_pair(wrap_add(ax, bx), wrap_add(ay, by));
    case ArithOp::Subtract:
        return make_pair(wrap_subtract(ax, bx), wrap_subtract(ay, by));
    case ArithOp::Multiply:
        return make_pair(wrap_multiply(ax, bx), wrap_multiply(ay, by));
    case ArithOp::Divide:
        // Either component of the divisor being zero refuses the whole division, rather than
        // giving a half-finished pair.
        if (bx == 0 || by == 0)
            divide_by_zero();
        // Remainder and power are left to the default branch, which raises cannot-use for two
        // pairs.
        return make_pair(divide_truncating(ax, bx), divide_truncating(ay, by));
    default:
        cannot_use(op, a, b);
    }
}

Value pair_number(ArithOp op, const Value& p, const Value& n)
{
    int64_t x = p.pair.x, y = p.pair.y;
    bool integer = n.type == TypeId::Integer;
    switch (op) {
    case ArithOp::Add:
    case ArithOp::Subtract: {
        // A decimal is rounded to a whole amount before it shifts both coordinates.
        int64_t k = integer ? n.integer : round_to_int64(n.decimal);
        if (op == ArithOp::Subtract)
            return make_pair(wrap_subtract(x, k), wrap_subtract(y, k));
        return make_pair(wrap_add(x, k), wrap_add(y, k));
    }
    case ArithOp::Multiply:
        if (integer)
            return make_pair(wrap_multiply(x, n.integer), wrap_multiply(y, n.integer));
        // A decimal factor scales each coordinate in double and saturates at the 64-bit range. An
        // integer factor wraps instead.
        return make_pair(
            saturate_to_int64(double(x) * n.decimal), saturate_to_int64(double(y) * n.decimal));
    case ArithOp::Divide:
        // A zero divisor is refused as it is for two pairs.
        if (integer) {
            if (n.integer == 0)
                divide_by_zero();
            return make_pair(divide_truncating(x, n.integer), divide_truncating(y, n.integer));
        }
        if (n.decimal == 0.0)
            divide_by_zero();
        return make_pair(
            saturate_to_int64(double(x) / n.decimal), saturate_to_int64(double(y) / n.decimal));
    default:
        cannot_use(op, p, n);
    }
}

// ---- money

// The number of ten-thousandths in [n] whole units, rounded; wide, so a sum with it
// can be checked.
Wide money_units(const Value& n)
{
    // The product is taken in Wide, so 2 gives 20000 and even INT64_MAX units cannot overflow
    // before make_money_checked sees the total.
    if (n.type == TypeId::Integer)
        return Wide(n.integer) * MONEY_UNIT;
    // A decimal is rounded to the nearest ten-thousandth: 1.23456 gives 12346.
    return round_long_double_to_wide((long double)n.decimal * MONEY_UNIT);
}

Value money_money(ArithOp op, const Value& a, const Value& b)
{
    switch (op) {
    case ArithOp::Add:
        // The sum is taken in 128 bits, so an overflow is caught by make_money_checked rather than
        // wrapped.
        return make_money_checked(Wide(a.money) + b.money);
    case ArithOp::Subtract:
        return make_money_checked(Wide(a.money) - b.money);
    case ArithOp::Divide:
        if (b.money == 0)
            divide_by_zero();
        // Money divided by money is a plain ratio with no unit, so it comes back as a decimal:
        // 3.00 / 2.00 gives 1.5.
        return make_decimal_result(double((long double)a.money / (long double)b.money));
    default:
        cannot_use(op, a, b);
    }
}

// The stored amount times a number, rounded.
Value money_times(int64_t amount, const Value& n)
{
    // Only the stored amount is scaled, since a number has no unit. 20000 (2 units) times 3 gives
    // 60000.
    if (n.type == TypeId::Integer)
        return make_money_checked(Wide(amount) * n.integer);
    // 20000 times 1.5 gives 30000. The product is rounded before the range check.
    return make_money_checked(round_long_double_to_wide((long double)amount * n.decimal));
}

Value money_number(ArithOp op, const Value& m, const Value& n)
{
    switch (op) {
    case ArithOp::Add:
        // The number is taken as whole units. Money plus 2 adds 20000 ten-thousandths.
        return make_money_checked(m.money + money_units(n));
    case ArithOp::Subtract:
        return make_money_checked(m.money - money_units(n));
    case ArithOp::Multiply:
        return money_times(m.money, n);
    case ArithOp::Divide: {
        if (number_as_double(n) == 0.0)
            divide_by_zero();
        long double divisor = n.type == TypeId::Integer ? (long double)n.integer : n.decimal;
        // The divisor is a plain number, so the amount keeps its unit: 30000 / 4 gives 7500,
        // rounded half away from zero.
        return make_money_checked(round_long_double_to_wide(m.money / divisor));
    }
    default:
        cannot_use(op, m, n);
    }
}

Value number_money(ArithOp op, const Value& n, const Value& m)
{
    switch (op) {
    case ArithOp::Add:
        return make_money_checked(money_units(n) + m.money);
    case ArithOp::Subtract:
        // The number, read as whole units, comes first here, so 5 - 2 units gives 3 units.
        return make_money_checked(money_units(n) - m.money);
    case ArithOp::Multiply:
        return money_times(m.money, n);
    default:
        cannot_use(op, n, m);
    }
}

// ---- times

Value time_time(ArithOp op, const Value& a, const Value& b)
{
    // Both times become single 128-bit totals, so carries between seconds and nanoseconds need no
    // special handling.
    Wide x = time_total_nanoseconds(a);
    Wide y = time_total_nanoseconds(b);
    switch (op) {
    case ArithOp::Add:
        return make_time_from_nanoseconds(x + y);
    case ArithOp::Subtract:
        return make_time_from_nanoseconds(x - y);
    case ArithOp::Divide:
        if (y == 0)
            divide_by_zero();
        // Wide division truncates toward zero: 90 seconds divided by 60 seconds gives 1. Results
        // that cannot fit an integer saturate.
        return make_integer(saturate_wide(x / y));
    default:
        cannot_use(op, a, b);
    }
}

Value time_number(ArithOp op, const Value& t, const Value& n)
{
    Wide total = time_total_nanoseconds(t);
    bool integer = n.type == TypeId::Integer;
    switch (op) {
    case ArithOp::Add:
    case ArithOp::Subtract: {
        // A number added to a time counts whole seconds. Adding 30 to 1:00 gives 1:00:30, and a
        // decimal is rounded first.
        Wide seconds = integer ? n.integer : round_to_int64(n.decimal);
        Wide shift = seconds * NANOS_PER_SECOND;
        return make_time_from_nanoseconds(op == ArithOp::Add ? total + shift : total - shift);
    }
    case ArithOp::Multiply:
        if (integer) {
            Wide product;
            // If the total overflows 128 bits, the time is pinned at the signed extreme of the
            // seconds range. make_time_from_nanoseconds then keeps it in range.
            if (__builtin_mul_overflow(total, Wide(n.integer), &product))
                product = (total < 0) != (n.integer < 0) ? Wide(INT64_MIN) * NANOS_PER_SECOND
                                                         : Wide(INT64_MAX) * NANOS_PER_SECOND;
            return make_time_from_nanoseconds(product);
        }
        return make_time_from_nanoseconds(
            round_long_double_to_wide((long double)total * n.decimal));
    case ArithOp::Divide:
        if (number_as_double(n) == 0.0)
            divide_by_zero();
        if (integer)
            return make_time_from_nanoseconds(floor_divide(total, n.integer));
        return make_time_from_nanoseconds(
            floor_long_double_to_wide((long double)total / n.decimal));
    default:
        cannot_use(op, t, n);
    }
}

// ---- dates

Value date_time(ArithOp op, const Value& d, const Value& t)
{
    // Only a date that carries a time of day can take a time. A bare date plus a time raises
    // cannot-use.
    if (!d.date.has_time)
        error_raise("cannot-use", arith_op_name(op), "date!");
    Wide time = time_total_nanoseconds(t);
    // The time of day becomes one nanosecond total, so the time being added can carry into whole
    // days.
    Wide of_day = Wide(d.date.seconds) * NANOS_PER_SECOND + d.date.nanoseconds;
    of_day = op == ArithOp::Add ? of_day + time : of_day - time;
    // The floor keeps the remainder in 0..one day. For 86000 s plus 1000 s, the total is 87000 s,
    // which is 1 day and 600 s. Going back 1 hour from 0:30 gives -1 day and 23:30.
    Wide days = floor_divide(of_day, NANOS_PER_DAY);
    of_day -= days * NANOS_PER_DAY;
    DatePayload date = d.date;
    // The day number wraps rather than failing when the carry passes its range.
    date.day = wrap_to_int64(Wide(date.day) + days);
    date.seconds = int64_t(of_day / NANOS_PER_SECOND);
    date.nanoseconds = int32_t(of_day % NANOS_PER_SECOND);
    return make_date(date);
}

Value date_days(ArithOp op, const Value& d, int64_t days)
{
    DatePayload date = d.date;
    // Days are whole integers and the time of day is kept, so only the day number moves.
    date.day = op == ArithOp::Add ? wrap_add(date.day, days) : wrap_subtract(date.day, days);
    return make_date(date);
}

Value date_arithmetic(ArithOp op, const Value& a, const Value& b)
{
    bool add_or_subtract = op == ArithOp::Add || op == ArithOp::Subtract;
    if (a.type == TypeId::Date) {
        if (b.type == TypeId::Integer && add_or_subtract)
            return date_days(op, a, b.integer);
        if (b.type == TypeId::Date && op == ArithOp::Subtract)
            return make_integer(wrap_subtract(a.date.day, b.date.day));
        if (b.type == TypeId::Time && add_or_subtract)
            return date_time(op, a, b);
    } else if (op == ArithOp::Add) {
        if (a.type == TypeId::Integer)
            return date_days(op, b, a.integer);
        if (a.type == TypeId::Time)
            return date_time(op, b, a);
    }
    cannot_use(op, a, b);
}

} // namespace

std::string_view arith_op_name(ArithOp op)
{
    switch (op) {
    case ArithOp::Add:
        return "add";
    case ArithOp::Subtract:
        return "subtract";
    case ArithOp::Multiply:
        return "multiply";
    case ArithOp::Divide:
        return "divide";
    case ArithOp::Remainder:
        return "remainder";
    case ArithOp::Power:
        return "power";
    }
    // Reached only for a value outside the enumeration.
    return "add";
}

Value make_time_from_nanoseconds(__int128 total)
{
    // The seconds are floored, so the nanoseconds part is never negative. A total of -1 ns becomes
    // -1 s plus 999999999 ns.
    Wide seconds = floor_divide(total, NANOS_PER_SECOND);
    Wide nanoseconds = total - seconds * NANOS_PER_SECOND;
    // Totals past the seconds range saturate to the largest or smallest time, rather than
    // wrapping.
    if (seconds > Wide(INT64_MAX))
        return make_time(INT64_MAX, int32_t(NANOS_PER_SECOND - 1));
    if (seconds < Wide(INT64_MIN))
        return make_time(INT64_MIN, 0);
    return make_time(int64_t(seconds), int32_t(nanoseconds));
}

Value make_money_checked(Wide amount)
{
    // Wrapped or cut short, the amount would be a wrong sum that looks right.
    if (amount > Wide(INT64_MAX) || amount < Wide(INT64_MIN))
        error_raise("out-of-range", "money!");
    return make_money(int64_t(amount));
}

Value arithmetic(ArithOp op, const Value& a, const Value& b)
{
    TypeId ta = a.type;
    TypeId tb = b.type;
    // The integer pair comes first, so it keeps integer results and is never converted to double.
    if (ta == TypeId::Integer && tb == TypeId::Integer)
        return integer_arithmetic(op, a.integer, b.integer);
    // Any other mix of two numbers is worked in double: 1 + 0.5 gives 1.5.
    if (is_number(a) && is_number(b))
        return decimal_arithmetic(op, number_as_double(a), number_as_double(b));
    switch (ta) {
    case TypeId::Char:
        if (tb == TypeId::Integer && (op == ArithOp::Add || op == ArithOp::Subtract)) {
            // The sum is taken unsigned so a large offset wraps rather than overflowing. The low
            // byte is kept: char 250 plus 10 gives char 4.
            uint64_t k = uint64_t(b.integer);
            return make_char(int(op == ArithOp::Add ? a.character + k : a.character - k) & 255);
        }
        break;
    case TypeId::Tuple:
        if (tb == TypeId::Tuple)
            return tuple_tuple(op, a, b);
        if (is_number(b))
            return tuple_number(op, a, b);
        break;
    case TypeId::Pair:
        if (tb == TypeId::Pair)
            return pair_pair(op, a, b);
        if (is_number(b))
            return pair_number(op, a, b);
        break;
    case TypeId::Money:
        if (tb == TypeId::Money)
            return money_money(op, a, b);
        if (is_number(b))
            return money_number(op, a, b);
        break;
    case TypeId::Time:
        if (tb == TypeId::Time)
            return time_time(op, a, b);
        if (is_number(b))
            return time_number(op, a, b);
        if (tb == TypeId::Date)
            return date_arithmetic(op, a, b);
        break;
    case TypeId::Date:
        // A date first accepts integers, times and dates. date_arithmetic raises for any other
        // pairing.
        return date_arithmetic(op, a, b);
    case TypeId::Integer:
    case TypeId::Decimal:
        switch (tb) {
        case TypeId::Tuple:
            return number_tuple(op, a, b);
        case TypeId::Pair:
            // Only the operations whose order does not matter are swapped into pair_number. Number
            // minus pair and number divided by pair fall through to cannot-use.
            if (op == ArithOp::Add || op == ArithOp::Multiply)
                return pair_number(op, b, a);
            break;
        case TypeId::Money:
            return number_money(op, a, b);
        case TypeId::Time:
            if (op == ArithOp::Add || op == ArithOp::Multiply)
                return time_number(op, b, a);
            break;
        case TypeId::Date:
            // A decimal before a date has no case, so it reaches cannot-use.
            if (ta == TypeId::Integer)
                return date_arithmetic(op, a, b);
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    cannot_use(op, a, b);
}

namespace {

// add, subtract, multiply, divide, remainder and power. The integer pairs of add,
// subtract and multiply are the hot path of every counting loop: they skip the
// dispatcher.
template <ArithOp op> void native_arithmetic(Value& result, Args args)
{
    const Value& a = args[0];
    const Value& b = args[1];
    // if constexpr removes this test for divide, remainder and power, which always go to the
    // dispatcher.
    if constexpr (op == ArithOp::Add || op == ArithOp::Subtract || op == ArithOp::Multiply) {
        if (a.type == TypeId::Integer && b.type == TypeId::Integer) {
            int64_t x = a.integer;
            int64_t y = b.integer;
            result = make_integer(op == ArithOp::Add ? wrap_add(x, y)
                    : op == ArithOp::Subtract        ? wrap_subtract(x, y)
                                                     : wrap_multiply(x, y));
            return;
        }
    }
    result = arithmetic(op, a, b);
}

// negate number: integers wrap; decimals, pairs, times and money negate; other values
// come back unchanged.
void native_negate(Value& result, Args args)
{
    const Value& v = args[0];
    switch (v.type) {
    case TypeId::Integer:
        // Negating the smallest integer wraps and gives it back unchanged.
        result = make_integer(wrap_negate(v.integer));
        return;
    case TypeId::Decimal:
        result = make_decimal_result(-v.decimal);
        return;
    case TypeId::Pair:
        result = make_pair(wrap_negate(v.pair.x), wrap_negate(v.pair.y));
        return;
    case TypeId::Time:
        result = make_time_from_nanoseconds(-time_total_nanoseconds(v));
        return;
    case TypeId::Money:
        // The negation is taken in 128 bits, so negating the most negative amount raises
        // out-of-range instead of wrapping.
        result = make_money_checked(-Wide(v.money));
        return;
    default:
        result = v;
        return;
    }
}

// absolute value: the magnitude of every type negate negates; others unchanged.
void native_absolute(Value& result, Args args)
{
    const Value& v = args[0];
    // The magnitude of INT64_MIN wraps back to INT64_MIN, the same as negate.
    auto magnitude = [](int64_t n) { return n < 0 ? wrap_negate(n) : n; };
    switch (v.type) {
    case TypeId::Integer:
        result = make_integer(magnitude(v.integer));
        return;
    case TypeId::Decimal:
        result = make_decimal_result(std::fabs(v.decimal));
        return;
    case TypeId::Pair:
        result = make_pair(magnitude(v.pair.x), magnitude(v.pair.y));
        return;
    case TypeId::Time: {
        Wide total = time_total_nanoseconds(v);
        result = make_time_from_nanoseconds(total < 0 ? -total : total);
        return;
    }
    case TypeId::Money:
        // As in negate, the one amount with no positive counterpart raises out-of-range.
        result = make_money_checked(v.money < 0 ? -Wide(v.money) : Wide(v.money));
        return;
    default:
        result = v;
        return;
    }
}

// shift value bits /left /logical /part: integer shift, left for a positive count and
// arithmetic right for a negative one (logical with /logical); 64 or more bits shift
// every bit out. Other values come back unchanged.
void native_shift(Value& result, Args args)
{
    const Value& v = args[0];
    const Value& bits = args[1];
    // Slot 3 is the /logical flag. Slot 2, the /left flag, is never read.
    bool logical = args.given(3);
    if (v.type != TypeId::Integer || bits.type != TypeId::Integer) {
        result = v;
        return;
    }
    // Working unsigned makes a left shift of a negative integer defined, and it lets the logical
    // right shift bring in zeros.
    auto n = uint64_t(v.integer);
    if (bits.integer >= 0) {
        // A count of 64 or more would be undefined in C++, so it gives 0 directly. 1 shifted by 3
        // gives 8.
        result = make_integer(bits.integer >= 64 ? 0 : int64_t(n << bits.integer));
        return;
    }
    // The magnitude of the most negative count does not fit in an int64_t.
    uint64_t right = 0 - uint64_t(bits.integer);
    // A logical shift brings in zero bits, so -8 shifted right by 1 becomes a large positive
    // number. An arithmetic shift keeps the sign: -8 gives -4, and any count of 63 or more gives 0
    // or -1.
    if (logical)
        result = make_integer(right >= 64 ? 0 : int64_t(n >> right));
    else
        result = make_integer(v.integer >> std::min<uint64_t>(right, 63));
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 3, "add", native_arithmetic<ArithOp::Add>, R"(
        "Returns the sum of two values."
        value1 [number! pair! char! money! date! time! tuple!]
        value2 [number! pair! char! money! date! time! tuple!]
    )", NativeDeclaration::Action },
    { 4, "subtract", native_arithmetic<ArithOp::Subtract>, R"(
        "Returns the second value taken from the first."
        value1 [number! pair! char! money! date! time! tuple!]
        value2 [number! pair! char! money! date! time! tuple!]
    )", NativeDeclaration::Action },
    { 5, "multiply", native_arithmetic<ArithOp::Multiply>, R"(
        "Returns the product of two values."
        value1 [number! pair! char! money! time! tuple!]
        value2 [number! pair! char! money! time! tuple!]
    )", NativeDeclaration::Action },
    { 6, "divide", native_arithmetic<ArithOp::Divide>, R"(
        "Returns the first value divided by the second."
        value1 [number! pair! char! money! time! tuple!]
        value2 [number! pair! char! money! time! tuple!]
    )", NativeDeclaration::Action },
    { 7, "remainder", native_arithmetic<ArithOp::Remainder>, R"(
        "Returns what is left after dividing the first value by the second."
        value1 [number! pair! char! money! time! tuple!]
        value2 [number! pair! char! money! time! tuple!]
    )", NativeDeclaration::Action },
    { 8, "power", native_arithmetic<ArithOp::Power>, R"(
        "Returns the first number raised to the second."
        number [number!]
        exponent [number!]
    )", NativeDeclaration::Action },
    { 9, "negate", native_negate, R"(
        "Returns the value with its sign changed."
        number [number! pair! money! time!]
    )" },
    { 10, "absolute", native_absolute, R"(
        "Returns the value without its sign."
        value [number! pair! money! time!]
    )" },
    { 258, "shift", native_shift, R"(
        "Shifts the bits of an integer left, or right for a negative count."
        value [integer!]
        bits [integer!] "How many bits; negative shifts right"
        /left "Kept for compatibility; has no effect"
        /logical "Shifts right without keeping the sign"
        /part "Kept for compatibility; has no effect"
    )" },
};
// clang-format on

} // namespace

// extern gives the table external linkage, which a const at namespace scope would otherwise not
// have, so it can be reached from outside this file.
extern const NativeRows arithmetic_natives = rows;

} // namespace kelpo
