// The module's pool of object memory: blocks apart and aligned, freed memory reused by the next
// objects, the chunks given back with the last block, and threads sharing the pool.
#include <gtest/gtest.h>

#include "TestModule.h"
#include "atl/ObjectMemory.h"

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using namespace object_memory;

struct Block {
    unsigned char* memory;
    std::size_t size;
};

void Fill(const Block& b, unsigned char value)
{
    std::memset(b.memory, value, b.size);
}

bool Holds(const Block& b, unsigned char value)
{
    for (std::size_t i = 0; i < b.size; ++i)
        if (b.memory[i] != value)
            return false;
    return true;
}

TEST(ObjectMemory, BlocksOfEverySizeAreAlignedAndApart)
{
    const Usage before = CurrentUsage();
    // Around the steps of the lists, the largest pooled size and past it.
    const std::size_t sizes[] = {1, kStep - 1, kStep, kStep + 1, 100, 1360, kLargestPooled, kLargestPooled + 1, 100000};
    std::vector<Block> blocks;
    for (int round = 0; round < 3; ++round)
        for (std::size_t size : sizes)
            blocks.push_back({static_cast<unsigned char*>(Allocate(size)), size});
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // Bigger blocks are aligned as the global operator new aligns them.
        const std::size_t alignment = blocks[i].size <= kLargestPooled ? kStep : 8;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[i].memory) % alignment, 0u) << "block of " << blocks[i].size;
        Fill(blocks[i], static_cast<unsigned char>(i + 1));
    }
    for (std::size_t i = 0; i < blocks.size(); ++i)
        EXPECT_TRUE(Holds(blocks[i], static_cast<unsigned char>(i + 1))) << "block of " << blocks[i].size;
    for (const Block& b : blocks)
        Free(b.memory, b.size);
    Free(nullptr, 100);
    EXPECT_EQ(CurrentUsage().blocksInUse, before.blocksInUse);
}

TEST(ObjectMemory, FreedMemoryIsReusedAndGivenBackWithTheLastBlock)
{
    ASSERT_EQ(CurrentUsage().blocksInUse, 0u) << "an earlier test left an object alive";
    // Objects of the class library take their memory from the pool.
    CComObject<CSquare>* keeper = nullptr;
    ASSERT_EQ(CComObject<CSquare>::CreateInstance(&keeper), S_OK);
    keeper->AddRef();
    EXPECT_EQ(CurrentUsage().blocksInUse, 1u);

    // More than one chunk's worth, twice: the second round takes no new chunk.
    const std::size_t count = 2 * kChunkBytes / 200;
    std::vector<void*> blocks(count);
    for (void*& b : blocks)
        b = Allocate(200);
    const std::size_t chunks = CurrentUsage().chunks;
    EXPECT_GE(chunks, 2u);
    for (void* b : blocks)
        Free(b, 200);
    for (void*& b : blocks)
        b = Allocate(193);  // the same list
    EXPECT_EQ(CurrentUsage().chunks, chunks);
    for (void* b : blocks)
        Free(b, 193);
    EXPECT_EQ(CurrentUsage().chunks, chunks) << "the keeper's block still holds the chunks";

    keeper->Release();
    EXPECT_EQ(CurrentUsage().blocksInUse, 0u);
    EXPECT_EQ(CurrentUsage().chunks, 0u);
}

TEST(ObjectMemory, ThreadsShareThePool)
{
    const Usage before = CurrentUsage();
    std::vector<std::thread> threads;
    std::vector<int> damaged(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &damaged] {
            std::vector<Block> mine;
            for (int i = 0; i < 20000; ++i) {
                const std::size_t size = 8 + (i * 37 + t * 11) % 300;
                mine.push_back({static_cast<unsigned char*>(Allocate(size)), size});
                Fill(mine.back(), static_cast<unsigned char>(t + 1));
                if (i % 3 == 0) {  // free some as we go, so that lists are taken from and given to
                    damaged[t] += !Holds(mine.front(), static_cast<unsigned char>(t + 1));
                    Free(mine.front().memory, mine.front().size);
                    mine.erase(mine.begin());
                }
            }
            for (const Block& b : mine) {
                damaged[t] += !Holds(b, static_cast<unsigned char>(t + 1));
                Free(b.memory, b.size);
            }
        });
    for (std::thread& t : threads)
        t.join();
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(damaged[t], 0) << "thread " << t;
    EXPECT_EQ(CurrentUsage().blocksInUse, before.blocksInUse);
}

}  // namespace
