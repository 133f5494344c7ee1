/*
 * Answers a fixed value through a checked pointer and passes class start and stop to
 * CountObjectMain.
 */
#include "CTestLoner.h"

#include "TestHooks.h"
#include "atl/ComBoundary.h"

void WINAPI CTestLoner::ObjectMain(bool starting)
{
    CountObjectMain(starting);
}

STDMETHODIMP CTestLoner::get_Value(long* value)
{
    COM_BOUNDARY_TRY
    if (!value)
        return E_POINTER;
    *value = 42;
    return S_OK;
    COM_BOUNDARY_CATCH
}
