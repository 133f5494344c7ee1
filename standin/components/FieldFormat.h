// The field format of a field object: the string format the page import gives it (an
// IVMXStringFieldFormat of the server, held as given without a query).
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

class CFieldFormat
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComponentClass<CFieldFormat, &CLSID_FieldFormat>,
      public ISupportErrorInfoImpl<&IID_IVMXFieldFormat>,
      public ISXmlSerializableImpl<CFieldFormat>,
      public Cloneable<CFieldFormat,
                       IDispatchImpl<IVMXFieldFormat, &IID_IVMXFieldFormat, &LIBID_VelmoraDadidedLib, 13, 0>,
                       IVMXFieldFormat> {
public:
    static constexpr const wchar_t kComponentName[] = L"FieldFormat";

    BEGIN_COM_MAP(CFieldFormat)
        COM_INTERFACE_ENTRY(IVMXFieldFormat)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXFieldFormat)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXFieldFormat)

    // IVMXFieldFormat
    STDMETHOD(get_StringFormat)(IVMXStringFieldFormat** pVal) override;
    STDMETHOD(put_StringFormat)(IVMXStringFieldFormat* newVal) override;

    HRESULT CopyOrCompare(IVMXFieldFormat* other, VARIANT_BOOL deep, VARIANT_BOOL* result, long mode) override
    {
        return WalkCopyOrCompare<IVMXFieldFormat>(*this, other, deep, result, mode);
    }

    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override
    {
        WalkSerializeXml(*this, element, load, context, kComponentXmlVersion);
    }

    template <class Walker>
    void WalkProperties(Walker& w)
    {
        w.Child(L"StringFormat", m_stringFormat, &IVMXFieldFormat::get_StringFormat,
                &IVMXFieldFormat::put_StringFormat);
    }

private:
    CComPtr<IVMXStringFieldFormat> m_stringFormat;
};
