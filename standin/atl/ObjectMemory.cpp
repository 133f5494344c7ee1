#include "ObjectMemory.h"

#include <windows.h>

#include <new>

namespace object_memory {

namespace {

constexpr std::size_t kLists = kLargestPooled / kStep;

struct FreeBlock {
    FreeBlock* next;
};

// A chunk starts with the link to the chunk taken before it; its blocks follow.
struct ChunkHeader {
    ChunkHeader* previous;
};
constexpr std::size_t kHeaderBytes = (sizeof(ChunkHeader) + kStep - 1) / kStep * kStep;

// Everything is constant-initialized, so objects made while other modules' statics are set up
// find the pool ready.
struct Pool {
    SRWLOCK lock;
    FreeBlock* lists[kLists];
    ChunkHeader* chunks;
    char* next;  // the unused rest of the newest chunk
    char* end;
    std::size_t blocksInUse;
    std::size_t chunkCount;
};
Pool g_pool{SRWLOCK_INIT};

class Locked {
public:
    Locked() noexcept { AcquireSRWLockExclusive(&g_pool.lock); }
    ~Locked() { ReleaseSRWLockExclusive(&g_pool.lock); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
};

std::size_t ListOf(std::size_t size) noexcept
{
    return size == 0 ? 0 : (size - 1) / kStep;
}

// The chunks back to the system once no block is in use (under the lock).
void ReleaseChunks() noexcept
{
    for (ChunkHeader* chunk = g_pool.chunks; chunk;) {
        ChunkHeader* previous = chunk->previous;
        VirtualFree(chunk, 0, MEM_RELEASE);
        chunk = previous;
    }
    for (FreeBlock*& list : g_pool.lists)
        list = nullptr;
    g_pool.chunks = nullptr;
    g_pool.next = g_pool.end = nullptr;
    g_pool.chunkCount = 0;
}

// A block of the list's size carved from the newest chunk, after a new chunk when the newest has
// no room (under the lock); null when the system has no memory.
void* Carve(std::size_t bytes) noexcept
{
    if (static_cast<std::size_t>(g_pool.end - g_pool.next) < bytes) {
        void* memory = VirtualAlloc(nullptr, kChunkBytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        if (!memory)
            return nullptr;
        // The rest of the older chunk stays unused: it is smaller than the largest block.
        auto* chunk = static_cast<ChunkHeader*>(memory);
        chunk->previous = g_pool.chunks;
        g_pool.chunks = chunk;
        ++g_pool.chunkCount;
        g_pool.next = static_cast<char*>(memory) + kHeaderBytes;
        g_pool.end = static_cast<char*>(memory) + kChunkBytes;
    }
    void* block = g_pool.next;
    g_pool.next += bytes;
    return block;
}

}  // namespace

void* Allocate(std::size_t size)
{
    if (size > kLargestPooled)
        return ::operator new(size);
    const std::size_t list = ListOf(size);
    void* block = nullptr;
    {
        Locked locked;
        if (FreeBlock* head = g_pool.lists[list]) {
            g_pool.lists[list] = head->next;
            block = head;
        } else {
            block = Carve((list + 1) * kStep);
        }
        if (block)
            ++g_pool.blocksInUse;
    }
    if (!block)
        throw std::bad_alloc();
    return block;
}

void Free(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (size > kLargestPooled) {
        ::operator delete(block);
        return;
    }
    Locked locked;
    auto* freed = static_cast<FreeBlock*>(block);
    FreeBlock*& list = g_pool.lists[ListOf(size)];
    freed->next = list;
    list = freed;
    if (--g_pool.blocksInUse == 0)
        ReleaseChunks();
}

Usage CurrentUsage() noexcept
{
    Locked locked;
    return {g_pool.blocksInUse, g_pool.chunkCount};
}

}  // namespace object_memory
