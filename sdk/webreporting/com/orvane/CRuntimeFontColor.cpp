/*
 * Hands the font out and in by reference, so holders share one font object, and answers override
 * queries from the mask.
 */
#include "CRuntimeFontColor.h"

#include "ClassXmlTypeNames.h"

namespace {

// The OverriddenInfo bits of the two overridable values.
constexpr long kColorOverridden = 0x1;
constexpr long kFontOverridden = 0x2;

}  // namespace

STDMETHODIMP CRuntimeFontColor::get_Font(IVMXFont** pVal)
{
    if (!pVal)
        return E_POINTER;
    *pVal = m_font;
    // The caller receives a reference of its own to release; a null font is answered with S_OK.
    if (*pVal)
        (*pVal)->AddRef();
    return S_OK;
}

STDMETHODIMP CRuntimeFontColor::put_Font(IVMXFont* newVal)
{
    m_font = newVal;  // the holder keeps the same pointer unchanged
    return S_OK;
}

STDMETHODIMP CRuntimeFontColor::IsPropertyOverridden(VxOverriddenPropertyEnum property, VARIANT_BOOL* pOverridden)
{
    if (!pOverridden)
        return E_POINTER;
    // Stays 0 for any other property, which therefore answers VARIANT_FALSE.
    long bit = 0;
    if (property == vxOverriddenPropertyColor)
        bit = kColorOverridden;
    else if (property == vxOverriddenPropertyFont)
        bit = kFontOverridden;
    *pOverridden = (m_overriddenInfo & bit) ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}
