// The snapshot enumerator.
#include <gtest/gtest.h>

#include "TestModule.h"
#include "atl/CComEnumVariant.h"
#include "atl/CComVariant.h"

#include <vector>

namespace {

// Create copies the items, so callers may pass a temporary vector, as the braced lists below do.
CComPtr<IEnumVARIANT> Enumerate(const std::vector<CComVariant>& items)
{
    CComPtr<IEnumVARIANT> enumerator;
    EXPECT_EQ(CComEnumVariant::Create(items.data(), static_cast<ULONG>(items.size()), &enumerator), S_OK);
    return enumerator;
}

// The values the next call of Next(celt) yields, with its HRESULT.
std::vector<long> Next(IEnumVARIANT* enumerator, ULONG celt, HRESULT* hr)
{
    std::vector<VARIANT> slots(celt);
    ULONG fetched = 99;
    *hr = enumerator->Next(celt, slots.data(), &fetched);
    std::vector<long> values;
    for (ULONG i = 0; i < fetched; ++i) {
        // Reads lVal without looking at vt, so this helper suits enumerators over long items only.
        values.push_back(slots[i].lVal);
        // Each fetched slot belongs to the caller and has to be cleared here.
        VariantClear(&slots[i]);
    }
    return values;
}

TEST(SnapshotEnumerator, NextSkipResetOverACopyOfTheItems)
{
    std::vector<CComVariant> items{10L, 20L, 30L};
    CComPtr<IEnumVARIANT> enumerator = Enumerate(items);
    items[0] = CComVariant(99L);  // the snapshot does not see it

    HRESULT hr;
    EXPECT_EQ(Next(enumerator, 2, &hr), (std::vector<long>{10, 20}));
    EXPECT_EQ(hr, S_OK);
    // Five are asked for and one is left: the call delivers that one and reports the shortfall
    // with S_FALSE.
    EXPECT_EQ(Next(enumerator, 5, &hr), (std::vector<long>{30}));
    EXPECT_EQ(hr, S_FALSE);
    EXPECT_EQ(Next(enumerator, 1, &hr), (std::vector<long>{}));
    EXPECT_EQ(hr, S_FALSE);

    EXPECT_EQ(enumerator->Reset(), S_OK);
    EXPECT_EQ(enumerator->Skip(2), S_OK);
    EXPECT_EQ(Next(enumerator, 1, &hr), (std::vector<long>{30}));
    enumerator->Reset();
    // Four is one more than the three items, so Skip answers S_FALSE and leaves the position at
    // the end, where the next fetch finds nothing.
    EXPECT_EQ(enumerator->Skip(4), S_FALSE);
    EXPECT_EQ(Next(enumerator, 1, &hr), (std::vector<long>{}));
}

TEST(SnapshotEnumerator, EmptySnapshotAnswersFalseWithNothingFetched)
{
    CComPtr<IEnumVARIANT> enumerator;
    ASSERT_EQ(CComEnumVariant::Create(nullptr, 0, &enumerator), S_OK);
    VARIANT item;
    // Preset to a count that cannot be right, so the zero below must come from Next.
    ULONG fetched = 99;
    EXPECT_EQ(enumerator->Next(1, &item, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);
    // The count pointer may be null when one item is asked for; ArgumentChecks shows that asking
    // for two without it gives E_POINTER.
    EXPECT_EQ(enumerator->Next(1, &item, nullptr), S_FALSE);
}

TEST(SnapshotEnumerator, ArgumentChecks)
{
    CComPtr<IEnumVARIANT> enumerator = Enumerate({1L, 2L});
    VARIANT items[2];
    ULONG fetched = 99;
    EXPECT_EQ(enumerator->Next(0, items, &fetched), E_INVALIDARG);
    EXPECT_EQ(fetched, 0u);
    EXPECT_EQ(enumerator->Next(1, nullptr, &fetched), E_POINTER);
    EXPECT_EQ(enumerator->Next(2, items, nullptr), E_POINTER);
    EXPECT_EQ(enumerator->Skip(0), E_INVALIDARG);
    EXPECT_EQ(enumerator->Clone(nullptr), E_POINTER);
    // None of these moved the position.
    HRESULT hr;
    EXPECT_EQ(Next(enumerator, 2, &hr), (std::vector<long>{1, 2}));
}

TEST(SnapshotEnumerator, CloneStartsAtTheSamePositionAndOutlivesItsSource)
{
    CComPtr<IEnumVARIANT> enumerator = Enumerate({1L, 2L, 3L});
    // The source stands at the second item when it is cloned. Its own Next then moves it on alone,
    // so the clone still yields 2 and 3.
    enumerator->Skip(1);
    CComPtr<IEnumVARIANT> clone;
    ASSERT_EQ(enumerator->Clone(&clone), S_OK);
    HRESULT hr;
    EXPECT_EQ(Next(enumerator, 1, &hr), (std::vector<long>{2}));
    // Dropping the source before the clone is read shows that the clone keeps the items alive by
    // itself.
    enumerator.Release();
    EXPECT_EQ(Next(clone, 3, &hr), (std::vector<long>{2, 3}));
}

TEST(SnapshotEnumerator, ItemsHandedOutAreTheCallersCopies)
{
    CComObject<CSquare>* square = nullptr;
    ASSERT_EQ(CComObject<CSquare>::CreateInstance(&square), S_OK);
    CComPtr<IUnknown> held(square->GetUnknown());
    {
        // The temporary list and vector are gone once this statement ends, and their references
        // with them, so two remain.
        CComPtr<IEnumVARIANT> enumerator = Enumerate({CComVariant(held.p)});
        EXPECT_EQ(square->m_dwRef, 2);  // the holder's and the snapshot's
        VARIANT item;
        ASSERT_EQ(enumerator->Next(1, &item, nullptr), S_OK);
        EXPECT_EQ(item.vt, VT_UNKNOWN);
        EXPECT_EQ(item.punkVal, held.p);
        // Next copied the VARIANT, which added a third reference that VariantClear gives back.
        EXPECT_EQ(square->m_dwRef, 3);
        VariantClear(&item);
    }
    // The enumerator released its snapshot at the end of the block; only held is left.
    EXPECT_EQ(square->m_dwRef, 1);
}

}  // namespace
