/*
 * Passes each creation request to the stored creator and turns LockServer calls into module lock
 * counts.
 */
#include "CComClassFactory.h"

#include "CComModule.h"
#include "ComBoundary.h"

STDMETHODIMP CComClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** ppv)
{
    COM_BOUNDARY_TRY
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    // An outer object needs the inner object's own IUnknown, because the inner's other interfaces
    // delegate to the outer.
    if (outer && !InlineIsEqualGUID(iid, IID_IUnknown))
        return CLASS_E_NOAGGREGATION;
    if (!m_pfnCreateInstance)
        return E_UNEXPECTED;
    return m_pfnCreateInstance(outer, iid, ppv);
    COM_BOUNDARY_CATCH
}

STDMETHODIMP CComClassFactory::LockServer(BOOL lock)
{
    if (lock)
        _pAtlModule->Lock();
    else
        _pAtlModule->Unlock();
    return S_OK;
}
