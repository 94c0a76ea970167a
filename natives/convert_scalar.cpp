// natives/convert_scalar.cpp: conversions to numbers, money, chars, tuples, pairs,
// times, dates and datatypes.
//
// Text is read from the value's position, and converts only when it is wholly one
// value of the target, blanks around it allowed: `to integer! "12abc"` and
// `to money! "1,234.50"` are errors, as is a number too large for the target. No
// conversion answers a value it did not read, or wraps, or clamps silently. Bytes are the
// exceptions, as in literals and arithmetic: an integer gives a char its low byte, and
// tuple components clamp to 0..255.

#include "core/context.h"
#include "core/errors.h"
#include "natives/convert_detail.h"
#include "natives/math.h"
#include "text/calendar.h"
#include "text/mold.h"
#include "text/scanner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace kelpo::convert {

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

void skip_blanks(std::string_view text, size_t& at)
{
    while (at < text.size() && is_blank(text[at]))
        ++at;
}

bool only_blanks_after(std::string_view text, size_t at)
{
    skip_blanks(text, at);
    return at == text.size();
}

enum class ReadResult { Read, NoNumber, TooLarge };

// An optionally signed base-10 integer at [at]; [at] moves past it.
ReadResult read_integer(std::string_view text, size_t& at, int64_t& out)
{
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    if (at >= text.size() || !is_digit(text[at]))
        return ReadResult::NoNumber;
    uint64_t magnitude = 0;
    bool too_large = false;
    for (; at < text.size() && is_digit(text[at]); ++at) {
        unsigned digit = unsigned(text[at] - '0');
        if (magnitude > (uint64_t(INT64_MAX) + 1 - digit) / 10)
            too_large = true;
        else
            magnitude = magnitude * 10 + digit;
    }
    if (too_large || magnitude > uint64_t(INT64_MAX) + (negative ? 1 : 0))
        return ReadResult::TooLarge;
    out = negative ? int64_t(0 - magnitude) : int64_t(magnitude);
    return ReadResult::Read;
}

// A decimal number (sign, digits, point, digits, exponent) at [at]; [at] moves past it.
ReadResult read_decimal(std::string_view text, size_t& at, double& out)
{
    size_t start = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    size_t digits = 0;
    while (at < text.size() && is_digit(text[at]))
        ++at, ++digits;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && is_digit(text[at]))
            ++at, ++digits;
    }
    if (digits == 0) {
        at = start;
        return ReadResult::NoNumber;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        size_t mark = at++;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        if (at < text.size() && is_digit(text[at])) {
            while (at < text.size() && is_digit(text[at]))
                ++at;
        } else {
            at = mark;
        }
    }
    // from_chars takes no leading plus.
    size_t from = text[start] == '+' ? start + 1 : start;
    auto [end, error] = std::from_chars(text.data() + from, text.data() + at, out);
    (void)end;
    if (error == std::errc::result_out_of_range || !std::isfinite(out)) {
        // Underflow to zero is harmless; only magnitudes too large fail.
        std::string copy(text.substr(from, at - from));
        double value = std::strtod(copy.c_str(), nullptr);
        if (!std::isfinite(value))
            return ReadResult::TooLarge;
        out = value;
    }
    return ReadResult::Read;
}

// A whole number from a block element or a scalar: integers as they are, decimals
// rounded; false for anything else.
bool whole_number(const Value& value, TypeId target, int64_t& out)
{
    if (value.type == TypeId::Integer) {
        out = value.integer;
        return true;
    }
    if (value.type == TypeId::Decimal) {
        double d = std::round(value.decimal);
        if (!std::isfinite(d) || std::fabs(d) >= 9223372036854775808.0)
            raise_out_of_range(target, value);
        out = int64_t(d);
        return true;
    }
    return false;
}

// Elements of a block or paren from its position.
struct Elements {
    const Value* cells;
    int32_t count;
};

