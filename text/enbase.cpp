// text/enbase.cpp: the encoders write into a caller's buffer so that mold can encode
// straight into its output series, one grow per call.

#include "text/enbase.h"

namespace kelpo {

static const char hex_digits[] = "0123456789ABCDEF";
static const char base64_alphabet[]
    = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

size_t enbase_length(size_t length, int base)
{
    if (base == 2)
        return length * 8;
    if (base == 16)
        return length * 2;
    // Any base other than 2 or 16 is base 64, which rounds up to whole groups of three bytes at
    // four characters each: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    return (length + 2) / 3 * 4;
}

char* enbase_write(char* out, const uint8_t* data, size_t length, int base)
{
    if (base == 2) {
        for (size_t i = 0; i < length; ++i)
            for (int bit = 7; bit >= 0; --bit)
                *out++ = char('0' + ((data[i] >> bit) & 1));
        return out;
    }
    if (base == 16) {
        for (size_t i = 0; i < length; ++i) {
            *out++ = hex_digits[data[i] >> 4];
            *out++ = hex_digits[data[i] & 15];
        }
        return out;
    }
    size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        // Three bytes packed into 24 bits are read back as four 6-bit alphabet indices, highest
        // bits first.
        uint32_t group = uint32_t(data[i]) << 16 | uint32_t(data[i + 1]) << 8 | data[i + 2];
        *out++ = base64_alphabet[group >> 18];
        *out++ = base64_alphabet[(group >> 12) & 63];
        *out++ = base64_alphabet[(group >> 6) & 63];
        *out++ = base64_alphabet[group & 63];
    }
    size_t rest = length - i;
    if (rest > 0) {
        // The missing bytes of the last group count as zero. One leftover byte yields two
        // characters and "==", and two leftover bytes yield three characters and "=".
        uint32_t group = uint32_t(data[i]) << 16 | (rest == 2 ? uint32_t(data[i + 1]) << 8 : 0);
        *out++ = base64_alphabet[group >> 18];
        *out++ = base64_alphabet[(group >> 12) & 63];
        *out++ = rest == 2 ? base64_alphabet[(group >> 6) & 63] : '=';
        *out++ = '=';
    }
    return out;
}

void enbase_append(Series* out, const uint8_t* data, size_t length, int base)
{
    size_t size = enbase_length(length, base);
    // Empty input leaves the series untouched, since every base gives zero characters for zero
    // bytes.
    if (size == 0)
        return;
    // Encode into the series' own slack, then claim it; data never points into [out].
    series_ensure(out, int64_t(out->length) + int64_t(size) + 1);
    // The encoder writes past the current length, inside room series_ensure has just made, and
    // series_set_length then claims those characters.
    enbase_write(out->chars + out->length, data, length, base);
    series_set_length(out, out->length + int32_t(size));
}

} // namespace kelpo
