// An IEnumVARIANT over a snapshot: the VARIANTs are copied when the enumerator is made, so later
// changes to their source are not seen. Clones share the snapshot and keep it alive.
#pragma once

#include <windows.h>
#include <oaidl.h>

#include <memory>
#include <vector>

#include "CComObjectRootEx.h"
#include "CComVariant.h"

class CComEnumVariant : public CComObjectRootEx<CComMultiThreadModelNoCS>, public IEnumVARIANT {
public:
    BEGIN_COM_MAP(CComEnumVariant)
        COM_INTERFACE_ENTRY(IEnumVARIANT)
    END_COM_MAP()

    // A new enumerator over copies of items[0, count), positioned at the first, with one
    // reference for the caller. E_OUTOFMEMORY when the snapshot cannot be allocated.
    static HRESULT Create(const VARIANT* items, ULONG count, IEnumVARIANT** enumerator);

    // E_INVALIDARG for celt 0; E_POINTER for a null items, or a null fetched with celt > 1;
    // S_FALSE when fewer than celt were left.
    STDMETHOD(Next)(ULONG celt, VARIANT* items, ULONG* fetched) override;
    STDMETHOD(Skip)(ULONG celt) override;
    STDMETHOD(Reset)() override;
    STDMETHOD(Clone)(IEnumVARIANT** enumerator) override;

private:
    using Snapshot = std::vector<CComVariant>;

    static HRESULT CreateOver(std::shared_ptr<const Snapshot> snapshot, ULONG position, IEnumVARIANT** enumerator);

    std::shared_ptr<const Snapshot> m_snapshot;
    ULONG m_position = 0;
};
