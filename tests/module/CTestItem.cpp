/*
 * Keeps a name and a child object for COM clients, with each interface method's body between the
 * boundary macros so that an exception such as the one from Throw reaches the caller as an
 * HRESULT. The getters null the out pointer before copying into it.
 */
#include "CTestItem.h"

#include "TestHooks.h"
#include "atl/ComBoundary.h"

#include <stdexcept>

void WINAPI CTestItem::ObjectMain(bool starting)
{
    CountObjectMain(starting);
}

STDMETHODIMP CTestItem::get_Name(BSTR* value)
{
    COM_BOUNDARY_TRY
    if (!value)
        return E_POINTER;
    *value = nullptr;
    return m_name.CopyTo(value);
    COM_BOUNDARY_CATCH
}

STDMETHODIMP CTestItem::put_Name(BSTR value)
{
    COM_BOUNDARY_TRY
    m_name = value;
    return S_OK;
    COM_BOUNDARY_CATCH
}

STDMETHODIMP CTestItem::get_Child(IDispatch** value)
{
    COM_BOUNDARY_TRY
    if (!value)
        return E_POINTER;
    *value = nullptr;
    return m_child.CopyTo(value);
    COM_BOUNDARY_CATCH
}

STDMETHODIMP CTestItem::put_Child(IDispatch* value)
{
    COM_BOUNDARY_TRY
    m_child = value;
    return S_OK;
    COM_BOUNDARY_CATCH
}

STDMETHODIMP CTestItem::Throw()
{
    COM_BOUNDARY_TRY
    throw std::runtime_error("thrown inside a COM method");
    COM_BOUNDARY_CATCH
}
