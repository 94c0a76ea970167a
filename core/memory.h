// core/memory.h: the one allocation module. Everything a value can reach lives in
// collector memory, so nothing reachable is ever freed by hand.
// Owns: collector start-up, scanned and pointer-free allocation, explicit collection.
// Uses: the Boehm collector only.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kelpo {

// Starts the collector; call once, first thing in main (allocation before it also works).
void memory_init();

// Allocates [size] zeroed bytes that the collector scans for pointers.
void* memory_alloc(size_t size);

// Allocates [size] bytes the collector never scans: byte and char storage only.
// The contents are not zeroed.
void* memory_alloc_atomic(size_t size);

// Resizes a block from either allocator, keeping its kind and contents.
void* memory_realloc(void* block, size_t size);

// Returns [block] at once; only for blocks nothing can reach any more.
void memory_free(void* block);

// [size] bytes at [region], inside a block still in use, that nothing will read again:
// cleared, so the collector finds no references there, and unaddressable under
// AddressSanitizer.
void memory_retire(void* region, size_t size);

// Raises "no-memory": the system refused an allocation.
[[noreturn]] void memory_refused();

// Runs a full collection and the finalisers of what it found unreachable (the
// `recycle` native).
void memory_collect();

// How many collections have run: a block address seen before a change of this count
// may since have been handed out again.
uint64_t memory_collection_count();

// Calls [finaliser] with [block] and [data] once the collector finds [block] (a block
// from memory_alloc) unreachable: records that own handles of the system (descriptors,
// sockets) give them back even when the script never closes them. A finaliser runs on
// the interpreter's thread, between allocations, and must not evaluate anything.
void memory_set_finaliser(void* block, void (*finaliser)(void* block, void* data), void* data);

// Bytes in the collector's heap, and bytes in use after the last collection.
size_t memory_heap_size();
size_t memory_heap_in_use();

// Runs [body] on a new thread whose stack holds [stack_size] bytes, known to the
// collector, and returns its result; the caller waits. Deep recursion needs more
// stack than a process's main thread is given.
int memory_run_with_stack(size_t stack_size, int (*body)(void*), void* argument);

// Typed helpers for records: [T] must be trivially destructible, since the
// collector never runs destructors.
template <typename T> T* memory_new_record()
{
    return static_cast<T*>(memory_alloc(sizeof(T)));
}

} // namespace kelpo
