/*
 * Loads an interface's type description from the module's own type library the first time it is
 * needed, then answers the IDispatch calls from it. GetTypeInfo, GetIDsOfNames and Invoke all go
 * through GetTI, which publishes the pointer in m_pInfo without a lock, so several threads may
 * load at once but one result is kept. The thread that wins registers Cleanup with the module to
 * drop that reference, so _pAtlModule must be set before the first load.
 */
#include "CComTypeInfoHolder.h"

#include "CComModule.h"
#include "CComPtr.h"

HRESULT CComTypeInfoHolder::GetTI(ITypeInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = nullptr;
    if (!m_pInfo) {
        wchar_t path[MAX_PATH];
        DWORD length = GetModuleFileNameW(_AtlBaseModule.GetModuleInstance(), path, MAX_PATH);
        // The length is 0 on failure and MAX_PATH when the path was cut off, so 260 is refused
        // while 259 characters still fit with their terminator.
        if (length == 0 || length >= MAX_PATH)
            return HRESULT_FROM_WIN32(GetLastError() ? GetLastError() : ERROR_INSUFFICIENT_BUFFER);
        CComPtr<ITypeLib> library;
        HRESULT hr = LoadTypeLibEx(path, REGKIND_NONE, &library);
        if (FAILED(hr))
            return hr;
        CComPtr<ITypeInfo> loaded;
        hr = library->GetTypeInfoOfGuid(*m_piid, &loaded);
        if (FAILED(hr))
            return hr;
        // The first thread to finish keeps its copy and arranges its release at termination.
        if (!InterlockedCompareExchangePointer(reinterpret_cast<void* volatile*>(&m_pInfo), loaded.p, nullptr)) {
            // Detach leaves the winner's reference in m_pInfo; a thread that lost the race still
            // has its copy in loaded, whose destructor releases it.
            loaded.Detach();
            _pAtlModule->AddTermFunc(Cleanup, this);
        }
    }
    m_pInfo->AddRef();
    *info = m_pInfo;
    return S_OK;
}

void WINAPI CComTypeInfoHolder::Cleanup(void* holder)
{
    auto self = static_cast<CComTypeInfoHolder*>(holder);
    if (ITypeInfo* info = static_cast<ITypeInfo*>(
            InterlockedExchangePointer(reinterpret_cast<void* volatile*>(&self->m_pInfo), nullptr)))
        info->Release();
}

HRESULT CComTypeInfoHolder::GetTypeInfo(UINT index, LCID, ITypeInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = nullptr;
    if (index != 0)
        return DISP_E_BADINDEX;
    return GetTI(info);
}

HRESULT CComTypeInfoHolder::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    if (!InlineIsEqualGUID(iid, IID_NULL))
        return DISP_E_UNKNOWNINTERFACE;
    CComPtr<ITypeInfo> info;
    HRESULT hr = GetTI(&info);
    return SUCCEEDED(hr) ? info->GetIDsOfNames(names, count, ids) : hr;
}

HRESULT CComTypeInfoHolder::Invoke(IDispatch* object, DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argError)
{
    if (!InlineIsEqualGUID(iid, IID_NULL))
        return DISP_E_UNKNOWNINTERFACE;
    CComPtr<ITypeInfo> info;
    HRESULT hr = GetTI(&info);
    if (FAILED(hr))
        return hr;
    hr = info->Invoke(object, id, flags, params, result, exception, argError);
    // Script clients assign objects with DISPATCH_PROPERTYPUTREF ("Set obj.Prop = x"), which the
    // type information refuses for a property that only has a propput: assign it by value.
    if (hr == DISP_E_MEMBERNOTFOUND && (flags & DISPATCH_PROPERTYPUTREF)) {
        // Only the put bits change: 8 (PROPERTYPUTREF) becomes 4 (PROPERTYPUT), and other flags
        // stay.
        WORD put = static_cast<WORD>((flags & ~DISPATCH_PROPERTYPUTREF) | DISPATCH_PROPERTYPUT);
        hr = info->Invoke(object, id, put, params, result, exception, argError);
    }
    return hr;
}
