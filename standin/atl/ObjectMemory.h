// The memory of a module's COM objects (CComObject). A block of up to kLargestPooled bytes comes
// from the free list of its size (in steps of kStep bytes); a list that is empty is filled from a
// chunk of kChunkBytes that the module takes from the system and keeps while any of its blocks is
// in use. A freed block goes back on its list, so the objects of the next request reuse memory
// that is already there instead of asking the heap to grow again (under Wine the process heap
// hands the pages of freed objects back to the system and faults in fresh ones for the next
// objects). When the last block is freed the chunks go back to the system. Bigger blocks come
// from the global operator new.
//
// Safe from any thread; each module that links the class library has its own pool.
#pragma once

#include <cstddef>

namespace object_memory {

constexpr std::size_t kStep = 16;
constexpr std::size_t kLargestPooled = 2048;
constexpr std::size_t kChunkBytes = 1024 * 1024;

// A block of at least size bytes (a pooled one aligned to kStep, a bigger one as the global
// operator new aligns it); throws std::bad_alloc when there is no memory.
void* Allocate(std::size_t size);
// Gives back a block of Allocate(size) with the same size (null does nothing).
void Free(void* block, std::size_t size) noexcept;

// What the pool holds now: its blocks in use and the chunks it has taken from the system.
struct Usage {
    std::size_t blocksInUse = 0;
    std::size_t chunks = 0;
};
Usage CurrentUsage() noexcept;

}  // namespace object_memory
