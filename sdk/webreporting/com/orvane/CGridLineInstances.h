// The grid lines of a cross-tab object (its GridLines).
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

// Holds the lines of a grid as a COM collection of IVMXGridLineInstance pointers, with cloning and
// XML storage supplied by the base templates. CCrossTabObjectInstance makes an empty one when its
// GridLines is read with none held. Unlike the grid areas, the items share a single interface, and
// automation callers reach the collection through IVMXGridLineInstances.
class CGridLineInstances
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CGridLineInstances, &CLSID_GridLineInstances>,
      public ISupportErrorInfoImpl<&IID_IVMXGridLineInstances>,
      public CloneableCollection<CGridLineInstances,
                                 IQNComPtrCollectionDispatchImpl<IVMXGridLineInstances, &IID_IVMXGridLineInstances, IVMXGridLineInstance>,
                                 IVMXGridLineInstances, IVMXGridLineInstance>,
      public ISXmlSerializableImpl<CGridLineInstances, &g_GridLineInstancesXmlTypeName> {
public:
    // The server's registration writes nothing to the registry for this class.
    DECLARE_NO_REGISTRY()
    BEGIN_COM_MAP(CGridLineInstances)
        COM_INTERFACE_ENTRY(IVMXGridLineInstances)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXGridLineInstances)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXGridLineInstances)

    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override
    {
        // Passes the item name on for reading and writing alike, so a change of the literal
        // touches both.
        SerializeItemsXml(element, load, context, L"GridLineInstance");
    }
};
