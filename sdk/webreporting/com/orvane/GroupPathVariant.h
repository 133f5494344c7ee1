// The dispatch GroupPath of nodes and node ids: a VARIANT of any type that the client put, kept as
// a copy and not derived from the Ex path.
#pragma once

#include <windows.h>
#include <oleauto.h>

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

// Stores a copy; a failing copy leaves VT_ERROR with its code, which is returned.
inline HRESULT Put(CComVariant& stored, const VARIANT& value) noexcept
{
    return stored.Copy(&value);
}

}  // namespace group_path
