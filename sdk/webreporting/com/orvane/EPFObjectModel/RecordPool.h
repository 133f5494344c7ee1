// Memory for the records of one page request. Records are made one after another while the
// stream is read and all go together when the factory frees them before the next request, so
// the pool hands out memory by advancing a cursor inside large blocks and takes it back all at
// once: no heap call per record on the way in or out.
//
// The blocks are spans of the module's object pool: between requests they wait in the reserve
// that the pool keeps for the module's objects, so that a page's records and its objects share
// one bound on the memory kept, and a block one request's records left serves the next request's
// records or objects.
//
// A record made here is held by a RecordPtr, which runs the record's destructor and leaves its
// memory to the pool; a RecordList is a list of such records whose own storage comes from the pool
// too. The pool must outlive every RecordPtr and RecordList it served, and Reset may only be
// called once all of them are gone.
//
//     RecordPtr<CEPFSectionInstance> section = pool.Make<CEPFSectionInstance>(pool);
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "atl/ObjectMemory.h"

class RecordPool {
public:
    // Destroys a record of the pool without freeing its memory.
    struct Destroy {
        template <class T>
        void operator()(T* record) const noexcept
        {
            record->~T();
        }
    };
    template <class T>
    using Ptr = std::unique_ptr<T, Destroy>;

    // The storage of a standard container from the pool; what the container gives back stays in
    // the pool until Reset.
    template <class T>
    class Allocator {
    public:
        using value_type = T;
        explicit Allocator(RecordPool& pool) noexcept : m_pool(&pool) {}
        template <class U>
        Allocator(const Allocator<U>& other) noexcept : m_pool(other.m_pool)
        {
        }
        T* allocate(std::size_t n)
        {
            static_assert(alignof(T) <= kAlignment, "an item aligned further than the pool aligns");
            if (n > SIZE_MAX / sizeof(T))
                throw std::bad_alloc();
            return static_cast<T*>(m_pool->Allocate(n * sizeof(T)));
        }
        void deallocate(T*, std::size_t) noexcept {}
        friend bool operator==(const Allocator& a, const Allocator& b) noexcept { return a.m_pool == b.m_pool; }
        friend bool operator!=(const Allocator& a, const Allocator& b) noexcept { return a.m_pool != b.m_pool; }

    private:
        template <class U>
        friend class Allocator;
        RecordPool* m_pool;
    };

    RecordPool() = default;
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;
    ~RecordPool();

    // A new record built from the arguments; raises std::bad_alloc when memory runs out (as new
    // does) and whatever the record's constructor raises.
    template <class T, class... Args>
    Ptr<T> Make(Args&&... args)
    {
        static_assert(alignof(T) <= kAlignment, "a record aligned further than the pool aligns");
        return Ptr<T>(new (Allocate(sizeof(T))) T(std::forward<Args>(args)...));
    }

    // Takes back the memory of every record; every block goes back to the object pool (its
    // reserve keeps them for the next request while it has room).
    void Reset() noexcept;

    // Blocks held (for checks of the block rules).
    std::size_t GetBlockCount() const noexcept { return m_blocks.size(); }

    static constexpr std::size_t kBlockSize = object_memory::kSpanBytes;
    // What the blocks are aligned to at least, and what the records need (doubles, 64-bit values).
    static constexpr std::size_t kAlignment = 8;

private:
    struct Block {
        unsigned char* base;
        std::size_t size;
    };

    // n bytes at the pool's alignment; raises std::bad_alloc.
    void* Allocate(std::size_t n);

    std::vector<Block> m_blocks;        // the last one being filled
    unsigned char* m_cursor = nullptr;  // its next free byte
    std::size_t m_left = 0;             // bytes left in it
};

template <class T>
using RecordPtr = RecordPool::Ptr<T>;
template <class T>
using RecordList = std::vector<RecordPtr<T>, RecordPool::Allocator<RecordPtr<T>>>;