Elements elements_of(const Value& block)
{
    const Series* series = block.series;
    if (!series)
        return { nullptr, 0 };
    int32_t from = std::clamp(block.index, 0, series->length);
    return { series->cells + from, series->length - from };
}

// The single value a text scans to, or unset when it holds none or several.
Value scan_single(std::string_view text)
{
    Value block = scan_text(text);
    if (block.series->length != 1)
        return make_unset();
    Value value = block.series->cells[0];
    value.flags = 0;
    return value;
}

constexpr int64_t NANOSECONDS = 1000000000;

// [seconds] (any double) as a time!; floored whole seconds and rounded nanoseconds.
Value time_from_seconds(double seconds, const Value& source)
{
    if (!std::isfinite(seconds) || std::fabs(seconds) >= 9.2e18)
        raise_out_of_range(TypeId::Time, source);
    double whole = std::floor(seconds);
    auto nanoseconds = int64_t(std::llround((seconds - whole) * double(NANOSECONDS)));
    return make_time_from_nanoseconds(__int128(int64_t(whole)) * NANOSECONDS + nanoseconds);
}

} // namespace

Value to_integer(const Value& value)
{
    switch (value.type) {
    case TypeId::Logic:
        return make_integer(value.logic ? 1 : 0);
    case TypeId::Integer:
        return value;
    case TypeId::Decimal:
        if (!std::isfinite(value.decimal) || value.decimal >= 9223372036854775808.0
            || value.decimal < -9223372036854775808.0)
            raise_out_of_range(TypeId::Integer, value);
        return make_integer(int64_t(value.decimal));
    case TypeId::Char:
        return make_integer(value.character);
    case TypeId::Pair:
        return make_integer(value.pair.x);
    case TypeId::Time:
        return make_integer(int64_t(time_total_nanoseconds(value) / NANOSECONDS));
    case TypeId::Money:
        return make_integer(value.money / 10000);
    default:
        break;
    }
    if (!is_any_string(value))
        raise_invalid(TypeId::Integer, value);
    std::string_view text = text_at(value);
    size_t at = 0;
    skip_blanks(text, at);
    int64_t n = 0;
    ReadResult read = read_integer(text, at, n);
    if (read == ReadResult::NoNumber || !only_blanks_after(text, at))
        raise_invalid(TypeId::Integer, value);
    if (read == ReadResult::TooLarge)
        raise_out_of_range(TypeId::Integer, value);
    return make_integer(n);
}

Value to_decimal(const Value& value)
{
    switch (value.type) {
    case TypeId::Logic:
        return make_decimal(value.logic ? 1.0 : 0.0);
    case TypeId::Integer:
        return make_decimal(double(value.integer));
    case TypeId::Decimal:
        return value;
    case TypeId::Char:
        return make_decimal(value.character);
    case TypeId::Time:
        return make_decimal(double(value.time.seconds) + value.time.nanoseconds / 1e9);
    case TypeId::Money:
        return make_decimal(double(value.money) / 10000.0);
    default:
        break;
    }
    if (!is_any_string(value))
        raise_invalid(TypeId::Decimal, value);
    std::string_view text = text_at(value);
    size_t at = 0;
    skip_blanks(text, at);
    double d = 0;
    ReadResult read = read_decimal(text, at, d);
    if (read == ReadResult::NoNumber || !only_blanks_after(text, at))
        raise_invalid(TypeId::Decimal, value);
    if (read == ReadResult::TooLarge)
        raise_out_of_range(TypeId::Decimal, value);
    return make_decimal(d);
}

