// natives/math.h: arithmetic over the scalar datatypes, comparison, logic, rounding,
// random numbers and the elementary functions.
// Owns: the arithmetic dispatcher (shared with `for` and anything else that adds or
// divides values), the numeric conversion helpers, and the handlers of these natives.
// The equality and ordering rules live in natives/compare.h.
// Uses: core/.
#pragma once

#include "core/args.h"
#include "core/value.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace kelpo {

// The six arithmetic actions, in the order of their names.
enum class ArithOp : uint8_t { Add, Subtract, Multiply, Divide, Remainder, Power };

// "add", "subtract", "multiply", "divide", "remainder" or "power": the name [op] carries
// in error arguments.
std::string_view arith_op_name(ArithOp op);

// [a] [op] [b] over integers, decimals, money, times, dates, pairs, tuples and chars.
// Integers wrap on overflow; an integer division that is not exact gives a decimal.
// Raises "divide-by-zero" for a zero divisor where the operation forbids one, and
// "cannot-use" with the operation's name and a datatype name for a pairing it does
// not define (the second operand's type when the first is an integer, decimal, time,
// date or money, else the first's).
Value arithmetic(ArithOp op, const Value& a, const Value& b);

// Wrapping 64-bit arithmetic: two's complement, never undefined.
inline int64_t wrap_add(int64_t a, int64_t b)
{
    return int64_t(uint64_t(a) + uint64_t(b));
}
inline int64_t wrap_subtract(int64_t a, int64_t b)
{
    return int64_t(uint64_t(a) - uint64_t(b));
}
inline int64_t wrap_multiply(int64_t a, int64_t b)
{
    return int64_t(uint64_t(a) * uint64_t(b));
}
inline int64_t wrap_negate(int64_t a)
{
    return int64_t(0 - uint64_t(a));
}

// A decimal! of [d]. Every NaN becomes the one positive quiet NaN: the sign of a NaN
// means nothing, and the host's operations leave it set at random.
inline Value make_decimal_result(double d)
{
    return make_decimal(std::isnan(d) ? std::numeric_limits<double>::quiet_NaN() : d);
}

// [d] truncated toward zero to a 64-bit integer; beyond the range it saturates, and
// NaN gives 0 (a plain cast would be undefined there).
inline int64_t saturate_to_int64(double d)
{
    if (std::isnan(d))
        return 0;
    if (d >= 9223372036854775808.0)
        return INT64_MAX;
    if (d < -9223372036854775808.0)
        return INT64_MIN;
    return int64_t(d);
}

// [d] rounded half away from zero to a 64-bit integer, saturating as above.
inline int64_t round_to_int64(double d)
{
    return saturate_to_int64(std::round(d));
}

// The total nanoseconds of a time! value.
inline __int128 time_total_nanoseconds(const Value& time)
{
    return __int128(time.time.seconds) * 1000000000 + time.time.nanoseconds;
}

// A time! of [total] nanoseconds: whole seconds rounded toward minus infinity and
// nanoseconds in 0..999999999; seconds beyond 64 bits saturate.
Value make_time_from_nanoseconds(__int128 total);

// The moment a date! stands for, in seconds since 1-Jan-1970 UTC
// (day * 86400 + seconds - zone * 60); nanoseconds are not part of it.
inline __int128 date_moment(const Value& date)
{
    return __int128(date.date.day) * 86400 + date.date.seconds - int64_t(date.date.zone) * 60;
}

namespace math_detail {

} // namespace math_detail

// Handlers. Shape: (result, argument slots, slot count); the slots follow the arg-spec
// of each native's row in the native table.

// natives/arithmetic.cpp
void native_add(Value& result, Args args); // value1 value2
void native_subtract(Value& result, Args args); // value1 value2
void native_multiply(Value& result, Args args); // value1 value2
void native_divide(Value& result, Args args); // value1 value2
void native_remainder(Value& result, Args args); // value1 value2
void native_power(Value& result, Args args); // value1 value2
// negate number: integers wrap; decimals, pairs, times and money negate; other values
// come back unchanged.
void native_negate(Value& result, Args args);
// absolute value: the magnitude of every type negate negates; others unchanged.
void native_absolute(Value& result, Args args);
// shift value bits /left /logical /part: integer shift, left for a positive count and
// arithmetic right for a negative one (logical with /logical); 64 or more bits shift
// every bit out. Other values come back unchanged.
void native_shift(Value& result, Args args);

// natives/compare.cpp
void native_equal_q(Value& result, Args args);
void native_not_equal_q(Value& result, Args args);
void native_strict_equal_q(Value& result, Args args);
void native_strict_not_equal_q(Value& result, Args args);
void native_same_q(Value& result, Args args);
void native_lesser_q(Value& result, Args args);
void native_greater_q(Value& result, Args args);
void native_lesser_or_equal_q(Value& result, Args args);
void native_greater_or_equal_q(Value& result, Args args);
// minimum/maximum value1 value2: component-wise for two pairs or two tuples, else by
// the ordering rule (the first value wins a tie).
void native_minimum(Value& result, Args args);
void native_maximum(Value& result, Args args);

// natives/logic.cpp
void native_not(Value& result, Args args); // value
void native_and_t(Value& result, Args args); // value1 value2, by truth
void native_or_t(Value& result, Args args);
void native_xor_t(Value& result, Args args);
// even?/odd? number: only integers are even or odd.
void native_even_q(Value& result, Args args);
void native_odd_q(Value& result, Args args);
// zero?/positive?/negative? number: by the sign of an integer, decimal, money or time;
// false for every other type.
void native_zero_q(Value& result, Args args);
void native_positive_q(Value& result, Args args);
void native_negative_q(Value& result, Args args);

// natives/math_functions.cpp
// round n /even /down /half-down /floor /ceiling /half-ceiling /to scale: halves go
// away from zero, toward zero with /half-down, up with /half-ceiling, to the even
// neighbour with /even; /down, /floor and /ceiling round in one direction. The result
// keeps the amount's type (money, time), else an integer unless the scale is a
// decimal, money or time. Other values come back unchanged.
void native_round(Value& result, Args args);
// random value /seed /secure /only: an integer n gives 1..n (0 when n <= 0), a pair
// draws each component so, a tuple gives each component c a value in 0..c-1, a decimal
// d a value in [0, d); other values come back unchanged. /seed seeds the generator
// from the value instead and answers none; /secure draws from the kernel's source.
void native_random(Value& result, Args args);
// random/seed value: the row registered under that name; seeds the generator.
void native_random_seed(Value& result, Args args);
void native_square_root(Value& result, Args args); // value
void native_exp(Value& result, Args args); // value
void native_log_e(Value& result, Args args); // value
void native_log_10(Value& result, Args args); // value
void native_log_2(Value& result, Args args); // value
// The trigonometric natives take and give degrees; with /radians, radians.
void native_sine(Value& result, Args args); // value /radians
void native_cosine(Value& result, Args args); // value /radians
void native_tangent(Value& result, Args args); // value /radians
void native_arcsine(Value& result, Args args); // value /radians
void native_arccosine(Value& result, Args args); // value /radians
void native_arctangent(Value& result, Args args); // value /radians

} // namespace kelpo
