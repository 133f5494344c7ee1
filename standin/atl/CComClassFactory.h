// The standard class object: creates instances through the instance creator of its object map
// entry, which it receives through SetVoid.
#pragma once

#include "CComObjectRootEx.h"
#include "ObjectMap.h"

class CComClassFactory : public IClassFactory, public CComObjectRootEx<CComMultiThreadModelNoCS> {
public:
    BEGIN_COM_MAP(CComClassFactory)
        COM_INTERFACE_ENTRY(IClassFactory)
    END_COM_MAP()

    // With an outer unknown only IUnknown may be asked for (CLASS_E_NOAGGREGATION otherwise).
    STDMETHOD(CreateInstance)(IUnknown* outer, REFIID iid, void** ppv) override;
    // Locks or unlocks the module.
    STDMETHOD(LockServer)(BOOL lock) override;

    void SetVoid(void* pv) { m_pfnCreateInstance = reinterpret_cast<_ATL_CREATORFUNC*>(pv); }

private:
    _ATL_CREATORFUNC* m_pfnCreateInstance = nullptr;
};
