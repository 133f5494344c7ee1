// The pool that holds the records of a page request (white box): a record held by its RecordPtr
// is destroyed through its base like any owned record, the memory of one request is used again by
// the next (as far as the next one needs it), and a record or list larger than a block still gets
// its room.
#include <gtest/gtest.h>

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

TEST(RecordPool, RecordsAreDestroyedThroughTheirBaseAndTheirMemoryServesTheNextRequest)
{
    RecordPool pool;
    int live = 0;
    std::size_t blocks = 0;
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
        }
        EXPECT_EQ(0, live) << request;
        if (request == 0)
            blocks = pool.GetBlockCount();
        EXPECT_LT(2u, blocks);
        EXPECT_EQ(blocks, pool.GetBlockCount()) << "a later request of the same size takes no new block";
        pool.Reset();
    }
    // A small request after them keeps only the room it used.
    pool.Make<Counted>(live).reset();
    pool.Reset();
    EXPECT_EQ(1u, pool.GetBlockCount());

    // A request larger than the pool keeps (a page of a million records) leaves only kKeptBytes.
    for (std::size_t bytes = 0; bytes < 3 * RecordPool::kKeptBytes; bytes += sizeof(Counted))
        pool.Make<Counted>(live).reset();
    EXPECT_LT(RecordPool::kKeptBytes / RecordPool::kBlockSize, pool.GetBlockCount());
    pool.Reset();
    EXPECT_EQ(RecordPool::kKeptBytes / RecordPool::kBlockSize, pool.GetBlockCount());
}
