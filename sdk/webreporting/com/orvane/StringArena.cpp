#include "StringArena.h"

namespace {

// Room for this many blocks is reserved up front; a page rarely needs more.
constexpr std::size_t kReservedBlocks = 10;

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
    for (Block& block : m_blocks) {
        if (unsigned char* p = Carve(block, n, alignment))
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
    const std::size_t padding =
        (alignment - reinterpret_cast<std::uintptr_t>(block.cursor) % alignment) % alignment;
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
    m_blocks.push_back(Block{std::move(memory), cursor, static_cast<std::uint32_t>(size)});
    return &m_blocks.back();
}
