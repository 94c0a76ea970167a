// The allocation module: requests the system refuses.

#include "core/errors.h"
#include "core/memory.h"

#include <gtest/gtest.h>

using namespace kelpo;

// A refused request was an uncaught bad_alloc that ended the process; it is a script
// error now, and a failed resize keeps the old block.
TEST(Memory, RefusedRequestRaisesNoMemory)
{
    ErrorCatchPoint catch_point;
    const size_t huge = size_t(1) << 60;
    EXPECT_THROW(memory_alloc(huge), ErrorSignal);
    EXPECT_EQ(interp.error_registers.id, "no-memory");
    interp.error_registers.id.clear();
    EXPECT_THROW(memory_alloc_atomic(huge), ErrorSignal);
    EXPECT_EQ(interp.error_registers.id, "no-memory");
    auto* block = static_cast<char*>(memory_alloc(16));
    block[15] = 7;
    EXPECT_THROW(memory_realloc(block, huge), ErrorSignal);
    EXPECT_EQ(block[15], 7);
}
