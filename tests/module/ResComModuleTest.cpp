// The module object's first-lock and unload work, white-box.
#include <gtest/gtest.h>

#include "CResComModule.h"

#include <functional>

namespace {

// Observes the resource-DLL and usage slots of a module of its own.
class ProbeModule : public CResComModule {
public:
    void LoadResourceDll() override
    {
        ++loads;
        CResComModule::LoadResourceDll();
    }
    void FreeResourceDll() override
    {
        ++frees;
        if (duringFree)
            duringFree();
        CResComModule::FreeResourceDll();
    }
    void OnUsageStart() override
    {
        ++usageStarts;
        if (duringUsageStart)
            duringUsageStart();
    }
    void OnUsageEnd() override { ++usageEnds; }

    int loads = 0, frees = 0, usageStarts = 0, usageEnds = 0;
    std::function<void()> duringFree;
    std::function<void()> duringUsageStart;  // runs under the module lock
};

DWORD WINAPI LockOnce(void* module)
{
    return static_cast<DWORD>(static_cast<ProbeModule*>(module)->Lock());
}

TEST(ModuleObject, FirstLockLoadsAndTheFreeAtZeroMakesTheNextLockLoadAgain)
{
    ProbeModule module;
    EXPECT_EQ(module.GetLockCount(), 0);
    EXPECT_EQ(module.frees, 0);  // nothing loaded, nothing freed
    EXPECT_EQ(module.Lock(), 1);
    EXPECT_EQ(module.Lock(), 2);
    EXPECT_EQ(module.loads, 1);
    EXPECT_EQ(module.GetLockCount(), 2);
    module.Unlock();
    module.Unlock();
    EXPECT_EQ(module.frees, 0);  // only GetLockCount frees
    EXPECT_EQ(module.GetLockCount(), 0);
    EXPECT_EQ(module.frees, 1);
    EXPECT_EQ(module.GetLockCount(), 0);
    EXPECT_EQ(module.frees, 1);
    module.Lock();
    EXPECT_EQ(module.loads, 2);
    module.Unlock();
}

// A first lock that arrives while GetLockCount frees the resource DLL waits for the free and then
// loads the DLL again, instead of seeing the old attempt and going on without it.
TEST(ModuleObject, AFirstLockDuringTheFreeLoadsTheResourceDllAgain)
{
    ProbeModule module;
    module.Lock();
    module.Unlock();
    ASSERT_EQ(module.loads, 1);

    HANDLE locker = nullptr;
    bool lockReturnedDuringFree = true;
    module.duringFree = [&] {
        locker = CreateThread(nullptr, 0, LockOnce, &module, 0, nullptr);
        lockReturnedDuringFree = WaitForSingleObject(locker, 500) == WAIT_OBJECT_0;
    };
    EXPECT_EQ(module.GetLockCount(), 0);
    ASSERT_NE(locker, nullptr);
    WaitForSingleObject(locker, INFINITE);
    CloseHandle(locker);

    EXPECT_FALSE(lockReturnedDuringFree);
    EXPECT_EQ(module.loads, 2);
    EXPECT_EQ(module.GetLockCount(), 1);
    module.Unlock();
}

// After the first lock's work every object creation locks the module: those locks take no module
// lock, so a lock on another thread returns while the module lock is held.
TEST(ModuleObject, LocksAfterTheFirstTakeNoModuleLock)
{
    ProbeModule module;
    module.Lock();
    HANDLE locker = nullptr;
    bool returnedWhileHeld = false;
    module.duringUsageStart = [&] {
        locker = CreateThread(nullptr, 0, LockOnce, &module, 0, nullptr);
        returnedWhileHeld = WaitForSingleObject(locker, 5000) == WAIT_OBJECT_0;
    };
    module.AddUsage();
    ASSERT_NE(locker, nullptr);
    WaitForSingleObject(locker, INFINITE);
    CloseHandle(locker);
    EXPECT_TRUE(returnedWhileHeld);
    EXPECT_EQ(module.GetLockCount(), 2);
    EXPECT_EQ(module.loads, 1);
    module.ReleaseUsage();
    module.Unlock();
    module.Unlock();
}

TEST(ModuleObject, UsageHooksRunAtTheFirstUseAndAtTheReturnToZero)
{
    ProbeModule module;
    EXPECT_EQ(module.AddUsage(), 1);
    EXPECT_EQ(module.AddUsage(), 2);
    EXPECT_EQ(module.usageStarts, 1);
    EXPECT_EQ(module.ReleaseUsage(), 1);
    EXPECT_EQ(module.usageEnds, 0);
    EXPECT_EQ(module.ReleaseUsage(), 0);
    EXPECT_EQ(module.usageEnds, 1);
    module.AddUsage();
    EXPECT_EQ(module.usageStarts, 2);
    module.ReleaseUsage();
}

}  // namespace
