// One entry of a toolbar combo box: the text shown and the value behind it. Cloneable, not
// persisted.
#pragma once

#include <windows.h>

#include "ClassKit.h"
#include "Cloneable.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "atl/CComBSTR.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

// Keeps a pair of texts that can be read in two ways: as BSTR through IVMXToolbarListItem and as
// LPWSTR through IVMXToolbarListItemEx. Both ways use the same two members, and only the first
// interface has setters. Copy and compare walks go over the same pair.
class CToolbarListItem
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CToolbarListItem, &CLSID_ToolbarListItem>,
      public ISupportErrorInfoImpl<&IID_IVMXToolbarListItem>,
      public IVMXToolbarListItemEx,
      public Cloneable<CToolbarListItem,
                       ClassDispatch<IVMXToolbarListItem, &IID_IVMXToolbarListItem>,
                       IVMXToolbarListItem> {
public:
    // IVMXToolbarListItem comes first in the map, so it also stands for the object's IUnknown.
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CToolbarListItem)
        COM_INTERFACE_ENTRY(IVMXToolbarListItem)
        COM_INTERFACE_ENTRY(IVMXToolbarListItemEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXToolbarListItem)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXToolbarListItem)

    static const wchar_t* LiteralClassName() noexcept { return L"ToolbarListItem"; }

    // IVMXToolbarListItem
    STDMETHOD(get_DisplayName)(BSTR* pVal) override { return property_access::GetOwnedString(m_displayName, pVal); }
    STDMETHOD(put_DisplayName)(BSTR newVal) override { return property_access::PutOwnedString(m_displayName, newVal); }
    STDMETHOD(get_Value)(BSTR* pVal) override { return property_access::GetOwnedString(m_value, pVal); }
    // The two texts are independent: setting the value leaves the display name as it was, and
    // neither is derived from the other.
    STDMETHOD(put_Value)(BSTR newVal) override { return property_access::PutOwnedString(m_value, newVal); }

    // IVMXToolbarListItemEx
    STDMETHOD(getDisplayName)(LPWSTR* pVal) override { return property_access::GetOwnedStringPointer(m_displayName, pVal); }
    STDMETHOD(getValue)(LPWSTR* pVal) override { return property_access::GetOwnedStringPointer(m_value, pVal); }

    DECLARE_COPY_OR_COMPARE_WALK(IVMXToolbarListItem)

    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using Item = IVMXToolbarListItem;
        // Both members are walked, so the walk covers all the state this class declares. A member
        // added later needs a line of its own here to be included.
        w.String(L"DisplayName", m_displayName, &Item::get_DisplayName, &Item::put_DisplayName);
        w.String(L"Value", m_value, &Item::get_Value, &Item::put_Value);
    }

private:
    // Both texts start as null BSTRs, since no constructor sets them.
    CComBSTR m_displayName;
    CComBSTR m_value;
};
