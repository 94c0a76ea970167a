// The stack guard: raising stack-overflow while there is room to unwind, whatever
// stack the caller asked for.

#include "core/errors.h"
#include "core/stack_guard.h"

#include <gtest/gtest.h>
#include <pthread.h>

using namespace kelpo;

namespace {

// Recurses with a kilobyte of frame each level until the guard raises.
[[gnu::noinline]] int recurse(int depth)
{
    volatile char pad[1024];
    pad[0] = char(depth);
    stack_check();
    if (depth == 1 << 30) // never reached: the guard raises first
        return 0;
    return recurse(depth + 1) + pad[0];
}

// The lowest address of the calling thread's stack.
uintptr_t stack_floor()
{
    pthread_attr_t attributes;
    void* low = nullptr;
    size_t size = 0;
    EXPECT_EQ(pthread_getattr_np(pthread_self(), &attributes), 0);
    EXPECT_EQ(pthread_attr_getstack(&attributes, &low, &size), 0);
    pthread_attr_destroy(&attributes);
    return reinterpret_cast<uintptr_t>(low);
}

} // namespace

// The interpreter asks for the large stack of its own thread; when that thread cannot
// be made it runs on the caller's, and the guard must keep to the stack it really has.
TEST(StackGuard, AskingForMoreStackThanTheThreadHasKeepsToTheThread)
{
    uintptr_t saved = detail::stack_limit;
    stack_guard_init(size_t(64) << 30);
    EXPECT_GT(detail::stack_limit, stack_floor());
    bool raised = false;
    {
        ErrorCatchPoint catch_point;
        try {
            recurse(0);
        } catch (const ErrorSignal&) {
            raised = true;
        }
    }
    detail::stack_limit = saved;
    EXPECT_TRUE(raised);
    EXPECT_EQ(interp.error_registers.id, "stack-overflow");
}
