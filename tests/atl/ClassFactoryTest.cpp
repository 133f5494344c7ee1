// The cached class object: the cache's reference does not lock the module, each further one does.
#include <gtest/gtest.h>

#include "TestModule.h"

namespace {

// The creator function travels as the void* argument, where an ordinary creator would take an
// outer unknown. The returned pointer holds the one reference that stands for the cache.
CComPtr<IUnknown> NewCachedFactory(_ATL_CREATORFUNC* creator)
{
    CComPtr<IUnknown> cached;
    EXPECT_EQ(CSquare::_ClassFactoryCreatorClass::CreateInstance(reinterpret_cast<void*>(creator), IID_IUnknown,
                                                                 reinterpret_cast<void**>(&cached)),
              S_OK);
    return cached;
}

TEST(CachedClassFactory, LocksTheModuleExactlyWhileAClientHoldsIt)
{
    LONG locks = ModuleLocks();
    // Detach leaves the reference in a raw pointer, so that every Release in this test is explicit
    // and the lock count can be checked after each.
    IUnknown* cache = NewCachedFactory(CSquare::_CreatorClass::CreateInstance).Detach();  // the cache's reference
    EXPECT_EQ(ModuleLocks(), locks);

    IClassFactory* first = nullptr;
    ASSERT_EQ(cache->QueryInterface(IID_IClassFactory, reinterpret_cast<void**>(&first)), S_OK);
    EXPECT_EQ(ModuleLocks(), locks + 1);
    IClassFactory* second = nullptr;
    ASSERT_EQ(cache->QueryInterface(IID_IClassFactory, reinterpret_cast<void**>(&second)), S_OK);
    // A second client reference adds no lock. The count rises when the first client arrives and
    // falls when the last one leaves.
    EXPECT_EQ(ModuleLocks(), locks + 1);
    second->Release();
    EXPECT_EQ(ModuleLocks(), locks + 1);
    first->Release();
    EXPECT_EQ(ModuleLocks(), locks);

    cache->Release();
    EXPECT_EQ(ModuleLocks(), locks);
}

TEST(CachedClassFactory, LockServerLocksAndUnlocksTheModule)
{
    LONG locks = ModuleLocks();
    CComPtr<IUnknown> cache = NewCachedFactory(CSquare::_CreatorClass::CreateInstance);
    CComQIPtr<IClassFactory> factory(cache);
    ASSERT_TRUE(factory);
    factory->LockServer(TRUE);
    // One lock is for the client's factory pointer and one for LockServer.
    EXPECT_EQ(ModuleLocks(), locks + 2);
    factory->LockServer(FALSE);
    EXPECT_EQ(ModuleLocks(), locks + 1);
}

TEST(CachedClassFactory, CreateInstanceWithAnOuterUnknownOnlyForIUnknown)
{
    CComQIPtr<IClassFactory> factory(NewCachedFactory(CSquare::_CreatorClass::CreateInstance));
    ASSERT_TRUE(factory);
    TestOuter outer;
    // Starts as a non-null value so that the check below proves the refused call cleared it.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(factory->CreateInstance(&outer, __uuidof(ITestSquare), &object), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(factory->CreateInstance(nullptr, __uuidof(ITestSquare), nullptr), E_POINTER);

    // With an outer object only IID_IUnknown is accepted, since the outer needs the inner object's
    // own unknown to control its lifetime.
    ASSERT_EQ(factory->CreateInstance(&outer, IID_IUnknown, reinterpret_cast<void**>(&outer.inner)), S_OK);
    EXPECT_EQ(outer.inner->Release(), 0u);
    CComPtr<ITestSquare> square;
    ASSERT_EQ(factory->CreateInstance(nullptr, __uuidof(ITestSquare), reinterpret_cast<void**>(&square)), S_OK);
    long side = 0;
    square->Side(&side);
    EXPECT_EQ(side, 1);
}

}  // namespace
