#include "StringArena.h"
#include "StringArenaRef.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

unsigned char* Bytes(void* p) {
    return static_cast<unsigned char*>(p);
}

bool IsAligned(const void* p, std::size_t alignment) {
    return reinterpret_cast<std::uintptr_t>(p) % alignment == 0;
}

// The shape of the records the import keeps in the arena: pointers and 32-bit values after a byte.
struct Record {
    Record* next;
    unsigned char flag;
    std::uint32_t value;
    const wchar_t* text;
};

class StringArenaTest : public ::testing::Test {
protected:
    StringArenaRef arena = StringArenaRef::Create();
};

TEST_F(StringArenaTest, SmallRequestsFillTenKilobyteBlocksExactly) {
    unsigned char* first = Bytes(arena->Allocate(10));
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(1u, arena->GetBlockCount());

    EXPECT_EQ(first + 10, arena->Allocate(10230));  // the rest of the block, to the last byte
    EXPECT_EQ(1u, arena->GetBlockCount());

    unsigned char* next = Bytes(arena->Allocate(1));
    ASSERT_NE(nullptr, next);
    EXPECT_EQ(2u, arena->GetBlockCount());
    std::memset(first, 0xAB, 10240);  // the whole first block is ours to write
    *next = 1;
}

TEST_F(StringArenaTest, LargeRequestGetsBlockOfFourTimesItsSize) {
    unsigned char* large = Bytes(arena->Allocate(10240));
    ASSERT_NE(nullptr, large);
    EXPECT_EQ(large + 10240, arena->Allocate(30720));
    EXPECT_EQ(1u, arena->GetBlockCount());
    std::memset(large, 0xCD, 40960);

    arena->Allocate(1);
    EXPECT_EQ(2u, arena->GetBlockCount());
}

TEST_F(StringArenaTest, FirstFitRestartsAtTheFirstBlock) {
    unsigned char* small = Bytes(arena->Allocate(10000));  // 240 bytes left in block 1
    unsigned char* large = Bytes(arena->Allocate(20000));  // block 2 of 80000 bytes

    // Too big for what block 1 has left: served from the large block, no new block.
    EXPECT_EQ(large + 20000, arena->Allocate(500));
    // Small enough again: the gap at the end of block 1 is used first.
    EXPECT_EQ(small + 10000, arena->Allocate(200));
    EXPECT_EQ(large + 20500, arena->Allocate(41));
    EXPECT_EQ(2u, arena->GetBlockCount());
}

// Many blocks with gaps of every size: each request lands where a walk over all blocks in
// creation order would put it (a model of the blocks' cursors and room decides). The strings alone,
// then with records among them, whose padding can keep a block with room for the bare request from
// serving it.
TEST_F(StringArenaTest, FirstFitOverManyBlocksTakesTheEarliestBlockWithRoom) {
    struct ModelBlock {
        unsigned char* cursor;
        std::size_t remaining;
    };
    struct Request {
        std::size_t n;
        std::size_t alignment;
    };
    struct Mix {
        const char* name;
        Request (*next)(std::uint32_t (*random)(std::uint32_t));
    };
    static std::uint32_t seed;
    auto random = [](std::uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % below;
    };
    auto strings = [](std::uint32_t (*random)(std::uint32_t)) {
        const std::uint32_t kind = random(100);
        const std::size_t n = kind < 90 ? random(64) : kind < 99 ? 1000 + random(8000) : 10240 + random(20000);
        return Request{n, 1};
    };
    const Mix mixes[] = {
        {"strings", strings},
        {"strings and records aligned to 2, 4 and 8",
         [](std::uint32_t (*random)(std::uint32_t)) {
             if (random(3) != 0)
                 return Request{1 + random(60), std::size_t{2} << random(3)};
             return Request{random(64), 1};
         }},
    };
    for (const Mix& mix : mixes) {
        SCOPED_TRACE(mix.name);
        StringArenaRef arena = StringArenaRef::Create();
        std::vector<ModelBlock> model;
        seed = 12345;
        for (int request = 0; request < 20000; ++request) {
            // Every 50th request is large, so that blocks keep being made.
            const Request r = request % 50 == 49 ? strings(random) : mix.next(random);
            auto padding = [&r](const unsigned char* cursor) {
                return (r.alignment - reinterpret_cast<std::uintptr_t>(cursor) % r.alignment) % r.alignment;
            };
            std::size_t expected = model.size();
            for (std::size_t i = 0; i < model.size() && expected == model.size(); ++i)
                if (model[i].remaining >= padding(model[i].cursor) + r.n)
                    expected = i;
            unsigned char* p = Bytes(r.alignment == 1 ? arena->Allocate(r.n) : arena->AllocateAligned(r.n, r.alignment));
            ASSERT_NE(nullptr, p);
            ASSERT_TRUE(IsAligned(p, r.alignment));
            if (expected == model.size()) {
                // A new block, its memory aligned as malloc aligns it (to 8): no padding.
                const std::size_t sized = r.n + r.alignment - 1;
                model.push_back({p, sized < StringArena::kBlockSize ? StringArena::kBlockSize : 4 * sized});
            } else {
                ASSERT_EQ(model[expected].cursor + padding(model[expected].cursor), p)
                    << "request " << request << " of " << r.n << " bytes";
            }
            model[expected].remaining -= p + r.n - model[expected].cursor;
            model[expected].cursor = p + r.n;
            ASSERT_EQ(model.size(), arena->GetBlockCount());
        }
        EXPECT_GT(model.size(), 50u);
    }
}

