// core/memory.cpp: the Boehm collector behind every allocation.
//
// Records and cell arrays are scanned (they hold pointers); byte and char storage
// is atomic so that text which happens to look like an address keeps nothing alive.
// Global operator new hands out uncollectable but scanned memory: C++ containers
// that hold values (the symbol table, native tables, scanner stacks) are roots
// for the collector, and delete frees them as usual.

#include "core/memory.h"

#define GC_THREADS
#include <gc/gc.h>
#include <new>
#include <pthread.h>

namespace kelpo {

void memory_init()
{
    GC_INIT();
    GC_allow_register_threads();
}

namespace {

struct ThreadCall {
    int (*body)(void*);
    void* argument;
    int result;
};

void* run_registered(void* raw)
{
    // pthread_create is the collector's wrapper here: the thread is registered.
    auto* call = static_cast<ThreadCall*>(raw);
    call->result = call->body(call->argument);
    return nullptr;
}

} // namespace

int memory_run_with_stack(size_t stack_size, int (*body)(void*), void* argument)
{
    ThreadCall call { body, argument, 0 };
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, stack_size);
    pthread_t thread;
    if (pthread_create(&thread, &attributes, run_registered, &call) != 0) {
        pthread_attr_destroy(&attributes);
        return body(argument); // no thread: run here with the stack we have
    }
    pthread_attr_destroy(&attributes);
    pthread_join(thread, nullptr);
    return call.result;
}

void* memory_alloc(size_t size)
{
    void* block = GC_MALLOC(size);
    if (!block)
        throw std::bad_alloc();
    return block;
}

void* memory_alloc_atomic(size_t size)
{
    void* block = GC_MALLOC_ATOMIC(size);
    if (!block)
        throw std::bad_alloc();
    return block;
}

void* memory_realloc(void* block, size_t size)
{
    void* moved = GC_REALLOC(block, size);
    if (!moved && size)
        throw std::bad_alloc();
    return moved;
}

void memory_free(void* block)
{
    GC_FREE(block);
}

void memory_collect()
{
    GC_gcollect();
}

size_t memory_heap_size()
{
    return GC_get_heap_size();
}

size_t memory_heap_in_use()
{
    return GC_get_heap_size() - GC_get_free_bytes();
}

} // namespace kelpo

// Routing C++ allocation through the collector, as uncollectable memory.
static void* allocate_uncollectable(std::size_t size)
{
    void* block = GC_MALLOC_UNCOLLECTABLE(size ? size : 1);
    if (!block)
        throw std::bad_alloc();
    return block;
}

void* operator new(std::size_t size)
{
    return allocate_uncollectable(size);
}

void* operator new[](std::size_t size)
{
    return allocate_uncollectable(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return GC_MALLOC_UNCOLLECTABLE(size ? size : 1);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return GC_MALLOC_UNCOLLECTABLE(size ? size : 1);
}

void operator delete(void* block) noexcept
{
    GC_FREE(block);
}

void operator delete[](void* block) noexcept
{
    GC_FREE(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    GC_FREE(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    GC_FREE(block);
}
