/*
 * Hands out memory by moving a cursor through malloc'ed blocks and takes it back for all records
 * together. Allocate opens a new block when the current one has too little left, Reset keeps the
 * first block for reuse, and the destructor frees them all.
 */
#include "RecordPool.h"

#include <cstdint>
#include <cstdlib>

RecordPool::~RecordPool()
{
    FreeBlocksFrom(0);
}

void* RecordPool::Allocate(std::size_t n)
{
    const std::size_t size = (n + kAlignment - 1) & ~(kAlignment - 1);
    // Rounding up wraps past zero for sizes near the top of size_t.
    if (size < n)
        throw std::bad_alloc();
    if (size > m_left) {
        // A record larger than a block gets a block of its own size.
        const std::size_t blockSize = size > kBlockSize ? size : kBlockSize;
        // Growing the vector first means push_back cannot throw after malloc, which would leak the
        // new block.
        m_blocks.reserve(m_blocks.size() + 1);
        // malloc aligns at least as far as max_align_t asks.
        auto* base = static_cast<unsigned char*>(std::malloc(blockSize));
        if (!base)
            throw std::bad_alloc();
        m_blocks.push_back({base, blockSize});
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
    if (m_blocks.empty())
        return;
    FreeBlocksFrom(1);
    m_cursor = m_blocks.front().base;
    m_left = m_blocks.front().size;
}

void RecordPool::FreeBlocksFrom(std::size_t first) noexcept
{
    for (std::size_t i = first; i < m_blocks.size(); ++i)
        std::free(m_blocks[i].base);
    m_blocks.resize(first < m_blocks.size() ? first : m_blocks.size());
    if (m_blocks.empty()) {
        m_cursor = nullptr;
        m_left = 0;
    }
}
