// host/boot_image.cpp: parts of the boot image, thawed.

#include "host/boot_image.h"

#include "text/frozen_values.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace kelpo {

namespace {

// Reads the 32-bit word at byte [offset] through memcpy, so the offset need not be aligned; the
// bytes are taken in the host's order.
uint32_t word_at(size_t offset)
{
    uint32_t n;
    std::memcpy(&n, boot_image + offset, sizeof n);
    return n;
}

Value part(int index)
{
    // Part [index] runs from the offset stored at 4 + 4*index to the one stored right after it;
    // for index 2 these are the words at bytes 12 and 16.
    uint32_t start = word_at(4 + 4 * size_t(index));
    uint32_t end = word_at(4 + 4 * size_t(index) + 4);
    return thaw_value(
        std::string_view(reinterpret_cast<const char*>(boot_image) + start, end - start));
}

} // namespace

Value boot_script_block(BootScript script)
{
    return part(int(script));
}

Value native_spec_block(int index)
{
    // The native specs follow the Count boot scripts, so native row 0 is part 9.
    return part(int(BootScript::Count) + index);
}

} // namespace kelpo
