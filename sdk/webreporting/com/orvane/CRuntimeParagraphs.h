// The paragraphs of a text or string-field object.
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

// Keeps an ordered set of IVMXRuntimeParagraph pointers as a COM collection that can be cloned and
// persisted as XML. Storage, dispatch and copying come from the base templates; SerializeXml is
// the one behaviour written here, and it hands the items to the collection layer.
class CRuntimeParagraphs
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CRuntimeParagraphs, &CLSID_RuntimeParagraphs>,
      public ISupportErrorInfoImpl<&IID_IVMXRuntimeParagraphs>,
      public CloneableCollection<CRuntimeParagraphs,
                                 IQNComPtrCollectionDispatchImpl<IVMXRuntimeParagraphs, &IID_IVMXRuntimeParagraphs, IVMXRuntimeParagraph, 16>,
                                 IVMXRuntimeParagraphs, IVMXRuntimeParagraph>,
      public ISXmlSerializableImpl<CRuntimeParagraphs, &g_RuntimeParagraphsXmlTypeName> {
public:
    // ATL answers IUnknown through the first map entry, so that one must stay a plain interface
    // entry.
    DECLARE_NO_REGISTRY()
    BEGIN_COM_MAP(CRuntimeParagraphs)
        COM_INTERFACE_ENTRY(IVMXRuntimeParagraphs)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXRuntimeParagraphs)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXRuntimeParagraphs)

    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override
    {
        // Load and save share this call, so the item tag cannot differ between them.
        SerializeItemsXml(element, load, context, L"RuntimeParagraph");
    }
};
