// The module object of the server: the lock count that every live object and every class
// object held by a client keeps raised, the localized resource DLL loaded at the first lock and
// freed when the server may unload, and the start hooks (ObjectMain) of the object map, run once
// at the first lock.
#pragma once

#include <windows.h>

#include "atl/CComModule.h"

class CResComModule : public CComModule {
public:
    // Raises a _com_error when the module lock cannot be initialised.
    CResComModule();
    ~CResComModule() override;

    // The first lock loads the resource DLL (again, after a free) and, once per process, runs
    // the object map's ObjectMain(true) hooks, under the module lock; the locks after it take
    // no lock but the interlocked count.
    LONG Lock() override;
    // At 0 frees the resource DLL, so that the next first lock loads it again.
    LONG GetLockCount() override;

    virtual void LoadResourceDll();
    virtual void FreeResourceDll();
    virtual void OnUsageStart();
    virtual void OnUsageEnd();
    // A second counter beside the lock count: its first rise runs OnUsageStart, its return to 0
    // OnUsageEnd. Each returns the new count.
    virtual LONG AddUsage();
    virtual LONG ReleaseUsage();

    void SetLocaleId(LCID locale) noexcept { m_localeId = locale; }
    LCID LocaleId() const noexcept { return m_localeId; }

private:
    LONG volatile m_usageCount = 0;
    LONG volatile m_usageStarted = 0;
    bool m_resourceDllAttempted = false;  // from LoadResourceDll until FreeResourceDll
    HINSTANCE m_resourceDll = nullptr;
    CComAutoCriticalSection m_moduleLock;
    bool m_started = false;  // the ObjectMain start hooks have run
    // 1 from the end of the first-lock work until the free at lock count 0 begins (interlocked).
    LONG volatile m_firstLockDone = 0;
    LCID m_localeId = LOCALE_USER_DEFAULT;
};

// The process-wide objects of the module (defined in ModuleGlobals.cpp).
extern CResComModule _Module;
// The locale library's handle to this DLL's string catalogue, taken at attach and kept for the
// life of the process.
extern HANDLE LocaleStringsHandle;

// The binary's object map: ObjectMap.cpp in the server; a test server brings its own.
extern _ATL_OBJMAP_ENTRY ObjectMap[];
