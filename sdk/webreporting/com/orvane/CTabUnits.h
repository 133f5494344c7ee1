// The tab units of a text line.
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

// Holds a line's tab units as a collection of IVMXTabUnit pointers; the base templates supply
// storage, dispatch access and cloning. Loading and saving both pass through SerializeXml, which
// leaves the items to the inherited serializer.
class CTabUnits
    : public CComObjectRootEx<CComMultiThreadModelNoCS>,
      public CComCoClass<CTabUnits, &CLSID_TabUnits>,
      public ISupportErrorInfoImpl<&IID_IVMXTabUnits>,
      public CloneableCollection<CTabUnits,
                                 IQNComPtrCollectionDispatchImpl<IVMXTabUnits, &IID_IVMXTabUnits, IVMXTabUnit, 32>,
                                 IVMXTabUnits, IVMXTabUnit>,
      public ISXmlSerializableImpl<CTabUnits, &g_TabUnitsXmlTypeName> {
public:
    DECLARE_NO_REGISTRY()
    BEGIN_COM_MAP(CTabUnits)
        COM_INTERFACE_ENTRY(IVMXTabUnits)
        COM_INTERFACE_ENTRY2(IDispatch, IVMXTabUnits)
        COM_INTERFACE_ENTRY(ISPersistXml)
        COM_INTERFACE_ENTRY(ISupportErrorInfo)
    END_COM_MAP()

    DECLARE_MAIN_INTERFACE(IVMXTabUnits)

    void SerializeXml(IXMLDOMElement* element, bool load, IUnknown* context) override
    {
        // The load flag picks the direction, and the tag is shared by both, so it has to stay as
        // it is for saved tab units to be found again.
        SerializeItemsXml(element, load, context, L"TabUnit");
    }
};
