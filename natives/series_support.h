// natives/series_support.h: small helpers shared by the series natives: positions,
// counts, /part ranges, and values positioned anew.
// Internal to natives/series_*.cpp.
#pragma once

#include "core/series.h"
#include "core/value.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kelpo::series_detail {

// A series value's position; a negative index reads as the head.
inline int32_t position_of(const Value& v)
{
    return v.index < 0 ? 0 : v.index;
}

// Elements from a series value's position to its tail (0 when the position is past it).
inline int32_t remaining(const Value& v)
{
    if (!v.series)
        return 0;
    int32_t from = position_of(v);
    return from < v.series->length ? v.series->length - from : 0;
}

// [v] at [index], without the new-line flag it may have carried in a block.
inline Value positioned(const Value& v, int64_t index)
{
    Value out = v;
    out.index = int32_t(std::clamp<int64_t>(index, 0, INT32_MAX));
    out.flags = 0;
    return out;
}

// An element read out of a block: the value without its place in the layout.
inline Value element(const Value& cell)
{
    Value out = cell;
    out.flags = 0;
    return out;
}

// A number as a count: integers as they are, decimals truncated (NaN is 0), logic
// true 1 and false 0; anything else 0.
inline int64_t count_of(const Value& v)
{
    switch (v.type) {
    case TypeId::Integer:
        return v.integer;
    case TypeId::Decimal:
        if (std::isnan(v.decimal))
            return 0;
        return int64_t(std::clamp(v.decimal, double(INT64_MIN), 9.2e18));
    case TypeId::Logic:
        return v.logic ? 1 : 0;
    default:
        return 0;
    }
}

// How many elements a /part [range] covers from [target]'s position: a number as it
// is; a value over the target's own series the distance from the target's position to
// the range's (negative when it lies before); a value over another series that
// series' remaining length. Anything else covers nothing.
inline int64_t part_count(const Value& target, const Value& range)
{
    if (is_series_type(range.type) && range.series) {
        if (range.series == target.series)
            return int64_t(position_of(range)) - position_of(target);
        return remaining(range);
    }
    return count_of(range);
}

// [a] * [b] for non-negative counts, saturating far above any series length.
inline int64_t count_product(int64_t a, int64_t b)
{
    if (a <= 0 || b <= 0)
        return 0;
    constexpr int64_t cap = int64_t(1) << 40;
    return a > cap / b ? cap : a * b;
}

// What `head insert tail copy value rest` answers for a string-like [value] (a block
// [rest] gives the forms of its values, as insert adds them): a new series of value's
// type, value's characters from its position then rest's, made in one piece.
Value joined_text(const Value& value, const Value& rest);

} // namespace kelpo::series_detail
