// text/enbase.h: bytes to base-2, base-16 and base-64 text.
// Owns: the encoders shared by mold's binary forms and the enbase native.
// Uses: core/series.h.
#pragma once

#include "core/series.h"

#include <cstddef>
#include <cstdint>

namespace kelpo {

// Number of characters enbase_append writes for [length] bytes in [base].
size_t enbase_length(size_t length, int base);

// Appends [length] bytes at [data] to the chars series [out], encoded in [base]: 2 gives
// eight "0"/"1" per byte, most significant bit first; 16 two upper-case hexadecimal digits
// per byte; any other base gives base 64 (standard alphabet, "=" padding, no line breaks).
void enbase_append(Series* out, const uint8_t* data, size_t length, int base);

// Writes the same text to [out], which must hold enbase_length([length], [base]) bytes;
// returns the end of the text. No NUL is written.
char* enbase_write(char* out, const uint8_t* data, size_t length, int base);

} // namespace kelpo
