// natives/compression.cpp: compress and decompress over zlib. The stream format is
// zlib's own with the input length appended; decompress reads the deflate blocks after
// the two header bytes and ignores the trailer, so streams from other writers load too.
// Output is bounded: a few megabytes of crafted input could otherwise ask for gigabytes.

#include "core/errors.h"
#include "natives/encoding.h"
#include "natives/native_row.h"

#include <algorithm>
#include <climits>
#include <vector>
#include <zlib.h>

namespace kelpo {

namespace {

constexpr int COMPRESS_LEVEL = 6;
constexpr uint8_t ZLIB_DEFLATE_HEADER = 0x78; // deflate, 32 KiB window
constexpr uint8_t ZLIB_PRESET_DICTIONARY = 0x20;
constexpr int64_t INFLATE_FIRST_BUFFER = 1024;

} // namespace

InflateResult inflate_zlib_stream(const uint8_t* data, size_t length, size_t limit, Series*& out)
{
    // The dictionary id is skipped: a stream that really uses the dictionary refers back
    // before its start, which the inflater reports as corrupt.
    size_t offset = 2;
    if (length >= 2 && (data[1] & ZLIB_PRESET_DICTIONARY))
        offset += 4;
    if (length < offset)
        return InflateResult::Corrupt;

    // Room for one byte past the limit (which tells that the limit was passed) and the
    // NUL. The buffer doubles from a first size of 1 to 2 KiB chosen so that its last
    // doubling just covers that ceiling: a bomb never gets a buffer of twice the limit.
    const int64_t ceiling = int64_t(limit) + 2;
    int64_t first = ceiling;
    while (first >= 2 * INFLATE_FIRST_BUFFER)
        first = (first + 1) / 2;
    out = series_new(SeriesKind::Chars, first);

    z_stream stream {};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return InflateResult::Corrupt;
    const uint8_t* input = data + offset;
    size_t input_left = length - offset;
    InflateResult result = InflateResult::Corrupt;
    for (;;) {
        if (stream.avail_in == 0 && input_left > 0) {
            const size_t step = std::min<size_t>(input_left, UINT_MAX);
            stream.next_in = const_cast<Bytef*>(input);
            stream.avail_in = uInt(step);
            input += step;
            input_left -= step;
        }
        int64_t room = int64_t(out->capacity) - 1 - out->length;
        if (room <= 0) {
            series_ensure(out, std::min(int64_t(out->capacity) * 2, ceiling));
            room = int64_t(out->capacity) - 1 - out->length;
        }
        stream.next_out = out->bytes + out->length;
        stream.avail_out = uInt(std::min<int64_t>(room, UINT_MAX));
        const uInt offered = stream.avail_out;
        const int status = inflate(&stream, Z_NO_FLUSH);
        series_set_length(out, out->length + int32_t(offered - stream.avail_out));
        if (size_t(out->length) > limit) {
            result = InflateResult::TooLarge;
            break;
        }
        if (status == Z_STREAM_END) {
            result = InflateResult::Done;
            break;
        }
        if (status != Z_OK && status != Z_BUF_ERROR)
            break; // corrupt data
        // Input used up with room to spare and no final block: the stream is cut short.
        if (stream.avail_in == 0 && input_left == 0 && stream.avail_out > 0)
            break;
    }
    inflateEnd(&stream);
    return result;
}

namespace {

// compress data: a zlib stream (deflate level 6) of a string's bytes from its position or
// of a whole binary, followed by the input length as four bytes, least significant
// first. Other values unchanged; none when zlib fails.
void native_compress(Value& result, Args args)
{
    const Value& value = args[0];
    const uint8_t* data = nullptr;
    size_t length = 0;
    if (value.type == TypeId::String) {
        const int32_t from = std::max(value.index, 0);
        if (value.series && from < value.series->length) {
            data = value.series->bytes + from;
            length = size_t(value.series->length - from);
        }
    } else if (value.type == TypeId::Binary) {
        // A binary is compressed whole, from its head.
        if (value.series) {
            data = value.series->bytes;
            length = size_t(value.series->length);
        }
    } else {
        result = value;
        return;
    }
    static const uint8_t nothing = 0;
    uLongf size = compressBound(uLong(length));
    std::vector<uint8_t> buffer(size + 4);
    if (compress2(buffer.data(), &size, data ? data : &nothing, uLong(length), COMPRESS_LEVEL)
        != Z_OK)
        return; // none
    for (int i = 0; i < 4; ++i)
        buffer[size + size_t(i)] = uint8_t(length >> (8 * i));
    result = make_binary(buffer.data(), size + 4);
}

// decompress data: the bytes of a zlib stream in a binary (from its position) as a new
// string, or none when the data is not a whole valid stream. The trailer is not checked.
// Raises "no-memory" when the output would pass DECOMPRESS_LIMIT. Other values unchanged.
void native_decompress(Value& result, Args args)
{
    const Value& value = args[0];
    if (value.type != TypeId::Binary) {
        result = value;
        return;
    }
    const int32_t from = std::max(value.index, 0);
    if (!value.series || value.series->length - from < 2
        || value.series->bytes[from] != ZLIB_DEFLATE_HEADER)
        return; // none
    Series* out = series_new(SeriesKind::Chars, INFLATE_FIRST_BUFFER);
    switch (inflate_zlib_stream(
        value.series->bytes + from, size_t(value.series->length - from), DECOMPRESS_LIMIT, out)) {
    case InflateResult::Done:
        result = make_series_value(TypeId::String, out);
        return;
    case InflateResult::Corrupt:
        return; // none
    case InflateResult::TooLarge:
        error_raise("no-memory", "decompress", "output past 1 GiB");
    }
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 290, "compress", native_compress, R"(
        "Compresses a string or binary into a binary."
        data [string! binary!]
    )" },
    { 291, "decompress", native_decompress, R"(
        "Expands compressed data back into a string, or returns none when it is not valid."
        data [binary!]
    )" },
};
// clang-format on

} // namespace

extern const NativeRows compression_natives = rows;

} // namespace kelpo