TEST_F(StringArenaTest, ZeroBytesGiveTheCursorAndUseNothing) {
    void* empty = arena->Allocate(0);
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(1u, arena->GetBlockCount());
    EXPECT_EQ(empty, arena->Allocate(4));
}

TEST_F(StringArenaTest, RefusesRequestsWhoseBlockCannotBeHad) {
    arena->Allocate(16);
    struct Case {
        std::size_t bytes;
        const char* why;
    };
    const Case cases[] = {
        {0x40000000u, "four times the size wraps to 0"},
        {0x40000001u, "four times the size wraps to 4"},
        {0xFFFFFFFFu, "four times the size wraps to a small block"},
        {0x3FFFFFF0u, "a block of almost 4 GB: malloc fails"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(nullptr, arena->Allocate(c.bytes));
        EXPECT_EQ(nullptr, arena->AllocateAligned(c.bytes, 4));
        EXPECT_EQ(1u, arena->GetBlockCount());
    }
    EXPECT_EQ(nullptr, arena->AllocateRecords<Record>(SIZE_MAX / sizeof(Record) + 1));
    EXPECT_NE(nullptr, arena->Allocate(16));  // still serves what fits
}

TEST_F(StringArenaTest, RecordsAreAlignedAndStringsStayPacked) {
    unsigned char* text = Bytes(arena->Allocate(3));  // leaves the cursor on an odd address

    Record* record = arena->AllocateRecords<Record>();
    ASSERT_NE(nullptr, record);
    EXPECT_TRUE(IsAligned(record, alignof(Record)));
    EXPECT_LT(Bytes(record), text + 3 + alignof(Record));  // padded no more than needed
    *record = Record{nullptr, 1, 0x12345678u, L"x"};

    // A string right after the record starts at its end, unaligned.
    unsigned char* after = Bytes(arena->Allocate(1));
    EXPECT_EQ(Bytes(record + 1), after);

    std::uint32_t* path = arena->AllocateRecords<std::uint32_t>(3);
    ASSERT_NE(nullptr, path);
    EXPECT_TRUE(IsAligned(path, 4));
    path[0] = path[1] = path[2] = 7;

    EXPECT_TRUE(IsAligned(arena->AllocateAligned(8, 8), 8));
    EXPECT_EQ(nullptr, arena->AllocateAligned(8, 3));
    EXPECT_EQ(1u, arena->GetBlockCount());
    EXPECT_EQ(0x12345678u, record->value);
}

TEST_F(StringArenaTest, AlignedRecordThatCannotFitPaddedGoesToANewBlock) {
    unsigned char* text = Bytes(arena->Allocate(10237));  // 3 bytes left at an odd cursor
    ASSERT_NE(nullptr, text);
    std::uint32_t* value = arena->AllocateRecords<std::uint32_t>();
    ASSERT_NE(nullptr, value);
    EXPECT_TRUE(IsAligned(value, 4));
    EXPECT_EQ(2u, arena->GetBlockCount());
    *value = 1;
    // The 3 bytes are still there for a string.
    EXPECT_EQ(text + 10237, arena->Allocate(3));
}

// The import makes the arena, the page and the objects filled from it take references, and the
// import and the page may let go while a client still holds an object.
TEST(StringArenaLife, LivesWhileAnyHolderKeepsItAndEndsWithTheLast) {
    StringArena* arena = new StringArena();  // the creator's reference
    StringArenaRef page(arena);
    wchar_t* name = static_cast<wchar_t*>(arena->Allocate(sizeof(L"Group")));
    std::memcpy(name, L"Group", sizeof(L"Group"));

    StringArenaRef section = page;             // a child object copies the holder with the pointer
    StringArenaRef client(std::move(section));  // a move hands the reference over, adds none
    EXPECT_FALSE(section);

    EXPECT_EQ(2u, arena->Release());  // the import lets go
    page.Reset();                     // the page ends
    EXPECT_STREQ(L"Group", name);     // the client's object still reads its string
    EXPECT_NE(nullptr, client->Allocate(64));

    StringArenaRef other = StringArenaRef::Create();
    other = client;   // copy assignment gives up the other arena and shares this one
    client = client;  // self-assignment keeps the reference
    client = std::move(other);  // the moved-in reference replaces the one held: one holder left
    EXPECT_EQ(arena, client.Get());
    EXPECT_EQ(2u, arena->AddRef());
    EXPECT_EQ(1u, arena->Release());

    // The last holder's release is the arena's last: the count reaches 0 and the arena is freed.
    arena->AddRef();
    client.Reset();
    EXPECT_EQ(0u, arena->Release());
}

}  // namespace
