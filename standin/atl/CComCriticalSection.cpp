/*
 * Turns a failed Init into an exception, as constructors return nothing.
 */
#include "CComCriticalSection.h"

#include <comdef.h>

CComAutoCriticalSection::CComAutoCriticalSection()
{
    HRESULT hr = Init();
    if (FAILED(hr))
        _com_issue_error(hr);
}
