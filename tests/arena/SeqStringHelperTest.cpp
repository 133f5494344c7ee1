#include "SeqStringHelper.h"
#include "StringArena.h"
#include "StringArenaRef.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The record reader sees the sink only as an ISequentialStream.
class SeqStringHelperTest : public ::testing::Test {
protected:
    ISequentialStream* Stream() {
        ISequentialStream* stream = nullptr;
        EXPECT_EQ(S_OK, sink.QueryInterface(IID_ISequentialStream, reinterpret_cast<void**>(&stream)));
        return stream;
    }

    StringArenaRef arena = StringArenaRef::Create();
    LPWSTR slot = nullptr;
    SeqStringHelper sink{arena.Get(), &slot};
};

TEST_F(SeqStringHelperTest, WriteStoresAnArenaCopyOfTheStringInTheSlot) {
    wchar_t source[] = L"Country";
    ULONG written = 0;
    ASSERT_EQ(S_OK, Stream()->Write(source, sizeof(source), &written));
    EXPECT_EQ(sizeof(source), written);
    ASSERT_NE(nullptr, slot);
    EXPECT_NE(source, slot);
    source[0] = L'X';  // the copy does not follow the caller's buffer
    EXPECT_STREQ(L"Country", slot);
    // The copy is the arena's: the next allocation starts right after it.
    EXPECT_EQ(reinterpret_cast<unsigned char*>(slot) + sizeof(source), arena->Allocate(1));

    // A second write on the same sink makes a new copy and replaces the address; the first stays.
    LPWSTR first = slot;
    ASSERT_EQ(S_OK, Stream()->Write(L"Region", sizeof(L"Region"), nullptr));
    EXPECT_STREQ(L"Region", slot);
    EXPECT_STREQ(L"Country", first);
}

TEST_F(SeqStringHelperTest, ArenaCountsTheStringsStoredAndTheirBytesNotItsOtherAllocations) {
    arena->Allocate(100);  // a record of the import: not a string from the stream
    ASSERT_EQ(S_OK, Stream()->Write(L"Country", sizeof(L"Country"), nullptr));
    ASSERT_EQ(S_OK, Stream()->Write(L"Region", sizeof(L"Region"), nullptr));
    EXPECT_EQ(2u, arena->GetStreamStringCount());
    EXPECT_EQ(sizeof(L"Country") + sizeof(L"Region"), arena->GetStreamStringBytes());

    // A string the arena cannot hold is not counted.
    EXPECT_EQ(STG_E_MEDIUMFULL, Stream()->Write(L"x", 0x40000001u, nullptr));
    EXPECT_EQ(2u, arena->GetStreamStringCount());
}

TEST_F(SeqStringHelperTest, WriteOfNoBytesGivesAValidAddress) {
    ULONG written = 99;
    ASSERT_EQ(S_OK, Stream()->Write(nullptr, 0, &written));
    EXPECT_EQ(0u, written);
    EXPECT_NE(nullptr, slot);
}

TEST_F(SeqStringHelperTest, WriteTheArenaCannotHoldAnswersMediumFullWithNullSlot) {
    const wchar_t text[] = L"x";
    const ULONG sizes[] = {0x40000001u, 0x3FFFFFF0u};  // a refused block size; malloc failing
    for (ULONG size : sizes) {
        SCOPED_TRACE(size);
        slot = const_cast<LPWSTR>(L"before");
        ULONG written = 99;
        EXPECT_EQ(STG_E_MEDIUMFULL, Stream()->Write(text, size, &written));
        EXPECT_EQ(nullptr, slot);
        EXPECT_EQ(0u, written);
    }
}

TEST_F(SeqStringHelperTest, IsOnlyASinkAndCountsNothing) {
    char buffer[4];
    ULONG read = 99;
    EXPECT_EQ(E_NOTIMPL, Stream()->Read(buffer, sizeof(buffer), &read));
    EXPECT_EQ(0u, read);

    IUnknown* unknown = nullptr;
    ASSERT_EQ(S_OK, sink.QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)));
    EXPECT_EQ(static_cast<IUnknown*>(Stream()), unknown);
    IStream* stream = reinterpret_cast<IStream*>(1);
    EXPECT_EQ(E_NOINTERFACE, sink.QueryInterface(IID_IStream, reinterpret_cast<void**>(&stream)));
    EXPECT_EQ(nullptr, stream);
    EXPECT_EQ(E_POINTER, sink.QueryInterface(IID_IUnknown, nullptr));
    EXPECT_EQ(0u, unknown->AddRef());
    EXPECT_EQ(0u, unknown->Release());
}

}  // namespace
