// text/scan_numbers.cpp: integers, decimals, money, times, dates, tuples and pairs.
//
// A number token is read as a run of digits first; the byte after the run decides what it
// becomes. Every field saturates instead of wrapping, and fractions are taken from their
// digits rather than through a double, so 0:00:00.3 holds exactly 300000000 nanoseconds and
// $0.1 exactly 1000 ten-thousandths. Decimals go through std::from_chars, which ignores the
// locale.

#include "core/series.h"
#include "text/calendar.h"
#include "text/scan_internal.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kelpo::scan {

namespace {

constexpr int64_t SECONDS_PER_DAY = 86400;
// Exponents beyond this only saturate or vanish; the cap keeps the arithmetic small.
constexpr int64_t EXPONENT_LIMIT = 100000;

int64_t clamp_to_int64(__int128 n)
{
    return n > INT64_MAX ? INT64_MAX : n < INT64_MIN ? INT64_MIN : int64_t(n);
}

// `e` or `E` followed by a digit, or by a sign and a digit.
bool exponent_at(const TextView& s, const char* q)
{
    uint8_t c = s.at(q);
    if (c != 'e' && c != 'E')
        return false;
    uint8_t next = s.at(q, 1);
    return is_digit(next) || ((next == '+' || next == '-') && is_digit(s.at(q, 2)));
}

// Moves [q] past an exponent if one is there; answers its value, capped.
int64_t read_exponent(const TextView& s, const char*& q)
{
    if (!exponent_at(s, q))
        return 0;
    ++q;
    bool negative = *q == '-';
    if (*q == '+' || *q == '-')
        ++q;
    int64_t value = int64_t(std::min<uint64_t>(read_digits(s, q), EXPONENT_LIMIT));
    return negative ? -value : value;
}

// The end of the decimal at [q]: sign, digits, point, digits, exponent. [q] itself when
// no digit is there.
const char* decimal_extent(const TextView& s, const char* q)
{
    const char* r = q;
    if (s.at(r) == '+' || s.at(r) == '-')
        ++r;
    const char* digits = r;
    while (is_digit(s.at(r)))
        ++r;
    bool any = r > digits;
    if (s.at(r) == '.') {
        ++r;
        const char* fraction = r;
        while (is_digit(s.at(r)))
            ++r;
        any = any || r > fraction;
    }
    if (!any)
        return q;
    read_exponent(s, r);
    return r;
}

// For a decimal text too large or too small for a double: true when it is too large,
// judged by the power of ten of its first significant digit.
bool decimal_overflows(const char* begin, const char* end)
{
    const char* q = begin;
    while (q < end && *q == '0')
        ++q;
    int64_t magnitude = 0;
    while (q < end && is_digit(uint8_t(*q))) {
        ++q;
        ++magnitude;
    }
    if (q < end && *q == '.') {
        ++q;
        while (magnitude <= 0 && q < end && *q == '0') {
            ++q;
            --magnitude;
        }
        while (q < end && is_digit(uint8_t(*q)))
            ++q;
    }
    TextView rest { q, end };
    return magnitude + read_exponent(rest, q) > 0;
}

// The double of a well-formed decimal text [begin, end), sign included.
double text_to_double(const char* begin, const char* end)
{
    bool negative = *begin == '-';
    if (*begin == '+' || *begin == '-')
        ++begin;
    double value = 0;
    if (std::from_chars(begin, end, value).ec == std::errc::result_out_of_range)
        value = decimal_overflows(begin, end) ? HUGE_VAL : 0.0;
    return negative ? -value : value;
}

Value finish_decimal(Scanner& s, const char* start)
{
    const char* stop = decimal_extent(s, start);
    s.p = stop;
    return make_decimal(text_to_double(start, stop));
}

// Up to nine fraction digits as nanoseconds; further digits are read and dropped.
int32_t read_nanoseconds(const Scanner& s, const char*& q)
{
    int32_t nanoseconds = 0;
    int digits = 0;
    for (; is_digit(s.at(q)); ++q) {
        if (digits < 9) {
            nanoseconds = nanoseconds * 10 + (*q - '0');
            ++digits;
        }
    }
    for (; digits < 9; ++digits)
        nanoseconds *= 10;
    return nanoseconds;
}

// `:` and digits, when both are there.
bool colon_digits(const Scanner& s, const char* q)
{
    return s.at(q) == ':' && is_digit(s.at(q, 1));
}

// hours:minutes[:seconds][.fraction][AM|PM]; [q] is at the first colon. A leading sign
// negates the whole time, so -0:30 is half an hour before zero.
Value scan_time(Scanner& s, const char* q, uint64_t hours, bool negative)
{
    ++q;
    uint64_t minutes = read_digits(s, q);
    uint64_t seconds = 0;
    int32_t nanoseconds = 0;
    if (colon_digits(s, q)) {
        ++q;
        seconds = read_digits(s, q);
    }
    if (s.at(q) == '.' && is_digit(s.at(q, 1))) {
        ++q;
        nanoseconds = read_nanoseconds(s, q);
    }
    uint8_t meridiem = ascii_lower(s.at(q));
    if ((meridiem == 'a' || meridiem == 'p') && ascii_lower(s.at(q, 1)) == 'm') {
        q += 2;
        if (meridiem == 'a' && hours == 12)
            hours = 0;
        else if (meridiem == 'p' && hours < 12)
            hours += 12;
    }
    s.p = q;
    int64_t total = clamp_to_int64(__int128(hours) * 3600 + __int128(minutes) * 60 + seconds);
    if (negative)
        return make_time(-total, -nanoseconds);
    return make_time(total, nanoseconds);
}

// The rest of a date after its day: an optional time of day after `/` or `T`, then an
// optional zone (+h, +h:mm, +hhmm) or `Z`.
Value finish_date(Scanner& s, const char* q, int64_t year, int64_t month, int64_t day)
{
    DatePayload date {};
    __int128 seconds = 0;
    if ((s.at(q) == '/' || s.at(q) == 'T') && is_digit(s.at(q, 1))) {
        ++q;
        seconds = __int128(read_digits(s, q)) * 3600;
        if (colon_digits(s, q)) {
            ++q;
            seconds += __int128(read_digits(s, q)) * 60;
        }
        if (colon_digits(s, q)) {
            ++q;
            seconds += read_digits(s, q);
        }
        if (s.at(q) == '.' && is_digit(s.at(q, 1))) {
            ++q;
            date.nanoseconds = read_nanoseconds(s, q);
        }
        date.has_time = 1;
    }
    uint8_t c = s.at(q);
    if ((c == '+' || c == '-') && is_digit(s.at(q, 1))) {
        ++q;
        const char* digits = q;
        uint64_t hours = read_digits(s, q);
        uint64_t minutes = 0;
        if (colon_digits(s, q)) {
            ++q;
            minutes = read_digits(s, q);
        } else if (q - digits == 3 || q - digits == 4) { // +0530
            minutes = hours % 100;
            hours /= 100;
        }
        __int128 zone = __int128(hours) * 60 + minutes;
        zone = std::min<__int128>(zone, INT16_MAX);
        date.zone = int16_t(c == '-' ? -zone : zone);
        date.has_zone = 1;
    } else if (c == 'Z' || c == 'z') {
        ++q;
        date.has_zone = 1;
    }
    s.p = q;
    // A time of day past midnight rolls over into the following days, as fields do.
    int64_t carried = clamp_to_int64(seconds / SECONDS_PER_DAY);
    date.seconds = int64_t(seconds % SECONDS_PER_DAY);
    date.day = clamp_to_int64(__int128(days_from_civil(year, month, day)) + carried);
    return make_date(date);
}

// day-Mon[-year]; [q] is at the separator before the month name.
bool scan_named_date(Scanner& s, const char* q, int64_t day, Value& out)
{
    static constexpr std::string_view months = "janfebmaraprmayjunjulaugsepoctnovdec";
    char name[3] = { char(ascii_lower(s.at(q, 1))), char(ascii_lower(s.at(q, 2))),
        char(ascii_lower(s.at(q, 3))) };
    size_t found = months.find(std::string_view(name, 3));
    if (found == std::string_view::npos || found % 3 != 0)
        return false;
    const char* r = q + 4;
    uint64_t year = 0;
    if ((s.at(r) == '-' || s.at(r) == '/') && is_digit(s.at(r, 1))) {
        ++r;
        year = read_digits(s, r);
    }
    out = finish_date(s, r, signed_saturated(year, false), int64_t(found / 3 + 1), day);
    return true;
}

// year-month-day or year/month-day; [q] is at the first separator.
bool scan_numeric_date(Scanner& s, const char* q, int64_t year, Value& out)
{
    const char* r = q + 1;
    uint64_t month = read_digits(s, r);
    if (s.at(r) != '-' || !is_digit(s.at(r, 1)))
        return false;
    ++r;
    uint64_t day = read_digits(s, r);
    out = finish_date(s, r, year, signed_saturated(month, false), signed_saturated(day, false));
    return true;
}

// a.b.c...: components clamped to 0..255, at most ten kept; [q] is at the first point.
Value scan_tuple(Scanner& s, const char* q, uint64_t first, bool negative)
{
    uint8_t bytes[TUPLE_MAX] = {};
    int count = 0;
    bytes[count++] = negative ? 0 : uint8_t(std::min<uint64_t>(first, 255));
    while (s.at(q) == '.' && is_digit(s.at(q, 1))) {
        ++q;
        uint64_t component = read_digits(s, q);
        if (count < TUPLE_MAX)
            bytes[count++] = uint8_t(std::min<uint64_t>(component, 255));
    }
    if (s.at(q) == '.') // a trailing point closes the tuple: 1.2. is 1.2.0
        ++q;
    s.p = q;
    Value tuple = make_tuple_bytes(bytes, std::max(count, 3));
    if (tuple.count == 3)
        tuple.tuple[3] = 255;
    return tuple;
}

int64_t round_to_int64(double value)
{
    double rounded = std::round(value); // half away from zero
    if (rounded >= 9223372036854775808.0)
        return INT64_MAX;
    if (rounded <= -9223372036854775808.0)
        return INT64_MIN;
    return int64_t(rounded);
}

// x-by-y; [q] is at the `x`. The y part is a decimal rounded to an integer.
bool scan_pair(Scanner& s, const char* q, int64_t x, Value& out)
{
    const char* y = q + 1;
    const char* digits = (s.at(y) == '+' || s.at(y) == '-') ? y + 1 : y;
    if (!is_digit(s.at(digits)) && !(s.at(digits) == '.' && is_digit(s.at(digits, 1))))
        return false;
    const char* stop = decimal_extent(s, y);
    s.p = stop;
    out = make_pair(x, round_to_int64(text_to_double(y, stop)));
    return true;
}

} // namespace

