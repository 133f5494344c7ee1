// The bodies of the accessors of a plain owned string (a CComBSTR member, null when empty): the
// dispatch getter hands out a copy, the dispatch setter stores a copy, and the Ex getter hands
// out the held text itself.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "atl/CComBSTR.h"

namespace owned_string {

// A new BSTR copy of the text; an empty member gives an empty BSTR. A failed allocation is not
// reported: the caller receives null and S_OK.
inline HRESULT Get(const CComBSTR& member, BSTR* out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = SysAllocString(member.m_str ? member.m_str : L"");
    return S_OK;
}

// Stores a copy of text; a null text empties the member. E_OUTOFMEMORY, with the member
// unchanged, when the copy cannot be made.
inline HRESULT Put(CComBSTR& member, const wchar_t* text) noexcept
{
    if (!text) {
        member.Empty();
        return S_OK;
    }
    BSTR copy = SysAllocString(text);
    if (!copy)
        return E_OUTOFMEMORY;
    member.Attach(copy);
    return S_OK;
}

// The held text without a copy, valid until the member is set again or destroyed; an empty
// member gives a pointer to an empty text.
inline HRESULT GetPointer(const CComBSTR& member, LPWSTR* out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = member.m_str ? member.m_str : const_cast<LPWSTR>(L"");
    return S_OK;
}

}  // namespace owned_string
