// The object root every COM class of the server derives from:
//
//     class CFoo : public CComObjectRootEx<CComMultiThreadModelNoCS>,
//                  public CComCoClass<CFoo, &CLSID_Foo>,
//                  public IDispatchImpl<IVMXFoo, &IID_IVMXFoo, &LIBID_..., 13, 0>
//     {
//     public:
//         BEGIN_COM_MAP(CFoo) ... END_COM_MAP()
//     };
//
// The root holds the reference count (or, inside an aggregate, the outer unknown) and the hooks
// a class may redefine: FinalConstruct (after the constructor, under a guard reference; a
// failure destroys the object), FinalRelease (before the destructor) and ObjectMain (the class's
// start and stop hook, run by the module). The class itself is abstract: CComObject,
// CComAggObject or CComObjectCached over it supply IUnknown.
#pragma once

#include <windows.h>
#include <unknwn.h>

#include "ComInterfaceMap.h"
#include "CComMultiThreadModel.h"

class CComObjectRootBase {
public:
    HRESULT FinalConstruct() { return S_OK; }
    void FinalRelease() {}
    // Receives the creator's pv (the outer unknown, or for a class factory its instance creator).
    void SetVoid(void*) {}
    static void WINAPI ObjectMain(bool /*starting*/) {}

    // For aggregated objects: the controlling unknown.
    ULONG OuterAddRef() { return m_pOuterUnknown->AddRef(); }
    ULONG OuterRelease() { return m_pOuterUnknown->Release(); }
    HRESULT OuterQueryInterface(REFIID iid, void** ppv) { return m_pOuterUnknown->QueryInterface(iid, ppv); }

    static HRESULT WINAPI InternalQueryInterface(void* object, const _ATL_INTMAP_ENTRY* entries, REFIID iid,
                                                 void** ppv)
    {
        return AtlInternalQueryInterface(object, entries, iid, ppv);
    }

    LONG m_dwRef = 0;
    IUnknown* m_pOuterUnknown = nullptr;
};

template <class ThreadModel>
class CComObjectRootEx : public CComObjectRootBase {
public:
    using _ThreadModel = ThreadModel;

    ULONG InternalAddRef() { return ThreadModel::Increment(&m_dwRef); }
    ULONG InternalRelease() { return ThreadModel::Decrement(&m_dwRef); }

    // The guard reference around FinalConstruct: calls that AddRef and Release the object while
    // it constructs itself do not destroy it. No other thread holds the object before its creator
    // hands it out, so the guard needs no interlocked operation.
    void InternalFinalConstructAddRef() { ++m_dwRef; }
    void InternalFinalConstructRelease() { --m_dwRef; }
};
