// Block storage for the strings and small records read from one page stream or group-tree stream.
//
// Memory is handed out by advancing a cursor inside large blocks and is never freed bit by bit:
// all of it goes when the arena goes. Objects built from the stream keep raw pointers into the
// arena, so its life is counted: the import, the page or group tree and every object that keeps
// such pointers each hold one reference (through StringArenaRef), and the last Release frees it.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

class StringArena {
public:
    // A new arena without blocks; its creator holds the one reference.
    StringArena();

    StringArena(const StringArena&) = delete;
    StringArena& operator=(const StringArena&) = delete;

    ULONG AddRef() noexcept;
    // Frees the arena, with every block, on the last release.
    ULONG Release() noexcept;

    // n bytes, not initialised and aligned no further than the end of the previous allocation,
    // valid as long as the arena lives; null when memory runs out or when the block for a large
    // request cannot be sized. The first block with room serves the request, blocks tried in the
    // order they were made; otherwise a new block of kBlockSize bytes (4 x n for larger requests).
    // Growing the block list raises std::bad_alloc.
    void* Allocate(std::size_t n);

    // n bytes at an address that is a multiple of alignment (a power of two), for records kept in
    // the arena; the first block that can hold the padded request serves it. Null as Allocate,
    // and for an alignment that is not a power of two.
    void* AllocateAligned(std::size_t n, std::size_t alignment);

    // count uninitialised records of a plain type, at their natural alignment; null on overflow
    // of the byte count or when memory runs out.
    template <typename T>
    T* AllocateRecords(std::size_t count = 1) {
        if (count > SIZE_MAX / sizeof(T))
            return nullptr;
        return static_cast<T*>(AllocateAligned(count * sizeof(T), alignof(T)));
    }

    // Holds one reference to the object until the arena goes, for records in the arena that point
    // at the object without a reference of their own. False (no reference taken) when memory runs
    // out; a null object is kept as nothing.
    bool KeepAlive(IUnknown* object) noexcept;

    // n bytes for a string the record reader delivers from the stream (SeqStringHelper), as
    // Allocate; the strings and their bytes, terminators included, are counted, so that what an
    // import copies into the arena can be weighed against the stream's string data.
    void* AllocateStreamString(std::size_t n);
    std::size_t GetStreamStringCount() const noexcept { return m_streamStrings; }
    std::size_t GetStreamStringBytes() const noexcept { return m_streamStringBytes; }

    // True when p lies in one of the arena's blocks: a string the arena holds, which lives as long
    // as the arena. Reads only the block list, so threads may ask at once once the arena is filled.
    bool Contains(const void* p) const noexcept
    {
        const auto at = reinterpret_cast<std::uintptr_t>(p);
        auto after = std::upper_bound(m_spans.begin(), m_spans.end(), at,
                                      [](std::uintptr_t value, const Span& span) { return value < span.begin; });
        return after != m_spans.begin() && at < (after - 1)->end;
    }

    // Blocks made so far (for checks of the block rules).
    std::size_t GetBlockCount() const noexcept { return m_blocks.size(); }

    static constexpr std::size_t kBlockSize = 10240;

private:
    // Only the last Release destroys an arena.
    ~StringArena();

    struct FreeBlock {
        void operator()(unsigned char* p) const noexcept { std::free(p); }
    };

    struct Block {
        std::unique_ptr<unsigned char, FreeBlock> base;
        unsigned char* cursor;
        std::uint32_t remaining;
    };

    // The size of a new block for a request of n bytes, or 0 when it would not fit the 32-bit
    // block size.
    static std::size_t BlockSizeFor(std::size_t n) noexcept;
    // Serves n bytes at the alignment (a power of two) from the block, or answers null when it
    // has no room; the room index is the caller's.
    static unsigned char* Carve(Block& block, std::size_t n, std::size_t alignment) noexcept;
    // Appends a new block of the given size, the block that was last joining the room index; null
    // when its memory cannot be had.
    Block* AddBlock(std::size_t size);
    // The first block at or after index from whose remaining room in the index is at least n
    // (the last block's counts as 0); the block count when there is none.
    std::size_t FirstWithRoom(std::size_t from, std::size_t n) const noexcept;
    void SetRoom(std::size_t index, std::uint32_t remaining) noexcept;

    std::vector<Block> m_blocks;
    // The blocks' address ranges in address order, for Contains.
    struct Span {
        std::uintptr_t begin;
        std::uintptr_t end;
    };
    std::vector<Span> m_spans;
    // The first-fit walk without visiting every block: a tree of the remaining room of the blocks
    // before the last, the leaves (from index m_leaves on) the blocks in creation order, each
    // inner entry the largest room below it, so the root is the most any earlier block can serve.
    // The last block, which serves most requests, is kept out of it, so that carving from it
    // touches nothing else; its leaf and those beyond it hold 0.
    std::vector<std::uint32_t> m_room;
    std::size_t m_leaves = 0;
    std::vector<IUnknown*> m_keptAlive;
    std::size_t m_streamStrings = 0;
    std::size_t m_streamStringBytes = 0;
    volatile LONG m_refCount;
};
