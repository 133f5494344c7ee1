// IDispatch of a dual interface T through its type information:
//
//     class CFoo : ..., public IDispatchImpl<IVMXFoo, &IID_IVMXFoo, &LIBID_VelmoraDadidedLib, 13, 0>
//
// The type information comes from the type library resource of the binary's own module file,
// loaded once per interface; the library ID and version name the registered library but are not
// used to find it (a registry lookup would fail for a version other than the one registered).
#pragma once

#include <windows.h>
#include <oaidl.h>

#include "CComTypeInfoHolder.h"
#include "ComBoundary.h"

template <class T, const IID* piid, const GUID* plibid, WORD wMajor = 1, WORD wMinor = 0>
class IDispatchImpl : public T {
public:
    STDMETHOD(GetTypeInfoCount)(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 1;
        return S_OK;
    }
    STDMETHOD(GetTypeInfo)(UINT index, LCID lcid, ITypeInfo** info) override
    {
        COM_BOUNDARY_TRY
        return s_typeInfo.GetTypeInfo(index, lcid, info);
        COM_BOUNDARY_CATCH
    }
    STDMETHOD(GetIDsOfNames)(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override
    {
        COM_BOUNDARY_TRY
        return s_typeInfo.GetIDsOfNames(iid, names, count, lcid, ids);
        COM_BOUNDARY_CATCH
    }
    STDMETHOD(Invoke)(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                      EXCEPINFO* exception, UINT* argError) override
    {
        COM_BOUNDARY_TRY
        return s_typeInfo.Invoke(static_cast<T*>(this), id, iid, lcid, flags, params, result, exception, argError);
        COM_BOUNDARY_CATCH
    }

protected:
    static inline CComTypeInfoHolder s_typeInfo{piid};
};
