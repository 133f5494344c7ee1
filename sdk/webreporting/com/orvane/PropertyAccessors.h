// The bodies of the plain property getters and setters that most classes share: a value copied
// out or in, and a boolean kept as a byte and answered as VARIANT_TRUE or VARIANT_FALSE.
#pragma once

#include <windows.h>
#include <oleauto.h>

namespace property_access {

template <class V>
HRESULT GetValue(const V& member, V* out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = member;
    return S_OK;
}

template <class V>
HRESULT PutValue(V& member, V value) noexcept
{
    member = value;
    return S_OK;
}

inline HRESULT GetFlag(BYTE flag, VARIANT_BOOL* out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = flag ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

inline HRESULT PutFlag(BYTE& flag, VARIANT_BOOL value) noexcept
{
    flag = value ? 1 : 0;
    return S_OK;
}

}  // namespace property_access
