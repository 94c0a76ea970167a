// core/memory.cpp: the Boehm collector behind every allocation.
//
// Records and cell arrays are scanned (they hold pointers); byte and char storage
// of its own block is atomic, so that text which happens to look like an address keeps
// nothing alive. (Storage of 64 bytes or less lives in its series' record and is
// scanned with it: core/series.cpp.)
// Global operator new hands out uncollectable but scanned memory: C++ containers
// that hold values (the symbol table, native tables, scanner stacks) are roots
// for the collector, and delete frees them as usual.

#include "core/memory.h"

#include "core/errors.h"

#define GC_THREADS
#include <cstring>
#include <gc/gc.h>
#include <new>
#include <pthread.h>

#if defined(__SANITIZE_ADDRESS__)
#    define KELPO_ASAN 1
#elif defined(__has_feature)
#    if __has_feature(address_sanitizer)
#        define KELPO_ASAN 1
#    endif
#endif
#ifdef KELPO_ASAN
#    include <sanitizer/asan_interface.h>
#endif

// AddressSanitizer tracks only malloc, so by itself it sees nothing of the collector's
// blocks. Under it, each block is made addressable when handed out, with the slack the
// collector's size classes add past the request poisoned: overrunning a series' storage
// is reported. A block freed by hand is poisoned whole until it is handed out again.
// Blocks the collector reclaims keep their marks; the collector itself is not
// instrumented, and its own copies and clears are exempted from the checks below.
static void* mark_handed_out(void* block, size_t size)
{
#ifdef KELPO_ASAN
    if (block) {
        size_t full = GC_size(block);
        ASAN_UNPOISON_MEMORY_REGION(block, full);
        ASAN_POISON_MEMORY_REGION(static_cast<char*>(block) + size, full - size);
    }
#else
    (void)size;
#endif
    return block;
}

static void mark_usable_whole(void* block)
{
#ifdef KELPO_ASAN
    if (block)
        ASAN_UNPOISON_MEMORY_REGION(block, GC_size(block));
#else
    (void)block;
#endif
}

static void mark_freed(void* block, size_t size)
{
#ifdef KELPO_ASAN
    if (block)
        ASAN_POISON_MEMORY_REGION(block, size);
#else
    (void)block;
    (void)size;
#endif
}

#ifdef KELPO_ASAN
// The collector finds pointers by scanning the thread stacks. ASan's detection of
// stack use after return moves locals into fake frames on its own heap, where the
// collector never looks, and it would free what only those locals hold: keep it off.
// Leak checking is off too: the collector's heap is no malloc heap.
extern "C" const char* __asan_default_options()
{
    return "detect_stack_use_after_return=0:detect_leaks=0";
}

// The collector clears and copies its blocks with memset and memcpy, whose checks would
// report the marks left on reclaimed blocks.
extern "C" const char* __asan_default_suppressions()
{
    return "interceptor_via_lib:libgc.so\n";
}
#endif

namespace kelpo {

void memory_init()
{
    // No collection at start: the heap holds nothing to free yet, and that first mark
    // cost a twentieth of the start-up.
    GC_set_dont_precollect(1);
    GC_INIT();
    // Room for the boot sequence (about 3 MB), so start-up runs no collection. The
    // collector fills what it was given before it first collects: a larger start made
    // short-lived garbage cost that much memory.
    GC_expand_hp(12 << 20);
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

// A request the system refuses (a block of a billion cells) is a script error that try
// can catch, not the end of the process; the old block of a failed resize is kept.
void memory_refused()
{
    error_raise("no-memory", "out of memory");
}

[[noreturn]] static void raise_no_memory()
{
    memory_refused();
}

void* memory_alloc(size_t size)
{
    void* block = GC_MALLOC(size);
    if (!block)
        raise_no_memory();
    return mark_handed_out(block, size);
}

void* memory_alloc_atomic(size_t size)
{
    void* block = GC_MALLOC_ATOMIC(size);
    if (!block)
        raise_no_memory();
    return mark_handed_out(block, size);
}

void* memory_realloc(void* block, size_t size)
{
    // The collector copies or clears the whole old block, and may free it.
    size_t old_size = block ? GC_size(block) : 0;
    mark_usable_whole(block);
    void* moved = GC_REALLOC(block, size);
    if (!moved && size)
        raise_no_memory();
    if (moved != block)
        mark_freed(block, old_size);
    return mark_handed_out(moved, size);
}

void memory_retire(void* region, size_t size)
{
    std::memset(region, 0, size);
    mark_freed(region, size);
}

void memory_free(void* block)
{
    if (block)
        mark_freed(block, GC_size(block));
    GC_FREE(block);
}

void memory_collect()
{
    GC_gcollect();
    GC_invoke_finalizers();
}

uint64_t memory_collection_count()
{
    return GC_get_gc_no();
}

void memory_set_finaliser(void* block, void (*finaliser)(void* block, void* data), void* data)
{
    GC_register_finalizer_no_order(block, finaliser, data, nullptr, nullptr);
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

// Routing C++ allocation through the collector, as uncollectable memory. A request the
// system refuses (a text or table grown past what memory holds) is the same "no-memory"
// error as a refused series, which try catches; a bad_alloc would end the process.
static void* allocate_uncollectable(std::size_t size)
{
    void* block = GC_MALLOC_UNCOLLECTABLE(size ? size : 1);
    if (!block)
        kelpo::memory_refused();
    return mark_handed_out(block, size);
}

static void free_uncollectable(void* block)
{
    if (block)
        mark_freed(block, GC_size(block));
    GC_FREE(block);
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
    return mark_handed_out(GC_MALLOC_UNCOLLECTABLE(size ? size : 1), size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return mark_handed_out(GC_MALLOC_UNCOLLECTABLE(size ? size : 1), size);
}

void operator delete(void* block) noexcept
{
    free_uncollectable(block);
}

void operator delete[](void* block) noexcept
{
    free_uncollectable(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    free_uncollectable(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    free_uncollectable(block);
}
