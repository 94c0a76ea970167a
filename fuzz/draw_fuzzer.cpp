// fuzz/draw_fuzzer.cpp: the draw dialect over any block, and a face made of the same
// block rendered into an image. No command may crash, write outside the image or run
// on: the first byte picks which.

#include "fuzz/harness.h"
#include "text/scanner.h"

#include <string_view>

using namespace kelpo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzz::run_input([&] {
        std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
        Value block = scan_text(text);
        if (data[0] & 1) {
            Value slots[2] = { make_pair(16, 12), block };
            fuzz::call_native("draw", slots, 2);
            return;
        }
        // The block's own set-words give the face its fields.
        Value make_slots[2] = { make_datatype(TypeId::Object), block };
        Value face = fuzz::call_native("make", make_slots, 2);
        Value to_slots[2] = { make_datatype(TypeId::Image), face };
        fuzz::call_native("to", to_slots, 2);
    });
    return 0;
}
