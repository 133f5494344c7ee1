/*
 * Tests where ObjectTextBuffer keeps its text, how its blocks grow and what is left after a growth
 * that fails. The buffers get Heap::Reallocate as their reallocator, and its log of byte counts
 * shows the capacities that were chosen. The log and the failure switch are static and shared by
 * all tests, so SetUp resets them before each one.
 */
#include "ObjectTextBuffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr int kStep = 40960;

// A reallocator that records each request and fails while told to.
struct Heap {
    static bool failing;
    static std::vector<std::size_t> requests;

    static void* Reallocate(void* block, std::size_t bytes) {
        requests.push_back(bytes);
        // A refusal leaves the old block alone, as a failing realloc does, so the buffer still
        // owns it. The request is logged either way.
        return failing ? nullptr : std::realloc(block, bytes);
    }
};
bool Heap::failing = false;
std::vector<std::size_t> Heap::requests;

class ObjectTextBufferTest : public ::testing::Test {
protected:
    void SetUp() override {
        Heap::failing = false;
        Heap::requests.clear();
    }

    // Text is inline when its address lies within the bytes of the buffer object itself.
    bool IsInline(const ObjectTextBuffer& b, const wchar_t* text) {
        const char* p = reinterpret_cast<const char*>(text);
        const char* object = reinterpret_cast<const char*>(&b);
        return p >= object && p < object + sizeof(b);
    }

    void AppendChars(std::size_t n, wchar_t c) {
        const std::wstring text(n, c);
        buffer.Append(text.data(), static_cast<std::uint32_t>(n));
    }

    std::wstring Text() { return buffer.Terminate(); }

    // Capacity leaves out the terminator: 40960 characters ask for 40961 * sizeof(wchar_t) bytes,
    // which is 81922 with two-byte characters.
    static constexpr std::size_t BytesFor(std::size_t capacity) { return (capacity + 1) * sizeof(wchar_t); }

    ObjectTextBuffer buffer{kStep, &Heap::Reallocate};
};

TEST_F(ObjectTextBufferTest, EmptyBufferGivesEmptyText) {
    EXPECT_EQ(L"", Text());
    buffer.AppendString(nullptr);
    buffer.AppendString(L"");
    EXPECT_EQ(0, buffer.GetLength());
    EXPECT_EQ(L"", Text());
}

TEST_F(ObjectTextBufferTest, ShortTextStaysInlineAndLongTextMovesToGrowingHeapBlocks) {
    AppendChars(255, L'a');
    EXPECT_TRUE(IsInline(buffer, buffer.Terminate()));
    EXPECT_EQ(std::wstring(255, L'a'), Text());  // the terminator fits behind a full inline area
    EXPECT_TRUE(Heap::requests.empty());

    buffer.AppendString(L"b");
    EXPECT_FALSE(IsInline(buffer, buffer.Terminate()));
    EXPECT_EQ(std::wstring(255, L'a') + L"b", Text());
    EXPECT_EQ(256, buffer.GetLength());

    // Filling each block to its capacity needs no growth; one character more grows by the step,
    // which then doubles.
    AppendChars(40960 - 256, L'c');
    // The 40961st character needs the second block of 81920; filling that one exactly is free, and
    // the next character asks for 163840.
    AppendChars(1, L'd');
    AppendChars(81920 - 40961, L'e');
    AppendChars(1, L'f');
    EXPECT_EQ((std::vector<std::size_t>{BytesFor(40960), BytesFor(81920), BytesFor(163840)}),
              Heap::requests);
    const std::wstring text = Text();
    ASSERT_EQ(81921u, text.size());
    EXPECT_EQ(std::wstring(255, L'a') + L"b", text.substr(0, 256));
    // The first block held indexes 0 to 40959, so this is the first character written after the
    // second growth, and index 81920 the first after the third.
    EXPECT_EQ(L'd', text[40960]);
    EXPECT_EQ(L'f', text[81920]);
}

TEST_F(ObjectTextBufferTest, FirstGrowthCountsTheInlineCapacityInTheRequest) {
    struct Case {
        std::uint32_t request;
        std::size_t capacity;
    };
    // 40704 is 40960 - 256, so 256 characters count against the first block although the buffer is
    // still empty. One more, 40705, no longer fits and takes two steps.
    for (const Case& c : {Case{1, 40960}, Case{40704, 40960}, Case{40705, 81920}}) {
        SCOPED_TRACE(c.request);
        ObjectTextBuffer b(kStep, &Heap::Reallocate);
        Heap::requests.clear();
        b.Grow(c.request);
        EXPECT_EQ(std::vector<std::size_t>{BytesFor(c.capacity)}, Heap::requests);
    }
}

TEST_F(ObjectTextBufferTest, AppendLongWritesSignedDecimal) {
    const struct {
        long value;
        const wchar_t* text;
    } cases[] = {
        {0, L"0"}, {7, L"7"}, {-1, L"-1"}, {1234567890, L"1234567890"},
        {LONG_MAX, L"2147483647"}, {LONG_MIN, L"-2147483648"},
    };
    // The prefix shows that the digits are added behind existing text. LONG_MIN matters because
    // its positive value does not fit in a long.
    for (const auto& c : cases) {
        ObjectTextBuffer b(kStep);
        b.AppendString(L"n=");
        b.AppendLong(c.value);
        EXPECT_EQ(std::wstring(L"n=") + c.text, b.Terminate());
    }
}

TEST_F(ObjectTextBufferTest, AppendThatWouldWrapTheLengthAppendsNothing) {
    buffer.AppendString(L"ab");
    // 2 + 4294967295 wraps to 1 in 32 bits, which would look like a length that fits. The source
    // holds a single character, so nothing may be copied from it.
    buffer.Append(L"x", UINT32_MAX);
    EXPECT_EQ(L"ab", Text());
    EXPECT_TRUE(Heap::requests.empty());
}

// A growth that fails, in either storage, leaves the text and its storage usable.
TEST_F(ObjectTextBufferTest, FailedGrowthKeepsTheText) {
    struct Case {
        const char* state;
        std::size_t held;
        bool failing;
        std::uint32_t request;
    };
    // The first two cases fail because the heap refuses. In the last two it is not told to: 3 +
    // 4294967285 still fits in 32 bits as a length, so this is not the silent wrap case above but
    // a bad_alloc.
    const Case cases[] = {
        {"inline, no memory", 3, true, 1000},
        {"heap, no memory", 300, true, 50000},
        {"inline, capacity beyond 32 bits", 3, false, UINT32_MAX - 10},
        {"heap, capacity beyond 32 bits", 300, false, 0x7FFFFFF0u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        ObjectTextBuffer b(kStep, &Heap::Reallocate);
        const std::wstring held(c.held, L'h');
        b.Append(held.data(), static_cast<std::uint32_t>(held.size()));

        Heap::failing = c.failing;
        EXPECT_THROW(b.Grow(c.request), std::bad_alloc);
        const std::wstring more(1000, L'm');
        // The source has 1000 characters while the request can be far larger, so the throw must
        // come before any copying.
        EXPECT_THROW(b.Append(more.data(), c.request), std::bad_alloc);
        Heap::failing = false;

        EXPECT_EQ(held, b.Terminate());
        // Appending again proves that the storage still works: 3 + 1000 characters need a first
        // heap block, while 300 + 1000 fit in the block already held.
        b.Append(more.data(), static_cast<std::uint32_t>(more.size()));
        EXPECT_EQ(held + more, b.Terminate());
    }
}

}  // namespace
