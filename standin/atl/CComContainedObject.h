// The inner part of an aggregated object: Base's interfaces, whose IUnknown methods delegate to
// the outer (controlling) unknown. Only CComAggObject makes one.
#pragma once

#include "CComObjectRootEx.h"

template <class Base>
class CComContainedObject : public Base {
public:
    explicit CComContainedObject(void* outer) { this->m_pOuterUnknown = static_cast<IUnknown*>(outer); }

    STDMETHOD_(ULONG, AddRef)() override { return this->OuterAddRef(); }
    STDMETHOD_(ULONG, Release)() override { return this->OuterRelease(); }
    STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override { return this->OuterQueryInterface(iid, ppv); }

    IUnknown* GetControllingUnknown() { return this->m_pOuterUnknown; }
};
