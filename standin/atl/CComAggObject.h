// An object of class contained aggregated into an outer object. The CComAggObject itself is the
// inner, non-delegating IUnknown that the outer object holds: it counts its own references and
// answers IUnknown with itself. Every interface of the class it hands out is the contained
// object's, whose IUnknown methods go to the outer object. The module is locked while it lives.
#pragma once

#include <climits>

#include "CComContainedObject.h"
#include "CComModule.h"

template <class contained>
class CComAggObject : public IUnknown, public CComObjectRootEx<typename contained::_ThreadModel> {
public:
    explicit CComAggObject(void* outer) : m_contained(outer) { _pAtlModule->Lock(); }
    virtual ~CComAggObject()
    {
        this->m_dwRef = -(LONG_MAX / 2);
        FinalRelease();
        _pAtlModule->Unlock();
    }

    HRESULT FinalConstruct() { return m_contained.FinalConstruct(); }
    void FinalRelease() { m_contained.FinalRelease(); }

    STDMETHOD_(ULONG, AddRef)() override { return this->InternalAddRef(); }
    STDMETHOD_(ULONG, Release)() override
    {
        ULONG count = this->InternalRelease();
        if (count == 0)
            delete this;
        return count;
    }
    STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override
    {
        if (!ppv)
            return E_POINTER;
        *ppv = nullptr;
        if (InlineIsEqualGUID(iid, IID_IUnknown)) {
            *ppv = static_cast<IUnknown*>(this);
            AddRef();
            return S_OK;
        }
        return m_contained._InternalQueryInterface(iid, ppv);
    }

    CComContainedObject<contained> m_contained;
};
