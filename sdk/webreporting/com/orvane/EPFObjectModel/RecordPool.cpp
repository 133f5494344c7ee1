#include "RecordPool.h"

#include <windows.h>

namespace {

// A block of the pool's size is a span of the object pool; a record larger than that gets a block
// of its own size straight from the system, which goes back to it when the request ends.
unsigned char* TakeBlock(std::size_t size) noexcept
{
    return static_cast<unsigned char*>(size == RecordPool::kBlockSize ? object_memory::AllocateSpan()
                                       : VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
}

void GiveBlock(unsigned char* base, std::size_t size) noexcept
{
    if (size == RecordPool::kBlockSize)
        object_memory::FreeSpan(base);
    else
        VirtualFree(base, 0, MEM_RELEASE);
}

}  // namespace

void* RecordPool::Allocate(std::size_t n)
{
    const std::size_t size = (n + kAlignment - 1) & ~(kAlignment - 1);
    if (size < n)
        throw std::bad_alloc();
    if (size > m_left) {
        // A new block; a record larger than a block gets a block of its own size.
        const std::size_t blockSize = size > kBlockSize ? size : kBlockSize;
        unsigned char* base = TakeBlock(blockSize);
        if (!base)
            throw std::bad_alloc();
        try {
            m_blocks.push_back({base, blockSize});
        } catch (...) {
            GiveBlock(base, blockSize);
            throw;
        }
        m_cursor = base;
        m_left = blockSize;
    }
    void* p = m_cursor;
    m_cursor += size;
    m_left -= size;
    return p;
}

void RecordPool::Reset() noexcept
{
    for (const Block& block : m_blocks)
        GiveBlock(block.base, block.size);
    m_blocks.clear();
    m_cursor = nullptr;
    m_left = 0;
}

RecordPool::~RecordPool()
{
    Reset();
}
