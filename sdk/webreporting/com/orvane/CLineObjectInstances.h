// The lines of a page.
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

// Offers the lines of a page as a COM collection, with item handling and copying in the collection
// bases. Its threading model counts references atomically but supplies no object lock, so threads
// that share one collection must order their own calls.
class CLineObjectInstances
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CLineObjectInstances, &CLSID_LineObjectInstances>,
      public ISupportErrorInfoImpl<&IID_IVMXLineObjectInstances>,
      public CloneableCollection<CLineObjectInstances,
                                 IQNComPtrCollectionDispatchImpl<IVMXLineObjectInstances, &IID_IVMXLineObjectInstances, IVMXLineObjectInstance>,
                                 IVMXLineObjectInstances, IVMXLineObjectInstance>,
      public ISXmlSerializableImpl<CLineObjectInstances, &g_LineObjectInstancesXmlTypeName> {
public:
    // Registration of the module skips this class, which has no registry script.
    DECLARE_NO_REGISTRY()
    BEGIN_COM_MAP(CLineObjectInstances)
        COM_INTERFACE_ENTRY(IVMXLineObjectInstances)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXLineObjectInstances)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXLineObjectInstances)

    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override
    {
        // The item name is part of the XML format: a change here changes what is saved and what a
        // load looks for alike.
        SerializeItemsXml(element, load, context, L"LineObjectInstance");
    }
};
