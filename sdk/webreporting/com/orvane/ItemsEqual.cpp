/*
 * Turns a failed child Equals into a thrown _com_error, with the thread's error object attached
 * only when the child declares that it sets one for the interface that was called.
 */
#include "ItemsEqual.h"

#include "ErrorReporting.h"

void RaiseChildEqualsFailure(IUnknown* child, REFIID iid, HRESULT hr)
{
    // An error object on the thread may be left over from an earlier, unrelated call, so it is
    // used only if the child vouches for it. InterfaceSupportsErrorInfo says no with S_FALSE,
    // which is also a success code, hence the exact test against S_OK.
    CComPtr<ISupportErrorInfo> support;
    if (SUCCEEDED(support.QueryFrom(child)) &&
        support->InterfaceSupportsErrorInfo(iid) == S_OK)
        throw ComErrorFromHResult(hr);  // takes the thread's error object
    // Carries the HRESULT alone and does not fetch the thread's error object.
    throw _com_error(hr);
}
