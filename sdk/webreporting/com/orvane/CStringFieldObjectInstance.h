// The report object of a string field in a section: the common, text and string-field layers,
// nothing of its own.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "IVMXStringFieldObjectInstanceImpl.h"
#include "Orvane.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

class CStringFieldObjectInstance
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CStringFieldObjectInstance, &CLSID_StringFieldObjectInstance>,
      public ISupportErrorInfoImpl<&IID_IVMXStringFieldObjectInstance>,
      public Cloneable<CStringFieldObjectInstance,
                       IVMXStringFieldObjectInstanceImpl<CStringFieldObjectInstance, vxObjectInstanceKindStringFieldObject,
                                                  IVMXStringFieldObjectInstance, &IID_IVMXStringFieldObjectInstance>,
                       IVMXReportObjectInstance>,
      public ISXmlSerializableImpl<CStringFieldObjectInstance> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CStringFieldObjectInstance)
        COM_INTERFACE_ENTRY(IVMXStringFieldObjectInstance)
        COM_INTERFACE_ENTRY(IVMXTextObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstance)
        COM_INTERFACE_ENTRY(IVMXReportObjectInstanceEx)
        COM_INTERFACE_ENTRY(IVMXStringFieldObjectInstanceEx)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXStringFieldObjectInstance)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXReportObjectInstance)
    static const wchar_t* XmlTypeName() noexcept { return g_StringFieldObjectInstanceXmlTypeName.c_str(); }

    HRESULT CopyOrCompare(IVMXReportObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result, long mode) override
    {
        return WalkCopyOrCompare<IVMXStringFieldObjectInstance>(*this, other, deep, result, mode);
    }

    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override
    {
        WalkSerializeXml(*this, element, load, context);
    }
};
