// The member of a property table's Variant entry (PropertyWalk.h) as the walkers reach it: a
// CComVariant, or a field's raw value (RawValue.h), which may hold its string outside a VARIANT.
#pragma once

#include <windows.h>

#include "RawValue.h"
#include "atl/CComVariant.h"

// The value a copy, compare or save reads: the member itself, or a VARIANT made in scratch for
// the walk. E_OUTOFMEMORY when it cannot be made.
inline HRESULT ViewVariant(const CComVariant& member, CComVariant&, const VARIANT*& view) noexcept
{
    view = &member;
    return S_OK;
}
inline HRESULT ViewVariant(const RawValue& member, CComVariant& scratch, const VARIANT*& view) noexcept
{
    return member.View(scratch, view);
}

// The VARIANT a load replaces.
inline CComVariant& LoadedVariant(CComVariant& member) noexcept
{
    return member;
}
inline CComVariant& LoadedVariant(RawValue& member) noexcept
{
    return member.Variant();
}
