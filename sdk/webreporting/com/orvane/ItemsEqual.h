// The comparison of two child objects (or child collections) that every copy-or-compare worker
// uses: the same COM identity (two nulls included) is equal, exactly one null is unequal, else the
// first object's own Equals with the second decides. A failing Equals is raised as _com_error
// with its HRESULT and, when the first object supports error information for I, the error object
// it left on the thread.
//
// One instance exists per child interface; any interface whose Equals takes (I*, VARIANT_BOOL*)
// works, outside classes (byte array, string collection, field format, bookmark) included.
#pragma once

#include <windows.h>
#include <oaidl.h>
#include <comdef.h>

#include "IsSameObject.h"
#include "atl/CComPtr.h"

// Raises the failed HRESULT of a child's Equals, with the thread's error object when the child
// supports error information for iid.
[[noreturn]] void RaiseChildEqualsFailure(IUnknown* child, REFIID iid, HRESULT hr);

template <class I>
bool ItemsEqual(I* first, I* second)
{
    if (IsSameObject(first, second))
        return true;
    if (!first || !second)
        return false;
    VARIANT_BOOL equal = VARIANT_FALSE;
    HRESULT hr = first->Equals(second, &equal);
    if (FAILED(hr))
        RaiseChildEqualsFailure(first, __uuidof(I), hr);
    return equal != VARIANT_FALSE;
}
