// Getter bodies for strings held as bare pointers (the view context's strings, the debug
// information's current time stamp): a new BSTR copy for the dispatch getter, the pointer itself
// for the Ex getter.
#pragma once

#include <windows.h>
#include <oleauto.h>

namespace property_access {

// A new BSTR copy of text for the caller, null when text is null.
inline HRESULT CopyStringOut(const wchar_t* text, BSTR* out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!text)
        return S_OK;
    *out = SysAllocString(text);
    return *out ? S_OK : E_OUTOFMEMORY;
}

// The held pointer itself; the caller does not own it.
inline HRESULT PointerOut(const wchar_t* text, LPWSTR* out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = const_cast<LPWSTR>(text);
    return S_OK;
}

}  // namespace property_access
