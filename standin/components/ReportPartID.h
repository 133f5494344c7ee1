// The id of a report part: the part's name and its data context, both kept as given (a null
// string stays null).
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "Cloneable.h"
#include "ComponentClass.h"
#include "ComponentClassIds.h"
#include "ISXmlSerializableImpl.h"
#include "Orvane.h"
#include "PropertyWalk.h"
#include "atl/CComObjectRootEx.h"
#include "atl/IDispatchImpl.h"
#include "atl/ISupportErrorInfoImpl.h"

class CReportPartID
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComponentClass<CReportPartID, &CLSID_ReportPartID>,
      public ISupportErrorInfoImpl<&IID_IVMXReportPartID>,
      public ISXmlSerializableImpl<CReportPartID>,
      public Cloneable<CReportPartID,
                       IDispatchImpl<IVMXReportPartID, &IID_IVMXReportPartID, &LIBID_VelmoraDadidedLib, 13, 0>,
                       IVMXReportPartID> {
public:
    static constexpr const wchar_t kComponentName[] = L"ReportPartID";

    BEGIN_COM_MAP(CReportPartID)
        COM_INTERFACE_ENTRY(IVMXReportPartID)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXReportPartID)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXReportPartID)

    // IVMXReportPartID
    STDMETHOD(get_Name)(BSTR* pVal) override;
    STDMETHOD(put_Name)(BSTR newVal) override;
    STDMETHOD(get_DataContext)(BSTR* pVal) override;
    STDMETHOD(put_DataContext)(BSTR newVal) override;

    HRESULT CopyOrCompare(IVMXReportPartID* other, VARIANT_BOOL deep, VARIANT_BOOL* result, long mode) override
    {
        return WalkCopyOrCompare<IVMXReportPartID>(*this, other, deep, result, mode);
    }

    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override
    {
        WalkSerializeXml(*this, element, load, context, kComponentXmlVersion);
    }

    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using I = IVMXReportPartID;
        w.String(L"Name", m_name, &I::get_Name, &I::put_Name);
        w.String(L"DataContext", m_dataContext, &I::get_DataContext, &I::put_DataContext);
    }

private:
    CComBSTR m_name;
    CComBSTR m_dataContext;
};