Value to_money(const Value& value)
{
    constexpr int64_t UNIT = 10000;
    switch (value.type) {
    case TypeId::Money:
        return value;
    case TypeId::Integer:
        if (value.integer > INT64_MAX / UNIT || value.integer < INT64_MIN / UNIT)
            raise_out_of_range(TypeId::Money, value);
        return make_money(value.integer * UNIT);
    case TypeId::Decimal: {
        // Cents: two decimal places survive, as for an amount written by hand.
        double cents = std::round(value.decimal * 100.0);
        if (!std::isfinite(cents) || std::fabs(cents) >= 9.2e16)
            raise_out_of_range(TypeId::Money, value);
        return make_money(int64_t(cents) * 100);
    }
    default:
        break;
    }
    if (!is_any_string(value))
        raise_invalid(TypeId::Money, value);
    // The amount with or without `$`, its sign before or after the `$`; read as the
    // scanner reads money, so text and literal agree to the last digit.
    std::string_view text = text_at(value);
    size_t at = 0;
    skip_blanks(text, at);
    std::string literal = "$";
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        literal += text[at++];
    if (at < text.size() && text[at] == '$')
        ++at;
    if (literal.size() == 1 && at < text.size() && (text[at] == '-' || text[at] == '+'))
        literal += text[at++];
    size_t start = at;
    while (at < text.size() && (is_digit(text[at]) || text[at] == '.'))
        ++at;
    std::string_view amount = text.substr(start, at - start);
    if (amount.find_first_of("0123456789") == std::string_view::npos
        || !only_blanks_after(text, at))
        raise_invalid(TypeId::Money, value);
    literal += amount;
    Value money = scan_single(literal);
    if (money.type != TypeId::Money)
        raise_invalid(TypeId::Money, value);
    if (money.money == INT64_MAX || money.money == INT64_MIN)
        raise_out_of_range(TypeId::Money, value);
    return money;
}

Value to_char(const Value& value)
{
    switch (value.type) {
    case TypeId::Char:
        return value;
    case TypeId::Integer:
        // The low byte, as character arithmetic and the ^(...) escape wrap.
        return make_char(uint8_t(value.integer));
    default:
        break;
    }
    if (!is_any_string(value))
        raise_invalid(TypeId::Char, value);
    std::string_view text = text_at(value);
    if (text.empty())
        raise_invalid(TypeId::Char, value);
    return make_char(uint8_t(text[0]));
}

Value to_tuple(const Value& value)
{
    uint8_t bytes[TUPLE_MAX] = {};
    int count = 0;
    // Components clamp to a byte, as the scanner reads a tuple literal.
    auto add = [&](int64_t n) {
        if (count == TUPLE_MAX)
            raise_invalid(TypeId::Tuple, value);
        bytes[count++] = uint8_t(std::clamp<int64_t>(n, 0, 255));
    };
    int64_t n = 0;
    switch (value.type) {
    case TypeId::Tuple:
        return value;
    case TypeId::Integer:
    case TypeId::Decimal:
    case TypeId::Char: {
        if (value.type == TypeId::Char)
            n = value.character;
        else
            whole_number(value, TypeId::Tuple, n);
        // The four bytes of a 32-bit number, signed or not, most significant first.
        if (n < INT32_MIN || n > int64_t(UINT32_MAX))
            raise_out_of_range(TypeId::Tuple, value);
        auto bits = uint32_t(n);
        for (int shift = 24; shift >= 0; shift -= 8)
            add((bits >> shift) & 0xFF);
        break;
    }
    case TypeId::Pair:
        add(value.pair.x);
        add(value.pair.y);
        add(0);
        break;
    case TypeId::Binary: {
        // The first four bytes: a binary holds the bytes of a colour or an address.
        std::string_view data = text_at(value);
        if (data.empty())
            raise_invalid(TypeId::Tuple, value);
        for (char byte : data.substr(0, 4))
            add(uint8_t(byte));
        break;
    }
    case TypeId::Block:
    case TypeId::Paren: {
        Elements elements = elements_of(value);
        for (int32_t i = 0; i < elements.count; ++i) {
            const Value& cell = elements.cells[i];
            if (cell.type == TypeId::Decimal && !std::isnan(cell.decimal))
                n = int64_t(std::clamp(std::round(cell.decimal), -1.0, 256.0));
            else if (!whole_number(cell, TypeId::Tuple, n))
                raise_invalid(TypeId::Tuple, value);
            add(n);
        }
        break;
    }
    default: {
        if (!is_any_string(value))
            raise_invalid(TypeId::Tuple, value);
        // Numbers separated by single dots, nothing else but blanks around them.
        std::string_view text = text_at(value);
        size_t at = 0;
        skip_blanks(text, at);
        while (true) {
            if (at >= text.size() || !is_digit(text[at]))
                raise_invalid(TypeId::Tuple, value);
            int64_t component = 0;
            if (read_integer(text, at, component) == ReadResult::TooLarge)
                component = 255;
            add(component);
            if (at < text.size() && text[at] == '.') {
                ++at;
                continue;
            }
            break;
        }
        if (!only_blanks_after(text, at))
            raise_invalid(TypeId::Tuple, value);
        break;
    }
    }
    if (count == 0)
        raise_invalid(TypeId::Tuple, value);
    // The number of components read is kept; fewer than three are padded with zeros.
    return make_tuple_bytes(bytes, std::max(count, 3));
}

