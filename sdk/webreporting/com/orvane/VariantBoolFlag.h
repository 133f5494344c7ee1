// A property-table entry for a flag kept as the 16-bit VARIANT_BOOL exactly as it was put (1 stays
// 1), where the walkers' Flag entry takes a one-byte flag. The entry behaves as Flag does: copied as
// VARIANT_TRUE or VARIANT_FALSE, compared as truth values, saved as "true" or "false"; a load
// stores VARIANT_TRUE or VARIANT_FALSE.
//
//     WalkVariantBoolFlag(w, L"IsVisible", m_isVisible, &I::get_IsVisible, &I::put_IsVisible);
#pragma once

#include <windows.h>
#include <oleauto.h>

#include "PropertyWalkKind.h"

template <class Walker, class Itf>
void WalkVariantBoolFlag(Walker& w, const wchar_t* tag, VARIANT_BOOL& member,
                         PropertyGetter<Itf, VARIANT_BOOL> get, PropertySetter<Itf, VARIANT_BOOL> put)
{
    BYTE flag = member != 0 ? 1 : 0;
    w.Flag(tag, flag, get, put);
    if constexpr (Walker::kKind == PropertyWalkKind::XmlLoad)
        member = flag ? VARIANT_TRUE : VARIANT_FALSE;
}
