// The bookmark of a report part: the report's URI and the id of the part (an IVMXReportPartID,
// held as given without a query).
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

class CReportPartBookmark
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComponentClass<CReportPartBookmark, &CLSID_ReportPartBookmark>,
      public ISupportErrorInfoImpl<&IID_IVMXReportPartBookmark>,
      public ISXmlSerializableImpl<CReportPartBookmark>,
      public Cloneable<CReportPartBookmark,
                       IDispatchImpl<IVMXReportPartBookmark, &IID_IVMXReportPartBookmark, &LIBID_VelmoraDadidedLib, 13, 0>,
                       IVMXReportPartBookmark> {
public:
    static constexpr const wchar_t kComponentName[] = L"ReportPartBookmark";

    BEGIN_COM_MAP(CReportPartBookmark)
        COM_INTERFACE_ENTRY(IVMXReportPartBookmark)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXReportPartBookmark)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXReportPartBookmark)

    // IVMXReportPartBookmark
    STDMETHOD(get_ReportURI)(BSTR* pVal) override;
    STDMETHOD(put_ReportURI)(BSTR newVal) override;
    STDMETHOD(get_ReportPartID)(IVMXReportPartID** pVal) override;
    STDMETHOD(put_ReportPartID)(IVMXReportPartID* newVal) override;

    HRESULT CopyOrCompare(IVMXReportPartBookmark* other, VARIANT_BOOL deep, VARIANT_BOOL* result, long mode) override
    {
        return WalkCopyOrCompare<IVMXReportPartBookmark>(*this, other, deep, result, mode);
    }

    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override
    {
        WalkSerializeXml(*this, element, load, context, kComponentXmlVersion);
    }

    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using I = IVMXReportPartBookmark;
        w.String(L"ReportURI", m_reportUri, &I::get_ReportURI, &I::put_ReportURI);
        w.Child(L"ReportPartID", m_reportPartId, &I::get_ReportPartID, &I::put_ReportPartID);
    }

private:
    CComBSTR m_reportUri;
    CComPtr<IVMXReportPartID> m_reportPartId;
};
