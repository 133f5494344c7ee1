/*
 * Decides whether two interface pointers belong to one COM object, using plain pointer tests first
 * and querying both for IUnknown only when two different non-null pointers remain.
 */
#include "IsSameObject.h"

#include "atl/CComPtr.h"

bool IsSameObject(IUnknown* first, IUnknown* second) noexcept
{
    // With at least one null, the pointers can only be equal when both are null, so nothing below
    // ever queries a null pointer.
    if (!first || !second)
        return first == second;
    if (first == second)
        return true;
    // One object may hand out different addresses for its different interfaces, but COM requires
    // each query for IUnknown on it to give the same pointer, so only these two results can be
    // compared. The holders drop the references the queries add. A failed query counts as not the
    // same object.
    CComPtr<IUnknown> identity, other;
    return SUCCEEDED(identity.QueryFrom(first)) && SUCCEEDED(other.QueryFrom(second)) && identity.p == other.p;
}
