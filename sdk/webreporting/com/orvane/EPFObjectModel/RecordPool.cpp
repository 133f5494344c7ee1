#include "RecordPool.h"

#include <cstdlib>

void* RecordPool::Allocate(std::size_t n)
{
    const std::size_t size = (n + kAlignment - 1) & ~(kAlignment - 1);
    if (size < n)
        throw std::bad_alloc();
    while (size > m_left) {
        // The next block kept from an earlier request, if it has room, else a new one; a record
        // larger than a block gets a block of its own size.
        if (m_current + 1 < m_blocks.size()) {
            ++m_current;
            if (m_blocks[m_current].size < size)
                continue;
        } else {
            const std::size_t blockSize = size > kBlockSize ? size : kBlockSize;
            auto* base = static_cast<unsigned char*>(std::malloc(blockSize));
            if (!base)
                throw std::bad_alloc();
            try {
                m_blocks.push_back({base, blockSize});
            } catch (...) {
                std::free(base);
                throw;
            }
            m_current = m_blocks.size() - 1;
        }
        m_cursor = m_blocks[m_current].base;
        m_left = m_blocks[m_current].size;
    }
    void* p = m_cursor;
    m_cursor += size;
    m_left -= size;
    return p;
}

void RecordPool::Reset() noexcept
{
    // What the request just ended did not use goes: a large page does not keep its room for the
    // small ones after it.
    for (std::size_t i = m_current + 1; i < m_blocks.size(); ++i)
        std::free(m_blocks[i].base);
    if (m_current + 1 < m_blocks.size())
        m_blocks.resize(m_current + 1);
    m_current = 0;
    m_cursor = m_blocks.empty() ? nullptr : m_blocks.front().base;
    m_left = m_blocks.empty() ? 0 : m_blocks.front().size;
}

RecordPool::~RecordPool()
{
    for (const Block& block : m_blocks)
        std::free(block.base);
}
