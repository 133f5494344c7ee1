// The internal, untyped Clone, CopyTo and Equals of every cloneable class T with cloneable
// interface I, forwarded to the class's typed operations. No interface table lists IVMXObject, so
// no QueryInterface answers it; the untyped Clone therefore ends with E_NOINTERFACE and destroys
// the clone it made. The IUnknown entries are those of the object (CComObject supplies them).
#pragma once

#include <windows.h>

#include "Orvane.h"
#include "atl/CComPtr.h"
#include "atl/ComBoundary.h"

template <class T, class I>
class IVMXObjectImpl : public IVMXObject {
public:
    STDMETHOD(Clone)(VARIANT_BOOL deep, IVMXObject** clone) override
    {
        COM_BOUNDARY_TRY
        CComPtr<I> typed;
        HRESULT hr = Main()->Clone(deep, &typed);
        if (FAILED(hr))
            return hr;
        // A null clone pointer is reported by the query itself.
        return typed.QueryInterface(clone);
        COM_BOUNDARY_CATCH
    }

    STDMETHOD(CopyTo)(IUnknown* target, VARIANT_BOOL deep) override
    {
        COM_BOUNDARY_TRY
        // A target without I leaves the pointer null, which the typed operation rejects.
        CComPtr<I> typed;
        typed.QueryFrom(target);
        return Main()->CopyTo(typed, deep);
        COM_BOUNDARY_CATCH
    }

    STDMETHOD(Equals)(IUnknown* other, VARIANT_BOOL* equal) override
    {
        COM_BOUNDARY_TRY
        CComPtr<I> typed;
        typed.QueryFrom(other);
        return Main()->Equals(typed, equal);
        COM_BOUNDARY_CATCH
    }

private:
    I* Main() { return static_cast<T*>(this)->GetMainInterface(); }
};
