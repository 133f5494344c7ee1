// A tab run of a text line or tab unit: an element that carries only its kind and font colour.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "Cloneable.h"
#include "ISXmlSerializableImpl.h"
#include "IVMXRuntimeParagraphElementImpl.h"
#include "Orvane.h"
#include "PropertyWalk.h"
#include "StringArenaRef.h"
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
      public ISXmlSerializableImpl<CRuntimeParagraphTabElement, &g_RuntimeParagraphTabElementXmlTypeName> {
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

    // For the conversion of run records into element objects: the record's font colour (a
    // reference is taken) and the tab kind. Nothing else of the record is kept.
    HRESULT Import(const _VXParagraphElement& record, const StringArenaRef& arena) noexcept;

    // Copies and compares only with another tab element.
    DECLARE_PROPERTY_WALK(IVMXRuntimeParagraphTabElement)
};
