// The dispatch GroupPath of nodes and node ids: a VARIANT of any type that the client put, kept as
// a copy and not derived from the Ex path.
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "VariantUtil.h"
#include "atl/CComVariant.h"

namespace group_path {

// A copy of the stored value (VT_EMPTY when nothing was put); the copy's result.
inline HRESULT Get(const CComVariant& stored, VARIANT* out) noexcept
{
    if (!out)
        return E_POINTER;
    VariantInit(out);
    return VariantCopy(out, const_cast<CComVariant*>(&stored));
}

// Whether value can be read as it claims: a by-reference VARIANT needs its pointer, and an array
// must hold elements of the type the VARIANT names.
inline bool IsReadable(const VARIANT& value) noexcept
{
    if ((value.vt & VT_BYREF) && !value.byref)
        return false;
    if (!(value.vt & VT_ARRAY))
        return true;
    SAFEARRAY* array = (value.vt & VT_BYREF) ? *value.pparray : value.parray;
    if (!array)
        return true;
    VARTYPE own = VT_EMPTY;
    return SUCCEEDED(SafeArrayGetVartype(array, &own)) && own == (value.vt & VT_TYPEMASK);
}

// Stores a copy; a failing copy is returned and keeps the stored value. A script passes its
// variables by reference: the value referred to is copied, never the reference, which would point
// into the caller's variable after the call. A value that cannot be read as it claims
// (IsReadable) is refused with E_INVALIDARG.
inline HRESULT Put(CComVariant& stored, const VARIANT& value) noexcept
{
    if (!IsReadable(value))
        return E_INVALIDARG;
    return CopyVariantByValue(&stored, value);
}

}  // namespace group_path
