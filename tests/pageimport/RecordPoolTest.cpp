// The pool that holds the records of a page request (white box): a record held by its RecordPtr
// is destroyed through its base like any owned record, the memory of one request is used again by
// the next through the object pool's reserve, a big request leaves no more than the reserve, and a
// record or list larger than a block still gets its room.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <vector>

#include "RecordPool.h"

namespace {

struct Counted {
    explicit Counted(int& live) : live(live) { ++live; }
    virtual ~Counted() { --live; }
    int& live;
};

struct Larger : Counted {
    using Counted::Counted;
    double value = 1.5;
    unsigned char padding[3 * RecordPool::kBlockSize] = {};
};

}  // namespace

// Whether the memory at the address was given back to the system.
bool GivenBack(const void* memory)
{
    MEMORY_BASIC_INFORMATION info{};
    return VirtualQuery(memory, &info, sizeof info) == sizeof info && info.State == MEM_FREE;
}

TEST(RecordPool, RecordsAreDestroyedThroughTheirBaseAndTheirMemoryServesTheNextRequest)
{
    RecordPool pool;
    int live = 0;
    std::size_t spans = 0;
    for (int request = 0; request < 3; ++request) {
        {
            std::vector<RecordPtr<Counted>> records;
            for (int i = 0; i < 10000; ++i)
                records.push_back(pool.Make<Counted>(live));
            records.push_back(pool.Make<Larger>(live));  // a block of its own
            RecordList<Counted> list{RecordList<Counted>::allocator_type(pool)};
            list.reserve(100);
            list.push_back(pool.Make<Counted>(live));
            EXPECT_EQ(10002, live);
            for (const auto& record : records)
                EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(record.get()) % RecordPool::kAlignment);
            EXPECT_EQ(1.5, static_cast<Larger&>(*records.back()).value);
            EXPECT_LT(2u, pool.GetBlockCount());
            // The blocks of a later request come from the reserve the earlier ones went to.
            const object_memory::Usage usage = object_memory::CurrentUsage();
            if (request == 0)
                spans = usage.spans + usage.lentSpans;
            EXPECT_EQ(spans, usage.spans + usage.lentSpans) << request;
        }
        EXPECT_EQ(0, live) << request;
        // As the factory does: once when the request ends, once more when the next one begins.
        pool.Reset();
        pool.Reset();
        EXPECT_EQ(0u, pool.GetBlockCount());
        EXPECT_EQ(0u, object_memory::CurrentUsage().lentSpans);
    }
}

TEST(RecordPool, ABigRequestLeavesNoMoreThanTheReserve)
{
    // A request of three times the reserve (a page of a million records): once it is reset, the
    // blocks kept in the reserve stay within its bound, and the last blocks went to the system.
    RecordPool pool;
    int live = 0;
    std::vector<const void*> last;
    for (std::size_t bytes = 0; bytes < 3 * object_memory::kReserveBytes; bytes += sizeof(Counted)) {
        RecordPtr<Counted> record = pool.Make<Counted>(live);
        if (bytes + 2 * RecordPool::kBlockSize >= 3 * object_memory::kReserveBytes && bytes % RecordPool::kBlockSize < sizeof(Counted))
            last.push_back(record.get());
    }
    EXPECT_LT(object_memory::kReserveBytes / RecordPool::kBlockSize, pool.GetBlockCount());
    pool.Reset();
    const object_memory::Usage usage = object_memory::CurrentUsage();
    EXPECT_EQ(0u, usage.lentSpans);
    EXPECT_LE(usage.reserveSpans * object_memory::kSpanBytes, object_memory::kReserveBytes);
    ASSERT_FALSE(last.empty());
    for (const void* record : last)
        EXPECT_TRUE(GivenBack(record));
}
