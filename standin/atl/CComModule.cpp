#include "CComModule.h"

#include "CComCritSecLock.h"

#include <new>

struct CComModule::TermFunc {
    void(WINAPI* func)(void*);
    void* data;
    TermFunc* next;
};

CComModule::CComModule() = default;

CComModule::~CComModule() = default;

LONG CComModule::Lock()
{
    return InterlockedIncrement(&m_nLockCnt);
}

LONG CComModule::Unlock()
{
    return InterlockedDecrement(&m_nLockCnt);
}

LONG CComModule::GetLockCount()
{
    return m_nLockCnt;
}

HRESULT CComModule::GetGITPtr(IGlobalInterfaceTable** git)
{
    if (!git)
        return E_POINTER;
    *git = nullptr;
    CComCritSecLock<CComAutoCriticalSection> lock(m_csStaticData);
    if (!m_pGIT) {
        HRESULT hr = CoCreateInstance(CLSID_StdGlobalInterfaceTable, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IGlobalInterfaceTable, reinterpret_cast<void**>(&m_pGIT));
        if (FAILED(hr))
            return hr;
    }
    m_pGIT->AddRef();
    *git = m_pGIT;
    return S_OK;
}

HRESULT CComModule::AddCommonRGSReplacements(IUnknown*)
{
    return E_NOTIMPL;
}

HRESULT CComModule::UpdateRegistryFromResourceD(UINT, BOOL, _ATL_REGMAP_ENTRY*)
{
    return E_NOTIMPL;
}

HRESULT CComModule::UpdateRegistryFromResourceD(LPCOLESTR, BOOL, _ATL_REGMAP_ENTRY*)
{
    return E_NOTIMPL;
}

HRESULT CComModule::UpdateRegistryFromResourceS(UINT, BOOL, _ATL_REGMAP_ENTRY*)
{
    return E_FAIL;
}

HRESULT CComModule::UpdateRegistryFromResourceS(LPCOLESTR, BOOL, _ATL_REGMAP_ENTRY*)
{
    return E_FAIL;
}

HRESULT CComModule::Init(_ATL_OBJMAP_ENTRY* objectMap, HINSTANCE instance, const GUID* libid)
{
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
    m_terminated = true;
    for (_ATL_OBJMAP_ENTRY* entry = m_pObjMap; entry && entry->pclsid; ++entry) {
        if (entry->pCF)
            entry->pCF->Release();
        entry->pCF = nullptr;
        if (entry->pfnObjectMain)
            entry->pfnObjectMain(false);
    }
    while (TermFunc* term = m_termFuncs) {
        m_termFuncs = term->next;
        term->func(term->data);
        delete term;
    }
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
        if (!entry->pCF) {
            CComCritSecLock<CComAutoCriticalSection> lock(m_csObjMap);
            if (!entry->pCF) {
                HRESULT hr = entry->pfnGetClassObject(reinterpret_cast<void*>(entry->pfnCreateInstance),
                                                      IID_IUnknown, reinterpret_cast<void**>(&entry->pCF));
                if (FAILED(hr))
                    return hr;
            }
        }
        return entry->pCF->QueryInterface(iid, ppv);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT CComModule::AddTermFunc(void(WINAPI* func)(void*), void* data)
{
    auto term = new (std::nothrow) TermFunc{func, data, nullptr};
    if (!term)
        return E_OUTOFMEMORY;
    CComCritSecLock<CComAutoCriticalSection> lock(m_csStaticData);
    term->next = m_termFuncs;
    m_termFuncs = term;
    return S_OK;
}
