// The bodies of the accessors of a held child reference: the getter hands out the held pointer
// with an added reference (null when none is held), the setter takes a reference to the new
// object and releases the old one (the same pointer again changes nothing; null drops it).
#pragma once

#include <windows.h>

#include "atl/CComPtr.h"

namespace held_reference {

template <class I>
HRESULT Get(const CComPtr<I>& member, I** out) noexcept
{
    if (!out)
        return E_POINTER;
    *out = member.p;
    if (*out)
        (*out)->AddRef();
    return S_OK;
}

template <class I>
HRESULT Put(CComPtr<I>& member, I* object) noexcept
{
    member = object;
    return S_OK;
}

}  // namespace held_reference
