// core/stack_guard.h: keeps deep recursion (evaluation, scanning, mold, parse) from
// overflowing the host stack: walkers call stack_check, which raises "stack-overflow"
// while there is still room to unwind.
// Uses: core/errors.h.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kelpo {

namespace detail {
extern uintptr_t stack_limit; // lowest address walkers may reach
[[noreturn]] void stack_overflow();
} // namespace detail

// Records the stack of the calling thread: [size] bytes below the caller's frame are
// usable. Without a call, the main thread's stack limit from the system is used.
void stack_guard_init(size_t size);

// Raises "stack-overflow" when the stack is nearly used up.
inline void stack_check()
{
    char here;
    if (reinterpret_cast<uintptr_t>(&here) < detail::stack_limit)
        detail::stack_overflow();
}

} // namespace kelpo