Value to_pair(const Value& value)
{
    int64_t x = 0;
    int64_t y = 0;
    switch (value.type) {
    case TypeId::Pair:
        return value;
    case TypeId::Integer:
    case TypeId::Decimal:
        whole_number(value, TypeId::Pair, x);
        return make_pair(x, x);
    case TypeId::Char:
        return make_pair(value.character, value.character);
    case TypeId::Tuple:
        return make_pair(value.tuple[0], value.tuple[1]);
    case TypeId::Block:
    case TypeId::Paren: {
        Elements elements = elements_of(value);
        if (elements.count < 1 || elements.count > 2
            || !whole_number(elements.cells[0], TypeId::Pair, x))
            raise_invalid(TypeId::Pair, value);
        y = x;
        if (elements.count == 2 && !whole_number(elements.cells[1], TypeId::Pair, y))
            raise_invalid(TypeId::Pair, value);
        return make_pair(x, y);
    }
    default:
        break;
    }
    if (!is_any_string(value))
        raise_invalid(TypeId::Pair, value);
    // A number, then optionally `x` and a second one; one number gives both components.
    std::string_view text = text_at(value);
    size_t at = 0;
    skip_blanks(text, at);
    auto component = [&](int64_t& out) {
        double d = 0;
        ReadResult read = read_decimal(text, at, d);
        if (read == ReadResult::NoNumber)
            raise_invalid(TypeId::Pair, value);
        if (read == ReadResult::TooLarge || !whole_number(make_decimal(d), TypeId::Pair, out))
            raise_out_of_range(TypeId::Pair, value);
    };
    component(x);
    y = x;
    if (at < text.size() && (text[at] == 'x' || text[at] == 'X')) {
        ++at;
        component(y);
    }
    if (!only_blanks_after(text, at))
        raise_invalid(TypeId::Pair, value);
    return make_pair(x, y);
}

Value to_time(const Value& value)
{
    switch (value.type) {
    case TypeId::Time:
        return value;
    case TypeId::Integer:
        return make_time(value.integer, 0);
    case TypeId::Decimal:
        return time_from_seconds(value.decimal, value);
    case TypeId::Block:
    case TypeId::Paren: {
        // Hours, minutes and seconds, all three: integers, decimals rounded, chars by
        // code. A fourth value would have no settled meaning, so it is refused.
        Elements elements = elements_of(value);
        if (elements.count != 3)
            raise_invalid(TypeId::Time, value);
        static constexpr int64_t unit_seconds[3] = { 3600, 60, 1 };
        __int128 seconds = 0;
        for (int32_t i = 0; i < 3; ++i) {
            const Value& part = elements.cells[i];
            int64_t n = 0;
            if (part.type == TypeId::Char)
                n = part.character;
            else if (!whole_number(part, TypeId::Time, n))
                raise_invalid(TypeId::Time, value);
            seconds += __int128(n) * unit_seconds[i];
        }
        if (seconds > INT64_MAX || seconds < INT64_MIN)
            raise_out_of_range(TypeId::Time, value);
        return make_time(int64_t(seconds), 0);
    }
    default:
        break;
    }
    if (!is_any_string(value))
        raise_invalid(TypeId::Time, value);
    Value scanned = scan_single(text_at(value));
    if (scanned.type == TypeId::Time)
        return scanned;
    if (is_number_type(scanned.type))
        return to_time(scanned);
    raise_invalid(TypeId::Time, value);
}

