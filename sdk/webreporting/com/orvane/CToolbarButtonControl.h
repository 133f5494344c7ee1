// A button of a viewer toolbar: the common control properties, the partner control the viewer
// pairs it with, its fly-over image, target, text, tooltip and whether it is drawn as a button.
// Cloneable, not persisted.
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

// Adds the button's own properties to the layer common to the toolbar controls. That layer comes
// in through Cloneable and brings IVMXToolbarButtonControl, while IVMXToolbarButtonControlEx is a
// separate direct base that offers four of the texts again as LPWSTR. Both sets of getters read
// the same members, so a text set through a put method is what either one sees. WalkProperties
// names the properties that take part in a copy or compare walk.
class CToolbarButtonControl
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CToolbarButtonControl, &CLSID_ToolbarButtonControl>,
      public ISupportErrorInfoImpl<&IID_IVMXToolbarButtonControl>,
      public IVMXToolbarButtonControlEx,
      public Cloneable<CToolbarButtonControl,
                       IVMXToolbarControlBaseImpl<CToolbarButtonControl, vxTBButtonControl, IVMXToolbarButtonControl,
                                                  &IID_IVMXToolbarButtonControl>,
                       IVMXToolbarControlBase> {
public:
    // The first map entry, IVMXToolbarButtonControl, also serves as the object's IUnknown, and
    // IDispatch is answered through it too. The main interface declared below the map is the
    // common IVMXToolbarControlBase.
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CToolbarButtonControl)
        COM_INTERFACE_ENTRY(IVMXToolbarButtonControl)
        COM_INTERFACE_ENTRY(IVMXToolbarButtonControlEx)
        COM_INTERFACE_ENTRY(IVMXToolbarControlBase)
        COM_INTERFACE_ENTRY(IVMXToolbarControlBaseEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXToolbarButtonControl)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXToolbarControlBase)

    static const wchar_t* LiteralClassName() noexcept { return L"ToolbarButtonControl"; }

    // IVMXToolbarButtonControl
    STDMETHOD(get_PartnerControl)(IVMXToolbarControlBase** pVal) override
    {
        return property_access::GetHeld(m_partnerControl, pVal);
    }
    STDMETHOD(put_PartnerControl)(IVMXToolbarControlBase* newVal) override
    {
        return property_access::PutHeld(m_partnerControl, newVal);
    }
    STDMETHOD(get_FlyOverImage)(BSTR* pVal) override { return property_access::GetOwnedString(m_flyOverImage, pVal); }
    STDMETHOD(put_FlyOverImage)(BSTR newVal) override { return property_access::PutOwnedString(m_flyOverImage, newVal); }
    STDMETHOD(get_Target)(BSTR* pVal) override { return property_access::GetOwnedString(m_target, pVal); }
    STDMETHOD(put_Target)(BSTR newVal) override { return property_access::PutOwnedString(m_target, newVal); }
    STDMETHOD(get_TextValue)(BSTR* pVal) override { return property_access::GetOwnedString(m_textValue, pVal); }
    STDMETHOD(put_TextValue)(BSTR newVal) override { return property_access::PutOwnedString(m_textValue, newVal); }
    STDMETHOD(get_Tooltip)(BSTR* pVal) override { return property_access::GetOwnedString(m_tooltip, pVal); }
    STDMETHOD(put_Tooltip)(BSTR newVal) override { return property_access::PutOwnedString(m_tooltip, newVal); }
    STDMETHOD(get_UseButton)(VARIANT_BOOL* pVal) override { return property_access::GetFlag(m_useButton, pVal); }
    // Defined in the .cpp file because it reduces the incoming value to 0 or 1 where the other
    // setters only forward theirs.
    STDMETHOD(put_UseButton)(VARIANT_BOOL newVal) override;

    // IVMXToolbarButtonControlEx
    STDMETHOD(getFlyOverImage)(LPWSTR* pVal) override { return property_access::GetOwnedStringPointer(m_flyOverImage, pVal); }
    STDMETHOD(getTarget)(LPWSTR* pVal) override { return property_access::GetOwnedStringPointer(m_target, pVal); }
    STDMETHOD(getTextValue)(LPWSTR* pVal) override { return property_access::GetOwnedStringPointer(m_textValue, pVal); }
    STDMETHOD(getTooltip)(LPWSTR* pVal) override { return property_access::GetOwnedStringPointer(m_tooltip, pVal); }

    DECLARE_COPY_OR_COMPARE_WALK(IVMXToolbarButtonControl)

    // The common part, then the partner control. FlyOverImage, Target, TextValue, Tooltip and
    // UseButton are not walked.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using B = IVMXToolbarButtonControl;
        // ControlBase must repeat the template arguments of the base list exactly; with others it
        // would name a class that is no base of this one, and the call would not compile.
        ControlBase::WalkProperties(w);
        // The walker gets the property name, the member and the getter and setter pair. A further
        // property joins the walk only when it gets such a line here.
        w.Child(L"PartnerControl", m_partnerControl, &B::get_PartnerControl, &B::put_PartnerControl);
    }

private:
    using ControlBase = IVMXToolbarControlBaseImpl<CToolbarButtonControl, vxTBButtonControl, IVMXToolbarButtonControl,
                                            &IID_IVMXToolbarButtonControl>;

    // A counted reference, so the partner control stays alive while this member points to it.
    CComPtr<IVMXToolbarControlBase> m_partnerControl;
    CComBSTR m_flyOverImage;
    CComBSTR m_target;
    CComBSTR m_textValue;
    CComBSTR m_tooltip;
    // Holds 0 or 1, not a VARIANT_BOOL: VARIANT_TRUE, which is -1, is stored as 1. A new button
    // starts with 0.
    BYTE m_useButton = 0;
};
