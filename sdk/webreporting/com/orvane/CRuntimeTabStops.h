// The tab stops of a paragraph. It answers no ISupportErrorInfo.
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

// Gives a paragraph's tab stops the same form as the other collections: base templates hold the
// IVMXTabStop pointers, clone them and persist them, while the class supplies the interface map
// and the item tag.
class CRuntimeTabStops
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CRuntimeTabStops, &CLSID_RuntimeTabStops>,
      public CloneableCollection<CRuntimeTabStops,
                                 IQNComPtrCollectionDispatchImpl<IVMXTabStops, &IID_IVMXTabStops, IVMXTabStop>,
                                 IVMXTabStops, IVMXTabStop>,
      public ISXmlSerializableImpl<CRuntimeTabStops, &g_RuntimeTabStopsXmlTypeName> {
public:
    // IDispatch is answered through IVMXTabStops, so late-bound clients reach this collection's
    // own members.
    DECLARE_NO_REGISTRY()
    BEGIN_COM_MAP(CRuntimeTabStops)
        COM_INTERFACE_ENTRY(IVMXTabStops)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXTabStops)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXTabStops)

    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override
    {
        // The tag is part of the stored XML; renaming it changes the format.
        SerializeItemsXml(element, load, context, L"TabStop");
    }
};
