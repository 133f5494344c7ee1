// The boxes of a page.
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

// Turns a list of IVMXBoxObjectInstance pointers into a COM collection that can be cloned and
// stored as XML. The list and its dispatch interface come from the base templates; the class adds
// the interface map and the element name of an item. Reference counts are interlocked, but the
// threading model has no critical section, so use from several threads needs a lock of the
// caller's own.
class CBoxObjectInstances
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CBoxObjectInstances, &CLSID_BoxObjectInstances>,
      public ISupportErrorInfoImpl<&IID_IVMXBoxObjectInstances>,
      public CloneableCollection<CBoxObjectInstances,
                                 IQNComPtrCollectionDispatchImpl<IVMXBoxObjectInstances, &IID_IVMXBoxObjectInstances, IVMXBoxObjectInstance>,
                                 IVMXBoxObjectInstances, IVMXBoxObjectInstance>,
      public ISXmlSerializableImpl<CBoxObjectInstances, &g_BoxObjectInstancesXmlTypeName> {
public:
    DECLARE_NO_REGISTRY()
    BEGIN_COM_MAP(CBoxObjectInstances)
        COM_INTERFACE_ENTRY(IVMXBoxObjectInstances)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXBoxObjectInstances)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXBoxObjectInstances)

    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override
    {
        // One call covers both directions: load picks reading or writing, and the item name passed
        // is the same for both.
        SerializeItemsXml(element, load, context, L"BoxObjectInstance");
    }
};
