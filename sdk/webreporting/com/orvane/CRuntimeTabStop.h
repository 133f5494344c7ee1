// One tab stop of a paragraph: its position (in the page stream's unit, stored as given) and its
// alignment. Pure data: nothing is validated. It answers no ISupportErrorInfo; the import sets
// XOffset and then Alignment through the interface.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassKit.h"
#include "Cloneable.h"
#include "EnumTagMaps.h"
#include "ISXmlSerializableImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"

class CRuntimeTabStop
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CRuntimeTabStop, &CLSID_RuntimeTabStop>,
      public Cloneable<CRuntimeTabStop,
                       ClassDispatch<IVMXTabStop, &IID_IVMXTabStop>, IVMXTabStop>,
      public ISXmlSerializableImpl<CRuntimeTabStop, &g_RuntimeTabStopXmlTypeName> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CRuntimeTabStop)
        COM_INTERFACE_ENTRY(IVMXTabStop)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXTabStop)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXTabStop)

    // IVMXTabStop
    STDMETHOD(get_XOffset)(long* pVal) override { return property_access::GetValue(m_xOffset, pVal); }
    STDMETHOD(put_XOffset)(long newVal) override { return property_access::PutValue(m_xOffset, newVal); }
    STDMETHOD(get_Alignment)(RdmAlignment* pVal) override { return property_access::GetValue(m_alignment, pVal); }
    STDMETHOD(put_Alignment)(RdmAlignment newVal) override { return property_access::PutValue(m_alignment, newVal); }

    DECLARE_PROPERTY_WALK(IVMXTabStop)

    // The properties in the order that copy, compare and XML take them.
    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using S = IVMXTabStop;
        w.Enum(L"Alignment", m_alignment, CAlignmentEnumTagMap::Instance(), &S::get_Alignment, &S::put_Alignment);
        w.Value(L"XOffset", m_xOffset, &S::get_XOffset, &S::put_XOffset);
    }

private:
    RdmAlignment m_alignment = static_cast<RdmAlignment>(0);
    long m_xOffset = 0;
};
