#include "core/stack_guard.h"

#include "core/errors.h"

#include <algorithm>
#include <pthread.h>
#include <sys/resource.h>

namespace kelpo {

// Room kept for unwinding, error reporting and the natives that run at the limit.
constexpr size_t STACK_RESERVE = 256 * 1024;

static uintptr_t limit_for(uintptr_t base, size_t size)
{
    if (size <= STACK_RESERVE * 2)
        return base - size / 2;
    return base - (size - STACK_RESERVE);
}

static uintptr_t default_limit()
{
    char here;
    rlimit limit {};
    size_t size = 8 << 20;
    if (getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        size = limit.rlim_cur;
    // The guard is first touched some way into the stack; assume a quarter is used.
    return limit_for(reinterpret_cast<uintptr_t>(&here), size - size / 4);
}

uintptr_t detail::stack_limit = default_limit();

void stack_guard_init(size_t size)
{
    char here;
    uintptr_t limit = limit_for(reinterpret_cast<uintptr_t>(&here), size);
    // The caller may have less than it asks for (its thread could not be made with the
    // stack wanted, so it runs on another): keep to the stack this thread really has.
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
        void* low = nullptr;
        size_t room = 0;
        if (pthread_attr_getstack(&attributes, &low, &room) == 0)
            limit = std::max(limit, reinterpret_cast<uintptr_t>(low) + STACK_RESERVE);
        pthread_attr_destroy(&attributes);
    }
    detail::stack_limit = limit;
}

void detail::stack_overflow()
{
    error_raise("stack-overflow");
}

} // namespace kelpo