namespace {

constexpr int YEAR_MAX = 9999;

// The date rule for blocks: day, month and year (year first when the first number is
// above 99), then optionally a time of day and a zone. False when the values do not
// name a real day.
bool date_from_block(const Value& block, DatePayload& date)
{
    Elements elements = elements_of(block);
    if (elements.count < 3 || elements.count > 5)
        return false;
    int64_t numbers[3];
    for (int i = 0; i < 3; ++i) {
        const Value& part = elements.cells[i];
        if (part.type == TypeId::Integer)
            numbers[i] = part.integer;
        else if (part.type == TypeId::Decimal && std::isfinite(part.decimal)
            && std::fabs(part.decimal) < 1e15)
            numbers[i] = int64_t(std::round(part.decimal));
        else
            return false;
    }
    bool year_first = numbers[0] > 99;
    int64_t year = year_first ? numbers[0] : numbers[2];
    int64_t month = numbers[1];
    int64_t day = year_first ? numbers[2] : numbers[0];
    if (year < 0 || year > YEAR_MAX || month < 1 || month > 12 || day < 1)
        return false;
    int64_t first = days_from_civil(year, month, 1);
    if (day > days_from_civil(year, month + 1, 1) - first)
        return false;
    date = DatePayload {};
    date.day = first + day - 1;
    if (elements.count >= 4) {
        const Value& time = elements.cells[3];
        if (time.type != TypeId::Time || time.time.seconds < 0 || time.time.seconds >= 86400)
            return false;
        date.seconds = time.time.seconds;
        date.nanoseconds = time.time.nanoseconds;
        date.has_time = 1;
    }
    if (elements.count == 5) {
        const Value& zone = elements.cells[4];
        if (zone.type != TypeId::Time || zone.time.nanoseconds != 0 || zone.time.seconds % 60 != 0
            || zone.time.seconds > 15 * 3600 || zone.time.seconds < -15 * 3600)
            return false;
        date.zone = int16_t(zone.time.seconds / 60);
        date.has_zone = 1;
    }
    return true;
}

} // namespace

Value to_date(const Value& value)
{
    switch (value.type) {
    case TypeId::Date:
        return value;
    case TypeId::Integer: {
        // Day numbers of the years the notation can write.
        static const int64_t first = days_from_civil(0, 1, 1);
        static const int64_t last = days_from_civil(YEAR_MAX, 12, 31);
        if (value.integer < first || value.integer > last)
            raise_out_of_range(TypeId::Date, value);
        DatePayload date {};
        date.day = value.integer;
        return make_date(date);
    }
    case TypeId::Block:
    case TypeId::Paren: {
        DatePayload date;
        if (!date_from_block(value, date))
            error_raise("invalid-arg", "date", form_to_text(value, MoldMode::Mold));
        return make_date(date);
    }
    default:
        break;
    }
    if (!is_any_string(value))
        raise_invalid(TypeId::Date, value);
    Value scanned = scan_single(text_at(value));
    if (scanned.type != TypeId::Date)
        raise_invalid(TypeId::Date, value);
    return scanned;
}

Value to_datatype(const Value& value)
{
    if (value.type == TypeId::Datatype)
        return value;
    std::string name = is_any_string(value) ? std::string(text_at(value)) : form_to_text(value);
    if (!name.empty()) {
        if (const Value* cell = context_find(global_context, name))
            if (cell->type == TypeId::Datatype)
                return *cell;
        for (int id = 0; id < TYPE_COUNT - 1; ++id)
            if (text_equal_folded(type_name(TypeId(id)), name))
                return make_datatype(TypeId(id));
    }
    raise_invalid(TypeId::Datatype, value);
}

} // namespace kelpo::convert
