// The bookmark of a report part: the report's URI and the id of the part (an IVMXReportPartID,
// held as given without a query).
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ComponentObject.h"
#include "ComponentClassIds.h"

// The state is two independent members, and WalkProperties pairs each with its accessors. A
// property added here needs an entry there as well, or the walkers will not see it.
class CReportPartBookmark
    : public CComponentObject<CReportPartBookmark, IVMXReportPartBookmark, &IID_IVMXReportPartBookmark, &CLSID_ReportPartBookmark> {
public:
    static constexpr const wchar_t kComponentName[] = L"ReportPartBookmark";

    BEGIN_COM_MAP(CReportPartBookmark)
        COM_INTERFACE_ENTRY(IVMXReportPartBookmark)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXReportPartBookmark)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    // IVMXReportPartBookmark
    STDMETHOD(get_ReportURI)(BSTR* pVal) override;
    STDMETHOD(put_ReportURI)(BSTR newVal) override;
    STDMETHOD(get_ReportPartID)(IVMXReportPartID** pVal) override;
    STDMETHOD(put_ReportPartID)(IVMXReportPartID* newVal) override;

    template <class Walker>
    void WalkProperties(Walker& w)
    {
        using I = IVMXReportPartBookmark;
        // The walker gets both the member, for this object's own value, and the interface
        // accessors, which also work on another object known only by its interface.
        w.String(L"ReportURI", m_reportUri, &I::get_ReportURI, &I::put_ReportURI);
        w.Child(L"ReportPartID", m_reportPartId, &I::get_ReportPartID, &I::put_ReportPartID);
    }

private:
    CComBSTR m_reportUri;
    // An owning reference, released when another part id replaces it or the bookmark is destroyed.
    CComPtr<IVMXReportPartID> m_reportPartId;
};
