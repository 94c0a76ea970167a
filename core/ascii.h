// core/ascii.h: the one letter-case fold of the language, ASCII only.
// Owns: ascii_lower and ascii_upper. Only A-Z and a-z change; every other byte,
// Latin-1 letters included, passes through, so folding never depends on a locale.
// Uses: nothing.
#pragma once

#include <cstdint>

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

} // namespace kelpo
