// The module base: the binary's lock count, its object map and the class objects it hands out.
//
// Each binary has one module object and defines, beside it, the pointer through which the class
// library reaches it:
//
//     CResComModule _Module;
//     CComModule* _pAtlModule = &_Module;
//
// Every object locks the module while it lives and every class object while a client holds it;
// DllCanUnloadNow asks GetLockCount.
#pragma once

#include <windows.h>
#include <objidl.h>

#include "CAtlBaseModule.h"
#include "CComCriticalSection.h"
#include "ObjectMap.h"
#include "SplitLockCount.h"

// One replacement of a registry script: %szKey% becomes szData.
struct _ATL_REGMAP_ENTRY {
    LPCOLESTR szKey;
    LPCOLESTR szData;
};

class CComModule {
public:
    CComModule();
    CComModule(const CComModule&) = delete;
    CComModule& operator=(const CComModule&) = delete;

    // The virtual slots, in this order.
    virtual ~CComModule();
    // On the lock count split over threads (SplitLockCount.h): Lock and Unlock
    // return the calling thread's part of it, GetLockCount the module's count.
    virtual LONG Lock();
    virtual LONG Unlock();
    virtual LONG GetLockCount();
    // The process's global interface table, created on first use.
    virtual HRESULT GetGITPtr(IGlobalInterfaceTable** git);
    // Registry scripts, run by the platform's registrar (Registrar.h). A script is a REGISTRY
    // resource of this module; before the caller's replacements (a list ended by a null key) the
    // registrar gets %MODULE% (this module's full path) and the common ones (%APPID%, empty).
    // Statically linked scripts are not supported: E_FAIL.
    virtual HRESULT AddCommonRGSReplacements(IUnknown* registrar);
    virtual HRESULT UpdateRegistryFromResourceD(UINT resourceId, BOOL bRegister,
                                                _ATL_REGMAP_ENTRY* replacements = nullptr);
    virtual HRESULT UpdateRegistryFromResourceD(LPCOLESTR resourceName, BOOL bRegister,
                                                _ATL_REGMAP_ENTRY* replacements = nullptr);
    virtual HRESULT UpdateRegistryFromResourceS(UINT resourceId, BOOL bRegister,
                                                _ATL_REGMAP_ENTRY* replacements = nullptr);
    virtual HRESULT UpdateRegistryFromResourceS(LPCOLESTR resourceName, BOOL bRegister,
                                                _ATL_REGMAP_ENTRY* replacements = nullptr);

    // Records the module instance (as module and resource instance) and the type library, then
    // installs the object map. Always S_OK.
    HRESULT Init(_ATL_OBJMAP_ENTRY* objectMap, HINSTANCE instance, const GUID* libid);
    // For each map entry in order: releases the cached class object and calls ObjectMain(false);
    // then runs the termination callbacks and releases the global interface table. Runs once.
    void Term();

    // DllRegisterServer: UpdateRegistry(TRUE) of each map entry in map order (or of the entry
    // with pCLSID only); the first failure ends it. Then, when asked, the type library of the
    // module's resource 1 is registered, and its result returned.
    HRESULT RegisterServer(BOOL bRegTypeLib = FALSE, const CLSID* pCLSID = nullptr);
    // DllUnregisterServer: UpdateRegistry(FALSE) the same way, then the type library.
    HRESULT UnregisterServer(BOOL bUnRegTypeLib = FALSE, const CLSID* pCLSID = nullptr);
    HRESULT RegisterTypeLib();
    HRESULT UnRegisterTypeLib();

    // DllGetClassObject: the cached class object of the first entry with the CLSID, created on
    // first request under the object-map lock. An entry without creators (a class registered
    // before it is built) answers CLASS_E_CLASSNOTAVAILABLE.
    HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** ppv);

    // Runs func(data) at Term, latest first.
    HRESULT AddTermFunc(void(WINAPI* func)(void* data), void* data);

    _ATL_OBJMAP_ENTRY* GetObjectMap() const noexcept { return m_pObjMap; }
    const GUID* GetTypeLibId() const noexcept { return m_plibid; }

protected:
    SplitLockCount m_nLockCnt;
    _ATL_OBJMAP_ENTRY* m_pObjMap = nullptr;
    const GUID* m_plibid = nullptr;

private:
    struct TermFunc;

    CComAutoCriticalSection m_csObjMap;     // creation of the cached class objects
    CComAutoCriticalSection m_csStaticData;  // termination callbacks, global interface table
    TermFunc* m_termFuncs = nullptr;
    IGlobalInterfaceTable* m_pGIT = nullptr;
    bool m_terminated = false;
};

// Defined by each binary beside its module object.
extern CComModule* _pAtlModule;
