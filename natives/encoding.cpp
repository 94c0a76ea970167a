// natives/encoding.cpp: enbase, debase and dehex. The encoders are mold's own
// (text/enbase.h); the decoders skip every character that is not a digit of their base,
// so blanks and line breaks in pasted text never shift the bytes after them.

#include "natives/encoding.h"

#include "natives/native_row.h"
#include "text/enbase.h"

#include <algorithm>

namespace kelpo {

namespace {

// The base of /base: 2 and 16 as given, anything else 64.
int base_argument(Args args, int flag_slot)
{
    if (!is_truthy(args[flag_slot]))
        return 64;
    const Value& base = args[flag_slot + 1];
    int64_t number = 64;
    if (base.type == TypeId::Integer)
        number = base.integer;
    else if (base.type == TypeId::Decimal && base.decimal == int64_t(base.decimal))
        number = int64_t(base.decimal);
    return number == 2 || number == 16 ? int(number) : 64;
}

// The bytes of a series value from its position: [length] is 0 when there are none.
const uint8_t* bytes_from(const Value& value, size_t& length)
{
    const Series* series = value.series;
    const int32_t from = std::max(value.index, 0);
    if (!series || from >= series->length) {
        length = 0;
        return nullptr;
    }
    length = size_t(series->length - from);
    return series->bytes + from;
}

int hex_digit_value(uint8_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

int base64_digit_value(uint8_t c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

void decode_base16(Series* out, const uint8_t* text, size_t length)
{
    int high = -1;
    for (size_t i = 0; i < length; ++i) {
        int digit = hex_digit_value(text[i]);
        if (digit < 0)
            continue;
        if (high < 0) {
            high = digit;
        } else {
            series_append_byte(out, uint8_t(high << 4 | digit));
            high = -1;
        }
    }
}

void decode_base2(Series* out, const uint8_t* text, size_t length)
{
    unsigned bits = 0;
    int pending = 0;
    for (size_t i = 0; i < length; ++i) {
        if (text[i] != '0' && text[i] != '1')
            continue;
        bits = bits << 1 | unsigned(text[i] - '0');
        if (++pending == 8) {
            series_append_byte(out, uint8_t(bits));
            bits = 0;
            pending = 0;
        }
    }
}

void decode_base64(Series* out, const uint8_t* text, size_t length)
{
    uint32_t bits = 0;
    int pending = 0;
    for (size_t i = 0; i < length; ++i) {
        int digit = base64_digit_value(text[i]);
        if (digit < 0)
            continue;
        bits = (bits << 6 | uint32_t(digit)) & 0xFFFFFF;
        pending += 6;
        if (pending >= 8) {
            pending -= 8;
            series_append_byte(out, uint8_t(bits >> pending));
        }
    }
}

// enbase value /base base-value: a new string of the bytes of a string (from its
// position) or of a binary (the whole of it) in base 2, 16 or 64 (the default; any other
// base counts as 64). Other values give an empty string.
void native_enbase(Value& result, Args args)
{
    const Value& value = args[0];
    const int base = base_argument(args, 1);
    Series* out = series_new(SeriesKind::Chars, 16);
    result = make_series_value(TypeId::String, out);
    size_t length = 0;
    const uint8_t* data = nullptr;
    if (value.type == TypeId::String) {
        data = bytes_from(value, length);
    } else if (value.type == TypeId::Binary && value.series) {
        // A binary is encoded whole, from its head.
        data = value.series->bytes;
        length = size_t(value.series->length);
    }
    if (length > 0)
        enbase_append(out, data, length, base);
}

// debase value /base base-value: a new binary decoded from a string's text from its
// position. Characters that are not digits of the base are skipped; leftover bits and an
// odd last hex digit are dropped. Other values give an empty binary. Never raises.
void native_debase(Value& result, Args args)
{
    const Value& value = args[0];
    const int base = base_argument(args, 1);
    Series* out = series_new(SeriesKind::Bytes, 16);
    result = make_series_value(TypeId::Binary, out);
    if (value.type != TypeId::String)
        return;
    size_t length = 0;
    const uint8_t* text = bytes_from(value, length);
    series_ensure(out, int64_t(length * (base == 2 ? 1 : 3) / (base == 2 ? 8 : 4)) + 1);
    if (base == 16)
        decode_base16(out, text, length);
    else if (base == 2)
        decode_base2(out, text, length);
    else
        decode_base64(out, text, length);
}

// dehex value: a new string with each %XX escape of a string decoded; anything else,
// a "%" without two hex digits after it included, is copied. Other values unchanged.
void native_dehex(Value& result, Args args)
{
    const Value& value = args[0];
    if (value.type != TypeId::String) {
        result = value;
        return;
    }
    size_t length = 0;
    const uint8_t* text = bytes_from(value, length);
    Series* out = series_new(SeriesKind::Chars, int64_t(length) + 1);
    for (size_t i = 0; i < length; ++i) {
        if (text[i] == '%' && i + 2 < length) {
            int high = hex_digit_value(text[i + 1]);
            int low = hex_digit_value(text[i + 2]);
            if (high >= 0 && low >= 0) {
                series_append_byte(out, uint8_t(high << 4 | low));
                i += 2;
                continue;
            }
        }
        series_append_byte(out, text[i]);
    }
    result = make_series_value(TypeId::String, out);
}

// One row a native, its spec laid out as `help` shows it.
// clang-format off
const NativeRow rows[] = {
    { 77, "enbase", native_enbase, R"~(
        "Encodes the bytes of a string or binary as text in base 64, 16 or 2."
        value [string! binary!]
        /base "Chooses the base"
        base-value [integer!] "2, 16 or 64 (the default)"
    )~" },
    { 78, "debase", native_debase, R"~(
        "Decodes text written in base 64, 16 or 2 into a binary."
        value [string!]
        /base "Chooses the base"
        base-value [integer!] "2, 16 or 64 (the default)"
    )~" },
    { 249, "dehex", native_dehex, R"(
        "Returns a new string in which every %XX escape is replaced by the character it encodes."
        value [any-string!]
    )" },
};
// clang-format on

} // namespace

extern const NativeRows encoding_natives = rows;

} // namespace kelpo