Value scan_number(Scanner& s)
{
    const char* start = s.p;
    const char* q = start;
    bool negative = *q == '-';
    if (*q == '+' || *q == '-')
        ++q;
    if (*q == '.')
        return finish_decimal(s, start);
    uint64_t magnitude = read_digits(s, q);
    Value value;
    switch (s.at(q)) {
    case ':':
        return scan_time(s, q, magnitude, negative);
    case '-':
    case '/':
        if (is_letter(s.at(q, 1))
            && scan_named_date(s, q, signed_saturated(magnitude, negative), value))
            return value;
        if (is_digit(s.at(q, 1))
            && scan_numeric_date(s, q, signed_saturated(magnitude, negative), value))
            return value;
        break;
    case '.': {
        const char* r = q + 1;
        if (is_digit(s.at(r))) {
            read_digits(s, r);
            if (s.at(r) == '.')
                return scan_tuple(s, q, magnitude, negative);
        }
        return finish_decimal(s, start);
    }
    case 'e':
    case 'E':
        if (exponent_at(s, q))
            return finish_decimal(s, start);
        break;
    case 'x':
    case 'X':
        if (scan_pair(s, q, signed_saturated(magnitude, negative), value))
            return value;
        break;
    default:
        break;
    }
    s.p = q;
    return make_integer(signed_saturated(magnitude, negative));
}

