// The smart holders: who owns which reference.
#include <gtest/gtest.h>

#include "TestModule.h"
#include "atl/CComBSTR.h"
#include "atl/CComVariant.h"
#include "atl/CSafeArrayHolder.h"

#include <utility>

namespace {

// A live square with no reference held, and a way to read its count.
CComObject<CSquare>* NewSquare()
{
    CComObject<CSquare>* square = nullptr;
    EXPECT_EQ(CComObject<CSquare>::CreateInstance(&square), S_OK);
    return square;
}

TEST(CComPtrHolder, OwnsExactlyOneReference)
{
    CComObject<CSquare>* square = NewSquare();
    // The counter is static and runs on through all tests, so it is compared with its value at the
    // start.
    int destroyed = CSquare::destroyed;
    {
        CComPtr<ITestSquare> first(square);
        EXPECT_EQ(square->m_dwRef, 1);
        CComPtr<ITestSquare> copy(first);
        EXPECT_EQ(square->m_dwRef, 2);
        // Moving passes the reference on without AddRef or Release: the count stays at 2 and copy
        // is left null.
        CComPtr<ITestSquare> moved(std::move(copy));
        EXPECT_EQ(square->m_dwRef, 2);
        EXPECT_EQ(copy.p, nullptr);
        moved = nullptr;
        EXPECT_EQ(square->m_dwRef, 1);

        // Detach gives up the pointer without releasing it and Attach adopts it without adding, so
        // the count is 1 throughout.
        ITestSquare* detached = first.Detach();
        EXPECT_EQ(square->m_dwRef, 1);
        moved.Attach(detached);
        EXPECT_EQ(square->m_dwRef, 1);

        ITestSquare* out = nullptr;
        ASSERT_EQ(moved.CopyTo(&out), S_OK);
        EXPECT_EQ(square->m_dwRef, 2);
        // This is the third reference. Taking the address drops it to 2, and the raw assignment
        // then adopts the reference CopyTo added for out, so the count stays at 2.
        CComPtr<ITestSquare> receiver(square);
        *&receiver = out;  // operator& released the held reference; the callee's becomes the holder's
        EXPECT_EQ(square->m_dwRef, 2);
    }
    // At the end of the block moved and receiver released the last two references, which destroyed
    // the square once.
    EXPECT_EQ(CSquare::destroyed, destroyed + 1);
}

TEST(CComPtrHolder, QIPointerAsksForItsInterfaceAndIdentityCompares)
{
    CComObject<CSquare>* square = NewSquare();
    CComPtr<ITestSquare> held(square);
    CComQIPtr<ITestColour> colour(held);
    ASSERT_TRUE(colour);
    EXPECT_EQ(square->m_dwRef, 2);
    // A failed query leaves the holder null instead of raising an error.
    CComQIPtr<IDispatch> none(held);
    EXPECT_FALSE(none);
    // The two pointers differ in address, so equality has to be decided by the IUnknown each one
    // leads to. A null equals another null but no live object.
    EXPECT_TRUE(held.IsEqualObject(colour));
    EXPECT_FALSE(CComPtr<IUnknown>().IsEqualObject(colour));
    EXPECT_TRUE(CComPtr<IUnknown>().IsEqualObject(nullptr));
}

TEST(CComBSTRHolder, CopiesAreDeepAndOwnershipMovesVisibly)
{
    // The length is given because the text has a null in the middle: a, b, null, c, d make 5,
    // while counting up to the first null would give 2.
    CComBSTR text(L"ab\0cd", 5);
    EXPECT_EQ(text.Length(), 5u);
    CComBSTR copy(text);
    EXPECT_NE(copy.m_str, text.m_str);
    EXPECT_EQ(copy.Length(), 5u);
    // memcmp compares past the embedded null, where a string compare would stop after two
    // characters.
    EXPECT_EQ(memcmp(copy.m_str, text.m_str, 5 * sizeof(wchar_t)), 0);

    BSTR out = nullptr;
    ASSERT_EQ(text.CopyTo(&out), S_OK);
    EXPECT_NE(out, text.m_str);
    SysFreeString(out);

    BSTR detached = copy.Detach();
    EXPECT_EQ(copy.m_str, nullptr);
    SysFreeString(detached);

    CComBSTR empty;
    EXPECT_EQ(empty.Length(), 0u);
    // out still holds the pointer freed above, so the null checked next was written by CopyTo.
    ASSERT_EQ(empty.CopyTo(&out), S_OK);
    EXPECT_EQ(out, nullptr);
}

TEST(CComVariantHolder, CopyAddsAReferenceAndClearOrDetachHandsItOn)
{
    CComObject<CSquare>* square = NewSquare();
    CComPtr<IUnknown> held(square->GetUnknown());
    {
        CComVariant value(held.p);
        EXPECT_EQ(value.vt, VT_UNKNOWN);
        CComVariant copy(value);
        // Three references: held, value and copy.
        EXPECT_EQ(square->m_dwRef, 3);
        copy.Clear();
        EXPECT_EQ(square->m_dwRef, 2);

        VARIANT target;
        VariantInit(&target);
        // Detach moves the reference into target, so the count stays at 2 until target is cleared.
        ASSERT_EQ(value.Detach(&target), S_OK);
        EXPECT_EQ(value.vt, VT_EMPTY);
        EXPECT_EQ(square->m_dwRef, 2);
        VariantClear(&target);
        EXPECT_EQ(square->m_dwRef, 1);

        CComVariant text(L"text");
        CComVariant textCopy = text;
        EXPECT_NE(textCopy.bstrVal, text.bstrVal);
        EXPECT_STREQ(textCopy.bstrVal, L"text");
    }
    EXPECT_EQ(square->m_dwRef, 1);
}

TEST(CSafeArrayHolderTest, DestroysWhatItOwns)
{
    CSafeArrayHolder array(SafeArrayCreateVector(VT_BSTR, 0, 2));
    ASSERT_NE(static_cast<SAFEARRAY*>(array), nullptr);
    CSafeArrayHolder moved(std::move(array));
    // The moved-from holder must be null, or both destructors would destroy the same array.
    EXPECT_EQ(static_cast<SAFEARRAY*>(array), nullptr);
    SAFEARRAY* detached = moved.Detach();
    EXPECT_EQ(static_cast<SAFEARRAY*>(moved), nullptr);
    EXPECT_EQ(SafeArrayDestroy(detached), S_OK);
}

}  // namespace
