// One tab stop of a paragraph: its position (in the page stream's unit, stored as given) and its
// alignment. Pure data: nothing is validated. It answers no ISupportErrorInfo; the import sets
// XOffset and then Alignment through the interface.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "Cloneable.h"
#include "EnumTagMaps.h"
#include "ISXmlSerializableImpl.h"
#include "Orvane.h"
#include "PropertyAccessors.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/IDispatchImpl.h"

class CRuntimeTabStop
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CRuntimeTabStop, &CLSID_RuntimeTabStop>,
      public Cloneable<CRuntimeTabStop,
                       IDispatchImpl<IVMXTabStop, &IID_IVMXTabStop, &LIBID_VelmoraDadidedLib, 13, 0>, IVMXTabStop>,
      public ISXmlSerializableImpl<CRuntimeTabStop> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CRuntimeTabStop)
        COM_INTERFACE_ENTRY(IVMXTabStop)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXTabStop)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXTabStop)

    // The registered class name (ClassName, xsi:type).
    static const wchar_t* XmlTypeName() noexcept;

    // IVMXTabStop
    STDMETHOD(get_XOffset)(long* pVal) override { return property_access::GetValue(m_xOffset, pVal); }
    STDMETHOD(put_XOffset)(long newVal) override { return property_access::PutValue(m_xOffset, newVal); }
    STDMETHOD(get_Alignment)(RdmAlignment* pVal) override { return property_access::GetValue(m_alignment, pVal); }
    STDMETHOD(put_Alignment)(RdmAlignment newVal) override { return property_access::PutValue(m_alignment, newVal); }

    HRESULT CopyOrCompare(IVMXTabStop* other, VARIANT_BOOL deep, VARIANT_BOOL* result, long mode) override
    {
        return WalkCopyOrCompare<IVMXTabStop>(*this, other, deep, result, mode);
    }

    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override
    {
        WalkSerializeXml(*this, element, load, context);
    }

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
