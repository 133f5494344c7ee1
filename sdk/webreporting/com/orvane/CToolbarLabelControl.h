// A label of a viewer toolbar: the common control properties and the label's text. Cloneable,
// not persisted. Its identity (the IUnknown that QueryInterface answers) is its
// IVMXToolbarControlBaseEx, and it does not answer IVMXToolbarControlBase itself.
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

class CToolbarLabelControl
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CToolbarLabelControl, &CLSID_ToolbarLabelControl>,
      public ISupportErrorInfoImpl<&IID_IVMXToolbarLabelControl>,
      public Cloneable<CToolbarLabelControl,
                       IVMXToolbarControlBaseImpl<CToolbarLabelControl, vxTBLabelControl, IVMXToolbarLabelControl, &IID_IVMXToolbarLabelControl>,
                       IVMXToolbarControlBase> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CToolbarLabelControl)
        COM_INTERFACE_ENTRY(IVMXToolbarControlBaseEx)
        COM_INTERFACE_ENTRY(IVMXToolbarLabelControl)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXToolbarLabelControl)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXToolbarControlBase)

    static const wchar_t* LiteralClassName() noexcept { return L"ToolbarLabelControl"; }

    // IVMXToolbarLabelControl
    STDMETHOD(get_LabelText)(BSTR* pVal) override { return property_access::GetOwnedString(m_labelText, pVal); }
    STDMETHOD(put_LabelText)(BSTR newVal) override { return property_access::PutOwnedString(m_labelText, newVal); }

    DECLARE_COPY_OR_COMPARE_WALK(IVMXToolbarLabelControl)

    // The common part, then the label text.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using Label = IVMXToolbarLabelControl;
        ControlBase::WalkProperties(w);
        w.String(L"LabelText", m_labelText, &Label::get_LabelText, &Label::put_LabelText);
    }

private:
    using ControlBase = IVMXToolbarControlBaseImpl<CToolbarLabelControl, vxTBLabelControl, IVMXToolbarLabelControl,
                                                   &IID_IVMXToolbarLabelControl>;

    CComBSTR m_labelText;
};
