// The interface table: what QueryInterface answers, in which order, and the table itself.
#include <gtest/gtest.h>

#include "TestModule.h"
#include "atl/ISupportErrorInfoImpl.h"

#include <vector>

namespace {

// CreateInstance hands back an object whose count is still zero, so the CComPtr built here takes
// the first reference and the object dies with its last holder.
template <class T>
CComPtr<IUnknown> NewObject()
{
    CComObject<T>* object = nullptr;
    EXPECT_EQ(CComObject<T>::CreateInstance(&object), S_OK);
    return CComPtr<IUnknown>(object->GetUnknown());
}

// The answer is good only for comparing addresses or for calls while another holder keeps the
// object alive, because the reference QueryInterface added is dropped before returning.
void* Query(IUnknown* object, REFIID iid)
{
    void* result = nullptr;
    if (SUCCEEDED(object->QueryInterface(iid, &result)))
        static_cast<IUnknown*>(result)->Release();
    return result;
}

TEST(InterfaceTable, IUnknownIsTheFirstEntryWhateverTheBaseOrder)
{
    // CColourFirst derives from ITestSquare first but lists ITestColour first.
    CComPtr<IUnknown> square = NewObject<CSquare>();
    CComPtr<IUnknown> colourFirst = NewObject<CColourFirst>();
    EXPECT_EQ(Query(square, IID_IUnknown), Query(square, __uuidof(ITestSquare)));
    EXPECT_EQ(Query(colourFirst, IID_IUnknown), Query(colourFirst, __uuidof(ITestColour)));
    // The two bases are separate subobjects with separate addresses, so this inequality shows that
    // the identity follows the table and not the base order.
    EXPECT_NE(Query(colourFirst, IID_IUnknown), Query(colourFirst, __uuidof(ITestSquare)));
    // Every interface leads back to the same identity.
    auto colour = static_cast<IUnknown*>(Query(square, __uuidof(ITestColour)));
    EXPECT_EQ(Query(colour, IID_IUnknown), square.p);
}

TEST(InterfaceTable, AnAliasAnswersWithTheInterfaceItNames)
{
    CComPtr<IUnknown> square = NewObject<CSquare>();
    void* shape = Query(square, __uuidof(ITestShape));
    ASSERT_NE(shape, nullptr);
    // ITestSquare derives singly from ITestShape, so one pointer serves both ids and the cast to
    // ITestShape below is valid.
    EXPECT_EQ(shape, Query(square, __uuidof(ITestSquare)));
    long sides = 0;
    static_cast<ITestShape*>(shape)->Sides(&sides);
    EXPECT_EQ(sides, 4);
}

TEST(InterfaceTable, UnknownInterfaceAndNullOutPointer)
{
    CComPtr<IUnknown> square = NewObject<CSquare>();
    // Preset to a non-null value, so the null checked below must have been written by the failing
    // call.
    void* result = reinterpret_cast<void*>(1);
    EXPECT_EQ(square->QueryInterface(IID_IDispatch, &result), E_NOINTERFACE);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(square->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
}

TEST(InterfaceTable, TheTableEnumeratesTheInterfaceIdsInOrder)
{
    std::vector<IID> ids;
    // An entry with a null piid ends the table.
    for (const _ATL_INTMAP_ENTRY* entry = CSquare::_GetEntries(); entry->piid; ++entry)
        ids.push_back(*entry->piid);
    // The alias has an entry of its own, between the two real interfaces.
    std::vector<IID> expected{__uuidof(ITestSquare), __uuidof(ITestShape), __uuidof(ITestColour)};
    EXPECT_EQ(ids, expected);
}

TEST(SupportErrorInfo, AnswersOkForTheListedInterfacesOnly)
{
    // The object lives on the stack, so its reference methods are fixed answers that never delete
    // it.
    struct Support : ISupportErrorInfoImpl<&__uuidof(ITestSquare), &__uuidof(ITestColour)> {
        STDMETHOD(QueryInterface)(REFIID, void**) override { return E_NOTIMPL; }
        STDMETHOD_(ULONG, AddRef)() override { return 1; }
        STDMETHOD_(ULONG, Release)() override { return 1; }
    } support;
    EXPECT_EQ(support.InterfaceSupportsErrorInfo(__uuidof(ITestSquare)), S_OK);
    EXPECT_EQ(support.InterfaceSupportsErrorInfo(__uuidof(ITestColour)), S_OK);
    EXPECT_EQ(support.InterfaceSupportsErrorInfo(__uuidof(ITestShape)), S_FALSE);
}

}  // namespace
