// fuzz/scan_fuzzer.cpp: the scanner on any bytes, as a whole text, one value at a time
// and one character escape at a time. Every input must scan (or raise the syntax error of
// an invalid character literal, which the harness swallows), and every step must move
// the cursor.

#include "fuzz/harness.h"
#include "text/scanner.h"

#include <cstdlib>

using namespace kelpo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::run_input([&] {
        std::string_view text(reinterpret_cast<const char*>(data), size);
        Value header;
        scan_text(text, &header);

        ScanCursor cursor { text.data(), text.data() + text.size() };
        while (cursor.at < cursor.end && *cursor.at) {
            const char* before = cursor.at;
            scan_value(cursor);
            if (cursor.at == before)
                std::abort(); // the scanner would loop here for ever
        }

        ScanCursor chars { text.data(), text.data() + text.size() };
        while (chars.at < chars.end && *chars.at) {
            const char* before = chars.at;
            scan_char_escape(chars);
            if (chars.at <= before)
                std::abort();
        }
    });
    return 0;
}
