#include "CComModule.h"

#include "CComCritSecLock.h"
#include "CComPtr.h"
#include "Registrar.h"

#include <oleauto.h>

#include <new>
#include <string>

// Node of a singly linked list; AddTermFunc pushes at the head and Term pops from it, which gives
// the latest-first order.
struct CComModule::TermFunc {
    void(WINAPI* func)(void*);
    void* data;
    TermFunc* next;
};

CComModule::CComModule() = default;

CComModule::~CComModule() = default;

LONG CComModule::Lock()
{
    return m_nLockCnt.Add();
}

LONG CComModule::Unlock()
{
    return m_nLockCnt.Remove();
}

LONG CComModule::GetLockCount()
{
    return m_nLockCnt.Count();
}

HRESULT CComModule::GetGITPtr(IGlobalInterfaceTable** git)
{
    if (!git)
        return E_POINTER;
    *git = nullptr;
    // Held across the test, the creation and the AddRef, so two first callers cannot both create
    // the table.
    CComCritSecLock<CComAutoCriticalSection> lock(m_csStaticData);
    if (!m_pGIT) {
        HRESULT hr = CoCreateInstance(CLSID_StdGlobalInterfaceTable, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IGlobalInterfaceTable, reinterpret_cast<void**>(&m_pGIT));
        if (FAILED(hr))
            return hr;
    }
    // The module keeps its own reference until Term; this one belongs to the caller.
    m_pGIT->AddRef();
    *git = m_pGIT;
    return S_OK;
}

