// natives/math.h: arithmetic over the scalar datatypes, logic, rounding, random numbers
// and the elementary functions: natives/arithmetic.cpp, natives/logic.cpp and
// natives/math_functions.cpp.
// Owns: the arithmetic dispatcher (shared with `for` and anything else that adds or
// divides values), the numeric conversion helpers, and the rows of these natives.
// The equality and ordering rules, and the comparison natives, live in natives/compare.h.
// Uses: core/.
#pragma once

#include "core/value.h"
#include "natives/native_row.h"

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

// Money of [amount] ten-thousandths; an amount past the 64-bit range raises
// out-of-range rather than wrap into a wrong sum.
Value make_money_checked(__int128 amount);

// The moment a date! stands for, in seconds since 1-Jan-1970 UTC
// (day * 86400 + seconds - zone * 60); nanoseconds are not part of it.
inline __int128 date_moment(const Value& date)
{
    return __int128(date.date.day) * 86400 + date.date.seconds - int64_t(date.date.zone) * 60;
}

// The rows of arithmetic.cpp, math_functions.cpp and logic.cpp.
extern const NativeRows arithmetic_natives;
extern const NativeRows math_function_natives;
extern const NativeRows logic_natives;

} // namespace kelpo
