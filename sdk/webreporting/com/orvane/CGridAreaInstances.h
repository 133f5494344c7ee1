// The grid rows, columns and labels of a cross-tab object (its GridAreas).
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

// Keeps grid areas of different classes in one COM collection that can be cloned and stored as
// XML. Items are held as IVMXGridAreaInstance, the interface that the row, column and label
// classes all answer, so the three can be mixed; a client asks an item for its narrower interface
// to tell them apart. CCrossTabObjectInstance makes an empty one on the first read of its
// GridAreas.
class CGridAreaInstances
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CGridAreaInstances, &CLSID_GridAreaInstances>,
      public ISupportErrorInfoImpl<&IID_IVMXGridAreaInstances>,
      public CloneableCollection<CGridAreaInstances,
                                 IQNComPtrCollectionDispatchImpl<IVMXGridAreaInstances, &IID_IVMXGridAreaInstances, IVMXGridAreaInstance>,
                                 IVMXGridAreaInstances, IVMXGridAreaInstance>,
      public ISXmlSerializableImpl<CGridAreaInstances, &g_GridAreaInstancesXmlTypeName> {
public:
    DECLARE_NO_REGISTRY()
    BEGIN_COM_MAP(CGridAreaInstances)
        COM_INTERFACE_ENTRY(IVMXGridAreaInstances)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXGridAreaInstances)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXGridAreaInstances)

    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override
    {
        // The same item name is passed for rows, columns and labels, and for loading and saving.
        SerializeItemsXml(element, load, context, L"GridAreaInstance");
    }
};
