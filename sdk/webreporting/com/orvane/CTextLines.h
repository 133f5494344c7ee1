// The text lines of a paragraph.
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

// Holds the text lines of a paragraph as a COM collection that can be cloned and kept as XML. The
// storage and the element calls come from the collection bases, and the class adds the interface
// map and the item name. Saving and loading both pass through SerializeXml.
class CTextLines
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CTextLines, &CLSID_TextLines>,
      public ISupportErrorInfoImpl<&IID_IVMXTextLines>,
      public CloneableCollection<CTextLines,
                                 IQNComPtrCollectionDispatchImpl<IVMXTextLines, &IID_IVMXTextLines, IVMXTextLine, 16>,
                                 IVMXTextLines, IVMXTextLine>,
      public ISXmlSerializableImpl<CTextLines, &g_TextLinesXmlTypeName> {
public:
    DECLARE_NO_REGISTRY()
    BEGIN_COM_MAP(CTextLines)
        COM_INTERFACE_ENTRY(IVMXTextLines)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXTextLines)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXTextLines)

    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override
    {
        // The load flag chooses the direction, so the item name TextLine is the same for reading
        // and writing.
        SerializeItemsXml(element, load, context, L"TextLine");
    }
};
