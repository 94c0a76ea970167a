// graphics/image_codec.cpp: decoding picture files and writing PNG.
//
// stb_image decodes; when it gives up, a header that is plainly that of a known format
// (its signature and sizes checked, the PNG header by its CRC) still yields an opaque
// black image of the stated size, so a truncated download shows as a blank picture. Any
// other bytes, ordinary text that happens to start with "BM" included, are no picture.

#include "graphics/image_codec.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <stb_image.h>
#include <zlib.h>

namespace kelpo {

namespace {

uint32_t big_endian_32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

uint32_t little_endian_32(const uint8_t* p)
{
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

uint32_t little_endian_16(const uint8_t* p)
{
    return uint32_t(p[1]) << 8 | p[0];
}

uint32_t big_endian_16(const uint8_t* p)
{
    return uint32_t(p[0]) << 8 | p[1];
}

const uint8_t PNG_SIGNATURE[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };

struct HeaderSize {
    int64_t width = 0;
    int64_t height = 0;
};

// PNG: the signature, then an IHDR chunk of 13 bytes whose CRC matches.
bool png_header(const uint8_t* p, size_t length, HeaderSize& size)
{
    if (length < 33 || std::memcmp(p, PNG_SIGNATURE, 8) != 0)
        return false;
    if (big_endian_32(p + 8) != 13 || std::memcmp(p + 12, "IHDR", 4) != 0)
        return false;
    if (uint32_t(crc32(0, p + 12, 17)) != big_endian_32(p + 29))
        return false;
    size.width = big_endian_32(p + 16);
    size.height = big_endian_32(p + 20);
    return true;
}

bool gif_header(const uint8_t* p, size_t length, HeaderSize& size)
{
    if (length <= 10 || (std::memcmp(p, "GIF87a", 6) != 0 && std::memcmp(p, "GIF89a", 6) != 0))
        return false;
    size.width = little_endian_16(p + 6);
    size.height = little_endian_16(p + 8);
    return true;
}

bool known_bmp_depth(uint32_t bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// BMP: "BM", an information header of a known size, one plane and a known bit depth.
bool bmp_header(const uint8_t* p, size_t length, HeaderSize& size)
{
    if (length < 30 || p[0] != 'B' || p[1] != 'M')
        return false;
    uint32_t header_size = little_endian_32(p + 14);
    if (header_size == 12) {
        if (little_endian_16(p + 22) != 1 || !known_bmp_depth(little_endian_16(p + 24)))
            return false;
        size.width = little_endian_16(p + 18);
        size.height = little_endian_16(p + 20);
        return true;
    }
    if (header_size != 40 && header_size != 52 && header_size != 56 && header_size != 64
        && header_size != 108 && header_size != 124)
        return false;
    if (little_endian_16(p + 26) != 1 || !known_bmp_depth(little_endian_16(p + 28)))
        return false;
    size.width = int32_t(little_endian_32(p + 18));
    size.height = std::llabs(int64_t(int32_t(little_endian_32(p + 22))));
    return true;
}

// JPEG: the first start-of-frame marker, found by walking the marker segments.
bool jpeg_header(const uint8_t* p, size_t length, HeaderSize& size)
{
    if (length <= 4 || p[0] != 0xFF || p[1] != 0xD8)
        return false;
    size_t at = 2;
    while (at + 9 < length) {
        if (p[at] != 0xFF) {
            ++at;
            continue;
        }
        uint8_t marker = p[at + 1];
        if (marker >= 0xC0 && marker <= 0xC3) {
            size.height = big_endian_16(p + at + 5);
            size.width = big_endian_16(p + at + 7);
            return true;
        }
        uint32_t segment = big_endian_16(p + at + 2);
        if (segment <= 1)
            return false;
        at += 2 + segment;
    }
    return false;
}

// What a format's bytes can hold at most, known by its signature.
struct Packing {
    const char* signature;
    size_t signature_length;
    int64_t pixels_per_byte;
};

// The most pixels a byte of each format can hold: PNG, deflate at its best (1032 to 1)
// of 1-bit rows; GIF, a 12-bit LZW code for at most 4,096 pixels; JPEG, a bit for each
// 8x8 block, doubled to be safe; BMP, 2 pixels a byte, unpacked; PSD and Radiance, runs
// of 128 in two-byte packets; PIC, a 16-bit run for one pixel. Anything else stb_image
// reads is TGA, whose runs are PSD's.
constexpr Packing PACKINGS[] = {
    { "\x89PNG", 4, 8256 },
    { "GIF8", 4, 4096 },
    { "\xFF\xD8", 2, 1024 },
    { "BM", 2, 8 },
    { "8BPS", 4, 64 },
    { "#?", 2, 64 },
    { "\x53\x80\xF6\x34", 4, 16384 },
};
constexpr int64_t TGA_PIXELS_PER_BYTE = 64;

// A picture of up to 4096 x 4096 pixels is taken at its word, whatever its bytes: a GIF
// may state a screen far larger than the frame it holds.
constexpr int64_t PIXELS_ALWAYS_TRUSTED = int64_t(4096) * 4096;

// False for a stated size beyond what the bytes could hold at their format's best
// packing: the file is damaged or forged, and stb_image would pad it out with zeros,
// taking gigabytes for a few bytes.
bool size_fits_bytes(int64_t width, int64_t height, const uint8_t* p, size_t length)
{
    int64_t pixels = width * height;
    if (pixels <= PIXELS_ALWAYS_TRUSTED)
        return true;
    int64_t per_byte = TGA_PIXELS_PER_BYTE;
    for (const Packing& packing : PACKINGS)
        if (length >= packing.signature_length
            && std::memcmp(p, packing.signature, packing.signature_length) == 0) {
            per_byte = packing.pixels_per_byte;
            break;
        }
    return pixels / per_byte <= int64_t(length);
}

Value header_fallback(const uint8_t* p, size_t length)
{
    HeaderSize size;
    if (!png_header(p, length, size) && !gif_header(p, length, size) && !bmp_header(p, length, size)
        && !jpeg_header(p, length, size))
        return make_none();
    // A header that states no pixels, or more than an image or its bytes may hold, is
    // no picture.
    if (size.width < 1 || size.height < 1 || !size_fits_bytes(size.width, size.height, p, length))
        return make_none();
    ImageRecord* image = image_try_new(size.width, size.height);
    return image ? make_image_of(image) : make_none();
}

// Decoded opacity to the stored transparency; below 128 the stored value is one higher
// than 255 - A, and the two lowest opacities count as fully transparent black.
void opacity_to_transparency(uint8_t* pixels, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        uint8_t* p = pixels + i * 4;
        uint8_t a = p[3];
        if (a <= 1) {
            p[0] = p[1] = p[2] = 0;
            p[3] = 255;
        } else {
            p[3] = uint8_t(a < 128 ? 256 - a : 255 - a);
        }
    }
}

} // namespace

Value decode_image_bytes(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    if (bytes.empty() || bytes.size() > size_t(INT_MAX))
        return make_none();
    int width = 0;
    int height = 0;
    int channels = 0;
    // A picture larger than an image may be, or than its bytes can hold, is not decoded.
    if (stbi_info_from_memory(p, int(bytes.size()), &width, &height, &channels)
        && (!image_size_makeable(width, height)
            || !size_fits_bytes(width, height, p, bytes.size())))
        return make_none();
    uint8_t* decoded = stbi_load_from_memory(p, int(bytes.size()), &width, &height, &channels, 4);
    if (!decoded)
        return header_fallback(p, bytes.size());
    ImageRecord* image = image_try_new(width, height);
    if (!image) {
        stbi_image_free(decoded);
        return make_none();
    }
    size_t count = size_t(width) * size_t(height);
    std::memcpy(image->pixels, decoded, count * 4);
    stbi_image_free(decoded);
    opacity_to_transparency(image->pixels, count);
    return make_image_of(image);
}

namespace {

void append_32(std::string& out, uint32_t v)
{
    char b[4] = { char(v >> 24), char(v >> 16), char(v >> 8), char(v) };
    out.append(b, 4);
}

// One chunk: length, type, data and the CRC over type and data.
void append_chunk(std::string& out, const char type[4], const uint8_t* data, size_t length)
{
    append_32(out, uint32_t(length));
    size_t start = out.size();
    out.append(type, 4);
    if (length > 0)
        out.append(reinterpret_cast<const char*>(data), length);
    auto* typed = reinterpret_cast<const Bytef*>(out.data() + start);
    append_32(out, uint32_t(crc32(0, typed, uInt(length + 4))));
}

} // namespace

bool encode_png(const ImageRecord* image, std::string& bytes)
{
    if (!image || image->width < 1 || image->height < 1)
        return false;
    size_t width = size_t(image->width);
    size_t row_bytes = 1 + width * 4;
    std::string raw(row_bytes * size_t(image->height), '\0');
    for (size_t y = 0; y < size_t(image->height); ++y) {
        auto* row = reinterpret_cast<uint8_t*>(raw.data() + y * row_bytes);
        const uint8_t* pixel = image->pixels + y * width * 4;
        row[0] = 0;
        for (size_t x = 0; x < width; ++x) {
            row[1 + x * 4] = pixel[x * 4];
            row[2 + x * 4] = pixel[x * 4 + 1];
            row[3 + x * 4] = pixel[x * 4 + 2];
            row[4 + x * 4] = uint8_t(255 - pixel[x * 4 + 3]);
        }
    }
    uLongf packed_length = compressBound(uLong(raw.size()));
    std::string packed(packed_length, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_length,
            reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()), 6)
        != Z_OK)
        return false;
    // One IDAT holds the whole stream; a chunk is at most 2^31 - 1 bytes.
    if (packed_length > 0x7FFFFFFF)
        return false;
    uint8_t header[13] = {};
    for (int i = 0; i < 4; ++i) {
        header[i] = uint8_t(uint32_t(image->width) >> (24 - 8 * i));
        header[4 + i] = uint8_t(uint32_t(image->height) >> (24 - 8 * i));
    }
    header[8] = 8; // bits per channel
    header[9] = 6; // RGBA
    bytes.assign(reinterpret_cast<const char*>(PNG_SIGNATURE), 8);
    append_chunk(bytes, "IHDR", header, 13);
    append_chunk(bytes, "IDAT", reinterpret_cast<const uint8_t*>(packed.data()), packed_length);
    append_chunk(bytes, "IEND", nullptr, 0);
    return true;
}

} // namespace kelpo
