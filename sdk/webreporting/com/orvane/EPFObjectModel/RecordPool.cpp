#include "RecordPool.h"

#include <windows.h>

namespace {

// Blocks come straight from the system (a block of 64 KB is its allocation granularity), so that
// the memory of a block that goes is back with the system at once.
unsigned char* TakeBlock(std::size_t size) noexcept
{
    return static_cast<unsigned char*>(VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
}

void GiveBlock(unsigned char* base) noexcept
{
    VirtualFree(base, 0, MEM_RELEASE);
}

}  // namespace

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
            unsigned char* base = TakeBlock(blockSize);
            if (!base)
                throw std::bad_alloc();
            try {
                m_blocks.push_back({base, blockSize});
            } catch (...) {
                GiveBlock(base);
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
    // What the request just ended did not use goes, and so does what it used beyond
    // kKeptBytes: a large page does not keep its room for the small ones after it.
    std::size_t kept = 0, keep = 0;
    for (; keep <= m_current && keep < m_blocks.size() && kept + m_blocks[keep].size <= kKeptBytes; ++keep)
        kept += m_blocks[keep].size;
    for (std::size_t i = keep; i < m_blocks.size(); ++i)
        GiveBlock(m_blocks[i].base);
    m_blocks.resize(keep);
    m_current = 0;
    m_cursor = m_blocks.empty() ? nullptr : m_blocks.front().base;
    m_left = m_blocks.empty() ? 0 : m_blocks.front().size;
}

RecordPool::~RecordPool()
{
    for (const Block& block : m_blocks)
        GiveBlock(block.base);
}
