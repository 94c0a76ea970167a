// natives/checksum.cpp: the checksum native and its modes. The digests and HMAC are
// libcrypto's, run over the caller's bytes in place; the CRC, the Internet checksum and
// the table hash are the system's own formats and live here.

#include "core/ascii.h"
#include "core/errors.h"
#include "core/symbol.h"
#include "natives/encoding.h"
#include "natives/native_row.h"

#include <algorithm>
#include <array>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <string_view>

namespace kelpo {

namespace {

bool is_checksum_data(const Value& value)
{
    return is_any_string(value) || value.type == TypeId::Binary;
}

struct Bytes {
    const uint8_t* data;
    size_t length;
};

Bytes bytes_of(const Value& value)
{
    static const uint8_t empty = 0;
    const Series* series = value.series;
    const int32_t from = std::max(value.index, 0);
    if (!series || from >= series->length)
        return { &empty, 0 };
    return { series->bytes + from, size_t(series->length - from) };
}

Value digest(const EVP_MD* md, Bytes data)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!EVP_Digest(data.data, data.length, out, &size, md, nullptr))
        return make_none();
    return make_binary(out, size);
}

Value hmac(const EVP_MD* md, Bytes key, Bytes data)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(md, key.data, int(key.length), data.data, data.length, out, &size))
        return make_none();
    return make_binary(out, size);
}

bool names_method(const Value& word, std::string_view name)
{
    return (word.type == TypeId::Word || word.type == TypeId::LitWord)
        && text_equal_folded(word.word.symbol->view(), name);
}

// RFC 1071: one's complement of the one's complement sum of big-endian 16-bit words.
int64_t internet_checksum(Bytes data)
{
    uint64_t sum = 0;
    size_t i = 0;
    for (; i + 1 < data.length; i += 2)
        sum += uint32_t(data.data[i]) << 8 | data.data[i + 1];
    if (i < data.length)
        sum += uint32_t(data.data[i]) << 8;
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return int64_t(~sum & 0xFFFF);
}

// The CRC-24 polynomial, most significant bit first.
constexpr uint32_t CRC24_POLYNOMIAL = 0x864CFB;

const std::array<uint32_t, 256>& crc24_table()
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries {};
        for (uint32_t d = 0; d < 256; ++d) {
            uint32_t reg = d << 16;
            for (int bit = 0; bit < 8; ++bit) {
                reg <<= 1;
                if (reg & 0x1000000)
                    reg ^= CRC24_POLYNOMIAL;
            }
            entries[d] = reg & 0xFFFFFF;
        }
        return entries;
    }();
    return table;
}

// The register starts from the length plus the first byte, so texts that differ only
// in length or first byte part early.
int64_t crc24(Bytes data)
{
    if (data.length == 0)
        return 0;
    const auto& table = crc24_table();
    uint32_t reg = uint32_t(data.length + data.data[0]) & 0xFFFFFF;
    for (size_t i = 0; i < data.length; ++i)
        reg = ((reg << 8) & 0xFFFFFF) ^ table[((reg >> 16) ^ data.data[i]) & 0xFF];
    return int64_t(reg & 0xFFFFFF);
}

// Hashing ignores letter case: ASCII and the Latin-1 letters fold to upper case. Only
// this checksum folds Latin-1; everywhere else the language folds ASCII alone.
const std::array<uint8_t, 256>& hash_fold_table()
{
    static const std::array<uint8_t, 256> table = [] {
        std::array<uint8_t, 256> entries {};
        for (int b = 0; b < 256; ++b) {
            int folded = ascii_upper(uint8_t(b));
            if ((b >= 224 && b <= 246) || (b >= 248 && b <= 254))
                folded = b - 32;
            else if (b == 154 || b == 157 || b == 158)
                folded = b - 16;
            else if (b == 255)
                folded = 159;
            entries[size_t(b)] = uint8_t(folded);
        }
        return entries;
    }();
    return table;
}

void lookup2_mix(uint32_t& a, uint32_t& b, uint32_t& c)
{
    a -= b, a -= c, a ^= c >> 13;
    b -= c, b -= a, b ^= a << 8;
    c -= a, c -= b, c ^= b >> 13;
    a -= b, a -= c, a ^= c >> 12;
    b -= c, b -= a, b ^= a << 16;
    c -= a, c -= b, c ^= b >> 5;
    a -= b, a -= c, a ^= c >> 3;
    b -= c, b -= a, b ^= a << 10;
    c -= a, c -= b, c ^= b >> 15;
}

