// fuzz/decode_fuzzer.cpp: `debase`, `dehex` and `decompress` of any bytes, and the
// round trips that must hold: debase of enbase gives the bytes back in every base, and
// so does decompress of compress.

#include "core/series.h"
#include "fuzz/harness.h"

#include <cstdlib>
#include <cstring>

using namespace kelpo;

namespace {

// True only when both values are series of equal length and identical bytes, so a result that is
// not a series counts as a mismatch.
bool same_bytes(const Value& a, const Value& b)
{
    if (!is_series(a) || !is_series(b) || a.series->length != b.series->length)
        return false;
    return std::memcmp(a.series->bytes, b.series->bytes, size_t(a.series->length)) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte only steers; the rest is the payload. Example: choice 13 gives 13 & 3 = 1, so
    // base 16, and (13 >> 2) % 5 = 3, so the enbase/debase round trip.
    const uint8_t choice = data[0];
    const uint8_t* bytes = data + 1;
    const size_t count = size - 1;
    static const int64_t bases[] = { 2, 16, 64, 10 };
    fuzz::run_input([&] {
        Value base = make_integer(bases[choice & 3]);
        // Values 4 and above of the modulus all land on the default compress round trip.
        switch ((choice >> 2) % 5) {
        case 0: { // value /base base-value
            Value slots[3]
                = { fuzz::bytes_value(TypeId::String, bytes, count), make_logic(true), base };
            fuzz::call_native("debase", slots, 3);
            break;
        }
        case 1: {
            Value slots[1] = { fuzz::bytes_value(TypeId::String, bytes, count) };
            fuzz::call_native("dehex", slots, 1);
            break;
        }
        case 2: {
            Value slots[1] = { fuzz::bytes_value(TypeId::Binary, bytes, count) };
            fuzz::call_native("decompress", slots, 1);
            break;
        }
        case 3: {
            Value original = fuzz::bytes_value(TypeId::Binary, bytes, count);
            Value encode[3] = { original, make_logic(true), base };
            // The encoded text goes back through debase with the same base, so each base checks
            // its own pair.
            Value decode[3] = { fuzz::call_native("enbase", encode, 3), make_logic(true), base };
            // Aborting makes libFuzzer record the input as a crash.
            if (!same_bytes(fuzz::call_native("debase", decode, 3), original))
                std::abort();
            break;
        }
        default: {
            Value original = fuzz::bytes_value(TypeId::Binary, bytes, count);
            Value packed[1] = { original };
            // Decompress gets exactly what compress produced, with no refinements.
            Value unpacked[1] = { fuzz::call_native("compress", packed, 1) };
            if (!same_bytes(fuzz::call_native("decompress", unpacked, 1), original))
                std::abort();
            break;
        }
        }
    });
    return 0;
}
