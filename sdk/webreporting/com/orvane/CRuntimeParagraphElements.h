// A list of paragraph elements (text and tab runs); made only by its clients and its own Clone.
#pragma once

#include <windows.h>
#include <msxml2.h>

#include "ClassXmlTypeNames.h"
#include "CloneableCollection.h"
#include "GetMainInterface.h"
#include "IQNComPtrCollectionImpl.h"
#include "ISXmlSerializableImpl.h"
#include "Orvane.h"
#include "atl/CComCoClass.h"
#include "atl/ISupportErrorInfoImpl.h"

// Joins a COM collection of IVMXRuntimeParagraphElement pointers with cloning and XML persistence,
// each supplied by a base template. The class adds only the interface map and the tag its items
// carry in XML, and it declares no fields of its own. Text and tab runs can share one list because
// both answer the element interface the list is typed on.
class CRuntimeParagraphElements
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CRuntimeParagraphElements, &CLSID_RuntimeParagraphElements>,
      public ISupportErrorInfoImpl<&IID_IVMXRuntimeParagraphElements>,
      public CloneableCollection<CRuntimeParagraphElements,
                                 IQNComPtrCollectionDispatchImpl<IVMXRuntimeParagraphElements, &IID_IVMXRuntimeParagraphElements, IVMXRuntimeParagraphElement, 16>,
                                 IVMXRuntimeParagraphElements, IVMXRuntimeParagraphElement>,
      public ISXmlSerializableImpl<CRuntimeParagraphElements, &g_RuntimeParagraphElementsXmlTypeName> {
public:
    DECLARE_NO_REGISTRY()
    BEGIN_COM_MAP(CRuntimeParagraphElements)
        COM_INTERFACE_ENTRY(IVMXRuntimeParagraphElements)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXRuntimeParagraphElements)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXRuntimeParagraphElements)

    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override
    {
        // One tag for text and tab items alike, so the tag does not tell the kind.
        SerializeItemsXml(element, load, context, L"RuntimeParagraphElement");
    }
};
