// A tab run of a text line or tab unit: an element that carries only its kind and font colour.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "IVMXRuntimeParagraphElementImpl.h"
#include "Orvane.h"
#include "PropertyWalk.h"
#include "atl/CComCoClass.h"
#include "atl/CComObjectRootEx.h"
#include "atl/ISupportErrorInfoImpl.h"

class CRuntimeParagraphTabElement
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CRuntimeParagraphTabElement, &CLSID_RuntimeParagraphTabElement>,
      public ISupportErrorInfoImpl<&IID_IVMXRuntimeParagraphTabElement>,
      public Cloneable<CRuntimeParagraphTabElement,
                       IVMXRuntimeParagraphElementImpl<CRuntimeParagraphTabElement, vxRuntimeParagraphElementKindTab,
                                                       IVMXRuntimeParagraphTabElement,
                                                       &IID_IVMXRuntimeParagraphTabElement>,
                       IVMXRuntimeParagraphElement>,
      public ISXmlSerializableImpl<CRuntimeParagraphTabElement> {
public:
    DECLARE_NO_REGISTRY()

    BEGIN_COM_MAP(CRuntimeParagraphTabElement)
        COM_INTERFACE_ENTRY(IVMXRuntimeParagraphTabElement)
        COM_INTERFACE_ENTRY(IVMXRuntimeParagraphElement)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXRuntimeParagraphTabElement)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXRuntimeParagraphElement)

    // The registered class name (ClassName, xsi:type).
    static const wchar_t* XmlTypeName() noexcept;

    // For the conversion of run records into element objects: the record's font colour (a
    // reference is taken) and the tab kind. Nothing else of the record is kept.
    HRESULT InitFromElementRecord(const _VXParagraphElement* record) noexcept;

    // Copies and compares only with another tab element.
    HRESULT CopyOrCompare(IVMXRuntimeParagraphElement* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                          long mode) override
    {
        return WalkCopyOrCompare<IVMXRuntimeParagraphTabElement>(*this, other, deep, result, mode);
    }

    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override
    {
        WalkSerializeXml(*this, element, load, context);
    }
};
