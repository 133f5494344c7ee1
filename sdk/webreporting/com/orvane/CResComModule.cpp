#include "CResComModule.h"

#include "ResourceDllManager.h"
#include "LocalizedResourceDll.h"
#include "atl/CComCritSecLock.h"
#include "zintra.h"

using ModuleLock = CComCritSecLock<CComAutoCriticalSection>;

CResComModule::CResComModule() = default;

CResComModule::~CResComModule() = default;

LONG CResComModule::Lock()
{
    LONG count = CComModule::Lock();
    // Once the first-lock work is done, a lock takes no module lock. The count rises before the
    // flag is read, and GetLockCount clears the flag before it reads the count again: so either
    // the free sees this lock's count and keeps the DLL, or this lock sees the flag cleared and
    // waits for the free under the module lock, then loads the DLL again. (The interlocked
    // increment orders the read after it; the read itself needs no interlocked operation.)
    if (m_firstLockDone)
        return count;
    ModuleLock lock(m_moduleLock);
    try {
        if (!m_resourceDllAttempted)
            LoadResourceDll();
        if (!m_started) {
            m_started = true;
            for (_ATL_OBJMAP_ENTRY* entry = m_pObjMap; entry && entry->pclsid; ++entry) {
                if (entry->pfnObjectMain)
                    entry->pfnObjectMain(true);
            }
        }
    } catch (...) {
        // A failing resource DLL or start hook leaves the module on its own resources.
    }
    InterlockedExchange(&m_firstLockDone, 1);
    return count;
}

LONG CResComModule::GetLockCount()
{
    if (LONG count = m_nLockCnt.Count())
        return count;
    ModuleLock lock(m_moduleLock);
    InterlockedExchange(&m_firstLockDone, 0);
    // Read again under the lock: a lock taken meanwhile keeps the resource DLL.
    LONG count = m_nLockCnt.Count();
    if (count == 0 && m_resourceDllAttempted) {
        try {
            FreeResourceDll();
        } catch (...) {
        }
    } else if (m_resourceDllAttempted) {
        InterlockedExchange(&m_firstLockDone, 1);
    }
    return count;
}

void CResComModule::LoadResourceDll()
{
    m_resourceDllAttempted = true;
    HINSTANCE module = _AtlBaseModule.GetModuleInstance();
    HINSTANCE found = _res_util::FindLocalizedResourceDll(module, ZntCurrentLocale());
    m_resourceDll = found;
    if (found)
        _AtlBaseModule.SetResourceInstance(found);
    g_ResourceDllManager.SetInstances(module, _AtlBaseModule.GetResourceInstance());
}

void CResComModule::FreeResourceDll()
{
    m_resourceDllAttempted = false;
    HINSTANCE module = _AtlBaseModule.GetModuleInstance();
    g_ResourceDllManager.SetInstances(module, module);
    if (m_resourceDll) {
        FreeLibrary(m_resourceDll);
        m_resourceDll = nullptr;
        _AtlBaseModule.SetResourceInstance(module);
    }
}

void CResComModule::OnUsageStart() {}

void CResComModule::OnUsageEnd() {}

LONG CResComModule::AddUsage()
{
    LONG count = InterlockedIncrement(&m_usageCount);
    if (!m_usageStarted) {
        ModuleLock lock(m_moduleLock);
        if (!m_usageStarted) {
            try {
                OnUsageStart();
            } catch (...) {
            }
            InterlockedExchange(&m_usageStarted, 1);
        }
    }
    return count;
}

LONG CResComModule::ReleaseUsage()
{
    LONG count = InterlockedDecrement(&m_usageCount);
    if (count == 0 && m_usageStarted) {
        ModuleLock lock(m_moduleLock);
        if (m_usageCount == 0 && m_usageStarted) {
            try {
                OnUsageEnd();
            } catch (...) {
            }
            InterlockedExchange(&m_usageStarted, 0);
        }
    }
    return count;
}
