// The id of a report part: the part's name and its data context, both kept as given (a null
// string stays null).
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ComponentObject.h"
#include "ComponentClassIds.h"

class CReportPartID
    : public CComponentObject<CReportPartID, IVMXReportPartID, &IID_IVMXReportPartID, &CLSID_ReportPartID> {
public:
    static constexpr const wchar_t kComponentName[] = L"ReportPartID";

    BEGIN_COM_MAP(CReportPartID)
        COM_INTERFACE_ENTRY(IVMXReportPartID)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXReportPartID)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    // IVMXReportPartID
    STDMETHOD(get_Name)(BSTR* pVal) override;
    STDMETHOD(put_Name)(BSTR newVal) override;
    STDMETHOD(get_DataContext)(BSTR* pVal) override;
    STDMETHOD(put_DataContext)(BSTR newVal) override;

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
