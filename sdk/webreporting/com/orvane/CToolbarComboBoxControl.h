// A combo box of a viewer toolbar: the common control properties, its list items, the selected
// index, the client-side prefix and suffix, the menu layout numbers and its position. Cloneable,
// not persisted. The constructor gives it a new, empty list-item collection.
#pragma once

#include <windows.h>

#include "Cloneable.h"
#include "PropertyAccessors.h"
#include "IVMXToolbarControlBaseImpl.h"
#include "Orvane.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/CComPtr.h"
#include "atl/ISupportErrorInfoImpl.h"

class CToolbarComboBoxControl
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CToolbarComboBoxControl, &CLSID_ToolbarComboBoxControl>,
      public ISupportErrorInfoImpl<&IID_IVMXToolbarComboBoxControl>,
      public Cloneable<CToolbarComboBoxControl,
                       IVMXToolbarControlBaseImpl<CToolbarComboBoxControl, vxTBComboBoxControl,
                                                  IVMXToolbarComboBoxControl, &IID_IVMXToolbarComboBoxControl>,
                       IVMXToolbarControlBase> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CToolbarComboBoxControl)
        COM_INTERFACE_ENTRY(IVMXToolbarComboBoxControl)
        COM_INTERFACE_ENTRY(IVMXToolbarControlBaseEx)
        COM_INTERFACE_ENTRY(IVMXToolbarControlBase)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXToolbarComboBoxControl)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXToolbarControlBase)

    static const wchar_t* LiteralClassName() noexcept { return L"ToolbarComboBoxControl"; }

    // The list items start as a new, empty collection; when it cannot be made, the combo box
    // starts without one.
    CToolbarComboBoxControl() noexcept;

    // IVMXToolbarComboBoxControl
    STDMETHOD(get_ListItems)(IVMXToolbarListItemCollection** pVal) override
    {
        return property_access::GetHeld(m_listItems, pVal);
    }
    STDMETHOD(put_ListItems)(IVMXToolbarListItemCollection* newVal) override
    {
        return property_access::PutHeld(m_listItems, newVal);
    }
    // No range check against the list items.
    STDMETHOD(get_SelectedIndex)(long* pVal) override { return property_access::GetValue(m_selectedIndex, pVal); }
    STDMETHOD(put_SelectedIndex)(long newVal) override { return property_access::PutValue(m_selectedIndex, newVal); }
    STDMETHOD(get_ClientSidePrefix)(BSTR* pVal) override { return property_access::GetOwnedString(m_clientSidePrefix, pVal); }
    STDMETHOD(put_ClientSidePrefix)(BSTR newVal) override { return property_access::PutOwnedString(m_clientSidePrefix, newVal); }
    STDMETHOD(get_ClientSideSuffix)(BSTR* pVal) override { return property_access::GetOwnedString(m_clientSideSuffix, pVal); }
    STDMETHOD(put_ClientSideSuffix)(BSTR newVal) override { return property_access::PutOwnedString(m_clientSideSuffix, newVal); }
    // These four getters answer E_INVALIDARG for a null out pointer.
    STDMETHOD(get_MaxItemsPerMenu)(long* pVal) override { return GetOrInvalid(m_maxItemsPerMenu, pVal); }
    STDMETHOD(put_MaxItemsPerMenu)(long newVal) override { return property_access::PutValue(m_maxItemsPerMenu, newVal); }
    STDMETHOD(get_MenuNumber)(long* pVal) override { return GetOrInvalid(m_menuNumber, pVal); }
    STDMETHOD(put_MenuNumber)(long newVal) override { return property_access::PutValue(m_menuNumber, newVal); }
    STDMETHOD(get_Left)(double* pVal) override { return GetOrInvalid(m_left, pVal); }
    STDMETHOD(put_Left)(double newVal) override { return property_access::PutValue(m_left, newVal); }
    STDMETHOD(get_Top)(double* pVal) override { return GetOrInvalid(m_top, pVal); }
    STDMETHOD(put_Top)(double newVal) override { return property_access::PutValue(m_top, newVal); }

    DECLARE_COPY_OR_COMPARE_WALK(IVMXToolbarComboBoxControl)

    // The common part, then SelectedIndex and the list items. ClientSidePrefix,
    // ClientSideSuffix, MaxItemsPerMenu, MenuNumber, Left and Top are not walked.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using Combo = IVMXToolbarComboBoxControl;
        ControlBase::WalkProperties(w);
        w.Value(L"SelectedIndex", m_selectedIndex, &Combo::get_SelectedIndex, &Combo::put_SelectedIndex);
        w.Child(L"ListItems", m_listItems, &Combo::get_ListItems, &Combo::put_ListItems);
    }

private:
    using ControlBase = IVMXToolbarControlBaseImpl<CToolbarComboBoxControl, vxTBComboBoxControl,
                                                   IVMXToolbarComboBoxControl, &IID_IVMXToolbarComboBoxControl>;

    template <class V>
    static HRESULT GetOrInvalid(const V& member, V* out) noexcept
    {
        return out ? property_access::GetValue(member, out) : E_INVALIDARG;
    }

    long m_selectedIndex = 0;
    long m_maxItemsPerMenu = 0;
    long m_menuNumber = 0;
    double m_left = 0.0;
    double m_top = 0.0;
    CComPtr<IVMXToolbarListItemCollection> m_listItems;
    CComBSTR m_clientSidePrefix;
    CComBSTR m_clientSideSuffix;
};