bool scan_money(Scanner& s, Value& out)
{
    const char* q = s.p;
    // The sign goes before the `$` (-$1.50, as mold writes it) or, as older text has it,
    // right after it ($-1.50); never both.
    uint8_t sign = s.at(q) == '$' ? s.at(q, 1) : s.at(q);
    bool signed_text = sign == '+' || sign == '-';
    bool negative = sign == '-';
    q += signed_text ? 2 : 1;
    const char* whole = q;
    while (is_digit(s.at(q)))
        ++q;
    int64_t whole_length = q - whole;
    const char* fraction = q;
    if (s.at(q) == '.') {
        fraction = ++q;
        while (is_digit(s.at(q)))
            ++q;
    }
    int64_t fraction_length = q - fraction;
    if (whole_length == 0 && fraction_length == 0)
        return false;
    int64_t exponent = read_exponent(s, q);
    s.p = q;

    // The amount in ten-thousandths keeps the first [kept] digits of whole and fraction
    // (padding with zeros past them) and rounds half away from zero on the next digit.
    int64_t length = whole_length + fraction_length;
    int64_t kept = whole_length + exponent + 4;
    auto digit = [&](int64_t i) {
        return unsigned(i < whole_length ? whole[i] - '0' : fraction[i - whole_length] - '0');
    };
    uint64_t amount = 0;
    auto push = [&](unsigned d) {
        amount = amount > (UINT64_MAX - d) / 10 ? UINT64_MAX : amount * 10 + d;
    };
    for (int64_t i = 0; i < std::min(kept, length); ++i)
        push(digit(i));
    for (int64_t i = length; i < kept && amount != 0 && amount != UINT64_MAX; ++i)
        push(0);
    if (kept >= 0 && kept < length && digit(kept) >= 5 && amount != UINT64_MAX)
        ++amount;
    out = make_money(signed_saturated(amount, negative));
    return true;
}

bool read_whole_decimal(std::string_view text, double& out)
{
    TextView s { text.data(), text.data() + text.size() };
    const char* stop = decimal_extent(s, s.p);
    if (stop != s.end || text.find('.') == std::string_view::npos)
        return false;
    out = text_to_double(s.p, stop);
    return true;
}

} // namespace kelpo::scan
