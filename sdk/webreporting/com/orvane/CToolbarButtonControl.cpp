#include "CToolbarButtonControl.h"

STDMETHODIMP CToolbarButtonControl::put_UseButton(VARIANT_BOOL newVal)
{
    // Only VARIANT_TRUE itself turns the button style on; any other value, 1 included, is false.
    m_useButton = newVal == VARIANT_TRUE ? 1 : 0;
    return S_OK;
}
