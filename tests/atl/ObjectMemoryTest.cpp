// The module's pool of object memory: blocks apart and aligned, freed memory reused by the next
// objects, memory beyond the reserve given back (also of blocks freed on another thread), whole
// spans lent that share the reserve, a thread reusing the memory it freed itself, what a thread
// keeps given back when it ends, and threads sharing the pool.
#include <gtest/gtest.h>

#include "TestModule.h"
#include "atl/ObjectMemory.h"

#include <algorithm>
#include <atomic>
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

TEST(ObjectMemory, FreedMemoryIsReused)
{
    const Usage before = CurrentUsage();
    // Objects of the class library take their memory from the pool.
    CComObject<CSquare>* keeper = nullptr;
    ASSERT_EQ(CComObject<CSquare>::CreateInstance(&keeper), S_OK);
    keeper->AddRef();
    EXPECT_EQ(CurrentUsage().blocksInUse, before.blocksInUse + 1);

    // More than a few spans' worth, twice: the second round takes no new span.
    const std::size_t count = 16 * kSpanBytes / 200;
    std::vector<void*> blocks(count);
    for (void*& b : blocks)
        b = Allocate(200);
    const std::size_t spans = CurrentUsage().spans;
    EXPECT_GE(spans, before.spans + 16);
    for (void* b : blocks)
        Free(b, 200);
    for (void*& b : blocks)
        b = Allocate(193);  // the same class
    EXPECT_EQ(CurrentUsage().spans, spans);
    for (void* b : blocks)
        Free(b, 193);

    keeper->Release();
    EXPECT_EQ(CurrentUsage().blocksInUse, before.blocksInUse);
}

// Whether the memory of the block was given back to the system.
bool GivenBack(const void* block)
{
    MEMORY_BASIC_INFORMATION info{};
    return VirtualQuery(block, &info, sizeof info) == sizeof info && info.State == MEM_FREE;
}

// Three times the reserve in blocks of two sizes, freed on the thread that allocated them or on
// another, while one other block stays in use: once they are free, what is left beyond the spans
// in use before is the reserve and the spans that threads' kept blocks and the depots hold, and
// spans emptied late are back with the system.
void ExpectMemoryBeyondTheReserveGoesBack(bool freeOnAnotherThread)
{
    // A block that stays in use throughout, as a host keeps its factory.
    void* kept = Allocate(64);
    const Usage before = CurrentUsage();
    std::vector<Block> blocks;
    std::size_t spansTaken = 0;
    auto allocateAll = [&] {
        for (std::size_t bytes = 0; bytes < 3 * kReserveBytes;) {
            const std::size_t size = blocks.size() % 2 ? 2000 : 500;
            blocks.push_back({static_cast<unsigned char*>(Allocate(size)), size});
            bytes += size;
        }
        spansTaken = CurrentUsage().spans;
    };
    auto freeAll = [&] {
        for (const Block& b : blocks)
            Free(b.memory, b.size);
    };
    if (freeOnAnotherThread) {
        std::thread(allocateAll).join();
        std::thread(freeAll).join();
    } else {
        allocateAll();
        freeAll();
    }
    // Blocks the depots held before need no span of their own.
    EXPECT_GE(spansTaken, before.spans - before.reserveSpans + (3 * kReserveBytes - kDepotBytes) / kSpanBytes);
    const Usage after = CurrentUsage();
    EXPECT_EQ(after.blocksInUse, before.blocksInUse);
    EXPECT_LE(after.reserveSpans, kReserveBytes / kSpanBytes);
    EXPECT_LE(after.spans, before.spans + (kReserveBytes + kDepotBytes) / kSpanBytes + 4);
    // Blocks of both sizes from spans emptied after the reserve was full.
    EXPECT_TRUE(GivenBack(blocks[blocks.size() - 1000].memory));
    EXPECT_TRUE(GivenBack(blocks[blocks.size() - 1001].memory));
    Free(kept, 64);
}

TEST(ObjectMemory, MemoryBeyondTheReserveGoesBack)
{
    ExpectMemoryBeyondTheReserveGoesBack(false);
}

TEST(ObjectMemory, MemoryOfBlocksFreedOnAnotherThreadGoesBack)
{
    ExpectMemoryBeyondTheReserveGoesBack(true);
}

