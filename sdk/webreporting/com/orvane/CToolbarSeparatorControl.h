// A separator of a viewer toolbar: the common control properties and whether it is drawn as a
// line. Cloneable, not persisted.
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

// Adds a single flag to the shared toolbar control base and exposes it through
// IVMXToolbarSeparatorControl. The control base is wrapped in Cloneable, with
// IVMXToolbarControlBase as the main interface, while the property walk is tied to the separator's
// own interface. The walk itself is passed straight on to the control base.
class CToolbarSeparatorControl
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CToolbarSeparatorControl, &CLSID_ToolbarSeparatorControl>,
      public ISupportErrorInfoImpl<&IID_IVMXToolbarSeparatorControl>,
      public Cloneable<CToolbarSeparatorControl,
                       IVMXToolbarControlBaseImpl<CToolbarSeparatorControl, vxTBSeparatorControl, IVMXToolbarSeparatorControl, &IID_IVMXToolbarSeparatorControl>,
                       IVMXToolbarControlBase> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CToolbarSeparatorControl)
        COM_INTERFACE_ENTRY(IVMXToolbarSeparatorControl)
        COM_INTERFACE_ENTRY(IVMXToolbarControlBase)
        COM_INTERFACE_ENTRY(IVMXToolbarControlBaseEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXToolbarSeparatorControl)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXToolbarControlBase)

    static const wchar_t* LiteralClassName() noexcept { return L"ToolbarSeparatorControl"; }

    // IVMXToolbarSeparatorControl
    STDMETHOD(get_IsLineSeparator)(VARIANT_BOOL* pVal) override
    {
        // The null test comes first so that a null out-pointer answers E_INVALIDARG instead of
        // reaching GetFlag.
        return pVal ? property_access::GetFlag(m_isLineSeparator, pVal) : E_INVALIDARG;
    }
    STDMETHOD(put_IsLineSeparator)(VARIANT_BOOL newVal) override
    {
        // VARIANT_TRUE is -1 and the member is a byte, so the value goes through the flag helpers:
        // a plain cast would store 255 and read back as 255, not -1.
        return property_access::PutFlag(m_isLineSeparator, newVal);
    }

    DECLARE_COPY_OR_COMPARE_WALK(IVMXToolbarSeparatorControl)

    // The common part only: IsLineSeparator is not walked.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        // The qualifier is required: this method hides the base's method of the same name, and an
        // unqualified call would recurse without end.
        ControlBase::WalkProperties(w);
    }

private:
    using ControlBase = IVMXToolbarControlBaseImpl<CToolbarSeparatorControl, vxTBSeparatorControl,
                                                   IVMXToolbarSeparatorControl, &IID_IVMXToolbarSeparatorControl>;

    // Zero means that a new separator reads VARIANT_FALSE.
    BYTE m_isLineSeparator = 0;
};
