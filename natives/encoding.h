// natives/encoding.h: bytes to text and back (natives/encoding.cpp), checksums and
// digests (natives/checksum.cpp), compression (natives/compression.cpp).
// Owns: the enbase, debase, dehex, checksum, compress and decompress natives, the CRC
// table and the hash fold table, the bounded inflater.
// Uses: core/, text/enbase.h; MD5, SHA-1 and HMAC from libcrypto, deflate from zlib.
#pragma once

#include "core/series.h"
#include "core/value.h"
#include "natives/native_row.h"

#include <cstddef>
#include <cstdint>

namespace kelpo {

// The most bytes decompress makes from one stream: a bomb of a few megabytes must not
// take the machine's memory.
constexpr size_t DECOMPRESS_LIMIT = size_t(1) << 30;

enum class InflateResult { Done, Corrupt, TooLarge };

// Inflates the deflate blocks of a zlib stream of [length] bytes at [data] (two header
// bytes, a dictionary id when the header flags one, then the blocks) up to and including
// the final block, into a new chars series in [out]. Corrupt when the data is not a
// complete valid stream; TooLarge as soon as the output would pass [limit] bytes. The
// buffer never grows much past the limit (a thousandth at most).
InflateResult inflate_zlib_stream(const uint8_t* data, size_t length, size_t limit, Series*& out);

// The rows of encoding.cpp, checksum.cpp and compression.cpp.
extern const NativeRows encoding_natives;
extern const NativeRows checksum_natives;
extern const NativeRows compression_natives;

} // namespace kelpo
