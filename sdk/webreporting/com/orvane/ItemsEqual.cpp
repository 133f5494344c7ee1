#include "ItemsEqual.h"

#include "ErrorReporting.h"

void RaiseChildEqualsFailure(IUnknown* child, REFIID iid, HRESULT hr)
{
    CComPtr<ISupportErrorInfo> support;
    if (SUCCEEDED(child->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&support))) && support &&
        support->InterfaceSupportsErrorInfo(iid) == S_OK)
        throw ComErrorFromHResult(hr);  // takes the thread's error object
    throw _com_error(hr);
}
