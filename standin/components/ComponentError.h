// The error information the stream classes of this DLL set with a failure: the system's error
// object with the interface, the class as source and a description.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "atl/CComPtr.h"

// Sets the thread's error information; gives hr.
inline HRESULT SetComponentError(HRESULT hr, REFIID iid, const wchar_t* source, const wchar_t* description) noexcept
{
    CComPtr<ICreateErrorInfo> create;
    if (SUCCEEDED(CreateErrorInfo(&create))) {
        create->SetGUID(iid);
        create->SetSource(const_cast<LPOLESTR>(source));
        create->SetDescription(const_cast<LPOLESTR>(description));
        CComPtr<IErrorInfo> info;
        if (SUCCEEDED(info.QueryFrom(create)))
            SetErrorInfo(0, info);
    }
    return hr;
}
