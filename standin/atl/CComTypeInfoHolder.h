// The type information of one dual interface, loaded on first use from the type library
// resource of the binary's own module file (never from the registry) and kept until the module
// terminates.
#pragma once

#include <windows.h>
#include <oaidl.h>

class CComTypeInfoHolder {
public:
    explicit constexpr CComTypeInfoHolder(const IID* piid) noexcept : m_piid(piid) {}
    CComTypeInfoHolder(const CComTypeInfoHolder&) = delete;
    CComTypeInfoHolder& operator=(const CComTypeInfoHolder&) = delete;

    // The type information with one reference for the caller.
    HRESULT GetTI(ITypeInfo** info);

    HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info);
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids);
    HRESULT Invoke(IDispatch* object, DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params,
                   VARIANT* result, EXCEPINFO* exception, UINT* argError);

private:
    static void WINAPI Cleanup(void* holder);

    const IID* m_piid;
    ITypeInfo* volatile m_pInfo = nullptr;
};
