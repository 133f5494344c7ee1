// The memory of a module's COM objects (CComObject). A block of up to kLargestPooled bytes
// belongs to the size class of its size (in steps of kStep bytes). A class hands out its blocks
// from spans of kSpanBytes that hold blocks of that class only. A span goes back to the system
// once none of its blocks is in use, except for a reserve of empty spans that the next objects
// reuse without asking the system again (under Wine the system hands out fresh pages that the
// next objects fault in anew): the reserve's spans, the depots' blocks and what threads claimed
// for their blocks together stay within kReserveBytes. Bigger blocks come from the C runtime's
// heap.
//
// Every thread keeps free blocks for itself, taken from the spans and given back to them in
// batches, so that most allocations and frees take no lock, and hands out the ones it freed last
// first: a thread that releases a page and imports the next one reuses its own memory, still in
// its processor's cache. A block may be freed on any thread; it goes to the freeing thread's
// blocks. A thread keeps up to about 1 MB of them: a little of its own, the rest claimed of the
// reserve's bound below; beyond that, up to two batches of each class. A batch a thread gives up goes to its class's depot while all depots
// hold less than kDepotBytes, where the next thread that needs blocks of the class takes it
// whole; else back to its spans. A thread also keeps the last few empty spans it gave back (as
// part of the reserve) and takes them again first. What a thread keeps goes back to the spans and
// the reserve when the thread ends.
//
// A module may take all of its C++ memory from its pool: the class library's global operator
// new and delete (ModuleOperatorNew.cpp) do so for the module that links them. Memory that a
// module's own allocator carves itself (the records of a page request) may come from the pool as
// whole spans, which go back into the same reserve: objects and such memory share one reserve,
// so that what one of them leaves serves the other, within one bound.
//
// Safe from any thread; each module that links the class library has its own pool.
#pragma once

#include <cstddef>

namespace object_memory {

constexpr std::size_t kStep = 16;
constexpr std::size_t kLargestPooled = 2048;
constexpr std::size_t kSpanBytes = 64 * 1024;
constexpr std::size_t kReserveBytes = 40 * 1024 * 1024;
constexpr std::size_t kDepotBytes = 4 * 1024 * 1024;

// A block of at least size bytes (a pooled one aligned to kStep, a bigger one as malloc aligns
// it); throws std::bad_alloc when there is no memory.
void* Allocate(std::size_t size);
// Gives back a block of Allocate(size) with the same size (null does nothing).
void Free(void* block, std::size_t size) noexcept;
// Gives back a block of Allocate of any size (null does nothing).
void FreeAnySize(void* block) noexcept;

// kSpanBytes of memory aligned to kSpanBytes, from the reserve or else from the system, for the
// caller to use as it likes; null when there is no memory.
void* AllocateSpan() noexcept;
// Gives back memory of AllocateSpan (null does nothing): into the reserve while it has room,
// else back to the system.
void FreeSpan(void* span) noexcept;

// What the pool holds now. Exact while no other thread allocates or frees.
struct Usage {
    std::size_t blocksInUse = 0;   // handed out and not yet freed
    std::size_t keptBlocks = 0;    // free, kept by threads and depots for the next allocations
    std::size_t spans = 0;         // taken from the system and not given back, the reserve's included
    std::size_t reserveSpans = 0;  // empty, kept for the next objects
    std::size_t lentSpans = 0;     // out with callers of AllocateSpan (not among spans)
};
Usage CurrentUsage() noexcept;

}  // namespace object_memory