namespace {

// The full path of this module.
HRESULT ModulePath(std::wstring& path)
{
    path.assign(MAX_PATH, L'\0');
    // A truncated path returns the full buffer size, so a length equal to the size means another
    // try with twice the room: 260, 520, 1040 characters and so on.
    for (;;) {
        DWORD length = GetModuleFileNameW(_AtlBaseModule.GetModuleInstance(), &path[0], static_cast<DWORD>(path.size()));
        if (length == 0)
            return HRESULT_FROM_WIN32(GetLastError());
        if (length < path.size()) {
            path.resize(length);
            return S_OK;
        }
        path.resize(path.size() * 2);
    }
}

// This module's path and its type library, loaded without registering it.
HRESULT LoadModuleTypeLib(std::wstring& path, CComPtr<ITypeLib>& library)
{
    HRESULT hr = ModulePath(path);
    if (FAILED(hr))
        return hr;
    return LoadTypeLibEx(path.c_str(), REGKIND_NONE, &library);
}

// Runs the registry script of every class of the map (only the class of clsid when given) to
// register or unregister it; the first failure ends the walk.
HRESULT UpdateClassRegistries(_ATL_OBJMAP_ENTRY* map, const CLSID* clsid, BOOL registering)
{
    // A null pclsid ends the map. A clsid that matches no entry runs nothing and still gives S_OK.
    for (_ATL_OBJMAP_ENTRY* entry = map; entry && entry->pclsid; ++entry) {
        if (clsid && !InlineIsEqualGUID(*clsid, *entry->pclsid))
            continue;
        HRESULT hr = entry->pfnUpdateRegistry(registering);
        if (FAILED(hr))
            return hr;
    }
    return S_OK;
}

// Keeps COM initialised on this thread while the registrar is in use (registration tools do not
// always initialise it).
class ComInitScope {
public:
    ComInitScope() noexcept : m_hr(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~ComInitScope()
    {
        // S_FALSE, for a thread already initialised, also counts as success and must be balanced.
        // RPC_E_CHANGED_MODE is a failure that added no initialisation, so there is nothing to
        // undo.
        if (SUCCEEDED(m_hr))
            CoUninitialize();
    }
    ComInitScope(const ComInitScope&) = delete;
    ComInitScope& operator=(const ComInitScope&) = delete;

private:
    HRESULT m_hr;
};

// Runs run(registrar, modulePath) on a registrar that holds the module's replacements and then the
// caller's.
template <class Run>
HRESULT RunRegistryScript(CComModule& module, _ATL_REGMAP_ENTRY* replacements, Run run)
{
    try {
        // Declared before registrar, so the registrar is released before CoUninitialize runs.
        ComInitScope com;
        CComPtr<IRegistrar> registrar;
        HRESULT hr = registrar.CoCreateInstance(CLSID_Registrar, nullptr, CLSCTX_INPROC_SERVER);
        if (FAILED(hr))
            return hr;
        std::wstring path;
        hr = ModulePath(path);
        if (FAILED(hr))
            return hr;
        // A quotation mark in a script's string value is written twice.
        std::wstring quoted;
        for (wchar_t c : path) {
            quoted += c;
            if (c == L'\'')
                quoted += c;
        }
        hr = registrar->AddReplacement(L"MODULE", quoted.c_str());
        if (SUCCEEDED(hr))
            hr = module.AddCommonRGSReplacements(registrar);
        // Testing hr in the condition stops at the first replacement that fails and skips the
        // whole list when an earlier step failed.
        for (_ATL_REGMAP_ENTRY* entry = replacements; SUCCEEDED(hr) && entry && entry->szKey; ++entry)
            hr = registrar->AddReplacement(entry->szKey, entry->szData);
        if (FAILED(hr))
            return hr;
        // The registrar opens the module by this path, so it gets the plain form; the doubled
        // quotation marks are only for script text.
        return run(registrar.p, path.c_str());
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

const wchar_t kScriptType[] = L"REGISTRY";

}  // namespace

HRESULT CComModule::AddCommonRGSReplacements(IUnknown* registrar)
{
    CComQIPtr<IRegistrar> scripts(registrar);
    if (!scripts)
        return E_NOINTERFACE;
    return scripts->AddReplacement(L"APPID", L"");
}

HRESULT CComModule::UpdateRegistryFromResourceD(UINT resourceId, BOOL bRegister, _ATL_REGMAP_ENTRY* replacements)
{
    return RunRegistryScript(*this, replacements, [&](IRegistrar* registrar, LPCWSTR path) {
        return bRegister ? registrar->ResourceRegister(path, resourceId, kScriptType)
                         : registrar->ResourceUnregister(path, resourceId, kScriptType);
    });
}

HRESULT CComModule::UpdateRegistryFromResourceD(LPCOLESTR resourceName, BOOL bRegister,
                                                _ATL_REGMAP_ENTRY* replacements)
{
    return RunRegistryScript(*this, replacements, [&](IRegistrar* registrar, LPCWSTR path) {
        return bRegister ? registrar->ResourceRegisterSz(path, resourceName, kScriptType)
                         : registrar->ResourceUnregisterSz(path, resourceName, kScriptType);
    });
}

HRESULT CComModule::UpdateRegistryFromResourceS(UINT, BOOL, _ATL_REGMAP_ENTRY*)
{
    return E_FAIL;
}

HRESULT CComModule::UpdateRegistryFromResourceS(LPCOLESTR, BOOL, _ATL_REGMAP_ENTRY*)
{
    return E_FAIL;
}

HRESULT CComModule::RegisterServer(BOOL bRegTypeLib, const CLSID* pCLSID)
{
    HRESULT hr = UpdateClassRegistries(m_pObjMap, pCLSID, TRUE);
    if (FAILED(hr))
        return hr;
    // The type library is touched only after the class walk has succeeded.
    return bRegTypeLib ? RegisterTypeLib() : S_OK;
}

HRESULT CComModule::UnregisterServer(BOOL bUnRegTypeLib, const CLSID* pCLSID)
{
    HRESULT hr = UpdateClassRegistries(m_pObjMap, pCLSID, FALSE);
    if (FAILED(hr))
        return hr;
    return bUnRegTypeLib ? UnRegisterTypeLib() : S_OK;
}

HRESULT CComModule::RegisterTypeLib()
{
    try {
        std::wstring path;
        CComPtr<ITypeLib> library;
        HRESULT hr = LoadModuleTypeLib(path, library);
        if (FAILED(hr))
            return hr;
        // The help folder is the module's own.
        std::wstring folder = path.substr(0, path.find_last_of(L"\\/") + 1);
        // For C:\x\a.dll the folder is C:\x\. Without a separator, npos + 1 wraps to 0, the folder
        // is empty and null is passed. The :: reaches the system function, which the member of the
        // same name hides.
        return ::RegisterTypeLib(library, const_cast<LPOLESTR>(path.c_str()),
                                 folder.empty() ? nullptr : const_cast<LPOLESTR>(folder.c_str()));
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT CComModule::UnRegisterTypeLib()
{
    try {
        std::wstring path;
        CComPtr<ITypeLib> library;
        HRESULT hr = LoadModuleTypeLib(path, library);
        if (FAILED(hr))
            return hr;
        TLIBATTR* attr = nullptr;
        hr = library->GetLibAttr(&attr);
        if (FAILED(hr))
            return hr;
        hr = ::UnRegisterTypeLib(attr->guid, attr->wMajorVerNum, attr->wMinorVerNum, attr->lcid, attr->syskind);
        // attr belongs to the library and goes back whether or not unregistering worked, so the
        // result waits in hr.
        library->ReleaseTLibAttr(attr);
        return hr;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT CComModule::Init(_ATL_OBJMAP_ENTRY* objectMap, HINSTANCE instance, const GUID* libid)
{
    // ModulePath reads the instance stored here.
    _AtlBaseModule.Init(instance);
    m_plibid = libid;
    // Installed last: the map's start hooks run at the first lock, not here.
    m_pObjMap = objectMap;
    return S_OK;
}

void CComModule::Term()
{
    if (m_terminated)
        return;
    // Set before the work, so a hook or callback that calls Term again returns at once.
    m_terminated = true;
    for (_ATL_OBJMAP_ENTRY* entry = m_pObjMap; entry && entry->pclsid; ++entry) {
        // Drops only the cache's reference; a class object that a client still holds lives on.
        if (entry->pCF)
            entry->pCF->Release();
        entry->pCF = nullptr;
        if (entry->pfnObjectMain)
            entry->pfnObjectMain(false);
    }
    while (TermFunc* term = m_termFuncs) {
        // Unlinked before it runs, so a callback may itself call AddTermFunc and the loop will run
        // the new entry too.
        m_termFuncs = term->next;
        term->func(term->data);
        delete term;
    }
    // Released after the callbacks, which can therefore still use GetGITPtr.
    if (m_pGIT) {
        m_pGIT->Release();
        m_pGIT = nullptr;
    }
}

HRESULT CComModule::GetClassObject(REFCLSID clsid, REFIID iid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    for (_ATL_OBJMAP_ENTRY* entry = m_pObjMap; entry && entry->pclsid; ++entry) {
        if (!InlineIsEqualGUID(*entry->pclsid, clsid))
            continue;
        // An entry without creators registers its class but hands out nothing (yet).
        if (!entry->pfnGetClassObject || !entry->pfnCreateInstance)
            return CLASS_E_CLASSNOTAVAILABLE;
        if (!entry->pCF) {
            CComCritSecLock<CComAutoCriticalSection> lock(m_csObjMap);
            // Tested again under the lock: two threads may both have seen null, and the second
            // must use the class object the first one made.
            if (!entry->pCF) {
                // The creator function travels as pv, which CComClassFactory receives through
                // SetVoid. The reference returned here is the cache's own.
                HRESULT hr = entry->pfnGetClassObject(reinterpret_cast<void*>(entry->pfnCreateInstance),
                                                      IID_IUnknown, reinterpret_cast<void**>(&entry->pCF));
                if (FAILED(hr))
                    return hr;
            }
        }
        // The client's reference comes on top of the cache's; in a CComObjectCached, going from 1
        // to 2 locks the module.
        return entry->pCF->QueryInterface(iid, ppv);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT CComModule::AddTermFunc(void(WINAPI* func)(void*), void* data)
{
    // Allocated before the lock is taken, so the lock covers just the linking.
    auto term = new (std::nothrow) TermFunc{func, data, nullptr};
    if (!term)
        return E_OUTOFMEMORY;
    CComCritSecLock<CComAutoCriticalSection> lock(m_csStaticData);
    term->next = m_termFuncs;
    m_termFuncs = term;
    return S_OK;
}
