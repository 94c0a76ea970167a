// natives/math_functions.cpp: round, random and the elementary functions.
//
// round works exactly wherever it can: an integer, money or time amount with no scale,
// or with a scale of its own kind (an integer scale for any of them), is rounded as a
// ratio of 128-bit integers, so large integers and money amounts never pass through a
// double. A decimal anywhere makes it work in doubles.
//
// random draws from a splitmix64 generator with a fixed default seed, so a script that
// never seeds it repeats its sequence; /seed (by path or by the `random/seed` row)
// seeds it, and /secure draws from the kernel's getrandom instead. Ranges are drawn
// without modulo bias.

#include "core/errors.h"
#include "core/series.h"
#include "core/state.h"
#include "natives/math.h"
#include "natives/native_row.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/random.h>

namespace kelpo {

namespace {

using Wide = __int128;

constexpr int64_t NANOS_PER_SECOND = 1000000000;
constexpr int64_t MONEY_UNIT = 10000;

// ---- round

enum class RoundMode : uint8_t { Nearest, Down, Floor, Ceiling };
// How an exact half rounds in Nearest mode.
enum class HalfRule : uint8_t { AwayFromZero, TowardZero, Even, Up };

struct Rounding {
    RoundMode mode;
    HalfRule half;
};

double round_double(double q, Rounding r)
{
    switch (r.mode) {
    case RoundMode::Down:
        return std::trunc(q);
    case RoundMode::Floor:
        return std::floor(q);
    case RoundMode::Ceiling:
        return std::ceil(q);
    case RoundMode::Nearest:
        break;
    }
    double m = std::floor(q);
    double fraction = q - m;
    if (fraction > 0.5)
        return m + 1;
    if (fraction < 0.5)
        return m;
    switch (r.half) {
    case HalfRule::Even:
        return std::fmod(m, 2.0) != 0 ? m + 1 : m;
    case HalfRule::TowardZero:
        return q < 0 ? m + 1 : m;
    case HalfRule::Up:
        return m + 1;
    case HalfRule::AwayFromZero:
        break;
    }
    return q >= 0 ? m + 1 : m;
}

// [num] / [den] rounded to an integer; [den] is not zero.
Wide round_ratio(Wide num, Wide den, Rounding r)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Wide m = num / den;
    Wide rest = num % den;
    if (rest < 0) {
        --m;
        rest += den;
    }
    if (rest == 0)
        return m;
    switch (r.mode) {
    case RoundMode::Down:
        return num < 0 ? m + 1 : m;
    case RoundMode::Floor:
        return m;
    case RoundMode::Ceiling:
        return m + 1;
    case RoundMode::Nearest:
        break;
    }
    if (2 * rest > den)
        return m + 1;
    if (2 * rest < den)
        return m;
    switch (r.half) {
    case HalfRule::Even:
        return (m & 1) != 0 ? m + 1 : m;
    case HalfRule::TowardZero:
        return num < 0 ? m + 1 : m;
    case HalfRule::Up:
        return m + 1;
    case HalfRule::AwayFromZero:
        break;
    }
    return num >= 0 ? m + 1 : m;
}

int64_t wrap_to_int64(Wide x)
{
    return int64_t(uint64_t(x));
}

// The /to scale. Zero, absent or of another type it is a unit that keeps an integer
// amount an integer.
enum class ScaleKind : uint8_t { Unit, Integer, Decimal, Money, Time };

struct Scale {
    ScaleKind kind = ScaleKind::Unit;
    Wide exact = 1; // Integer: the integer; Money: ten-thousandths; Time: nanoseconds
    double real = 1; // the scale as a number of units (money in whole units, time in seconds)
};

Scale read_scale(const Value& v)
{
    Scale s;
    switch (v.type) {
    case TypeId::Integer:
        if (v.integer != 0)
            s = { ScaleKind::Integer, v.integer, double(v.integer) };
        break;
    case TypeId::Decimal:
        if (v.decimal != 0.0)
            s = { ScaleKind::Decimal, 0, v.decimal };
        break;
    case TypeId::Money:
        if (v.money != 0)
            s = { ScaleKind::Money, v.money, double(v.money) / MONEY_UNIT };
        break;
    case TypeId::Time: {
        Wide total = time_total_nanoseconds(v);
        if (total != 0)
            s = { ScaleKind::Time, total, double(total) / NANOS_PER_SECOND };
        break;
    }
    default:
        break;
    }
    return s;
}

// A time of [seconds] (fraction included): whole seconds floored, the fraction rounded
// to nanoseconds.
Value time_from_seconds(double seconds)
{
    return make_time_from_nanoseconds(
        Wide(saturate_to_int64(std::floor(seconds))) * NANOS_PER_SECOND
        + Wide(std::llround((seconds - std::floor(seconds)) * 1e9)));
}

// [x] rounded to a whole number, NaN as 0, held far inside the 128-bit range.
Wide whole_of(long double x)
{
    if (std::isnan(x))
        return 0;
    return Wide(std::round(std::clamp(x, -1.0e37L, 1.0e37L)));
}

// [amount_exact] counts [unit] per whole unit of its type (1 for integers, 10000 for
// money, 10^9 for times); a scale of the same kind, an integer scale or none at all
// rounds it exactly, and the answer counts the same units.
bool round_exactly(Wide amount_exact, Wide unit, ScaleKind own_kind, const Scale& scale,
    Rounding rounding, Wide& out)
{
    Wide step;
    if (scale.kind == ScaleKind::Unit)
        step = unit;
    else if (scale.kind == ScaleKind::Integer)
        step = scale.exact * unit;
    else if (scale.kind == own_kind)
        step = scale.exact;
    else
        return false;
    out = round_ratio(amount_exact, step, rounding) * step;
    return true;
}

void round_value(Value& result, const Value& n, const Scale& scale, Rounding rounding)
{
    Wide exact;
    switch (n.type) {
    case TypeId::Integer:
        if (round_exactly(n.integer, 1, ScaleKind::Integer, scale, rounding, exact)) {
            result = make_integer(wrap_to_int64(exact));
            return;
        }
        result = make_decimal_result(
            round_double(double(n.integer) / scale.real, rounding) * scale.real);
        return;
    case TypeId::Money:
        if (round_exactly(n.money, MONEY_UNIT, ScaleKind::Money, scale, rounding, exact)) {
            result = make_money_checked(exact);
            return;
        }
        result = make_money_checked(
            whole_of((long double)round_double(double(n.money) / MONEY_UNIT / scale.real, rounding)
                * scale.real * MONEY_UNIT));
        return;
    case TypeId::Time: {
        Wide total = time_total_nanoseconds(n);
        if (round_exactly(total, NANOS_PER_SECOND, ScaleKind::Time, scale, rounding, exact)) {
            result = make_time_from_nanoseconds(exact);
            return;
        }
        double seconds = double(total) / NANOS_PER_SECOND;
        result = time_from_seconds(round_double(seconds / scale.real, rounding) * scale.real);
        return;
    }
    case TypeId::Decimal: {
        double r = round_double(n.decimal / scale.real, rounding) * scale.real;
        if (scale.kind == ScaleKind::Unit || scale.kind == ScaleKind::Integer) {
            // An integer answer must be the number: past the 64-bit range, or NaN, it
            // would be a different one.
            double whole = std::round(r);
            if (!(whole >= -0x1p63 && whole < 0x1p63))
                error_raise("out-of-range", "integer!");
            result = make_integer(int64_t(whole));
        } else
            result = make_decimal_result(r);
        return;
    }
    default:
        result = n;
        return;
    }
}

// ---- random

uint64_t next_pseudo_random()
{
    uint64_t z = (interp.random_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

uint64_t next_secure_random()
{
    uint64_t x = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(&x);
    size_t filled = 0;
    while (filled < sizeof x) {
        ssize_t got = getrandom(bytes + filled, sizeof x - filled, 0);
        if (got > 0)
            filled += size_t(got);
        else if (got < 0 && errno != EINTR)
            error_raise("cannot-open", "getrandom", std::strerror(errno));
    }
    return x;
}

enum class Source : uint8_t { Pseudo, Secure };

uint64_t draw(Source source)
{
    return source == Source::Secure ? next_secure_random() : next_pseudo_random();
}

// Uniform in 0..[n] - 1; [n] > 0. Draws that would favour the low values are rejected.
uint64_t draw_below(uint64_t n, Source source)
{
    uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    for (;;) {
        uint64_t x = draw(source);
        if (x < limit)
            return x % n;
    }
}

// 1..[n] for a positive [n], else 0.
int64_t draw_integer(int64_t n, Source source)
{
    return n <= 0 ? 0 : int64_t(draw_below(uint64_t(n), source)) + 1;
}

uint64_t text_hash(const Value& v)
{
    uint64_t h = 0xCBF29CE484222325ULL;
    if (!v.series)
        return h;
    int32_t from = v.index < 0 ? 0 : v.index;
    for (int32_t i = from; i < v.series->length; ++i)
        h = (h ^ v.series->bytes[i]) * 0x100000001B3ULL;
    return h;
}

// A seed from any value: numbers by value, times and dates by their moment to the
// nanosecond (so `random/seed now` differs from run to run), text by its contents.
uint64_t seed_of(const Value& v)
{
    switch (v.type) {
    case TypeId::Integer:
        return uint64_t(v.integer);
    case TypeId::Decimal:
        return uint64_t(saturate_to_int64(v.decimal));
    case TypeId::Money:
        return uint64_t(v.money);
    case TypeId::Char:
        return v.character;
    case TypeId::Logic:
        return uint64_t(v.logic != 0);
    case TypeId::Pair:
        return uint64_t(v.pair.x) * 0x9E3779B97F4A7C15ULL ^ uint64_t(v.pair.y);
    case TypeId::Time:
        return uint64_t(time_total_nanoseconds(v));
    case TypeId::Date:
        return uint64_t(date_moment(v) * NANOS_PER_SECOND + v.date.nanoseconds);
    case TypeId::Tuple: {
        uint64_t h = v.count;
        for (int i = 0; i < v.count && i < TUPLE_MAX; ++i)
            h = h << 8 ^ v.tuple[i] ^ h >> 56;
        return h;
    }
    default:
        if (is_text_type(v.type))
            return text_hash(v);
        return uint64_t(reinterpret_cast<uintptr_t>(v.pointer));
    }
}

void seed_generator(const Value& v)
{
    interp.random_state = seed_of(v);
}

Value random_value(const Value& v, Source source)
{
    switch (v.type) {
    case TypeId::Integer:
        return make_integer(draw_integer(v.integer, source));
    case TypeId::Pair:
        return make_pair(draw_integer(v.pair.x, source), draw_integer(v.pair.y, source));
    case TypeId::Tuple: {
        uint8_t bytes[TUPLE_MAX] = {};
        int count = v.count < TUPLE_MAX ? v.count : TUPLE_MAX;
        for (int i = 0; i < count; ++i)
            bytes[i] = v.tuple[i] == 0 ? 0 : uint8_t(draw_below(v.tuple[i], source));
        return make_tuple_bytes(bytes, count);
    }
    case TypeId::Decimal:
        // 53 random bits: uniform in [0, d).
        return make_decimal_result(v.decimal * double(draw(source) >> 11) * 0x1.0p-53);
    default:
        return v;
    }
}

// ---- elementary functions

constexpr double PI = 3.141592653589793;

// The argument as a double; false for a value that is not a number.
bool read_number(Args args, double& x)
{
    const Value& v = args[0];
    if (v.type == TypeId::Integer)
        x = double(v.integer);
    else if (v.type == TypeId::Decimal)
        x = v.decimal;
    else
        return false;
    return true;
}

// square-root, exp, log-e, log-10 and log-2: [function] of the number, as a decimal.
template <auto function> void native_unary(Value& result, Args args)
{
    double x;
    if (read_number(args, x))
        result = make_decimal_result(function(x));
}

constexpr auto square_root = [](double x) { return std::sqrt(x); };
constexpr auto exponential = [](double x) { return std::exp(x); };
constexpr auto log_e = [](double x) { return std::log(x); };
constexpr auto log_10 = [](double x) { return std::log10(x); };
constexpr auto log_2 = [](double x) { return std::log2(x); };

bool in_radians(Args args)
{
    return args.given(1);
}

// Sine and cosine of an angle in degrees, reduced to within 45 degrees of an axis
// first so that multiples of 90 degrees give exact zeros and ones.
void sine_cosine_degrees(double degrees, double& sine, double& cosine)
{
    double turn = std::fmod(degrees, 360.0);
    double quadrant = std::round(turn / 90.0);
    double radians = (turn - quadrant * 90.0) * PI / 180.0;
    double s = std::sin(radians);
    double c = std::cos(radians);
    switch (int(quadrant) & 3) {
    case 0:
        sine = s, cosine = c;
        break;
    case 1:
        sine = c, cosine = -s;
        break;
    case 2:
        sine = -s, cosine = -c;
        break;
    default:
        sine = -c, cosine = s;
        break;
    }
    // No negative zeros from the reduction.
    sine += 0.0;
    cosine += 0.0;
}

enum class Trig : uint8_t { Sine, Cosine, Tangent };

// sine, cosine and tangent. Every trigonometric native takes and gives degrees; with
// /radians, radians.
template <Trig which> void native_trigonometric(Value& result, Args args)
{
    double x;
    if (!read_number(args, x))
        return;
    double s, c;
    if (in_radians(args)) {
        s = std::sin(x);
        c = std::cos(x);
    } else {
        if (!std::isfinite(x)) {
            result = make_decimal_result(NAN);
            return;
        }
        sine_cosine_degrees(x, s, c);
    }
    switch (which) {
    case Trig::Sine:
        result = make_decimal_result(s);
        break;
    case Trig::Cosine:
        result = make_decimal_result(c);
        break;
    case Trig::Tangent:
        result = make_decimal_result(in_radians(args) ? std::tan(x) : s / c);
        break;
    }
}

// arcsine, arccosine and arctangent.
template <auto function> void native_inverse_trigonometric(Value& result, Args args)
{
    double x;
    if (!read_number(args, x))
        return;
    double angle = function(x);
    result = make_decimal_result(in_radians(args) ? angle : angle * 180.0 / PI);
}

constexpr auto arcsine = [](double x) { return std::asin(x); };
constexpr auto arccosine = [](double x) { return std::acos(x); };
constexpr auto arctangent = [](double x) { return std::atan(x); };

// round n /even /down /half-down /floor /ceiling /half-ceiling /to scale: halves go
// away from zero, toward zero with /half-down, up with /half-ceiling, to the even
// neighbour with /even; /down, /floor and /ceiling round in one direction. The result
// keeps the amount's type (money, time), else an integer unless the scale is a
// decimal, money or time. Other values come back unchanged.
void native_round(Value& result, Args args)
{
    auto flag = [&](int i) { return is_truthy(args[i]); };
    Rounding rounding { RoundMode::Nearest, HalfRule::AwayFromZero };
    if (flag(2))
        rounding.mode = RoundMode::Down;
    else if (flag(4))
        rounding.mode = RoundMode::Floor;
    else if (flag(5))
        rounding.mode = RoundMode::Ceiling;
    if (flag(1))
        rounding.half = HalfRule::Even;
    else if (flag(3))
        rounding.half = HalfRule::TowardZero;
    else if (flag(6))
        rounding.half = HalfRule::Up;
    Scale scale;
    if (flag(7))
        scale = read_scale(args[8]);
    round_value(result, args[0], scale, rounding);
}

// random value /seed /secure /only: an integer n gives 1..n (0 when n <= 0), a pair
// draws each component so, a tuple gives each component c a value in 0..c-1, a decimal
// d a value in [0, d); other values come back unchanged. /seed seeds the generator
// from the value instead and answers none; /secure draws from the kernel's source.
void native_random(Value& result, Args args)
{
    const Value& v = args[0];
    if (args.given(1)) {
        seed_generator(v);
        return;
    }
    result = random_value(v, args.given(2) ? Source::Secure : Source::Pseudo);
}

// random/seed value: the row registered under that name; seeds the generator.
void native_random_seed(Value&, Args args)
{
    seed_generator(args[0]);
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 13, "round", native_round, R"(
        "Rounds a value to the nearest whole number, halves away from zero, or to a multiple of a scale."
        n [number! money! time!] "The value to round"
        /even "Halves go to the even neighbour"
        /down "Rounds toward zero"
        /half-down "Halves go toward zero"
        /floor "Rounds toward negative infinity"
        /ceiling "Rounds toward positive infinity"
        /half-ceiling "Halves go toward positive infinity"
        /to "Rounds to a multiple of the scale"
        scale [number! money! time!] "The multiple to round to"
    )" },
    { 14, "square-root", native_unary<square_root>, R"(
        "Returns the square root of a number."
        value [number!]
    )" },
    { 15, "exp", native_unary<exponential>, R"(
        "Returns e raised to the power of a number."
        value [number!] "The exponent"
    )" },
    { 16, "log-e", native_unary<log_e>, R"(
        "Returns the natural logarithm of a number."
        value [number!]
    )" },
    { 17, "log-10", native_unary<log_10>, R"(
        "Returns the base-10 logarithm of a number."
        value [number!]
    )" },
    { 18, "log-2", native_unary<log_2>, R"(
        "Returns the base-2 logarithm of a number."
        value [number!]
    )" },
    { 19, "sine", native_trigonometric<Trig::Sine>, R"(
        "Returns the sine of an angle given in degrees."
        value [number!] "The angle"
        /radians "The angle is given in radians"
    )" },
    { 20, "cosine", native_trigonometric<Trig::Cosine>, R"(
        "Returns the cosine of an angle given in degrees."
        value [number!] "The angle"
        /radians "The angle is given in radians"
    )" },
    { 21, "tangent", native_trigonometric<Trig::Tangent>, R"(
        "Returns the tangent of an angle given in degrees."
        value [number!] "The angle"
        /radians "The angle is given in radians"
    )" },
    { 22, "random", native_random, R"(
        "Returns a random value up to the one given: an integer from 1 to it, a decimal from 0 up to below it, pairs and tuples component by component."
        value [number! pair! tuple! date! time!] "The upper bound, or the seed with /seed"
        /seed "Starts the generator from the value instead"
        /secure "Draws from a stronger source of randomness"
        /only "Kept for compatibility; has no effect"
    )" },
    { 23, "random/seed", native_random_seed, R"(
        "Seeds the random generator: the same seed gives the same sequence."
        value
    )", NativeDeclaration::TableOnly },
    { 259, "arccosine", native_inverse_trigonometric<arccosine>, R"(
        "Returns the angle in degrees whose cosine is the value."
        value [number!]
        /radians "Returns the angle in radians"
    )" },
    { 260, "arcsine", native_inverse_trigonometric<arcsine>, R"(
        "Returns the angle in degrees whose sine is the value."
        value [number!]
        /radians "Returns the angle in radians"
    )" },
    { 261, "arctangent", native_inverse_trigonometric<arctangent>, R"(
        "Returns the angle in degrees whose tangent is the value."
        value [number!]
        /radians "Returns the angle in radians"
    )" },
};
// clang-format on

} // namespace

extern const NativeRows math_function_natives = rows;

} // namespace kelpo
