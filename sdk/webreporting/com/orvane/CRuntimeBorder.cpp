#include "CRuntimeBorder.h"

#include "ClassXmlTypeNames.h"

namespace {

// The bit of OverriddenInfo for each overridable border value, indexed by the enum value.
constexpr long kOverriddenBits[] = {
    0x1,    // vxOverriddenPropertyLeftLineStyle
    0x2,    // vxOverriddenPropertyRightLineStyle
    0x4,    // vxOverriddenPropertyTopLineStyle
    0x8,    // vxOverriddenPropertyBottomLineStyle
    0x40,   // vxOverriddenPropertyHasDropShadow
    0x100,  // vxOverriddenPropertyBackgroundColor
    0x80,   // vxOverriddenPropertyBorderColor
    0x10,   // vxOverriddenPropertyEnableTightHorizontal
};

}  // namespace

STDMETHODIMP CRuntimeBorder::IsPropertyOverridden(VxOverriddenPropertyEnum property, VARIANT_BOOL* pOverridden)
{
    if (!pOverridden)
        return E_POINTER;
    const long index = property;
    const bool known = index >= 0 && index < static_cast<long>(sizeof kOverriddenBits / sizeof kOverriddenBits[0]);
    *pOverridden = known && (m_overriddenInfo & kOverriddenBits[index]) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

