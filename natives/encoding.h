// natives/encoding.h: bytes to text and back, checksums and digests, compression.
// Owns: the enbase, debase, dehex, checksum, compress and decompress natives, the CRC
// table and the hash fold table, the bounded inflater.
// Uses: core/, text/enbase.h; MD5, SHA-1 and HMAC from libcrypto, deflate from zlib.
#pragma once

#include "core/series.h"
#include "core/args.h"
#include "core/value.h"

#include <cstddef>
#include <cstdint>

namespace kelpo {

// natives/encoding.cpp

// enbase value /base base-value: a new string of the bytes of a string (from its
// position) or of a binary (the whole of it) in base 2, 16 or 64 (the default; any other
// base counts as 64). Other values give an empty string.
void native_enbase(Value& result, Args args);

// debase value /base base-value: a new binary decoded from a string's text from its
// position. Characters that are not digits of the base are skipped; leftover bits and an
// odd last hex digit are dropped. Other values give an empty binary. Never raises.
void native_debase(Value& result, Args args);

// dehex value: a new string with each %XX escape of a string decoded; anything else,
// a "%" without two hex digits after it included, is copied. Other values unchanged.
void native_dehex(Value& result, Args args);

// natives/checksum.cpp

// checksum data /tcp /secure /hash size /method word /key key-value: over the bytes of a
// string or binary from its position. /key: HMAC (MD5 with /method md5 and no /secure,
// else SHA-1) as a binary; /method md5 or sha1: that digest; /secure: SHA-1; /tcp: the
// Internet checksum; /hash: a hash of the upper-cased bytes modulo [size]; none of these:
// a 24-bit CRC. Raises "expect-arg" for arguments of the wrong type and "invalid-arg"
// for a method other than md5 or sha1.
void native_checksum(Value& result, Args args);

// natives/compression.cpp

// compress data: a zlib stream (deflate level 6) of a string's bytes from its position or
// of a whole binary, followed by the input length as four bytes, least significant
// first. Other values unchanged; none when zlib fails.
void native_compress(Value& result, Args args);

// decompress data: the bytes of a zlib stream in a binary (from its position) as a new
// string, or none when the data is not a whole valid stream. The trailer is not checked.
// Raises "no-memory" when the output would pass DECOMPRESS_LIMIT. Other values unchanged.
void native_decompress(Value& result, Args args);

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

} // namespace kelpo
