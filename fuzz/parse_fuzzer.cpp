// fuzz/parse_fuzzer.cpp: `parse` with random rules over random input.
//
// Layout: one byte of flags, then the rules as source text, a NUL, and the input.
// Flags: bit 0 /all, bit 1 /case, bits 2-3 the input (string, binary, or a block
// scanned from the input text), bit 4 split mode (the rules text is the delimiters).
// Actions in the rules run like any code, inside the sandbox.
//
// Counts in the rules are used as written: a count whose item matches without
// consuming input settles at once, so even the largest count cannot spin.

#include "core/series.h"
#include "fuzz/harness.h"
#include "text/scanner.h"

#include <cstring>

using namespace kelpo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t flags = data[0];
    const auto* rules_begin = data + 1;
    const size_t rest = size - 1;
    const auto* nul = static_cast<const uint8_t*>(std::memchr(rules_begin, 0, rest));
    const size_t rules_size = nul ? size_t(nul - rules_begin) : rest;
    const uint8_t* input_begin = nul ? nul + 1 : data + size;
    const size_t input_size = size_t(data + size - input_begin);
    fuzz::run_input([&] {
        std::string_view rules_text(reinterpret_cast<const char*>(rules_begin), rules_size);
        std::string_view input_text(reinterpret_cast<const char*>(input_begin), input_size);
        Value input;
        switch ((flags >> 2) & 3) {
        case 0:
            input = fuzz::bytes_value(TypeId::String, input_begin, input_size);
            break;
        case 1:
            input = fuzz::bytes_value(TypeId::Binary, input_begin, input_size);
            break;
        default:
            input = scan_text(input_text);
            break;
        }
        Value rules = flags & 16 ? fuzz::bytes_value(TypeId::String, rules_begin, rules_size)
                                 : scan_text(rules_text);
        // input rules /all /case
        Value slots[4] = { input, rules, make_logic(flags & 1), make_logic(flags & 2) };
        fuzz::call_native("parse", slots, 4);
    });
    return 0;
}
