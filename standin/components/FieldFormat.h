// The field format of a field object: the string format the page import gives it (an
// IVMXStringFieldFormat of the server, held as given without a query).
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ComponentObject.h"
#include "ComponentClassIds.h"

class CFieldFormat
    : public CComponentObject<CFieldFormat, IVMXFieldFormat, &IID_IVMXFieldFormat, &CLSID_FieldFormat> {
public:
    static constexpr const wchar_t kComponentName[] = L"FieldFormat";

    BEGIN_COM_MAP(CFieldFormat)
        COM_INTERFACE_ENTRY(IVMXFieldFormat)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXFieldFormat)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    // IVMXFieldFormat
    STDMETHOD(get_StringFormat)(IVMXStringFieldFormat** pVal) override;
    STDMETHOD(put_StringFormat)(IVMXStringFieldFormat* newVal) override;

    template <class Walker>
    void WalkProperties(Walker& w)
    {
        w.Child(L"StringFormat", m_stringFormat, &IVMXFieldFormat::get_StringFormat,
                &IVMXFieldFormat::put_StringFormat);
    }

private:
    CComPtr<IVMXStringFieldFormat> m_stringFormat;
};
