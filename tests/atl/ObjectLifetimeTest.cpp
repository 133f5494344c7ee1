// Reference counts, the module lock, FinalConstruct and aggregation.
#include <gtest/gtest.h>

#include "TestModule.h"

namespace {

TEST(StandaloneObject, CreatedWithCountZeroAndLocksTheModuleWhileItLives)
{
    LONG locks = ModuleLocks();
    int destroyed = CSquare::destroyed;
    CComObject<CSquare>* square = nullptr;
    // FinalConstruct takes and drops a reference to the object while it is being created. That
    // drop must not delete it, and the caller still has to receive it with a count of zero.
    ASSERT_EQ(CComObject<CSquare>::CreateInstance(&square), S_OK);
    EXPECT_EQ(square->m_dwRef, 0);  // FinalConstruct's own reference is gone again
    EXPECT_EQ(ModuleLocks(), locks + 1);

    EXPECT_EQ(square->AddRef(), 1u);
    ITestColour* colour = nullptr;
    // The query raises the shared count to 2 whichever interface is asked for, so releasing colour
    // leaves 1.
    ASSERT_EQ(square->QueryInterface(__uuidof(ITestColour), reinterpret_cast<void**>(&colour)), S_OK);
    EXPECT_EQ(colour->Release(), 1u);
    EXPECT_EQ(CSquare::destroyed, destroyed);
    EXPECT_EQ(square->Release(), 0u);
    EXPECT_EQ(CSquare::destroyed, destroyed + 1);
    EXPECT_EQ(ModuleLocks(), locks);
}

TEST(StandaloneObject, FailingFinalConstructDestroysTheObject)
{
    LONG locks = ModuleLocks();
    int destroyed = CSquare::destroyed;
    CSquare::finalConstructResult = E_ACCESSDENIED;
    // A non-null start value makes the null checked below something CreateInstance wrote.
    CComObject<CSquare>* square = reinterpret_cast<CComObject<CSquare>*>(1);
    EXPECT_EQ(CComObject<CSquare>::CreateInstance(&square), E_ACCESSDENIED);
    EXPECT_EQ(square, nullptr);

    IUnknown* unknown = reinterpret_cast<IUnknown*>(1);
    // The same failure through the class's creator, which constructs a second object and destroys
    // it too.
    EXPECT_EQ(CSquare::_CreatorClass::CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&unknown)),
              E_ACCESSDENIED);
    EXPECT_EQ(unknown, nullptr);
    // The result is static, so leaving it at the failure would make every later CSquare creation
    // fail.
    CSquare::finalConstructResult = S_OK;

    // One destruction for each of the two creation paths.
    EXPECT_EQ(CSquare::destroyed, destroyed + 2);
    EXPECT_EQ(ModuleLocks(), locks);
}

TEST(StandaloneObject, CreatorAnswersTheInterfaceAskedFor)
{
    ITestColour* colour = nullptr;
    ASSERT_EQ(CSquare::_CreatorClass::CreateInstance(nullptr, __uuidof(ITestColour), reinterpret_cast<void**>(&colour)),
              S_OK);
    long value = 0;
    colour->Colour(&value);
    EXPECT_EQ(value, 0xFF0000);
    // The creator's answer carries the only reference, so this Release destroys the object.
    EXPECT_EQ(colour->Release(), 0u);

    int destroyed = CSquare::destroyed;
    IDispatch* none = nullptr;
    // The object is fully constructed before the query for IDispatch fails, so it has to be
    // destroyed again.
    EXPECT_EQ(CSquare::_CreatorClass::CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&none)),
              E_NOINTERFACE);
    EXPECT_EQ(CSquare::destroyed, destroyed + 1);
}

TEST(AggregatedObject, InterfacesDelegateToTheOuterObject)
{
    LONG locks = ModuleLocks();
    int destroyed = CSquare::destroyed;
    TestOuter outer;
    // COM requires an aggregated creation to ask for IUnknown, since that is how the outer object
    // gets the inner object's own, non-delegating unknown.
    ASSERT_EQ(CSquare::_CreatorClass::CreateInstance(&outer, IID_IUnknown, reinterpret_cast<void**>(&outer.inner)),
              S_OK);
    EXPECT_EQ(ModuleLocks(), locks + 1);
    EXPECT_EQ(outer.references, 1u);  // creation keeps no reference on the outer object

    // The inner unknown is non-delegating: IUnknown is itself, and its count is its own.
    void* innerIdentity = nullptr;
    ASSERT_EQ(outer.inner->QueryInterface(IID_IUnknown, &innerIdentity), S_OK);
    EXPECT_EQ(innerIdentity, outer.inner);
    // The query had raised the inner count to 2; the outer count took no part in it.
    EXPECT_EQ(outer.inner->Release(), 1u);

    // The class's interfaces count on the outer object and answer IUnknown with it.
    ITestSquare* square = nullptr;
    ASSERT_EQ(outer.inner->QueryInterface(__uuidof(ITestSquare), reinterpret_cast<void**>(&square)), S_OK);
    EXPECT_EQ(outer.references, 2u);
    void* identity = nullptr;
    ASSERT_EQ(square->QueryInterface(IID_IUnknown, &identity), S_OK);
    EXPECT_EQ(identity, static_cast<IUnknown*>(&outer));
    EXPECT_EQ(outer.references, 3u);
    ITestColour* colour = nullptr;  // reached through the outer object's QueryInterface
    // The call goes from square to the outer object, which forwards the unknown id to inner, which
    // finds the interface and counts on the outer object: 4 references, and 3 again after the
    // release.
    ASSERT_EQ(square->QueryInterface(__uuidof(ITestColour), reinterpret_cast<void**>(&colour)), S_OK);
    colour->Release();
    // Gives back the reference that identity took; square's release then brings the outer count
    // from 2 to 1.
    outer.Release();
    square->Release();
    EXPECT_EQ(outer.references, 1u);
    EXPECT_EQ(CSquare::destroyed, destroyed);

    // Only the inner unknown's own count keeps the aggregated object alive, so this release
    // destroys it.
    EXPECT_EQ(outer.inner->Release(), 0u);
    EXPECT_EQ(CSquare::destroyed, destroyed + 1);
    EXPECT_EQ(ModuleLocks(), locks);
}

TEST(AggregatedObject, NotAggregatableClassRefusesAnOuterUnknown)
{
    TestOuter outer;
    IUnknown* inner = reinterpret_cast<IUnknown*>(1);
    // The refusal must also null the out pointer. The same class without an outer object is
    // created normally below.
    EXPECT_EQ(CLoner::_CreatorClass::CreateInstance(&outer, IID_IUnknown, reinterpret_cast<void**>(&inner)),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(inner, nullptr);
    ASSERT_EQ(CLoner::_CreatorClass::CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&inner)), S_OK);
    EXPECT_EQ(inner->Release(), 0u);
}

}  // namespace