TEST(ObjectMemory, WholeSpansShareTheReserveWithObjects)
{
    // Spans lent whole, written through and given back, serve the objects after them without a
    // span more from the system; beyond the reserve they go back to the system.
    const Usage before = CurrentUsage();
    std::vector<unsigned char*> lent;
    for (std::size_t i = 0; i < 8; ++i) {
        lent.push_back(static_cast<unsigned char*>(AllocateSpan()));
        ASSERT_TRUE(lent.back());
        EXPECT_EQ(0u, reinterpret_cast<std::uintptr_t>(lent.back()) % kSpanBytes);
        std::memset(lent.back(), 0xA5, kSpanBytes);
    }
    EXPECT_EQ(before.lentSpans + 8, CurrentUsage().lentSpans);
    for (unsigned char* span : lent)
        FreeSpan(span);
    FreeSpan(nullptr);
    const Usage given = CurrentUsage();
    EXPECT_EQ(before.lentSpans, given.lentSpans);
    EXPECT_GE(given.reserveSpans, 8u);
    std::vector<void*> blocks(4 * kSpanBytes / 1024);
    for (void*& b : blocks)
        b = Allocate(1000);
    EXPECT_LE(CurrentUsage().spans, given.spans);
    for (void* b : blocks)
        Free(b, 1000);

    lent.clear();
    for (std::size_t bytes = 0; bytes < kReserveBytes + 4 * kSpanBytes; bytes += kSpanBytes)
        lent.push_back(static_cast<unsigned char*>(AllocateSpan()));
    for (unsigned char* span : lent)
        FreeSpan(span);
    EXPECT_LE(CurrentUsage().reserveSpans * kSpanBytes, kReserveBytes);
    EXPECT_TRUE(GivenBack(lent.back()));
}

// Two threads in turn: the first frees its blocks and spans, then the second frees its own, then
// each takes as many again: each gets back the memory it freed itself (still in its processor's
// cache), not the memory the other freed last.
TEST(ObjectMemory, AThreadReusesTheMemoryItFreedItself)
{
    // A class no other test here uses, a few hundred KB of it, and a few spans.
    constexpr std::size_t kSize = 272;
    constexpr std::size_t kBlocks = 256 * 1024 / kSize;
    constexpr std::size_t kSpans = 4;
    std::atomic<int> turn{0};
    auto waitFor = [&turn](int step) {
        while (turn.load() != step)
            std::this_thread::yield();
    };
    struct Outcome {
        std::size_t foreignBlocks = 0;
        std::size_t foreignSpans = 0;
    };
    Outcome outcomes[2];
    auto run = [&](int t) {
        std::vector<void*> blocks(kBlocks), spans(kSpans);
        waitFor(t);  // both allocate in turn, then free in turn, then allocate again in turn
        for (void*& b : blocks)
            b = Allocate(kSize);
        for (void*& s : spans)
            s = AllocateSpan();
        turn.fetch_add(1);
        waitFor(2 + t);
        for (void* b : blocks)
            Free(b, kSize);
        for (void* s : spans)
            FreeSpan(s);
        turn.fetch_add(1);
        waitFor(4 + t);
        std::sort(blocks.begin(), blocks.end());
        std::sort(spans.begin(), spans.end());
        std::vector<void*> again(kBlocks), spansAgain(kSpans);
        for (void*& b : again)
            b = Allocate(kSize);
        for (void*& s : spansAgain)
            s = AllocateSpan();
        for (void* b : again)
            outcomes[t].foreignBlocks += !std::binary_search(blocks.begin(), blocks.end(), b);
        for (void* s : spansAgain)
            outcomes[t].foreignSpans += !std::binary_search(spans.begin(), spans.end(), s);
        for (void* b : again)
            Free(b, kSize);
        for (void* s : spansAgain)
            FreeSpan(s);
        turn.fetch_add(1);
    };
    std::thread first(run, 0), second(run, 1);
    first.join();
    second.join();
    for (int t = 0; t < 2; ++t) {
        EXPECT_EQ(outcomes[t].foreignBlocks, 0u) << "thread " << t;
        EXPECT_EQ(outcomes[t].foreignSpans, 0u) << "thread " << t;
    }
}

TEST(ObjectMemory, AThreadGivesBackWhatItKeptWhenItEnds)
{
    const Usage before = CurrentUsage();
    std::size_t keptWhileRunning = 0;
    std::thread([&] {
        std::vector<void*> blocks;
        for (std::size_t size = 16; size <= kLargestPooled; size += kStep)
            for (int i = 0; i < 3; ++i)
                blocks.push_back(Allocate(size));
        std::size_t i = 0;
        for (std::size_t size = 16; size <= kLargestPooled; size += kStep)
            for (int n = 0; n < 3; ++n)
                Free(blocks[i++], size);
        keptWhileRunning = CurrentUsage().keptBlocks;
    }).join();
    EXPECT_GT(keptWhileRunning, before.keptBlocks);
    const Usage after = CurrentUsage();
    // The thread may have taken batches from the depots; it keeps nothing after its end.
    EXPECT_LE(after.keptBlocks, before.keptBlocks);
    EXPECT_EQ(after.blocksInUse, before.blocksInUse);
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
