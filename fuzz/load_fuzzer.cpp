// fuzz/load_fuzzer.cpp: `load` of any bytes. The first byte picks the source: text,
// which is scanned, or a binary, which is tried as an image and as a sound; and whether
// /header and /all are given.

#include "fuzz/harness.h"

using namespace kelpo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzz::run_input([&] {
        TypeId type = data[0] & 1 ? TypeId::Binary : TypeId::String;
        // source /header /next /library /markup /all
        Value slots[6] = { fuzz::bytes_value(type, data + 1, size - 1) };
        slots[1] = make_logic(data[0] & 2);
        slots[5] = make_logic(data[0] & 4);
        fuzz::call_native("load", slots, 6);
    });
    return 0;
}
