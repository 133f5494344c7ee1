// A text box of a viewer toolbar: the common control properties, the default text and whether
// it takes several lines. Cloneable, not persisted.
#pragma once

#include <windows.h>

#include "Cloneable.h"
#include "IVMXToolbarControlBaseImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

// Adds a default text and a multi-line flag to the shared toolbar control base. As a cloneable
// control its main interface is IVMXToolbarControlBase, while its own two properties are reached
// through IVMXToolbarTextBoxControl. The property walk visits the control base first and then the
// default text, so the order of the calls in it is the order a walker sees.
class CToolbarTextBoxControl
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CToolbarTextBoxControl, &CLSID_ToolbarTextBoxControl>,
      public ISupportErrorInfoImpl<&IID_IVMXToolbarTextBoxControl>,
      public Cloneable<CToolbarTextBoxControl,
                       IVMXToolbarControlBaseImpl<CToolbarTextBoxControl, vxTBTextBoxControl, IVMXToolbarTextBoxControl, &IID_IVMXToolbarTextBoxControl>,
                       IVMXToolbarControlBase> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CToolbarTextBoxControl)
        COM_INTERFACE_ENTRY(IVMXToolbarTextBoxControl)
        COM_INTERFACE_ENTRY(IVMXToolbarControlBase)
        COM_INTERFACE_ENTRY(IVMXToolbarControlBaseEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXToolbarTextBoxControl)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXToolbarControlBase)

    static const wchar_t* LiteralClassName() noexcept { return L"ToolbarTextBoxControl"; }

    // IVMXToolbarTextBoxControl
    STDMETHOD(get_DefaultText)(BSTR* pVal) override { return property_access::GetOwnedString(m_defaultText, pVal); }
    STDMETHOD(put_DefaultText)(BSTR newVal) override { return property_access::PutOwnedString(m_defaultText, newVal); }
    STDMETHOD(get_IsMultiLine)(VARIANT_BOOL* pVal) override
    {
        // A null out-pointer is turned away here with E_INVALIDARG, before GetFlag is called.
        return pVal ? property_access::GetFlag(m_isMultiLine, pVal) : E_INVALIDARG;
    }
    STDMETHOD(put_IsMultiLine)(VARIANT_BOOL newVal) override { return property_access::PutFlag(m_isMultiLine, newVal); }

    DECLARE_COPY_OR_COMPARE_WALK(IVMXToolbarTextBoxControl)

    // The common part, then the default text. IsMultiLine is not walked.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using TextBox = IVMXToolbarTextBoxControl;
        // Qualified because this method hides the base's one; without the qualifier it would call
        // itself.
        ControlBase::WalkProperties(w);
        // The walker gets both the member and the getter and setter, so it can work on the held
        // string directly or go through the interface.
        w.String(L"DefaultText", m_defaultText, &TextBox::get_DefaultText, &TextBox::put_DefaultText);
    }

private:
    using ControlBase = IVMXToolbarControlBaseImpl<CToolbarTextBoxControl, vxTBTextBoxControl,
                                                   IVMXToolbarTextBoxControl, &IID_IVMXToolbarTextBoxControl>;

    // Null until a text is set; CComBSTR frees the held string when the control is destroyed.
    CComBSTR m_defaultText;
    // Kept as a byte, not a VARIANT_BOOL, so reads and writes have to pass through the flag
    // helpers.
    BYTE m_isMultiLine = 0;
};
