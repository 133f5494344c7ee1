#include "StringArena.h"

#include <algorithm>

namespace {

// Room for this many blocks is reserved up front; a page rarely needs more.
constexpr std::size_t kReservedBlocks = 10;
// The leaves of the first room index: a power of two, as every later count (twice the last).
constexpr std::size_t kFirstLeaves = 16;

bool IsPowerOfTwo(std::size_t value) {
    return value != 0 && (value & (value - 1)) == 0;
}

}  // namespace

StringArena::StringArena() : m_refCount(1) {
    m_blocks.reserve(kReservedBlocks);
}

StringArena::~StringArena() {
    for (IUnknown* object : m_keptAlive)
        object->Release();
}

bool StringArena::KeepAlive(IUnknown* object) noexcept {
    if (!object)
        return true;
    try {
        m_keptAlive.push_back(object);
    } catch (...) {
        return false;
    }
    object->AddRef();
    return true;
}

ULONG StringArena::AddRef() noexcept {
    return static_cast<ULONG>(InterlockedIncrement(&m_refCount));
}

ULONG StringArena::Release() noexcept {
    const LONG count = InterlockedDecrement(&m_refCount);
    if (count == 0)
        delete this;
    return static_cast<ULONG>(count);
}

void* StringArena::Allocate(std::size_t n) {
    return AllocateAligned(n, 1);
}

void* StringArena::AllocateStreamString(std::size_t n) {
    void* p = Allocate(n);
    if (p) {
        ++m_streamStrings;
        m_streamStringBytes += n;
    }
    return p;
}

void* StringArena::AllocateAligned(std::size_t n, std::size_t alignment) {
    if (!IsPowerOfTwo(alignment))
        return nullptr;
    // The blocks before the last in creation order, passing over those whose room is below n:
    // none of them could serve the request. Most requests find no such block (the root of the
    // index says so at once) and go to the last block.
    const std::size_t count = m_blocks.size();
    if (count > 1 && m_room[1] >= n) {
        for (std::size_t i = FirstWithRoom(0, n); i < count - 1; i = FirstWithRoom(i + 1, n)) {
            if (unsigned char* p = Carve(m_blocks[i], n, alignment)) {
                SetRoom(i, m_blocks[i].remaining);
                return p;
            }
        }
    }
    if (count > 0) {
        if (unsigned char* p = Carve(m_blocks.back(), n, alignment))
            return p;
    }
    // A new block's memory is aligned only as malloc aligns it; size it for the worst padding.
    const std::size_t slack = alignment - 1;
    if (n > SIZE_MAX - slack)
        return nullptr;
    const std::size_t size = BlockSizeFor(n + slack);
    if (size == 0)
        return nullptr;
    Block* block = AddBlock(size);
    return block ? Carve(*block, n, alignment) : nullptr;
}

std::size_t StringArena::BlockSizeFor(std::size_t n) noexcept {
    if (n < kBlockSize)
        return kBlockSize;
    // A large request gets four times its size, so that further requests of a similar size share
    // the block; the size must still fit the 32-bit room count of a block.
    if (n > UINT32_MAX / 4)
        return 0;
    return 4 * n;
}

unsigned char* StringArena::Carve(Block& block, std::size_t n, std::size_t alignment) noexcept {
    const std::size_t padding = (0 - reinterpret_cast<std::uintptr_t>(block.cursor)) & (alignment - 1);
    if (block.remaining < padding || block.remaining - padding < n)
        return nullptr;
    unsigned char* p = block.cursor + padding;
    block.cursor = p + n;
    block.remaining -= static_cast<std::uint32_t>(padding + n);
    return p;
}

StringArena::Block* StringArena::AddBlock(std::size_t size) {
    std::unique_ptr<unsigned char, FreeBlock> memory(static_cast<unsigned char*>(std::malloc(size)));
    if (!memory)
        return nullptr;
    unsigned char* cursor = memory.get();
    if (m_blocks.size() == m_leaves) {
        // Twice the leaves: the index is made again from the blocks' room.
        const std::size_t leaves = m_leaves ? 2 * m_leaves : kFirstLeaves;
        std::vector<std::uint32_t> room(2 * leaves, 0);
        m_blocks.reserve(leaves);
        m_room.swap(room);
        m_leaves = leaves;
        for (std::size_t i = 0; i < m_blocks.size(); ++i)
            SetRoom(i, m_blocks[i].remaining);
    }
    if (m_spans.size() == m_spans.capacity())
        m_spans.reserve(m_spans.empty() ? kReservedBlocks : 2 * m_spans.size());
    const Span span{reinterpret_cast<std::uintptr_t>(cursor), reinterpret_cast<std::uintptr_t>(cursor) + size};
    m_spans.insert(std::upper_bound(m_spans.begin(), m_spans.end(), span.begin,
                                    [](std::uintptr_t value, const Span& other) { return value < other.begin; }),
                   span);  // in the room reserved: nothing is raised from here on
    m_blocks.push_back(Block{std::move(memory), cursor, static_cast<std::uint32_t>(size)});
    // The block that was last joins the index; the new one stays out of it.
    if (m_blocks.size() > 1) {
        const std::size_t previous = m_blocks.size() - 2;
        SetRoom(previous, m_blocks[previous].remaining);
    }
    return &m_blocks.back();
}

void StringArena::SetRoom(std::size_t index, std::uint32_t remaining) noexcept {
    std::size_t i = m_leaves + index;
    m_room[i] = remaining;
    // Up while the largest room below an entry changes.
    for (i /= 2; i > 0; i /= 2) {
        const std::uint32_t room = std::max(m_room[2 * i], m_room[2 * i + 1]);
        if (m_room[i] == room)
            break;
        m_room[i] = room;
    }
}

std::size_t StringArena::FirstWithRoom(std::size_t from, std::size_t n) const noexcept {
    if (from >= m_blocks.size())
        return m_blocks.size();
    std::size_t i = m_leaves + from;
    if (m_room[i] < n) {
        // Up while the entry is a right child, then over to the next subtree on the right, until
        // one holds a block with room.
        for (;;) {
            while (i % 2 == 1) {
                i /= 2;
                if (i <= 1)
                    return m_blocks.size();
            }
            ++i;
            if (m_room[i] >= n)
                break;
        }
        // Down to the leftmost block with room.
        while (i < m_leaves)
            i = m_room[2 * i] >= n ? 2 * i : 2 * i + 1;
    }
    return std::min(i - m_leaves, m_blocks.size());
}