// Jenkins' 1996 hash over the folded bytes; the last partial block is read backwards.
uint32_t table_hash(Bytes data)
{
    const auto& fold = hash_fold_table();
    auto byte = [&](size_t i) { return uint32_t(fold[data.data[i]]); };
    auto word = [&](size_t i) {
        return byte(i) | byte(i + 1) << 8 | byte(i + 2) << 16 | byte(i + 3) << 24;
    };
    uint32_t a = 0x9E3779B9, b = 0x9E3779B9, c = 0x9E3779B9;
    size_t i = 0;
    for (; i + 12 <= data.length; i += 12) {
        a += word(i);
        b += word(i + 4);
        c += word(i + 8);
        lookup2_mix(a, b, c);
    }
    c += uint32_t(data.length);
    const size_t rest = data.length - i;
    for (size_t k = 0; k < rest; ++k) {
        const uint32_t r = byte(data.length - 1 - k); // k-th byte of the reversed run
        if (k < 4)
            a += r << (8 * k);
        else if (k < 8)
            b += r << (8 * (k - 4));
        else
            c += r << (8 * (k - 7));
    }
    lookup2_mix(a, b, c);
    return c;
}

// checksum data /tcp /secure /hash size /method word /key key-value: over the bytes of a
// string or binary from its position. /key: HMAC (MD5 with /method md5 and no /secure,
// else SHA-1) as a binary; /method md5 or sha1: that digest; /secure: SHA-1; /tcp: the
// Internet checksum; /hash: a hash of the upper-cased bytes modulo [size]; none of these:
// a 24-bit CRC. Raises "expect-arg" for arguments of the wrong type and "invalid-arg"
// for a method other than md5 or sha1.
void native_checksum(Value& result, Args args)
{
    const Value& data_value = args[0];
    const bool tcp = args.given(1);
    const bool secure = args.given(2);
    const bool hash = args.given(3);
    const Value& size = args[4];
    const bool method = args.given(5);
    const Value& method_word = args[6];
    const bool keyed = args.given(7);
    const Value& key = args[8];

    if (!is_checksum_data(data_value))
        error_raise_arg("checksum", "data", "any-string!");
    const Bytes data = bytes_of(data_value);

    if (keyed) {
        if (!is_checksum_data(key))
            error_raise_arg("checksum", "key-value", "any-string!");
        const bool md5 = method && !secure && names_method(method_word, "md5");
        result = hmac(md5 ? EVP_md5() : EVP_sha1(), bytes_of(key), data);
        return;
    }
    if (method) {
        if (method_word.type != TypeId::Word && method_word.type != TypeId::LitWord)
            error_raise_arg("checksum", "word", "word!");
        if (names_method(method_word, "md5"))
            result = digest(EVP_md5(), data);
        else if (names_method(method_word, "sha1"))
            result = digest(EVP_sha1(), data);
        else
            error_raise("invalid-arg", method_word.word.symbol->view());
        return;
    }
    if (secure) {
        result = digest(EVP_sha1(), data);
        return;
    }
    if (tcp) {
        result = make_integer(internet_checksum(data));
        return;
    }
    if (hash) {
        if (size.type != TypeId::Integer)
            error_raise_arg("checksum", "size", "integer!");
        result = make_integer(
            size.integer > 1 ? int64_t(table_hash(data) % uint64_t(size.integer)) : 0);
        return;
    }
    result = make_integer(crc24(data));
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 272, "checksum", native_checksum, R"~(
        "Returns a checksum, hash or digest of a string or binary."
        data [any-string! binary!]
        /tcp "The Internet checksum"
        /secure "The SHA-1 digest"
        /hash "A hash code below a size"
        size [integer!] "The size of the hash table"
        /method "The digest named by a word: md5 or sha1"
        word [word!]
        /key "A keyed digest (HMAC)"
        key-value [any-string! binary!]
    )~" },
};
// clang-format on

} // namespace

extern const NativeRows checksum_natives = rows;

} // namespace kelpo
