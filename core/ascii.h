// core/ascii.h: the one letter-case fold of the language, ASCII only.
// Owns: ascii_lower, ascii_upper and the folded comparison of byte runs. Only A-Z and a-z change;
// every other byte, Latin-1 letters included, passes through, so folding never depends on a locale.
// Uses: nothing.
#pragma once

#include <cstdint>
#include <cstring>

namespace kelpo {

// [c] with A-Z turned to a-z. One subtraction and compare: sorting and searching
// fold every byte they look at.
constexpr uint8_t ascii_lower(uint8_t c)
{
    return uint8_t(c - 'A') < 26 ? uint8_t(c + ('a' - 'A')) : c;
}

// [c] with a-z turned to A-Z.
constexpr uint8_t ascii_upper(uint8_t c)
{
    return uint8_t(c - 'a') < 26 ? uint8_t(c - ('a' - 'A')) : c;
}

constexpr char ascii_lower(char c)
{
    return char(ascii_lower(uint8_t(c)));
}

constexpr char ascii_upper(char c)
{
    return char(ascii_upper(uint8_t(c)));
}

// Eight bytes at once with A-Z turned to a-z: adding (0x80 - 'A') to a byte's low seven
// bits sets its high bit from 'A' up, adding (0x7f - 'Z') from just past 'Z' up; the
// bytes where the two differ (and the high bit was clear) are the capitals.
constexpr uint64_t ascii_lower_eight(uint64_t x)
{
    constexpr uint64_t ones = 0x0101010101010101ULL;
    constexpr uint64_t high = 0x8080808080808080ULL;
    uint64_t seven = x & ~high;
    uint64_t from_a = seven + (0x80 - 'A') * ones;
    uint64_t past_z = seven + (0x7f - 'Z') * ones;
    uint64_t capital = (from_a ^ past_z) & ~x & high;
    return x | (capital >> 2);
}

// Whether two words of up to eight bytes agree with A-Z folded.
constexpr bool ascii_same_folded(uint64_t x, uint64_t y)
{
    return x == y || ascii_lower_eight(x) == ascii_lower_eight(y);
}

// True when the [length] bytes at [a] and [b] agree with A-Z folded, compared eight at
// a time (the last eight, or two overlapping fours, for what is left): equality,
// searching and matching of text run through here.
inline bool ascii_equal_folded(const uint8_t* a, const uint8_t* b, int64_t length)
{
    auto eight = [](const uint8_t* p) {
        uint64_t word;
        std::memcpy(&word, p, 8);
        return word;
    };
    auto four = [](const uint8_t* p) {
        uint32_t word;
        std::memcpy(&word, p, 4);
        return uint64_t(word);
    };
    if (length >= 8) {
        for (int64_t i = 0; i + 8 <= length; i += 8)
            if (!ascii_same_folded(eight(a + i), eight(b + i)))
                return false;
        return length % 8 == 0 || ascii_same_folded(eight(a + length - 8), eight(b + length - 8));
    }
    if (length >= 4)
        return ascii_same_folded(four(a), four(b))
            && ascii_same_folded(four(a + length - 4), four(b + length - 4));
    for (int64_t i = 0; i < length; ++i)
        if (ascii_lower(a[i]) != ascii_lower(b[i]))
            return false;
    return true;
}

} // namespace kelpo
